// The two forms of a knowledge-base text file and the conversion between them, shared by the
// build's converter and boltomir-kb.
#include "base/text_conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One conversion row. cp1251 holds the expected bytes when the conversion succeeds, while badLine
// and reason describe the expected refusal. A row with badLine set expects no bytes at all.
struct ToCp1251Case {
  const char* why;
  std::string utf8;
  std::string cp1251 = {};                  // when converted
  std::optional<std::size_t> badLine = {};  // when refused
  std::string reason = {};
};

TEST(TextConversionTest, Utf8BecomesCp1251WithCrLfOrIsRefusedWithItsLine) {
  const ToCp1251Case cases[] = {
      {.why = "every line gets CR LF",
       .utf8 = "Да\nНет\n",
       .cp1251 = "\xC4\xE0\r\n\xCD\xE5\xF2\r\n"},
      {.why = "a last line without a break gets one", .utf8 = "a\nb", .cp1251 = "a\r\nb\r\n"},
      {.why = "CR LF and lone CR end lines too",
       .utf8 = "a\r\nb\rc\n",
       .cp1251 = "a\r\nb\r\nc\r\n"},
      {.why = "the byte-order mark is dropped", .utf8 = "\xEF\xBB\xBFok\n", .cp1251 = "ok\r\n"},
      {.why = "an empty text stays empty", .utf8 = "", .cp1251 = ""},
      {.why = "the euro sign is in cp1251", .utf8 = "\xE2\x82\xAC\n", .cp1251 = "\x88\r\n"},
      {.why = "a character cp1251 lacks, named with its line",
       .utf8 = "ok\nfine\n\xE2\x98\x83\n",
       .cp1251 = "",
       .badLine = 3,
       .reason = "character U+2603 cannot be written in cp1251"},
      {.why = "broken UTF-8",
       .utf8 = "\xD0\n",
       .cp1251 = "",
       .badLine = 1,
       .reason = "broken UTF-8 sequence"},
      {.why = "a NUL byte would cut the text",
       .utf8 = std::string("a\nb\0c\n", 6),
       .cp1251 = "",
       .badLine = 2,
       .reason = "a NUL byte would end the text for the program"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    const auto result = base::utf8TextToCp1251(row.utf8);
    // A row counts as a refusal when badLine is set. A refused conversion must give empty bytes,
    // never part of the text.
    if (row.badLine) {
      ASSERT_TRUE(result.refusal.has_value());
      EXPECT_EQ(result.refusal->line, *row.badLine);
      EXPECT_EQ(result.refusal->why, row.reason);
      EXPECT_EQ(result.bytes, "");
    } else {
      // If an unexpected refusal appears, its reason is printed with the failure.
      ASSERT_FALSE(result.refusal.has_value()) << result.refusal->why;
      EXPECT_EQ(result.bytes, row.cp1251);
    }
  }
}

TEST(TextConversionTest, Cp1251BecomesUtf8WithLf) {
  // CR LF becomes LF, and the cp1251 letters become UTF-8.
  EXPECT_EQ(base::cp1251TextToUtf8("\xC4\xE0\r\n\xB8\r\n"), "Да\nё\n");
  // A lone CR is a break too, and a last line without a break gets an LF.
  EXPECT_EQ(base::cp1251TextToUtf8("a\rb"), "a\nb\n");
  // The conversion stops at the first NUL, so the bytes after it are dropped.
  EXPECT_EQ(base::cp1251TextToUtf8(std::string("a\r\nb\0c\r\n", 7)), "a\nb\n") << "NUL ends";
}

TEST(TextConversionTest, EveryByteComesBackThroughBothConversions) {
  // Every byte value from 1 to 255 except CR and LF, followed by one CR LF. This makes a single
  // canonical line that holds every other byte. Zero is left out because a NUL ends the text.
  std::string all;
  for (int byte = 1; byte < 256; ++byte)
    if (byte != '\r' && byte != '\n') all += static_cast<char>(byte);
  all += "\r\n";
  // roundTripsExactly must accept this text, and converting it to UTF-8 and back must return every
  // byte unchanged.
  ASSERT_TRUE(base::roundTripsExactly(all));
  const auto back = base::utf8TextToCp1251(base::cp1251TextToUtf8(all));
  ASSERT_FALSE(back.refusal.has_value());
  EXPECT_EQ(back.bytes, all);
}

struct RoundTripCase {
  const char* why;
  std::string bytes;
  bool exact;
};

TEST(TextConversionTest, TellsWhichTextsComeBackByteForByte) {
  // Only the empty file and lines that each end in CR LF with no NUL come back exactly. A missing
  // final break, a lone LF, a lone CR or a NUL each changes the bytes.
  const RoundTripCase cases[] = {
      {.why = "CR LF after every line", .bytes = "a\r\nb\r\n", .exact = true},
      {.why = "an empty file", .bytes = "", .exact = true},
      {.why = "an empty line", .bytes = "\r\n", .exact = true},
      {.why = "no break after the last line", .bytes = "a\r\nb", .exact = false},
      {.why = "a lone LF", .bytes = "a\nb\r\n", .exact = false},
      {.why = "a lone CR", .bytes = "a\rb\r\n", .exact = false},
      {.why = "a NUL byte", .bytes = std::string("a\0\r\n", 4), .exact = false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(base::roundTripsExactly(row.bytes), row.exact);
    // For the exact rows, an actual round trip confirms what roundTripsExactly claims.
    if (row.exact) {
      const auto back = base::utf8TextToCp1251(base::cp1251TextToUtf8(row.bytes));
      EXPECT_EQ(back.bytes, row.bytes);
    }
  }
}

}  // namespace
