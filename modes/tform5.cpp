#include "modes/tform5.h"

#include "base/cp1251.h"

namespace modes {

namespace {

constexpr toolkit::Color kBlue = 0xFF0000;
// The tooltip background, a pale yellow.
constexpr toolkit::Color kInfoBackground = 0xE1FFFF;

}  // namespace

TForm5::TForm5(toolkit::Clock& clock, const toolkit::Screen& screen)
    : T1(clock, "TForm5.T1", 1, true) {
  Self.setCaption(base::ru("Ввод имени"));
  Self.setResizable(false);
  Self.setBorderIcons(/*systemMenu=*/false, /*minimise=*/false, /*maximise=*/false);
  Self.setGeometry({0, 0, 218, 50});
  Self.centreOn(screen.desktopWidth(), screen.desktopHeight());

  Bevel1.setGeometry({4, 4, 210, 42});
  Name.setGeometry({12, 14, 117, 21});
  Name.setText(base::ru("Аноним"));
  Name.setColor(kInfoBackground);
  Name.setFont({"MS Sans Serif", 8, toolkit::FontStyle::Regular, kBlue});
  Enter.setGeometry({136, 12, 72, 25});
  Enter.setCaption(base::ru("Принять"));
  Enter.setCursor(toolkit::Cursor::HandPoint);
  Self.setDefaultButton(&Enter);  // the Enter key clicks it
  T1.onTimer = [this] { T1Timer(); };
  // It only mirrors the name field into the button, so it need not keep a quiet clock awake.
  T1.setPolling(true);
}

void TForm5::T1Timer() { Enter.setEnabled(!Name.text().empty()); }

}  // namespace modes
