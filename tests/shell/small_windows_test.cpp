// The four small windows as the main window opens them: each opens centred on the desktop, and
// stays centred as a whole once the window system reports its frame; Enter presses its default
// button and Esc closes it as the window system's close does, giving the main window back.
#include <string>
#include <vector>

#include "inputaids/tform4.h"
#include "modes/tform2.h"
#include "modes/tform3.h"
#include "modes/tform5.h"
#include "tests/shell/shell_fixture.h"

namespace shell_testing {
namespace {

class SmallWindowsTest : public MainWindowTest {
 protected:
  SmallWindowsTest() {
    writeSettings(settingsRows({{31, "Adres=Data base\\Talk.Dat"}}));
    writeAi("Words.Dat", {"ПРИВЕТ^Как дела?;"});
    errors.runEvent([this] { form.FormCreate(); });
    EXPECT_TRUE(box.shown.empty());
    form.attachForms(form2, form3, form4, form5);
  }

  struct SmallWindow {
    const char* why;
    toolkit::MenuItem& opener;
    toolkit::Window& window;
    bool enterCloses;  // the window has a default button, and it closes the window
  };
  std::vector<SmallWindow> smallWindows() {
    return {{"the editor, Enter on «Хорошо»", form.N38, form2.Self, true},
            {"About, Enter on «Закрыть»", form.N12, form3.Self, true},
            {"the name window, Enter on «Принять»", form.N15, form5.Self, true},
            {"the keyboard, which has no default button", form.N22, form4.Self, false}};
  }
  void open(toolkit::MenuItem& opener) {
    errors.runEvent([&opener] { opener.click(); });
    // The name window's own timer enables «Принять» at its first tick; here no clock ticks.
    form5.T1Timer();
  }
  bool mainWindowBack() const { return form.Self.enabled() && form.T1.enabled(); }

  modes::TForm2 form2;
  modes::TForm3 form3{screen};
  inputaids::TForm4 form4{clock};
  modes::TForm5 form5{clock, screen};
};

TEST_F(SmallWindowsTest, EachOpensCentredOnTheDesktopAndStaysCentredWithItsFrame) {
  const toolkit::FrameExtents frame{4, 23, 4, 4};
  for (const SmallWindow& small : smallWindows()) {
    SCOPED_TRACE(small.why);
    open(small.opener);
    const toolkit::Window& w = small.window;
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(w.left(), (1024 - w.clientWidth()) / 2);
    EXPECT_EQ(w.top(), (768 - w.clientHeight()) / 2);
    // As the front end reports it once the window system has framed the window.
    small.window.setFrame(frame);
    EXPECT_EQ(w.left(), (1024 - (w.clientWidth() + 8)) / 2) << "centred as a whole";
    EXPECT_EQ(w.top(), (768 - (w.clientHeight() + 27)) / 2) << "centred as a whole";
    errors.runEvent([&small] { small.window.pressEscape(); });
  }
  EXPECT_TRUE(box.shown.empty()) << box.shown.front().message;
}

TEST_F(SmallWindowsTest, EnterPressesTheDefaultButtonAndEscClosesAsTheWindowSystemDoes) {
  for (const SmallWindow& small : smallWindows()) {
    for (const bool escape : {false, true}) {
      SCOPED_TRACE(std::string(small.why) + (escape ? ", Esc" : ", Enter"));
      open(small.opener);
      ASSERT_TRUE(small.window.visible());
      ASSERT_FALSE(mainWindowBack()) << "the main window is disabled while it is open";
      errors.runEvent(
          [&small, escape] { escape ? small.window.pressEscape() : small.window.pressEnter(); });
      const bool closes = escape || small.enterCloses;
      EXPECT_EQ(small.window.visible(), !closes);
      EXPECT_EQ(mainWindowBack(), closes);
      if (!closes) errors.runEvent([&small] { small.window.pressEscape(); });
    }
  }
  EXPECT_TRUE(box.shown.empty()) << box.shown.front().message;
}

TEST_F(SmallWindowsTest, EnterInTheEditorStoresThePathAndEscStoresNothing) {
  open(form.N38);
  ASSERT_TRUE(form2.Edit1.typeText("Other.Dat"));
  errors.runEvent([this] { form2.Self.pressEscape(); });
  EXPECT_EQ(folder.readLines("Data base/ini/Config.ini"),
            settingsRows({{31, "Adres=Data base\\Talk.Dat"}}));
  open(form.N38);
  ASSERT_TRUE(form2.Edit1.typeText("Talk2.Dat"));
  errors.runEvent([this] { form2.Self.pressEnter(); });
  EXPECT_EQ(folder.readLines("Data base/ini/Config.ini"), settingsRows({{31, "Adres=Talk2.Dat"}}));
}

TEST_F(SmallWindowsTest, EnterInTheNameWindowDoesNothingWhileTheNameIsEmpty) {
  open(form.N15);
  ASSERT_TRUE(form5.Name.typeText(""));
  form5.T1Timer();
  errors.runEvent([this] { form5.Self.pressEnter(); });
  EXPECT_TRUE(form5.Self.visible()) << "«Принять» is disabled";
  errors.runEvent([this] { form5.Self.pressEscape(); });
  EXPECT_FALSE(form5.Self.visible()) << "Esc closes it all the same";
  EXPECT_TRUE(mainWindowBack());
}

}  // namespace
}  // namespace shell_testing
