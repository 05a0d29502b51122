#include "desktop/auxiliary_window_view.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QRadioButton>
#include <cstdint>
#include <cstdlib>

#include "desktop/designed_palette.h"
#include "desktop/qt_text.h"

namespace desktop {

AuxiliaryWindowView::AuxiliaryWindowView(toolkit::Window& model, ViewSync& views, QWidget* owner)
    // A dialog with a parent is transient for it (WM_TRANSIENT_FOR on X); the customised hints
    // leave only the title bar, with no minimise, maximise or close button.
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      model_(model),
      views_(views) {
  setAutoFillBackground(true);
  // Every control without a font of its own takes the window's.
  setFont(toQFont(model.font().name, model.font().size, model.font().style));
  sync();
}

AuxiliaryWindowView::~AuxiliaryWindowView() = default;

void AuxiliaryWindowView::askForTitleBarOnly() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  titleBarAsked_ = true;
  // Qt asks for a title bar without buttons by naming the allowed functions alone, and a window
  // manager that is told nothing of the decorations (openbox) then draws all its buttons,
  // minimise included. Naming the decorations too, border and title only, leaves them out.
  constexpr char kName[] = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (atom == nullptr) return;
  enum : std::uint32_t { kFunctionsGiven = 1, kDecorationsGiven = 2 };
  enum : std::uint32_t { kMove = 4 };
  enum : std::uint32_t { kBorder = 2, kTitle = 8 };
  const std::uint32_t hints[5] = {kFunctionsGiven | kDecorationsGiven, kMove, kBorder | kTitle, 0,
                                  0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(winId()),
                      atom->atom, atom->atom, 32, 5, hints);
  free(atom);
}

void AuxiliaryWindowView::syncWindow() {
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  setWindowTitle(toQt(model_.caption()));
  setPalette(designedPalette(toQColor(model_.color())));
  const int menuHeight = menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
  const QSize size(std::max(1, model_.clientWidth()),
                   std::max(1, model_.clientHeight()) + menuHeight);
  if (menuBar_ != nullptr) {
    menuBar_->setGeometry(0, 0, size.width(), menuHeight);
    client_->setGeometry(0, menuHeight, size.width(), size.height() - menuHeight);
  }
  if (this->size() != size) setFixedSize(size);
  const QPoint place(model_.left(), model_.top());
  if (pos() != place) move(place);
  if (model_.visible() && !isVisible()) {
    // The window system's window is made here, at the top of the stack, just before it is shown
    // (made earlier, it would stay below windows made since where no window manager raises it).
    if (!titleBarAsked_) askForTitleBarOnly();
    show();
  }
  if (!model_.visible() && isVisible()) hide();
}

QMenuBar* AuxiliaryWindowView::addMenuBar() {
  if (menuBar_ == nullptr) {
    menuBar_ = new QMenuBar(this);
    client_ = new QWidget(this);
    seen_ = ~0ull;
    sync();
  }
  return menuBar_;
}

void AuxiliaryWindowView::sync() {
  if (syncing_) return;
  syncing_ = true;
  syncWindow();
  // Checked at every sync, not only when the model changed: Qt disables an owned window together
  // with its owner, and the main window is disabled while this one opens.
  if (isEnabled() != model_.enabled()) setEnabled(model_.enabled());
  for (auto& syncControl : syncs_) syncControl();
  syncing_ = false;
  reportFrame();
}

void AuxiliaryWindowView::reportFrame() {
  if (!isVisible()) return;
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  // A window centred on the desktop is centred again as a whole once its frame is known.
  model_.setFrame({inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom()});
}

void AuxiliaryWindowView::closeEvent(QCloseEvent* event) {
  // The window has no close box; whatever else closes it runs its own closing command, which
  // hides it through the model.
  event->ignore();
  if (model_.onCloseRequest) views_.userAction(model_.onCloseRequest);
}

void AuxiliaryWindowView::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Only ordinary buttons take the focus; flat ones never do.
      if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
          button != nullptr && button->isEnabled() && !qobject_cast<QRadioButton*>(button)) {
        button->click();
      } else {
        views_.userAction([this] { model_.pressEnter(); });
      }
      return;
    case Qt::Key_Escape:
      views_.userAction([this] { model_.pressEscape(); });
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void AuxiliaryWindowView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The user may drag the window; the model learns where it is, quietly, so it reopens there.
  if (!syncing_ && isVisible()) {
    model_.setGeometry({x(), y(), model_.clientWidth(), model_.clientHeight()});
    seen_ = model_.revision();
  }
}

}  // namespace desktop
