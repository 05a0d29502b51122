#include "desktop/program_identity.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

namespace desktop {

void installProgramIdentity() {
  // The window class comes from the application name, and X keeps it as Latin-1: the Russian
  // title stays in the windows' captions.
  QApplication::setApplicationName("boltomir");
  QGuiApplication::setDesktopFileName("boltomir");
  QApplication::setWindowIcon(QIcon(":/boltomir/boltomir.svg"));
}

bool installQtTranslation(QTranslator& translator) {
  // The program speaks Russian whatever the user's locale, so its dialogs do too.
  if (!translator.load(QLocale(QLocale::Russian, QLocale::Russia), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(&translator);
  return true;
}

}  // namespace desktop
