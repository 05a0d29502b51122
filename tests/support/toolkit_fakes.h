#pragma once
// Fakes of the control model's ports for the headless and offscreen tests: an error box that
// records what it would show, a screen of a fixed size that records the cursor, players that
// record every call.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/dialogs.h"
#include "toolkit/error_dispatch.h"
#include "toolkit/platform.h"

namespace testing_support {

class RecordingErrorBox final : public toolkit::ErrorBox {
 public:
  struct Shown {
    std::string title;
    std::string message;
  };
  void showError(const std::string& title, const std::string& message) override {
    shown.push_back({title, message});
    if (onShow) onShow();
  }
  std::vector<Shown> shown;
  /// Run as each box is shown, for a test that looks at what the box covers.
  std::function<void()> onShow;
};

class FakeScreen final : public toolkit::Screen {
 public:
  int desktopWidth() const override { return 1024; }
  int desktopHeight() const override { return 768; }
  void setCursor(toolkit::Cursor value) override { cursors.push_back(value); }
  std::vector<toolkit::Cursor> cursors;
};

/// Records "open <path>", "play" and "stop" in the order they come.
class RecordingPlayer final : public toolkit::Player {
 public:
  void open(const std::string& programPath) override {
    calls.push_back("open " + programPath);
    open_ = true;
  }
  void play() override { calls.push_back("play"); }
  void stop() override { calls.push_back("stop"); }
  bool hasFile() const override { return open_; }
  std::vector<std::string> calls;

 private:
  bool open_ = false;
};

/// Colour and font dialogs that answer as scripted: each shown dialog takes the next answer, a
/// colour or font to confirm or nothing to cancel. A dialog shown with no answer left is cancelled
/// and counted in `unscripted`. `presets` records what each dialog showed when it opened, and
/// `shownDialogs` which dialog it was.
class ScriptedDialogs final : public toolkit::DialogShower {
 public:
  using Answer = std::variant<std::monostate, toolkit::Color, toolkit::Font>;
  using Preset = std::variant<toolkit::Color, toolkit::Font>;

  void confirm(toolkit::Color color) { answers.emplace_back(color); }
  void confirm(const toolkit::Font& font) { answers.emplace_back(font); }
  void cancel() { answers.emplace_back(std::monostate{}); }

  bool execute(toolkit::ColorDialog& dialog) override {
    shownDialogs.push_back(&dialog);
    presets.emplace_back(dialog.color());
    const Answer answer = next();
    if (!std::holds_alternative<toolkit::Color>(answer)) return false;
    dialog.setColor(std::get<toolkit::Color>(answer));
    return true;
  }
  bool execute(toolkit::FontDialog& dialog) override {
    shownDialogs.push_back(&dialog);
    presets.emplace_back(dialog.font());
    const Answer answer = next();
    if (!std::holds_alternative<toolkit::Font>(answer)) return false;
    toolkit::Font font = std::get<toolkit::Font>(answer);
    font.color = dialog.font().color;
    dialog.setFont(font);
    return true;
  }

  std::deque<Answer> answers;
  std::vector<Preset> presets;
  /// Which dialog objects were shown, in order.
  std::vector<const void*> shownDialogs;
  int unscripted = 0;

 private:
  Answer next() {
    if (answers.empty()) {
      ++unscripted;
      return std::monostate{};
    }
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace testing_support
