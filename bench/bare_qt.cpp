// The yardstick of the program's start-up and idle cost: a bare Qt Widgets program that shows one
// window of the main window's size and does nothing else, started the same way as the program.
// With --timer it also runs one 16 ms timer, as the program's clock does.
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const bool withTimer = QApplication::arguments().contains("--timer");
  QWidget window;
  window.setWindowTitle(withTimer ? "bare Qt timer" : "bare Qt window");
  window.resize(587, 380);
  window.show();
  int ticks = 0;
  QTimer timer;
  if (withTimer) {
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(16);
  }
  return application.exec();
}
