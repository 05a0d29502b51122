/*
 * Converts whole texts between UTF-8 with LF line ends and cp1251 with CR LF line ends. Both
 * directions split lines with splitLines and convert line by line. utf8TextToCp1251 stops at the
 * first line that utf8ToCp1251Strict rejects and returns only a numbered refusal.
 * roundTripsExactly checks just the byte shape that such a round trip preserves.
 */
#include "base/text_conversion.h"

#include <algorithm>
#include <cstdio>

#include "base/cp1251.h"
#include "base/list_file.h"

namespace base {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The code point at `offset` for the message, or nothing when the UTF-8 there is broken.
std::optional<char32_t> codePointAt(std::string_view text, std::size_t offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  // Lead bytes 0xC0–0xDF give 2, 0xE0–0xEF give 3, and 0xF0 and above give 4; anything lower gets
  // length 0 and is reported as broken.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || offset + length > text.size()) return std::nullopt;
  // The mask keeps the lead's payload bits; for U+20AC (E2 82 AC), E2 & 0x0F = 2, then (2<<6)|0x02
  // = 0x82, then (0x82<<6)|0x2C = 0x20AC.
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[offset + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  return value;
}

std::string describeRefusal(std::string_view line, std::size_t offset) {
  const auto codePoint = codePointAt(line, offset);
  if (!codePoint) return "broken UTF-8 sequence";
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*codePoint));
  return "character " + std::string(code) + " cannot be written in cp1251";
}

TextConversion refused(std::size_t line, std::string why) {
  return {{}, ConversionRefusal{line, std::move(why)}};
}

}  // namespace

TextConversion utf8TextToCp1251(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    const auto line =
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n');
    return refused(static_cast<std::size_t>(line) + 1,
                   "a NUL byte would end the text for the program");
  }
  TextConversion result;
  result.bytes.reserve(text.size());
  std::size_t lineNumber = 0;
  for (const auto& line : splitLines(text)) {
    ++lineNumber;
    const auto conversion = utf8ToCp1251Strict(line);
    if (conversion.badOffset)
      return refused(lineNumber, describeRefusal(line, *conversion.badOffset));
    result.bytes += conversion.text;
    // CR LF follows every line, the last included, even when the input had no final newline.
    result.bytes += "\r\n";
  }
  return result;
}

std::string cp1251TextToUtf8(std::string_view text) {
  std::string converted;
  converted.reserve(text.size() * 2);
  for (const auto& line : splitLines(text)) {
    converted += cp1251ToUtf8(line);
    converted += '\n';
  }
  return converted;
}

bool roundTripsExactly(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone CR or LF would not come back as the same bytes after the round trip.
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  // A non-empty text without a final CR LF would gain one.
  return text.empty() || text.ends_with("\r\n");
}

}  // namespace base
