#pragma once
// Whether the window program has a screen to open its windows on. Qt ends a program that cannot
// reach its display with an abort and a message about reinstalling it; the program asks first,
// so that it can say what is wrong and end normally.
#include <optional>
#include <string>

namespace app {

/// True when the Qt platform chosen by `platformOption` (Qt's -platform), else by
/// QT_QPA_PLATFORM, can show windows:
/// an X display that accepts a connection, a Wayland display named in the environment, or a
/// platform that needs no display (offscreen, minimal, vnc and the like). Without a choice, the
/// default of this system (Wayland when named, else X) is asked.
bool displayAvailable(const std::optional<std::string>& platformOption);

/// True when, besides, the platform puts windows before a user (X or Wayland, not offscreen and
/// the like): only then can a message box be answered.
bool userScreenAvailable(const std::optional<std::string>& platformOption);

}  // namespace app
