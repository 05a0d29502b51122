// Full-screen mode: the check mark and captions, the window system's maximised state and back, the
// ten values for the designed example, and the values fitted to the client area the window gets.
#include "inputaids/full_screen.h"

#include <gtest/gtest.h>

namespace {

using inputaids::FullScreen;
using toolkit::Geometry;

TEST(FullScreenLayoutTest, TheDesignedExampleOfAMaximisedWindowOf1032By748) {
  const FullScreen::Layout expected{.TabControl1Width = 1028,
                                    .TabControl1Height = 656,
                                    .RE1Width = 1021,
                                    .RE1Height = 647,
                                    .TabControl2Width = 1027,
                                    .TabControl2Top = 655,
                                    .SpeakLeft = 939,
                                    .EnRusLeft = 896,
                                    .CancelLeft = 869,
                                    .InputWidth = 865};
  EXPECT_EQ(FullScreen::stretched(1032, 748), expected);
}

/// The main window's controls as designed, and a window system that maximises to a client area
/// of 1024 x 700 (menu bar not counted) at 0,0 and gives back the place and size it had.
class FullScreenTest : public testing::Test {
 protected:
  FullScreenTest() {
    Self.setGeometry({218, 203, 587, 361});
    Self.onStateChanged = [this] {
      ++stateChanges;
      if (Self.state() == toolkit::WindowState::Maximised) {
        before = Self.geometry();
        Self.takeGeometry({0, 0, 1024, 700});
      } else {
        Self.takeGeometry(before);
      }
    };
    N40.setCaption("&Full Screen");
    TabControl1.setGeometry({0, 0, 588, 313});
    RE1.setGeometry({3, 5, 581, 304});
    TabControl2.setGeometry({0, 312, 585, 30});
    Input.setGeometry({3, 5, 422, 21});
    Cancel.setGeometry({426, 5, 27, 22});
    EnRus.setGeometry({453, 5, 43, 22});
    Speak.setGeometry({496, 5, 86, 22});
  }

  std::vector<Geometry> geometries() const {
    return {TabControl1.geometry(), RE1.geometry(),   TabControl2.geometry(), Input.geometry(),
            Cancel.geometry(),      EnRus.geometry(), Speak.geometry(),       Self.geometry()};
  }

  toolkit::Window Self;
  toolkit::MenuItem N40{"N40"};
  toolkit::Panel TabControl1, TabControl2;
  toolkit::RichView RE1;
  toolkit::Button Speak, EnRus, Cancel;
  toolkit::Edit Input;
  FullScreen fullScreen{{Self, N40, TabControl1, RE1, TabControl2, Speak, EnRus, Cancel, Input}};
  Geometry before;
  int stateChanges = 0;
};

TEST_F(FullScreenTest, TheFirstClickMaximisesAndFillsTheClientAreaTheWindowGot) {
  fullScreen.N40Click();
  EXPECT_TRUE(N40.checked());
  EXPECT_EQ(N40.caption(), "Normal");
  EXPECT_EQ(Self.state(), toolkit::WindowState::Maximised);
  // Fitted to 1024 x 700: the designed offsets from an outer size of 1028 x 744.
  EXPECT_EQ(TabControl1.geometry(), (Geometry{0, 0, 1024, 652}));
  EXPECT_EQ(RE1.geometry(), (Geometry{3, 5, 1017, 643}));
  EXPECT_EQ(TabControl2.geometry(), (Geometry{0, 651, 1023, 30}));
  EXPECT_EQ(Speak.geometry(), (Geometry{935, 5, 86, 22}));
  EXPECT_EQ(EnRus.geometry(), (Geometry{892, 5, 43, 22}));
  EXPECT_EQ(Cancel.geometry(), (Geometry{865, 5, 27, 22}));
  EXPECT_EQ(Input.geometry(), (Geometry{3, 5, 861, 21}));
  // Nothing cut or hidden: the buttons end inside the window, the lower panel above the status
  // bar's 19 pixels, and the input field, "<", "E/R" and "Сказать" follow one another.
  EXPECT_LE(Speak.geometry().left + Speak.geometry().width, 1024);
  EXPECT_LE(TabControl2.geometry().top + TabControl2.geometry().height, 700 - 19);
  EXPECT_EQ(Input.geometry().left + Input.geometry().width + 1, Cancel.geometry().left);
  EXPECT_EQ(Cancel.geometry().left + Cancel.geometry().width, EnRus.geometry().left);
  EXPECT_EQ(EnRus.geometry().left + EnRus.geometry().width, Speak.geometry().left);
}

TEST_F(FullScreenTest, TwoClicksBringEveryValueBackButTheViewIsOnePixelHigher) {
  auto designed = geometries();
  fullScreen.N40Click();
  fullScreen.N40Click();
  EXPECT_FALSE(N40.checked());
  EXPECT_EQ(N40.caption(), "Full Screen") << "without the accelerator";
  EXPECT_EQ(Self.state(), toolkit::WindowState::Normal);
  EXPECT_EQ(stateChanges, 2);
  designed[1].height = 305;
  EXPECT_EQ(geometries(), designed);
  fullScreen.N40Click();
  EXPECT_EQ(N40.caption(), "Normal") << "the captions alternate";
}

}  // namespace
