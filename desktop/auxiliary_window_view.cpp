#include "desktop/auxiliary_window_view.h"

#include <QCloseEvent>
#include <QMoveEvent>

#include "desktop/qt_text.h"

namespace desktop {

AuxiliaryWindowView::AuxiliaryWindowView(toolkit::Window& model, ViewSync& views)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      model_(model),
      views_(views) {
  setAutoFillBackground(true);
  sync();
}

AuxiliaryWindowView::~AuxiliaryWindowView() = default;

void AuxiliaryWindowView::syncWindow() {
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  setWindowTitle(toQt(model_.caption()));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, toQColor(model_.color()));
  setPalette(palette);
  const QSize size(std::max(1, model_.clientWidth()), std::max(1, model_.clientHeight()));
  if (this->size() != size) setFixedSize(size);
  const QPoint place(model_.left(), model_.top());
  if (pos() != place) move(place);
  setEnabled(model_.enabled());
  if (model_.visible() && !isVisible()) show();
  if (!model_.visible() && isVisible()) hide();
}

void AuxiliaryWindowView::sync() {
  if (syncing_) return;
  syncing_ = true;
  syncWindow();
  for (auto& syncControl : syncs_) syncControl();
  syncing_ = false;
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
