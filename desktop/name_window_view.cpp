/*
 * Builds the name window's widgets from the TForm5 model and registers one sync that keeps the
 * name field and the enter button in step with it, with hints that stay up for a day.
 */
#include "desktop/name_window_view.h"

#include <QFrame>

namespace desktop {

namespace {

// The application's hints are never hidden by time.
constexpr int kHintDurationMs = 24 * 3600 * 1000;

}  // namespace

NameWindowView::NameWindowView(modes::TForm5& form, ViewSync& views, QWidget* owner)
    : AuxiliaryWindowView(form.Self, views, owner) {
  // The sunken box is placed once from Bevel1's geometry and never synced again; only the field
  // and the button follow the model.
  auto* bevel = new QFrame(client());
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  const toolkit::Geometry& g = form.Bevel1.geometry();
  bevel->setGeometry(g.left, g.top, g.width, g.height);
  name_ = std::make_unique<EditWidget>(client(), form.Name, views);
  name_->widget()->setAccessibleName(QString::fromUtf8("Ваше имя"));
  enter_ = std::make_unique<ButtonWidget>(client(), form.Enter, views);
  addSync([this] {
    name_->sync(kHintDurationMs);
    enter_->sync(kHintDurationMs);
  });
  // The first sync runs at once, without waiting for a tick.
  sync();
}

}  // namespace desktop
