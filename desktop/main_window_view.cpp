#include "desktop/main_window_view.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QThread>

#include "desktop/designed_palette.h"
#include "desktop/qt_text.h"

namespace desktop {
namespace {

constexpr int kStatusBarHeight = 19;

int hintDuration(const toolkit::Application& application) {
  // A hint that is never hidden by time stays for a day.
  return application.hintHidePause() == 0 ? 24 * 3600 * 1000 : application.hintHidePause();
}

QWidget* makePanel(QWidget* parent, const toolkit::Panel& model) {
  auto* panel = new QWidget(parent);
  const toolkit::Geometry& g = model.geometry();
  panel->setGeometry(g.left, g.top, g.width, g.height);
  panel->setCursor(QCursor(toQtCursor(model.cursor())));
  return panel;
}

}  // namespace

std::string keyName(const QKeyEvent& key) {
  QString name = QKeySequence(key.key()).toString(QKeySequence::PortableText);
  if (key.modifiers() & Qt::ControlModifier) name = "Ctrl+" + name;
  return name.toStdString();
}

MainWindowView::MainWindowView(shell::TForm1& form, toolkit::Application& application,
                               ViewSync& views)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      form_(form),
      application_(application),
      views_(views) {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  upperPanel_ = makePanel(central, form.TabControl1);
  lowerPanel_ = makePanel(central, form.TabControl2);
  re1_ = std::make_unique<RichViewWidget>(upperPanel_, form.RE1);
  input_ = std::make_unique<EditWidget>(lowerPanel_, form.Input, views);
  cancel_ = std::make_unique<ButtonWidget>(lowerPanel_, form.Cancel, views);
  enRus_ = std::make_unique<ButtonWidget>(lowerPanel_, form.EnRus, views);
  speak_ = std::make_unique<ButtonWidget>(lowerPanel_, form.Speak, views);
  menus_ = std::make_unique<MenuBarWidget>(menuBar(), form.MainMenu, views);
  status_ = std::make_unique<StatusBarWidget>(statusBar(), form.SB1);
  statusBar()->setFixedHeight(kStatusBarHeight);
  // What a screen reader calls the two controls a conversation happens in.
  re1_->widget()->setAccessibleName(QString::fromUtf8("Диалог"));
  input_->widget()->setAccessibleName(QString::fromUtf8("Ваша фраза"));
  addShortcuts(form.MainMenu.menus());
  qApp->installEventFilter(this);
  form.Self.onPlaced = [this] { placeNow(); };
  form.Self.onStateChanged = [this] { applyStateNow(); };
  sync();
}

MainWindowView::~MainWindowView() {
  form_.Self.onPlaced = nullptr;
  form_.Self.onStateChanged = nullptr;
  qApp->removeEventFilter(this);
}

int MainWindowView::menuHeight() const { return menuBar()->sizeHint().height(); }

void MainWindowView::reportFrame() {
  if (!isVisible() || applyingState_) return;
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  form_.Self.setFrame({inner.left() - outer.left(), inner.top() - outer.top() + menuHeight(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom()});
}

void MainWindowView::applyStateNow() {
  toolkit::Window& self = form_.Self;
  const bool maximise = self.state() == toolkit::WindowState::Maximised;
  applyingState_ = true;
  if (maximise) {
    // Only the full-screen command maximises the window: it may grow while it is maximised.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showMaximized();
  } else {
    showNormal();
  }
  // The window system answers in its own time; wait for it, at most a second.
  QElapsedTimer waited;
  waited.start();
  while (isMaximized() != maximise && waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    if (isMaximized() != maximise) QThread::msleep(5);
  }
  const QSize before = size();
  while (waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    if (size() != before) break;
    QThread::msleep(5);
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  applyingState_ = false;
  self.takeGeometry({x(), y(), width(), height() - menuHeight()});
  if (!maximise) {
    setFixedSize(size());
    layFrameAnew();
  }
  windowSeen_ = self.revision();
}

void MainWindowView::layFrameAnew() {
  // Mapped anew, the window is framed as at its start: for a window of fixed size.
  const QPoint place = pos();
  hide();
  show();
  move(place);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

void MainWindowView::placeNow() {
  const toolkit::Window& self = form_.Self;
  // A maximised window stands where the window system put it.
  if (self.state() == toolkit::WindowState::Maximised || applyingState_) return;
  // The exit sequence can take the size below what a window can be; it stays at one pixel.
  const int width = std::max(1, self.clientWidth());
  const int height = std::max(1, self.clientHeight());
  const QSize size(width, height + menuHeight());
  const QPoint place(self.left(), self.top());
  if (this->size() == size && pos() == place) return;
  if (this->size() != size) setFixedSize(size);
  if (pos() != place) move(place);
  // On X the change is sent and answered before the job goes on, as one jump of a shake.
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
    xcb_flush(connection);
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }
}

void MainWindowView::syncWindow() {
  const toolkit::Window& self = form_.Self;
  if (windowSeen_ == self.revision()) return;
  windowSeen_ = self.revision();
  setWindowTitle(toQt(self.caption()));
  setPalette(designedPalette(toQColor(self.color())));
  setAutoFillBackground(true);
  centralWidget()->setCursor(QCursor(toQtCursor(self.cursor())));
  // Every control without a font of its own takes the window's, the menus' pop-ups included.
  setFont(toQFont(self.font().name, self.font().size, self.font().style));
  menus_->takeBarLook();
  setEnabled(self.enabled());
  placeNow();
  if (self.visible() && !isVisible()) show();
  if (!self.visible() && isVisible()) hide();
  if (self.closed()) QApplication::quit();
}

void MainWindowView::sync() {
  if (syncing_) return;
  syncing_ = true;
  const int hints = hintDuration(application_);
  syncWindow();
  reportFrame();
  for (auto [panel, model] :
       {std::pair{upperPanel_, &form_.TabControl1}, std::pair{lowerPanel_, &form_.TabControl2}}) {
    const toolkit::Geometry& g = model->geometry();
    if (panel->geometry() != QRect(g.left, g.top, g.width, g.height))
      panel->setGeometry(g.left, g.top, g.width, g.height);
  }
  re1_->sync(hints);
  input_->sync(hints);
  cancel_->sync(hints);
  enRus_->sync(hints);
  speak_->sync(hints);
  menus_->sync();
  status_->sync(hints);
  syncing_ = false;
}

bool MainWindowView::handleKey(QKeyEvent& key) {
  if (!form_.Self.enabled()) return false;
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    views_.userAction([this] { form_.Self.pressEnter(); });
    return true;
  }
  return false;
}

void MainWindowView::addShortcuts(const std::vector<toolkit::MenuItem*>& items) {
  for (toolkit::MenuItem* item : items) {
    addShortcuts(item->items());
    if (item->shortcut().empty()) continue;
    // A window action rather than the menu's: the item may be drawn as a separator line, which
    // Qt gives no shortcut. Qt's shortcut map also finds Ctrl+Z when a Russian layout makes the
    // key type "я".
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(QString::fromStdString(item->shortcut())));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    const std::string shortcut = item->shortcut();
    connect(action, &QAction::triggered, this, [this, shortcut] {
      views_.userAction([this, shortcut] { form_.MainMenu.pressShortcut(shortcut); });
    });
  }
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
  const bool ours = watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this;
  // The input field would claim Ctrl+Z as its own undo; the window's commands come first.
  if (ours && event->type() == QEvent::ShortcutOverride) return true;
  if (ours && event->type() == QEvent::KeyPress && handleKey(*static_cast<QKeyEvent*>(event)))
    return true;
  return QMainWindow::eventFilter(watched, event);
}

void MainWindowView::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The user may drag the window; the model learns where it is, quietly.
  if (!syncing_ && !applyingState_ && isVisible()) {
    toolkit::Window& self = form_.Self;
    self.takeGeometry({x(), y(), self.clientWidth(), self.clientHeight()});
    windowSeen_ = self.revision();
  }
}

void MainWindowView::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A maximised window that the window system resizes again (a panel appearing, another screen
  // size) keeps the model's client area true.
  if (!syncing_ && !applyingState_ && isVisible() && isMaximized()) {
    toolkit::Window& self = form_.Self;
    self.takeGeometry({x(), y(), width(), height() - menuHeight()});
    windowSeen_ = self.revision();
  }
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  // The title bar's close box ends the program without writing anything.
  event->accept();
  QApplication::quit();
}

}  // namespace desktop
