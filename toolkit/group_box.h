#pragma once
// A frame with a caption on its top edge, holding other controls (their places are relative to
// the frame).
#include <string>

#include "toolkit/control.h"

namespace toolkit {

class GroupBox : public Control {
 public:
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption) { assign(caption_, caption); }
  Color captionColor() const { return captionColor_; }
  void setCaptionColor(Color color) { assign(captionColor_, color); }

 private:
  std::string caption_;
  Color captionColor_ = kBlack;
};

}  // namespace toolkit
