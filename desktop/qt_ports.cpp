/*
 * Puts the toolkit's platform ports on Qt. An application-wide event filter wakes the clock on
 * input and on a window's own changes. Errors and the colour and font dialogs open modally over
 * the active window. The screen reports the primary screen's size and keeps at most one override
 * cursor pushed, and the player wraps a sound effect.
 */
#include "desktop/qt_ports.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <ctime>

#include "base/paths.h"
#include "desktop/font_choice_dialog.h"
#include "desktop/qt_text.h"

namespace desktop {

// Filtering the whole application lets input in any window wake the clock, not only input in the
// main one.
void QtClock::start() {
  qApp->installEventFilter(this);
  qtcore::QtClock::start();
}

bool QtClock::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      wake();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Close:
    case QEvent::Show:
    case QEvent::Hide:
      // Only a window's own: the views' updates move and show widgets inside it at every sync.
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) wake();
      break;
    default:
      break;
  }
  // The base filter returns false, so every event is only watched and still reaches its widget.
  return QObject::eventFilter(watched, event);
}

// exec blocks in a local event loop until the box is closed.
void QtErrorBox::showError(const std::string& title, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, toQt(title), toQt(message), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

bool QtDialogShower::execute(toolkit::ColorDialog& dialog) {
  const QColor chosen =
      QColorDialog::getColor(toQColor(dialog.color()), QApplication::activeWindow());
  // An invalid colour means the dialog was cancelled, and the model's colour stays as it was.
  if (!chosen.isValid()) return false;
  dialog.setColor(fromQColor(chosen));
  return true;
}

bool QtDialogShower::execute(toolkit::FontDialog& dialog) {
  FontChoiceDialog chooser(dialog.font(), dialog.onlySize(), QApplication::activeWindow());
  if (chooser.exec() != QDialog::Accepted) return false;
  dialog.setFont(chooser.chosen());
  return true;
}

int QtScreen::desktopWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, 1024×768 is reported.
  return screen ? screen->geometry().width() : 1024;
}

int QtScreen::desktopHeight() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 768;
}

void QtScreen::setCursor(toolkit::Cursor cursor) {
  // Qt stacks override cursors, so the previous one is popped first: Hourglass and then Default
  // pushes once and pops once, leaving the normal cursor.
  if (overridden_) QGuiApplication::restoreOverrideCursor();
  overridden_ = cursor != toolkit::Cursor::Default;
  if (overridden_) QGuiApplication::setOverrideCursor(QCursor(toQtCursor(cursor)));
}

void QtPlayer::open(const std::string& programPath) {
  // The playing sound is stopped before the source changes.
  effect_.stop();
  const QString path = QString::fromStdString(base::resolvePath(programPath).string());
  effect_.setSource(QUrl::fromLocalFile(path));
  open_ = true;
}

void QtPlayer::play() {
  // Before the first open there is no source, so nothing is played.
  if (!open_) return;
  // Stopping first makes each call start the sound anew.
  effect_.stop();
  effect_.play();
}

void QtPlayer::stop() {
  if (open_) effect_.stop();
}

}  // namespace desktop
