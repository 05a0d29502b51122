/*
 * Builds the About window's two stacked panels, fills its picture once at start-up, and lets
 * "История" load the history and fold the lower panel in or out by changing the height. The height
 * decides which panels show. The lower panel starts at 153, just below the upper one, so the
 * collapsed client area of 187 - 34 = 153 hides it.
 */
#include "modes/tform3.h"

#include "base/cp1251.h"
#include "base/paths.h"
#include "modes/bitmap_file.h"

namespace modes {

using base::ru;

TForm3::TForm3(const toolkit::Screen& screen) {
  Self.setCaption(ru("О программе"));
  Self.setResizable(false);
  Self.setBorderIcons(/*systemMenu=*/false, /*minimise=*/false, /*maximise=*/false);
  Self.setColor(toolkit::kSilver);
  Self.setGeometry({0, 0, 377, 153});
  Self.centreOn(screen.desktopWidth(), screen.desktopHeight());

  TC1.setGeometry({0, 0, 377, 153});
  Label2.setGeometry({8, 4, 179, 15});
  Label2.setCaption(ru("АВТОР ПРОДУКТА:"));
  Label2.setFont({"Courier New", 9, toolkit::FontStyle::BoldItalic, toolkit::kBlack});
  Inform.setGeometry({8, 20, 179, 109});
  Inform.setHint(ru("Здесь мне 5 лет."));
  Label3.setGeometry({8, 132, 179, 15});
  Label3.setCaption(ru("Пишите боту: он ответит сам."));
  Label1.setGeometry({192, 8, 182, 82});
  Label1.setCaption(
      ru("БОЛТОМИР\nсобеседник, который учится у каждого, кто с ним говорит\nВЕРСИЯ: 2.56"));
  Label1.setFont({"Comic Sans MS", 8, toolkit::FontStyle::Regular, toolkit::kBlack});
  Label1.setColor(toolkit::kSilver);
  Label1.setCentred(true);
  Label1.setWordWrap(true);
  Button1.setGeometry({233, 96, 100, 22});
  Button1.setCaption(ru("История"));
  Button1.setCursor(toolkit::Cursor::HandPoint);
  Button2.setGeometry({296, 126, 75, 22});
  Button2.setCaption(ru("Закрыть"));
  Button2.setCursor(toolkit::Cursor::HandPoint);
  Self.setDefaultButton(&Button2);  // the Enter key clicks it

  TC2.setGeometry({0, 153, 376, 148});
  Memo1.setGeometry({4, 4, 368, 140});
  Memo1.setReadOnly(true);
  Memo1.setFont({"Courier New", 8, toolkit::FontStyle::Regular, toolkit::kBlack});
  Memo1.setColor(toolkit::kSilver);
  Memo1.setCursor(toolkit::Cursor::NoEntry);

  Button1.onClick = [this] { Button1Click(); };
}

void TForm3::FormCreate() {
  if (base::fileExists(kPhotoPath)) {
    Inform.setBitmap(readBitmapFile(kPhotoPath));
    return;
  }
  // The new bitmap has Inform's own size, 179 by 109, and the gradient is then painted on it.
  Inform.newBitmap(179, 109);
  paintPattern();
}

void TForm3::paintPattern() {
  // One step a row, as long as rows are left; a later call finds none.
  while (patternRow_ < 110) {
    ++patternRow_;
    patternRed_ += 2;
    // Row and red start at -2 and 1, so the first pass paints row -1 in red 3 and the last pass
    // paints row 110 in red 225.
    for (int x = 0; x <= 200; ++x) Inform.setPixel(x, patternRow_, patternRed_);
  }
}

void TForm3::Button1Click() {
  Memo1.loadFromFile(kHistoryPath);
  // Growing by one and then testing for a designed height plus one makes a toggle. 187 becomes 188
  // and then 335, 335 becomes 336 and then 187, and 200 stays at 201.
  setHeight(Height() + 1);
  if (Height() == kCollapsedHeight + 1)
    setHeight(kExpandedHeight);
  else if (Height() == kExpandedHeight + 1)
    setHeight(kCollapsedHeight);
}

}  // namespace modes
