#pragma once
// The About window "О программе", created hidden at start-up: a picture (the photo
// "Data base\Images\Foto.bmp", or a painted red gradient), the credits ending with the version,
// a contact line, and on request the history "Data base\ReadMe.Txt" in a lower panel. Its height
// (the outer height, title bar included) is 187 with the upper panel only and 335 with the
// history; the client area is that height less the designed frame of 34 pixels, so the upper
// panel (153) or both panels (153 + 148) show exactly on any window system.
#include <string>

#include "toolkit/button.h"
#include "toolkit/control.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/picture.h"
#include "toolkit/platform.h"
#include "toolkit/window.h"

namespace modes {

class TForm3 {
 public:
  static constexpr int kCollapsedHeight = 187;
  static constexpr int kExpandedHeight = 335;
  static constexpr const char* kPhotoPath = "Data base\\Images\\Foto.bmp";
  static constexpr const char* kHistoryPath = "Data base\\ReadMe.Txt";

  explicit TForm3(const toolkit::Screen& screen);

  /// Once at start-up, whether or not the window is ever shown: the photo when the file exists
  /// (a file that is no readable bitmap fails here, and the picture stays empty), else the painted
  /// gradient.
  void FormCreate();
  /// "История": loads the history into Memo1 (on every click), then switches the height between
  /// 187 and 335; any other height only grows by one pixel. A missing file fails with "Cannot
  /// open file Data base\ReadMe.Txt" before anything changed.
  void Button1Click();

  /// The window's height as designed: outer, title bar included.
  int Height() const { return Self.clientHeight() + kDesignedFrameHeight; }
  void setHeight(int height) { Self.setClientHeight(height - kDesignedFrameHeight); }

  toolkit::Window Self;
  toolkit::Panel TC1;
  toolkit::Label Label2;
  toolkit::Picture Inform;
  toolkit::Label Label1;
  toolkit::Label Label3;
  toolkit::Button Button1;
  toolkit::Button Button2;
  toolkit::Panel TC2;
  toolkit::Memo Memo1;

 private:
  static constexpr int kDesignedFrameHeight = 34;
  /// Paints the gradient row by row from the top, over columns 0..200 and rows -1..110, each row
  /// y in red 2y + 5. The row and the colour carry on from call to call and are never reset, so
  /// the pattern is painted once per run.
  void paintPattern();

  int patternRow_ = -2;
  int patternRed_ = 1;
};

}  // namespace modes
