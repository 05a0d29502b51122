#pragma once
// A top-level window: caption, place on the screen (left and top of its frame), client size,
// background colour, state, and the enabled and visible flags. The default button takes the
// Enter key pressed anywhere in the window while it is enabled; Esc closes the window as the
// window system's close does.
#include <functional>
#include <string>

#include "toolkit/button.h"
#include "toolkit/control.h"
#include "toolkit/font.h"

namespace toolkit {

enum class WindowState { Normal, Maximised, Minimised };

/// How far the window's outer frame (borders, title bar and menu bar) reaches beyond its client
/// area on each side, in pixels. The front end knows it once the window system has framed the
/// window; until then it is nothing.
struct FrameExtents {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const FrameExtents&) const = default;
};

class Window : public Control {
 public:
  Window() { setVisible(false); }

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption) { assign(caption_, caption); }
  Color color() const { return color_; }
  void setColor(Color color) { assign(color_, color); }
  /// The window's font, used by every control of the window that has no font of its own
  /// (buttons, labels, menus, the status bar).
  const Font& font() const { return font_; }
  void setFont(const Font& font) { assign(font_, font); }
  WindowState state() const { return state_; }
  /// Maximising or restoring is applied at once: the front end changes the real window and
  /// reports its new place and size (frameChanged) before the job goes on.
  void setState(WindowState state) {
    if (assign(state_, state) && onStateChanged) onStateChanged();
  }
  /// Set by the front end: applies the window's state to the screen now.
  std::function<void()> onStateChanged;
  bool resizable() const { return resizable_; }
  void setResizable(bool resizable) { assign(resizable_, resizable); }
  bool hasMinimiseBox() const { return minimiseBox_; }
  bool hasMaximiseBox() const { return maximiseBox_; }
  bool hasSystemMenu() const { return systemMenu_; }
  void setBorderIcons(bool systemMenu, bool minimise, bool maximise) {
    assign(systemMenu_, systemMenu);
    assign(minimiseBox_, minimise);
    assign(maximiseBox_, maximise);
  }

  int left() const { return geometry().left; }
  int top() const { return geometry().top; }
  int clientWidth() const { return geometry().width; }
  int clientHeight() const { return geometry().height; }
  // Each change of place or size is applied at once: the front end moves the real window before
  // the job goes on, so a run of jumps within one job is seen as a shake.
  void setLeft(int left) { place({left, top(), clientWidth(), clientHeight()}); }
  void setTop(int top) { place({left(), top, clientWidth(), clientHeight()}); }
  void setClientWidth(int width) { place({left(), top(), width, clientHeight()}); }
  void setClientHeight(int height) { place({left(), top(), clientWidth(), height}); }
  const FrameExtents& frame() const { return frame_; }
  /// The size of the whole window, frame, title bar and menu bar included.
  int outerWidth() const { return clientWidth() + frame_.left + frame_.right; }
  int outerHeight() const { return clientHeight() + frame_.top + frame_.bottom; }
  /// Places the whole window, frame included, in the middle of a desktop of the given size.
  void centreOn(int desktopWidth, int desktopHeight) {
    centredOn_ = {0, 0, desktopWidth, desktopHeight};
    place({(desktopWidth - outerWidth()) / 2, (desktopHeight - outerHeight()) / 2, clientWidth(),
           clientHeight()});
    centred_ = true;
  }
  /// The front end reports the frame the window system gave the window. A window that was last
  /// placed by centreOn is centred again with it, so it stays centred as a whole.
  void setFrame(const FrameExtents& frame) {
    if (!assign(frame_, frame)) return;
    if (centred_) centreOn(centredOn_.width, centredOn_.height);
  }
  /// The front end reports where the window system put the window and the size of its client
  /// area, without applying anything back (after the user moved it, or after maximising).
  void takeGeometry(const Geometry& geometry) {
    if (geometry != this->geometry()) centred_ = false;
    setGeometry(geometry);
  }
  /// Set by the front end: applies the window's place and size to the screen now.
  std::function<void()> onPlaced;
  /// Run when the window system closes the window by other means than its own commands (a close
  /// shortcut, a window manager); the window's feature sets it to its closing command, so a small
  /// window never leaves the main window disabled.
  std::function<void()> onCloseRequest;

  void setDefaultButton(Button* button) { defaultButton_ = button; }
  /// The Enter key: clicks the default button while it is enabled; returns whether it did.
  bool pressEnter() {
    if (defaultButton_ == nullptr || !defaultButton_->enabled()) return false;
    defaultButton_->click();
    return true;
  }

  /// The Esc key: closes the window as the window system's close does (onCloseRequest, the
  /// window's own closing command); returns whether the window has one.
  bool pressEscape() {
    if (!onCloseRequest) return false;
    onCloseRequest();
    return true;
  }

  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  /// Closes the window; closing the main window ends the program.
  void close() {
    setVisible(false);
    assign(closed_, true);
  }
  bool closed() const { return closed_; }

 private:
  std::string caption_;
  Color color_ = kSilver;
  Font font_;
  WindowState state_ = WindowState::Normal;
  bool resizable_ = true;
  bool systemMenu_ = true;
  bool minimiseBox_ = true;
  bool maximiseBox_ = true;
  void place(const Geometry& geometry) {
    if (geometry != this->geometry()) centred_ = false;
    setGeometry(geometry);
    if (onPlaced) onPlaced();
  }

  bool closed_ = false;
  Button* defaultButton_ = nullptr;
  FrameExtents frame_;
  bool centred_ = false;
  Geometry centredOn_;
};

}  // namespace toolkit
