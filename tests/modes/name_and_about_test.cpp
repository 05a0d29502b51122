// The name window and the About window: opening and closing them modally by hand, the name
// field's button, the About window's picture (the photo, or the painted gradient), its history
// and its two heights.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/errors.h"
#include "modes/about_window.h"
#include "modes/bitmap_file.h"
#include "modes/name_window.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/named_pipe.h"
#include "tests/support/toolkit_fakes.h"
#include "tests/support/working_folder.h"
#include "toolkit/error_dispatch.h"
#include "toolkit/timer.h"

namespace {

using testing_support::cp;

// Runs the action and returns the base::Error message it throws, or "no failure" if it returns;
// exceptions of other types are not caught here.
std::string failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const base::Error& error) {
    return error.what();
  }
  return "no failure";
}

// The main window is shown before each test, so the modal tests can watch it being disabled and
// enabled again.
class SmallWindowsTest : public testing::Test {
 protected:
  SmallWindowsTest() { mainWindow.show(); }

  testing_support::WorkingFolder folder;
  testing_support::RecordingErrorBox box;
  // Members are built in order: errors needs box, clock needs errors and T1 needs clock, so this
  // order must not change.
  toolkit::ErrorDispatch errors{box, cp("Болтомир")};
  toolkit::FakeClock clock{errors};
  testing_support::FakeScreen screen;
  toolkit::Window mainWindow;
  toolkit::Timer T1{clock, "T1", 1, true};
};

// ---- name window

class NameWindowTest : public SmallWindowsTest {
 protected:
  modes::TForm5 form{clock, screen};
  modes::NameWindow name{{T1, mainWindow, form}};
};

// The expected place centres a 218 by 50 window in 1024 by 768: (1024 - 218) / 2 = 403 across and
// (768 - 50) / 2 = 359 down.
TEST_F(NameWindowTest, IsMadeHiddenCentredWithAnonymousAsTheName) {
  EXPECT_FALSE(form.Self.visible());
  EXPECT_EQ(form.Self.caption(), cp("Ввод имени"));
  EXPECT_EQ(form.Self.geometry(), (toolkit::Geometry{(1024 - 218) / 2, (768 - 50) / 2, 218, 50}));
  EXPECT_EQ(form.Name.text(), cp("Аноним"));
  EXPECT_EQ(form.Name.font().color, 0xFF0000) << "blue text";
  EXPECT_EQ(form.Enter.caption(), cp("Принять"));
  EXPECT_TRUE(form.T1.enabled()) << "its timer runs from creation";
}

