#pragma once
// Whole text files between the two forms the knowledge base is kept in: the program's (cp1251,
// CR LF after every line) and the editors' (UTF-8, LF after every line). The build's converter and
// the knowledge-base tool both convert through these, so they agree byte for byte.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// Why a UTF-8 text cannot become cp1251: the line (from 1) and a reason in English.
struct ConversionRefusal {
  std::size_t line = 0;
  std::string why;
};

/// The result of utf8TextToCp1251: the cp1251 bytes, or the refusal (then `bytes` is empty).
struct TextConversion {
  std::string bytes;
  std::optional<ConversionRefusal> refusal;
};

/// A UTF-8 text (an optional byte-order mark is dropped) as cp1251 with CR LF after every line,
/// lines split by the list-file rule. Refuses, naming the first offending line, a character that
/// cp1251 cannot hold ("character U+20AC cannot be written in cp1251"), a broken UTF-8 sequence,
/// and a NUL byte, which would end the text for the program.
TextConversion utf8TextToCp1251(std::string_view utf8Text);

/// A cp1251 text as UTF-8 with LF after every line, lines split by the list-file rule (so the
/// text after a NUL byte is not taken). Never fails: every cp1251 byte has a character.
std::string cp1251TextToUtf8(std::string_view cp1251Text);

/// True when cp1251TextToUtf8 and then utf8TextToCp1251 give back exactly these bytes: every
/// line ends in CR LF, none holds a lone CR or LF, and there is no NUL byte.
bool roundTripsExactly(std::string_view cp1251Text);

}  // namespace base
