// The settings file delivered with the program: the user's lines and the bot's lines start in
// two colours that tell them apart at a glance, both easy to read on the delivered background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/list_file.h"

namespace {

const std::string kSettings = BOLTOMIR_BINARY_DIR "/Data base/ini/Config.ini";

/// The colour of settings row `row` (from 1), a 0x00BBGGRR number after "key=".
long colourOfRow(const base::Lines& rows, std::size_t row) {
  const std::string& line = rows.at(row - 1);
  return std::strtol(line.substr(line.find('=') + 1).c_str(), nullptr, 10);
}

double luminance(long colour) {
  const auto linear = [](long channel) {
    const double c = static_cast<double>(channel & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour) + 0.7152 * linear(colour >> 8) + 0.0722 * linear(colour >> 16);
}

double contrast(long a, long b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(DeliveredSettings, TheUsersAndTheBotsLinesHaveDistinctReadableColours) {
  const base::Lines rows = base::readListFile(kSettings);
  ASSERT_GE(rows.size(), 31u);
  ASSERT_EQ(rows[14].rfind("UserLineColor=", 0), 0u) << "row 15";
  ASSERT_EQ(rows[15].rfind("CpuLineColor=", 0), 0u) << "row 16";
  const long user = colourOfRow(rows, 15);
  const long bot = colourOfRow(rows, 16);
  const long background = colourOfRow(rows, 8);
  EXPECT_GE(contrast(user, background), 4.5) << "the user's lines on the dialogue background";
  EXPECT_GE(contrast(bot, background), 4.5) << "the bot's lines on the dialogue background";
  int widestChannel = 0;
  for (int shift : {0, 8, 16})
    widestChannel = std::max(widestChannel, std::abs(static_cast<int>((user >> shift) & 0xFF) -
                                                     static_cast<int>((bot >> shift) & 0xFF)));
  EXPECT_GE(widestChannel, 96) << "two hues, not two shades of one";
}

}  // namespace