// The same window is opened and closed by each way in turn, so the second pass also checks that it
// opens again after the first way out. One tick passes while it is open before it is closed.
TEST_F(NameWindowTest, OpensModalAndEachWayOutGivesTheMainWindowBack) {
  const struct {
    const char* why;
    std::function<void(modes::TForm5&)> close;
  } ways[] = {
      {"Принять", [](modes::TForm5& f) { f.Enter.userClick(); }},
      {"closed by the window system", [](modes::TForm5& f) { f.Self.onCloseRequest(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.why);
    name.N15Click();
    EXPECT_FALSE(T1.enabled());
    EXPECT_FALSE(mainWindow.enabled());
    EXPECT_TRUE(form.Self.visible());
    EXPECT_TRUE(form.Self.enabled());
    EXPECT_TRUE(form.T1.enabled());
    clock.advanceTicks(1);
    way.close(form);
    EXPECT_TRUE(T1.enabled()) << "whatever the dialogue mode had done to T1";
    EXPECT_TRUE(mainWindow.enabled());
    EXPECT_FALSE(form.Self.visible());
    EXPECT_FALSE(form.T1.enabled());
  }
}

// Enter is read only after a tick of the shared clock has followed each change of the name.
TEST_F(NameWindowTest, AcceptIsEnabledOnlyWhileTheNameIsNotEmpty) {
  name.N15Click();
  const struct {
    const char* why;
    std::string text;
    bool enabled;
  } steps[] = {
      {"the name at start", "Аноним", true},
      {"cleared", "", false},
      {"one character", "я", true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.why);
    form.Name.setText(cp(step.text));
    clock.advanceTicks(1);
    EXPECT_EQ(form.Enter.enabled(), step.enabled);
  }
  form.Name.setText("");
  clock.advanceTicks(1);
  form.Enter.userClick();
  EXPECT_TRUE(form.Self.visible()) << "a disabled button does not close the window";
  form.Name.setText(cp("Вася"));
  clock.advanceTicks(1);
  form.Enter.userClick();
  name.N15Click();
  EXPECT_EQ(form.Name.text(), cp("Вася")) << "reopened with the name last entered";
}

// ---- About window

/// A 24-bit bitmap file, bottom-up, of the given rows (top row first) of 0x00BBGGRR colours.
std::string bitmapFile(const std::vector<std::vector<std::uint32_t>>& rows, int bits = 24,
                       bool topDown = false) {
  // Rows are padded to whole 32-bit words: three pixels at 24 bits take (72 + 31) / 32 * 4 = 12
  // bytes, of which 9 hold colour.
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows.front().size());
  const int rowBytes = ((width * bits + 31) / 32) * 4;
  // 54 bytes are the 14-byte file header and the 40-byte info header of the BMP format, with pixel
  // data right after.
  std::string out(54 + rowBytes * height, '\0');
  auto put = [&out](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  out[0] = 'B';
  out[1] = 'M';
  // File size, pixel data offset, info header size, width, height (negative for top-down rows),
  // one plane and bits per pixel, at their BMP offsets; the compression field at 30 stays zero.
  put(2, static_cast<std::uint32_t>(out.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(topDown ? -height : height), 4);
  put(26, 1, 2);
  put(28, static_cast<std::uint32_t>(bits), 2);
  for (int y = 0; y < height; ++y) {
    // Bottom-up files keep the top row last, so row 0 of a two-row picture is stored second.
    const int stored = topDown ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      // At 32 bits each pixel takes four bytes and the fourth is left zero.
      const std::size_t at = 54 + static_cast<std::size_t>(stored * rowBytes + x * bits / 8);
      put(at, (c >> 16) & 0xFF, 1);  // blue
      put(at + 1, (c >> 8) & 0xFF, 1);
      put(at + 2, c & 0xFF, 1);  // red
    }
  }
  return out;
}

// The file is written with forward slashes and read back through the backslash path that the
// reader is given.
TEST(BitmapFileTest, ReadsWhatItKnowsAndRefusesTheRest) {
  const std::vector<std::vector<std::uint32_t>> rows = {{0x0000FF, 0x00FF00, 0xFF0000},
                                                        {0x123456, 0x000000, 0xFFFFFF}};
  const toolkit::Bitmap expected{3, 2, {0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0, 0xFFFFFF}};
  std::string truncated = bitmapFile(rows);
  truncated.resize(truncated.size() - 1);
  std::string compressed = bitmapFile(rows);
  compressed[30] = 1;  // run-length encoded
  const struct {
    const char* why;
    std::string bytes;
    std::string failure;  // empty: reads as `expected`
  } cases[] = {
      {"24 bits, bottom-up", bitmapFile(rows), ""},
      {"32 bits, top-down", bitmapFile(rows, 32, true), ""},
      {"cut short", truncated, "Bitmap image is not valid"},
      {"compressed", compressed, "Bitmap image is not valid"},
      {"no bitmap at all", "GIF89a and more bytes than a header has, surely more than fifty-four",
       "Bitmap image is not valid"},
      {"empty file", "", "Bitmap image is not valid"},
  };
  testing_support::WorkingFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    folder.writeBytes("Data base/Images/Foto.bmp", c.bytes);
    toolkit::Bitmap read;
    EXPECT_EQ(failureOf([&] { read = modes::readBitmapFile("Data base\\Images\\Foto.bmp"); }),
              c.failure.empty() ? "no failure" : c.failure);
    if (c.failure.empty()) {
      EXPECT_EQ(read, expected);
    }
  }
  // With a named pipe in the picture's place the reader must fail to open it, and the pipe must
  // report that it was never waited on.
  const testing_support::NamedPipe pipe(folder.path() / "Data base/Images/Foto.bmp");
  EXPECT_EQ(failureOf([] { modes::readBitmapFile("Data base\\Images\\Foto.bmp"); }),
            "Cannot open file Data base\\Images\\Foto.bmp")
      << "a named pipe is no picture";
  EXPECT_FALSE(pipe.waitedOn());
}

class AboutWindowTest : public SmallWindowsTest {
 protected:
  modes::TForm3 form{screen};
  modes::AboutWindow about{{T1, mainWindow, form}};
};

// Red rises by two per row from 5, the same across each row: row 50 is 5 + 2 * 50 = 105 and row
// 108 is 5 + 216 = 221.
TEST_F(AboutWindowTest, WithoutAPhotoTheRedGradientIsPaintedRowByRow) {
  form.FormCreate();
  const toolkit::Bitmap& picture = form.Inform.bitmap();
  ASSERT_EQ(picture.width, 179);
  ASSERT_EQ(picture.height, 109);
  const struct {
    int row;
    int red;
  } rows[] = {{0, 5}, {50, 105}, {108, 221}};
  for (const auto& r : rows)
    for (int x : {0, 90, 178}) EXPECT_EQ(form.Inform.pixel(x, r.row), r.red) << r.row << "," << x;
  EXPECT_EQ(form.Inform.hint(), cp("Здесь мне 5 лет."));
}

// A second form is needed because the first already holds the photo; its failed FormCreate throws
// and paints nothing.
TEST_F(AboutWindowTest, APhotoIsShownAndABrokenOneLeavesThePictureEmpty) {
  folder.writeBytes("Data base/Images/Foto.bmp", bitmapFile({{0x0000FF, 0x00FF00}}));
  form.FormCreate();
  EXPECT_EQ(form.Inform.bitmap(), (toolkit::Bitmap{2, 1, {0x0000FF, 0x00FF00}}));

  modes::TForm3 second{screen};
  folder.writeBytes("Data base/Images/Foto.bmp", "not a picture");
  EXPECT_EQ(failureOf([&] { second.FormCreate(); }), "Bitmap image is not valid");
  EXPECT_TRUE(second.Inform.bitmap().empty()) << "and no gradient either";
}

TEST_F(AboutWindowTest, TheCreditsEndWithTheVersion) {
  const std::string& credits = form.Label1.caption();
  const std::string version = cp("ВЕРСИЯ: 2.56");
  ASSERT_GE(credits.size(), version.size());
  EXPECT_EQ(credits.substr(credits.size() - version.size()), version);
  EXPECT_FALSE(form.Label3.caption().empty()) << "a contact line";
}

// The window opens at 187 and Button1 switches between 187 and 335, rereading ReadMe.Txt on every
// click; the file is rewritten before each click so the memo shows which read it came from.
TEST_F(AboutWindowTest, HistoryTwiceReloadsTheFileAndReturnsTo187) {
  about.N12Click();
  EXPECT_EQ(form.Height(), 187);
  EXPECT_EQ(form.Self.clientHeight(), 153) << "the upper panel only";
  EXPECT_FALSE(T1.enabled());
  EXPECT_FALSE(mainWindow.enabled());
  EXPECT_TRUE(form.Self.visible());

  const struct {
    const char* why;
    std::string text;
    int height;
  } clicks[] = {
      {"shows the history", "первая редакция", 335},
      {"hides it, reading the file again", "вторая редакция", 187},
  };
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.why);
    folder.writeLines("Data base/ReadMe.Txt", {click.text, "", "конец"});
    form.Button1.userClick();
    EXPECT_EQ(form.Height(), click.height);
    EXPECT_EQ(form.Memo1.lines(), (std::vector<std::string>{cp(click.text), "", cp("конец")}));
  }
  form.setHeight(200);
  form.Button1.userClick();
  EXPECT_EQ(form.Height(), 201) << "any other height grows by one pixel";
}

