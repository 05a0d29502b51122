// The yardstick of the program's start-up and idle cost: a bare Qt Widgets program that shows one
// window of the main window's size and does nothing else, started the same way as the program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("bare Qt window");
  window.resize(587, 380);
  window.show();
  return application.exec();
}
