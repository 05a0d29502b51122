#pragma once
// The reading rule of list files as one pass over the bytes: CR, LF and CR LF each end a line, a
// final line break makes no extra line, and a NUL byte ends the text. The break bytes are found
// sixteen at a time where the processor allows, and the NUL byte in the same pass, so that each
// byte is looked at once; a scan that looks at each line as it is found reads it while it is
// still in the processor's cache.
#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace base {

/// How a line ended.
enum class LineEnd { CrLf, Single, None };

/// Calls onLine(line, end) for every line of the bytes in order, where `line` is a view into them
/// and `end` tells how it ended (None for a last line without a break). onLine returns false to
/// stop. Returns the size of the text (the position of the first NUL byte, or the size of the
/// bytes) when every line was visited, npos when onLine stopped.
template <typename OnLine>
std::size_t forEachLine(std::string_view bytes, OnLine onLine) {
  const char* const data = bytes.data();
  std::size_t size = bytes.size();
  std::size_t start = 0;  // where the line being read begins; every byte before it is consumed
  auto emit = [&](std::size_t lineEnd, LineEnd end) {
    const bool go = onLine(std::string_view(data + start, lineEnd - start), end);
    start = lineEnd + (end == LineEnd::CrLf ? 2 : 1);
    return go;
  };
  // A break byte read on its own: a LF already taken with its CR is passed over, and a LF
  // whose CR was left for it (by the step below) ends the line with that CR.
  auto any = [&](std::size_t i) {
    if (i < start) return true;
    if (data[i] == '\n' && i > start && data[i - 1] == '\r') return emit(i - 1, LineEnd::CrLf);
    const bool crLf = data[i] == '\r' && i + 1 < size && data[i + 1] == '\n';
    return emit(i, crLf ? LineEnd::CrLf : LineEnd::Single);
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i lineFeed = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  const __m128i nul = _mm_setzero_si128();
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    unsigned lf = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineFeed)));
    unsigned cr = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, carriageReturn)));
    const unsigned zero = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, nul)));
    if (zero != 0) {
      // The text ends inside this step: only the breaks before the NUL count.
      const unsigned before = (1u << __builtin_ctz(zero)) - 1;
      size = i + static_cast<std::size_t>(__builtin_ctz(zero));
      for (unsigned mask = (lf | cr) & before; mask != 0; mask &= mask - 1)
        if (!any(i + static_cast<std::size_t>(__builtin_ctz(mask)))) return std::string_view::npos;
      i = size;
      break;
    }
    // A CR whose next byte is not a LF ends a line on its own; without one, as in almost every
    // step, each LF ends a line, with the CR before it when there is one.
    const unsigned nextIsLf = (i + 16 < size && data[i + 16] == '\n') ? 1u << 15 : 0u;
    const unsigned loneCr = cr & ~((lf >> 1) | nextIsLf);
    if (loneCr == 0) {
      for (unsigned mask = lf; mask != 0; mask &= mask - 1) {
        const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
        if (at < start) continue;
        const bool crLf = at > start && data[at - 1] == '\r';
        if (!emit(crLf ? at - 1 : at, crLf ? LineEnd::CrLf : LineEnd::Single))
          return std::string_view::npos;
      }
    } else {
      for (unsigned mask = lf | cr; mask != 0; mask &= mask - 1)
        if (!any(i + static_cast<std::size_t>(__builtin_ctz(mask)))) return std::string_view::npos;
    }
  }
#endif
  for (; i < size; ++i) {
    if (data[i] == '\0') {
      size = i;
      break;
    }
    if ((data[i] == '\n' || data[i] == '\r') && !any(i)) return std::string_view::npos;
  }
  if (start < size && !onLine(std::string_view(data + start, size - start), LineEnd::None))
    return std::string_view::npos;
  return size;
}

}  // namespace base
