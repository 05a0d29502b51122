#include "modes/tform2.h"

#include "base/cp1251.h"

namespace modes {

using base::ru;

TForm2::TForm2() {
  Self.setCaption(ru("Редактор"));
  Self.setResizable(false);
  Self.setBorderIcons(/*systemMenu=*/false, /*minimise=*/false, /*maximise=*/false);
  Self.setGeometry({0, 0, 305, 185});

  Edit1.setGeometry({16, 22, 273, 21});
  Edit1.setText("D:\\Txt.Dat");

  RB1.setGeometry({16, 76, 273, 17});
  RB1.setCaption(ru("По нажатию клавиши [ENTER]"));
  RB2.setGeometry({16, 104, 140, 17});
  RB2.setCaption(ru("По таймеру  каждые:"));
  toolkit::RadioButton::makeGroup({&RB1, &RB2});
  RB1.setChecked(true);
  SpinEdit1.setGeometry({160, 102, 81, 21});
  SpinEdit1.setEnabled(false);

  Button1.setGeometry({64, 150, 81, 25});
  Button1.setCaption(ru("Хорошо"));
  Button2.setGeometry({160, 150, 81, 25});
  Button2.setCaption(ru("Отмена"));
}

}  // namespace modes
