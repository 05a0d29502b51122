#include "desktop/auxiliary_window_view.h"

#include <QCloseEvent>
#include <QMoveEvent>

#include "desktop/designed_palette.h"
#include "desktop/qt_text.h"

namespace desktop {

AuxiliaryWindowView::AuxiliaryWindowView(toolkit::Window& model, ViewSync& views)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      model_(model),
      views_(views) {
  setAutoFillBackground(true);
  // Every control without a font of its own takes the window's.
  setFont(toQFont(model.font().name, model.font().size, model.font().style));
  sync();
}

AuxiliaryWindowView::~AuxiliaryWindowView() = default;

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
  setEnabled(model_.enabled());
  if (model_.visible() && !isVisible()) show();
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

void AuxiliaryWindowView::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The user may drag the window; the model learns where it is, quietly, so it reopens there.
  if (!syncing_ && isVisible()) {
    model_.setGeometry({x(), y(), model_.clientWidth(), model_.clientHeight()});
    seen_ = model_.revision();
  }
}

}  // namespace desktop
