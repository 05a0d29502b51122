// kbconv: converts the text files delivered with the program between the form kept in the
// repository (UTF-8, LF) and the form the program reads (cp1251, CR LF after every line).
//
//   kbconv to-cp1251 IN OUT   refuses a character cp1251 cannot hold, naming file and line
//   kbconv to-utf8 IN OUT
//
// Nothing is written unless the whole input converts. Exit status: 0 done, 1 refused or failed,
// 2 wrong usage. The conversion itself is base's, shared with boltomir-kb.
#include <cstdio>
#include <string>
#include <string_view>

#include "base/file_bytes.h"
#include "base/text_conversion.h"

namespace {

int fail(const std::string& file, const char* what) {
  std::fprintf(stderr, "%s: %s\n", file.c_str(), what);
  return 1;
}

int toCp1251(const std::string& in, const std::string& out) {
  const auto bytes = base::readFileBytes(in);
  if (!bytes) return fail(in, "cannot be read");
  const auto conversion = base::utf8TextToCp1251(*bytes);
  if (conversion.refusal) {
    std::fprintf(stderr, "%s:%zu: %s\n", in.c_str(), conversion.refusal->line,
                 conversion.refusal->why.c_str());
    return 1;
  }
  if (!base::writeFileBytes(out, conversion.bytes)) return fail(out, "cannot be written");
  return 0;
}

int toUtf8(const std::string& in, const std::string& out) {
  const auto bytes = base::readFileBytes(in);
  if (!bytes) return fail(in, "cannot be read");
  if (!base::writeFileBytes(out, base::cp1251TextToUtf8(*bytes)))
    return fail(out, "cannot be written");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4) {
    const std::string_view direction = argv[1];
    if (direction == "to-cp1251") return toCp1251(argv[2], argv[3]);
    if (direction == "to-utf8") return toUtf8(argv[2], argv[3]);
  }
  std::fprintf(stderr, "usage: kbconv to-cp1251|to-utf8 IN OUT\n");
  return 2;
}
