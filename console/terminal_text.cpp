/*
 * Converts text between the program's CP1251 and the terminal's character set, and makes control
 * bytes printable. A TerminalText picks a kind from the codeset name once: UTF-8 and CP1251
 * terminals go through direct conversions, and any other set goes through a pair of iconv
 * converters it owns and closes.
 */
#include "console/terminal_text.h"

#include <langinfo.h>

#include <cerrno>
#include <string>

#include "base/cp1251.h"
#include "conversation/typed_phrase.h"

namespace console {

namespace {

// What iconv_open returns on failure; it also marks a converter that is not held.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// ASCII-only upper-casing, so that "utf-8" and "UTF-8" compare equal.
std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return result;
}

constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kC1InCp1251 = 0x98;

}  // namespace

// Caret notation: 0x7F becomes "^?", byte 0x98 becomes "M-^X", and any other control byte b
// becomes '^' and b+0x40 (0x1B gives "^[").
std::string withVisibleControls(std::string_view cp1251) {
  std::string shown;
  shown.reserve(cp1251.size());
  for (const char c : cp1251) {
    const auto byte = static_cast<unsigned char>(c);
    if (!conversation::isControlCharacter(c)) {
      shown += c;
    } else if (byte == kC1InCp1251) {
      shown += "M-^X";
    } else {
      shown += '^';
      shown += byte == kDelete ? '?' : static_cast<char>(byte + 0x40);
    }
  }
  return shown;
}

TerminalText TerminalText::forCurrentLocale() { return TerminalText(nl_langinfo(CODESET)); }

TerminalText::TerminalText(std::string_view codeset) {
  const std::string name = upper(codeset);
  // Plain ASCII and an empty name are handled as UTF-8.
  if (name == "UTF-8" || name == "UTF8" || name == "ANSI_X3.4-1968" || name == "ASCII" ||
      name.empty()) {
    kind_ = Kind::Utf8;
  } else if (name == "CP1251" || name == "WINDOWS-1251") {
    kind_ = Kind::Cp1251;
  } else {
    // TRANSLIT lets output approximate letters the terminal's set lacks; input has no such suffix.
    const std::string target = std::string(codeset) + "//TRANSLIT";
    toTerminal_ = iconv_open(target.c_str(), "CP1251");
    fromTerminal_ = iconv_open("CP1251", std::string(codeset).c_str());
    // A set the C library does not know: fall back on UTF-8 rather than print nothing.
    kind_ = toTerminal_ == kNoConverter || fromTerminal_ == kNoConverter ? Kind::Utf8 : Kind::Other;
  }
}

TerminalText::~TerminalText() {
  if (toTerminal_ != kNoConverter) iconv_close(toTerminal_);
  if (fromTerminal_ != kNoConverter) iconv_close(fromTerminal_);
}

// The moved-from object is left holding no converter, so its destructor closes nothing twice.
TerminalText::TerminalText(TerminalText&& other) noexcept
    : kind_(other.kind_), toTerminal_(other.toTerminal_), fromTerminal_(other.fromTerminal_) {
  other.toTerminal_ = kNoConverter;
  other.fromTerminal_ = kNoConverter;
}

std::string TerminalText::toTerminal(std::string_view cp1251) const {
  switch (kind_) {
    case Kind::Utf8:
      return base::cp1251ToUtf8(cp1251);
    case Kind::Cp1251:
      return std::string(cp1251);
    case Kind::Other:
      break;
  }
  return convert(toTerminal_, cp1251);
}

std::string TerminalText::fromTerminal(std::string_view text) const {
  switch (kind_) {
    case Kind::Utf8:
      return base::utf8ToCp1251(text);
    case Kind::Cp1251:
      return std::string(text);
    case Kind::Other:
      break;
  }
  return convert(fromTerminal_, text);
}

std::string TerminalText::convert(iconv_t converter, std::string_view text) {
  iconv(converter, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  while (inLeft > 0) {
    char* outPointer = buffer;
    std::size_t outLeft = sizeof buffer;
    // E2BIG only means the 256-byte buffer filled up, so the loop drains it and goes on.
    const std::size_t done = iconv(converter, &in, &inLeft, &outPointer, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPointer - buffer));
    // Any other error skips exactly one input byte, so the loop always advances.
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // A character the other side cannot hold, or a broken sequence: one "?" for one byte.
      out += '?';
      ++in;
      --inLeft;
    }
  }
  char* outPointer = buffer;
  std::size_t outLeft = sizeof buffer;
  // A flushing call with no input writes any closing shift sequence the target set needs.
  iconv(converter, nullptr, nullptr, &outPointer, &outLeft);
  out.append(buffer, static_cast<std::size_t>(outPointer - buffer));
  return out;
}

}  // namespace console
