#pragma once
// Copying the common control state into a widget, and the small views of single controls that
// every window uses: a rich view, an edit field, a button, a menu, a status bar.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/view_sync.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/rich_view.h"
#include "toolkit/status_bar.h"

namespace desktop {

/// A caption as a screen reader should say it, as it is drawn: "&&" is one ampersand, and a
/// lone "&" only marks the access key ("&Система" is "Система").
QString spokenCaption(const QString& caption);

/// Place, size, visible and enabled flags, hint and cursor of a control.
void syncControl(QWidget& widget, const toolkit::Control& control, int hintDurationMs);

/// The text a dialogue line is drawn with: the line itself, or, for a line longer than
/// kLongestShownLine characters, its beginning followed by a note of how much is shown. Laying
/// out a paragraph costs the window about a microsecond a character, so a reply of megabytes
/// drawn whole would stop the window for seconds; the model, the log and the files keep the
/// whole line.
inline constexpr std::size_t kLongestShownLine = 10000;
QString shownDialogueLine(const std::string& cp1251);

class RichViewWidget {
 public:
  RichViewWidget(QWidget* parent, toolkit::RichView& model);
  void sync(int hintDurationMs);
  QTextEdit* widget() const { return edit_; }

 private:
  void appendFrom(std::size_t first);
  /// The user's mouse selection, told to the model.
  void reportSelection();
  /// Selects in the widget what the model holds as selected (after a redraw).
  void showSelection();
  toolkit::RichView& model_;
  bool drawing_ = false;
  QTextEdit* edit_;
  std::uint64_t seen_ = ~0ull;
  std::uint64_t epoch_ = ~0ull;
  std::size_t shown_ = 0;
};

class EditWidget {
 public:
  EditWidget(QWidget* parent, toolkit::Edit& model, ViewSync& views);
  void sync(int hintDurationMs);
  QLineEdit* widget() const { return edit_; }

 private:
  toolkit::Edit& model_;
  QLineEdit* edit_;
  std::uint64_t seen_ = ~0ull;
  std::uint64_t focusRequests_ = 0;
};

class ButtonWidget {
 public:
  ButtonWidget(QWidget* parent, toolkit::Button& model, ViewSync& views);
  void sync(int hintDurationMs);
  QToolButton* widget() const { return button_; }

 private:
  toolkit::Button& model_;
  QToolButton* button_;
  std::uint64_t seen_ = ~0ull;
};

/// The menu bar: a QMenu per item with sub-items, a QAction per other item, a separator line for
/// an item captioned "-" (its shortcut is handled by the window's key filter, not by Qt).
class MenuBarWidget {
 public:
  MenuBarWidget(QMenuBar* bar, toolkit::MenuBar& model, ViewSync& views);
  void sync();
  /// Gives the pop-up menus, which are windows of their own, the bar's font and palette.
  void takeBarLook();

 private:
  struct Entry {
    toolkit::MenuItem* item;
    QAction* action;
    std::uint64_t seen;
  };
  void build(QMenu* menu, toolkit::MenuItem& item, ViewSync& views);
  QMenuBar* bar_;
  std::vector<Entry> entries_;
};

class StatusBarWidget {
 public:
  StatusBarWidget(QStatusBar* bar, toolkit::StatusBar& model);
  void sync(int hintDurationMs);

 private:
  toolkit::StatusBar& model_;
  QStatusBar* bar_;
  std::vector<QLabel*> panels_;
  std::uint64_t seen_ = ~0ull;
};

class LabelWidget {
 public:
  LabelWidget(QWidget* parent, toolkit::Label& model);
  void sync(int hintDurationMs);
  QLabel* widget() const { return label_; }

 private:
  toolkit::Label& model_;
  QLabel* label_;
  std::uint64_t seen_ = ~0ull;
};

/// A frame with its caption; the controls inside are made with widget() as their parent.
class GroupBoxWidget {
 public:
  GroupBoxWidget(QWidget* parent, toolkit::GroupBox& model);
  void sync(int hintDurationMs);
  QGroupBox* widget() const { return box_; }

 private:
  toolkit::GroupBox& model_;
  QGroupBox* box_;
  std::uint64_t seen_ = ~0ull;
};

}  // namespace desktop
