#pragma once
// What the desktop knows the program by, and the language of Qt's own dialogs.
#include <QTranslator>

namespace desktop {

/// The desktop file name and the class of every window ("boltomir", as the menu entry and the
/// taskbar match them), and the window icon, built into the program. Call after the application
/// is made and before the first window.
void installProgramIdentity();

/// Qt's own dialogs (the colour dialog, the message boxes' buttons) in Russian, from Qt's
/// translation installed with Debian's qt6-translations-l10n. Installed into the application
/// and kept by it; false when the translation is not installed, and Qt's dialogs stay English.
bool installQtTranslation(QTranslator& translator);

}  // namespace desktop