// Without the file, Button1Click throws and leaves height and memo as they were; reopening after
// Закрыть brings back 187 but keeps the memo text.
TEST_F(AboutWindowTest, AMissingHistoryChangesNothingAndReopeningCollapses) {
  folder.writeLines("Data base/ReadMe.Txt", {"история"});
  about.N12Click();
  form.Button1.click();
  ASSERT_EQ(form.Height(), 335);
  std::filesystem::remove(folder.path() / "Data base" / "ReadMe.Txt");
  EXPECT_EQ(failureOf([&] { form.Button1Click(); }), "Cannot open file Data base\\ReadMe.Txt");
  EXPECT_EQ(form.Height(), 335);
  EXPECT_EQ(form.Memo1.lines(), std::vector<std::string>{cp("история")});

  form.Button2.userClick();
  EXPECT_TRUE(T1.enabled());
  EXPECT_TRUE(mainWindow.enabled());
  EXPECT_FALSE(form.Self.visible());
  about.N12Click();
  EXPECT_EQ(form.Height(), 187);
  EXPECT_EQ(form.Memo1.lines(), std::vector<std::string>{cp("история")}) << "kept, hidden";
  form.Self.onCloseRequest();
  EXPECT_TRUE(mainWindow.enabled()) << "closed by the window system: as Закрыть";
}

}  // namespace
