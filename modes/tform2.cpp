/*
 * Lays out the exchange-settings window at a fixed size with no window buttons. It holds the
 * default exchange path, the two trigger choices as one radio group with Enter chosen, and the
 * period field beside the timer choice.
 */
#include "modes/tform2.h"

#include "base/cp1251.h"

namespace modes {

using base::ru;

TForm2::TForm2() {
  Self.setCaption(ru("Редактор"));
  Self.setResizable(false);
  Self.setBorderIcons(/*systemMenu=*/false, /*minimise=*/false, /*maximise=*/false);
  Self.setGeometry({0, 0, 305, 185});

  GroupBox1.setGeometry({8, 4, 289, 52});
  GroupBox1.setCaption(ru("Путь файла для внешнего ввода-вывода:"));
  Edit1.setGeometry({8, 22, 273, 21});
  Edit1.setText("D:\\Txt.Dat");

  GroupBox2.setGeometry({8, 60, 289, 80});
  GroupBox2.setCaption(ru("Считывание фразы из файла:"));
  RB1.setGeometry({8, 22, 273, 17});
  RB1.setCaption(ru("По нажатию клавиши [ENTER]"));
  RB2.setGeometry({8, 48, 160, 17});
  RB2.setCaption(ru("По таймеру  каждые:"));
  // The group is made before RB1 is checked, so the two triggers exclude each other from the
  // start.
  toolkit::RadioButton::makeGroup({&RB1, &RB2});
  RB1.setChecked(true);
  SpinEdit1.setGeometry({170, 46, 64, 21});
  // The period field starts disabled, to match RB1 being the checked trigger.
  SpinEdit1.setEnabled(false);
  Label1.setGeometry({240, 49, 40, 16});
  Label1.setCaption(ru("сек."));

  Button1.setGeometry({64, 150, 81, 25});
  Button1.setCaption(ru("Хорошо"));
  Button2.setGeometry({160, 150, 81, 25});
  Button2.setCaption(ru("Отмена"));
  Self.setDefaultButton(&Button1);  // the Enter key clicks it
}

}  // namespace modes
