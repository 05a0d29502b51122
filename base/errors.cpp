/*
 * Builds the error texts the program shows. Each function only formats its argument into a fixed
 * message and returns the Error for the caller to throw.
 */
#include "base/errors.h"

#include <string>

namespace base {

Error cannotOpenFile(std::string_view programPath) {
  return Error("Cannot open file " + std::string(programPath));
}

Error cannotCreateFile(std::string_view programPath) {
  return Error("Cannot create file " + std::string(programPath));
}

Error fileHoldsNul(std::string_view programPath) {
  // Opens as cannotCreateFile does, so both failures read alike.
  return Error("Cannot create file " + std::string(programPath) +
               ": it holds a NUL byte, and the text after that byte would be lost; the file is "
               "left as it is");
}

Error listIndexOutOfBounds(long long index) {
  // std::to_string keeps a negative index's sign, as in "(-1)".
  return Error("List index out of bounds (" + std::to_string(index) + ")");
}

Error notValidInteger(std::string_view text) {
  return Error("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace base
