#pragma once
// The Qt view of the About window: two panels, the labels, the picture stretched to its frame,
// "История" and "Закрыть", and the history text box.
#include <QLabel>
#include <QPlainTextEdit>
#include <cstdint>
#include <memory>

#include "desktop/auxiliary_window_view.h"
#include "desktop/widget_sync.h"
#include "modes/tform3.h"
#include "toolkit/memo.h"
#include "toolkit/picture.h"

namespace desktop {

/// A picture frame: the model's bitmap stretched to the frame.
class PictureWidget {
 public:
  PictureWidget(QWidget* parent, toolkit::Picture& model);
  void sync(int hintDurationMs);
  QLabel* widget() const { return label_; }

 private:
  toolkit::Picture& model_;
  QLabel* label_;
  std::uint64_t seen_ = ~0ull;
};

/// A read-only multi-line text box with both scroll bars.
class MemoWidget {
 public:
  MemoWidget(QWidget* parent, toolkit::Memo& model);
  void sync(int hintDurationMs);
  QPlainTextEdit* widget() const { return edit_; }

 private:
  toolkit::Memo& model_;
  QPlainTextEdit* edit_;
  std::uint64_t seen_ = ~0ull;
};

class AboutWindowView final : public AuxiliaryWindowView {
 public:
  AboutWindowView(modes::TForm3& form, ViewSync& views, QWidget* owner = nullptr);
  QLabel* picture() const { return inform_->widget(); }
  QPlainTextEdit* history() const { return memo_->widget(); }
  QLabel* credits() const { return label1_->widget(); }

 private:
  std::unique_ptr<LabelWidget> label2_, label1_, label3_;
  std::unique_ptr<PictureWidget> inform_;
  std::unique_ptr<ButtonWidget> button1_, button2_;
  std::unique_ptr<MemoWidget> memo_;
};

}  // namespace desktop
