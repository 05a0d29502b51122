#pragma once
// Text between the terminal and the program: the program holds cp1251, the terminal speaks its
// locale's character set. UTF-8 is converted with the project's own table; the plain C/POSIX
// locale, which says nothing about the terminal, is taken as UTF-8 too; cp1251 passes unchanged;
// any other set (KOI8-R, ISO 8859-5, ...) goes through the C library's iconv.
#include <iconv.h>

#include <string>
#include <string_view>

namespace console {

/// The cp1251 text with each control character (conversation::isControlCharacter) made visible in
/// caret notation, as `cat -v` shows it: ESC as "^[", BEL as "^G", TAB as "^I", DEL as "^?", 0x98
/// as "M-^X". Knowledge-base text printed this way can never retitle, clear or otherwise drive the
/// user's terminal.
std::string withVisibleControls(std::string_view cp1251);

class TerminalText {
 public:
  /// The character set of the current LC_CTYPE (call setlocale first).
  static TerminalText forCurrentLocale();
  /// A character set by its iconv name ("UTF-8", "KOI8-R", "CP1251", "ANSI_X3.4-1968").
  explicit TerminalText(std::string_view codeset);
  ~TerminalText();
  TerminalText(TerminalText&& other) noexcept;
  TerminalText(const TerminalText&) = delete;
  TerminalText& operator=(const TerminalText&) = delete;
  TerminalText& operator=(TerminalText&&) = delete;

  /// cp1251 text as the terminal's; a character the terminal's set lacks becomes "?".
  std::string toTerminal(std::string_view cp1251) const;
  /// The terminal's text as cp1251; a character cp1251 lacks, or a broken sequence, becomes "?".
  std::string fromTerminal(std::string_view text) const;

 private:
  enum class Kind { Utf8, Cp1251, Other };
  static std::string convert(iconv_t converter, std::string_view text);

  Kind kind_ = Kind::Utf8;
  iconv_t toTerminal_ = reinterpret_cast<iconv_t>(-1);
  iconv_t fromTerminal_ = reinterpret_cast<iconv_t>(-1);
};

}  // namespace console
