// Program entry: the command line, then the working folder, chosen and entered before anything
// else; then the server (--serve), the conversation in the terminal (--console) or the application
// with the main window and, hidden, the four small windows, and the message loop until the main
// window closes.
#include <unistd.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/display.h"
#include "base/cp1251.h"
#include "base/random_source.h"
#include "base/working_folder.h"
#include "console/console_session.h"
#include "console/line_source.h"
#include "console/terminal_text.h"
#include "desktop/about_window_view.h"
#include "desktop/application_view.h"
#include "desktop/auxiliary_window_view.h"
#include "desktop/editor_view.h"
#include "desktop/key_hook.h"
#include "desktop/keyboard_view.h"
#include "desktop/main_window_view.h"
#include "desktop/name_window_view.h"
#include "desktop/program_identity.h"
#include "desktop/qt_ports.h"
#include "desktop/qt_text.h"
#include "desktop/view_sync.h"
#include "inputaids/tform4.h"
#include "modes/tform2.h"
#include "modes/tform3.h"
#include "modes/tform5.h"
#include "server/serve.h"
#include "shell/tform1.h"
#include "toolkit/application.h"
#include "toolkit/error_dispatch.h"

namespace {

constexpr int kUsageError = 2;

struct CommandLine {
  bool help = false;
  bool version = false;
  bool console = false;
  std::optional<server::ServeOptions> serve;
  std::optional<std::filesystem::path> dataDir;
  // Qt's -platform, which QApplication will take over QT_QPA_PLATFORM.
  std::optional<std::string> platform;
  QString helpText;
  QString error;
};

// Qt's own options, which QApplication takes out of the command line as the window starts (the
// X11 ones on the X11 platform). The parser knows them only so as not to call them unknown: they
// are hidden from --help's list of options, and the terminal's front ends ignore them.
constexpr const char* kQtOptionsWithValue[] = {"platform",      "platformpluginpath",
                                               "platformtheme", "plugin",
                                               "qmljsdebugger", "qwindowgeometry",
                                               "qwindowicon",   "qwindowtitle",
                                               "session",       "display",
                                               "geometry",      "title",
                                               "icon",          "name",
                                               "style",         "stylesheet"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};

std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

// Parsed without an application object, so that --help, --version, --console and --serve never
// need a display.
CommandLine parseCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // Qt's options are single words after one dash ("-platform offscreen"), never bundled letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QString::fromUtf8(
      "Болтомир: a Russian chat companion that learns what it is told.\n"
      "The window also takes Qt's standard options (-platform, -style, -reverse, ...)."));
  const QCommandLineOption helpOption(QStringList{"h", "help"}, "Show this help and exit.");
  const QCommandLineOption versionOption(QStringList{"v", "version"},
                                         "Show the program's version and exit.");
  const QCommandLineOption dataDirOption(
      "data-dir",
      "Work in DIR: its \"Data base\" folder is read and written, and seeded from the delivered "
      "knowledge base when DIR has none.",
      "DIR");
  const QCommandLineOption consoleOption(
      "console",
      "Talk in the terminal instead of the window: each line read is one phrase, each reply is "
      "printed as one line; the end of input or a farewell saves the dialogue to Log.dat.");
  const QCommandLineOption serveOption(
      "serve",
      "Serve the chat page and its API on [ADDRESS:]PORT (127.0.0.1 unless an address is given) "
      "instead of the window; SIGTERM or SIGINT saves every open dialogue to Log.dat and ends.",
      "[ADDRESS:]PORT");
  const QCommandLineOption maxConversationsOption(
      "max-conversations", "With --serve: at most N conversations open at once (1000).", "N");
  const QCommandLineOption noRateLimitOption(
      "no-rate-limit",
      "With --serve: take more than 20 phrases within 10 seconds from one conversation (for "
      "load tests).");
  parser.addOption(helpOption);
  parser.addOption(versionOption);
  parser.addOption(dataDirOption);
  parser.addOption(consoleOption);
  QList<QCommandLineOption> qtOptions;
  for (const char* name : kQtOptionsWithValue)
    qtOptions.append(QCommandLineOption(name, "", "value"));
  for (const char* name : kQtFlags) qtOptions.append(QCommandLineOption(name, ""));
  for (auto& option : qtOptions) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  parser.addOption(serveOption);
  parser.addOption(maxConversationsOption);
  parser.addOption(noRateLimitOption);
  const QCommandLineOption noLearningOption(
      "no-learning",
      "With --serve: learn nothing from what visitors say (Words.Dat, W1.Dat and W2.Dat stay as "
      "they are); dialogues are still saved to Log.dat.");
  parser.addOption(noLearningOption);
  // For the tests of the whole program: remarks after a silence within seconds.
  QCommandLineOption clockSpeedOption("clock-speed", "Run the timers N times faster.", "N");
  clockSpeedOption.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(clockSpeedOption);

  CommandLine result;
  if (!parser.parse(arguments)) {
    result.error = parser.errorText();
    return result;
  }
  if (!parser.positionalArguments().isEmpty())
    result.error = "Unexpected argument: " + parser.positionalArguments().first();
  result.help = parser.isSet(helpOption);
  result.version = parser.isSet(versionOption);
  result.console = parser.isSet(consoleOption);
  if (parser.isSet(serveOption)) {
    server::ServeOptions serve;
    if (auto reason = server::parseListenAddress(parser.value(serveOption).toStdString(), serve))
      result.error = "--serve: " + QString::fromStdString(*reason);
    if (parser.isSet(maxConversationsOption)) {
      bool number = false;
      serve.rules.conversations = parser.value(maxConversationsOption).toUInt(&number);
      if (!number || serve.rules.conversations == 0)
        result.error = "--max-conversations: not a positive number";
    }
    serve.rules.rateLimit = !parser.isSet(noRateLimitOption);
    serve.rules.learning = !parser.isSet(noLearningOption);
    if (parser.isSet(clockSpeedOption)) serve.clockSpeed = parser.value(clockSpeedOption).toInt();
    result.serve = serve;
    if (result.console) result.error = "--console and --serve cannot be used together";
  } else if (parser.isSet(maxConversationsOption) || parser.isSet(noRateLimitOption) ||
             parser.isSet(noLearningOption)) {
    result.error = "--max-conversations, --no-rate-limit and --no-learning need --serve";
  }
  if (parser.isSet(dataDirOption))
    result.dataDir = std::filesystem::path(parser.value(dataDirOption).toLocal8Bit().toStdString());
  if (parser.isSet("platform")) result.platform = parser.value("platform").toStdString();
  result.helpText = parser.helpText();
  // Without an application object Qt cannot know the program's name.
  result.helpText.replace("<executable_name>", "boltomir");
  return result;
}

// The program's own text in the terminal's character set, converted as --console converts.
std::string forTerminal(const QString& text) {
  return console::TerminalText::forCurrentLocale().toTerminal(
      base::utf8ToCp1251(text.toStdString()));
}

// The message of a folder that cannot be used, on the terminal and, when there is a screen to
// show it on, in a message box.
void reportFolderFailure(const std::string& message, const CommandLine& commandLine, int& argc,
                         char** argv) {
  std::fprintf(stderr, "boltomir: %s\n", message.c_str());
  // Only a real screen: on an offscreen platform nobody could close the box.
  if (commandLine.console || commandLine.serve || !app::userScreenAvailable(commandLine.platform))
    return;
  QApplication qtApplication(argc, argv);
  QMessageBox::critical(nullptr, QString::fromUtf8("Болтомир"), QString::fromStdString(message));
}

bool enterWorkingFolder(const CommandLine& commandLine, int& argc, char** argv) {
  base::WorkingFolderRequest request;
  request.dataDir = commandLine.dataDir;
  std::error_code error;
  request.currentFolder = std::filesystem::current_path(error);
  request.xdgDataHome = environment("XDG_DATA_HOME");
  request.home = environment("HOME");
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) request.deliveredCandidates = base::deliveredDataCandidates(executable);
  try {
    const auto choice = base::chooseWorkingFolder(request);
    if (choice.seeded)
      std::fprintf(stderr, "boltomir: seeded %s with the delivered knowledge base\n",
                   choice.folder.c_str());
    for (const auto& file : choice.relinked)
      std::fprintf(stderr, "boltomir: linked %s to the delivered copy again\n",
                   (choice.folder / "Data base" / file).c_str());
    base::enterWorkingFolder(choice.folder);
    return true;
  } catch (const std::exception& failure) {
    // Every failure here is a folder that cannot be used: a message and status 1, never an
    // exception out of main.
    reportFolderFailure(failure.what(), commandLine, argc, argv);
    return false;
  }
}

int runConsole() {
  // Ctrl+C, SIGTERM and SIGHUP end the conversation as the end of input does, the dialogue saved;
  // held back from here on, so that none can cut a turn or the save short.
  console::StopSignals stopSignals;
  // A reader that stops early (| head) must not kill the program before the dialogue is saved.
  std::signal(SIGPIPE, SIG_IGN);
  // The user's date and time formats (main() has set the terminal's character set).
  std::setlocale(LC_TIME, "");
  const auto text = console::TerminalText::forCurrentLocale();
  console::StreamErrorBox errorBox(std::cerr, text);
  toolkit::ErrorDispatch errors(errorBox, base::ru("Болтомир"));
  console::SystemClock clock(errors);
  base::ClockSeededRandom random;
  console::DescriptorLines lines(STDIN_FILENO, stopSignals);
  const int status =
      console::runConsoleSession(lines, std::cout, std::cerr, text, clock, errors, random);
  // Saved: now the signal may have its way, so that a calling shell sees the interrupt.
  if (lines.stoppedBy() != 0) {
    std::cout.flush();
    stopSignals.endBy(lines.stoppedBy());
  }
  return status;
}

int runWindow(const CommandLine& commandLine, int& argc, char** argv) {
  if (!app::displayAvailable(commandLine.platform)) {
    std::fprintf(stderr, "boltomir: %s\n",
                 forTerminal(QString::fromUtf8("Нет дисплея: окно Болтомира не может открыться. "
                                               "Для разговора в терминале запустите boltomir "
                                               "--console."))
                     .c_str());
    return 1;
  }
  desktop::KeyHookApplication qtApplication(argc, argv);
  // Dates and times follow the user's regional settings.
  std::setlocale(LC_TIME, "");
  desktop::installFontSubstitutes();
  desktop::installProgramIdentity();
  QTranslator qtTranslation;
  if (!desktop::installQtTranslation(qtTranslation))
    std::fputs("boltomir: Qt's Russian translation (qt6-translations-l10n) is not installed\n",
               stderr);

  toolkit::Application application;
  desktop::QtErrorBox errorBox;
  toolkit::ErrorDispatch errors(errorBox, base::ru("Болтомир"));
  desktop::QtClock clock(errors);
  desktop::QtScreen screen;
  desktop::QtPlayer mp;
  desktop::QtPlayer mp2;
  base::ClockSeededRandom random;
  desktop::ViewSync views(errors);

  desktop::QtDialogShower dialogs;
  const shell::MainWindowServices services{clock, screen, mp, mp2, random, application, dialogs};
  shell::TForm1 form1(services);
  errors.runEvent([&] { form1.FormCreate(); });
  modes::TForm2 form2;
  modes::TForm3 form3(screen);
  inputaids::TForm4 form4(clock);
  modes::TForm5 form5(clock, screen);
  form1.attachForms(form2, form3, form4, form5);
  errors.runEvent([&] { form3.FormCreate(); });

  desktop::ApplicationView applicationView(application);
  desktop::MainWindowView mainView(form1, application, views);
  views.addView([&] { applicationView.sync(); });
  views.addView([&] { mainView.sync(); });
  // The small windows belong to the main window: the window manager keeps them above it.
  desktop::EditorView editorView(form2, views, &mainView);
  desktop::AboutWindowView aboutView(form3, views, &mainView);
  desktop::KeyboardView keyboardView(form4, views, &mainView);
  desktop::NameWindowView nameView(form5, views, &mainView);
  views.addView([&] { editorView.sync(); });
  views.addView([&] { aboutView.sync(); });
  views.addView([&] { keyboardView.sync(); });
  views.addView([&] { nameView.sync(); });
  clock.afterTick = [&] { views.syncAll(); };
  desktop::ApplicationKeyHook keyHook(qtApplication, application, views);

  form1.Self.show();
  views.syncAll();
  clock.start();
  return qtApplication.exec();
}

}  // namespace

int main(int argc, char** argv) {
  // The terminal's character set, for the texts printed before either front end starts.
  std::setlocale(LC_CTYPE, "");
  const CommandLine commandLine = parseCommandLine(argc, argv);
  if (!commandLine.error.isEmpty()) {
    std::fprintf(stderr, "boltomir: %s\nTry 'boltomir --help'.\n",
                 forTerminal(commandLine.error).c_str());
    return kUsageError;
  }
  if (commandLine.help) {
    std::fputs(forTerminal(commandLine.helpText).c_str(), stdout);
    return 0;
  }
  if (commandLine.version) {
    std::printf("boltomir %s\n", BOLTOMIR_VERSION);
    return 0;
  }
  if (!enterWorkingFolder(commandLine, argc, argv)) return 1;
  if (commandLine.serve) return server::runServer(argc, argv, *commandLine.serve);
  return commandLine.console ? runConsole() : runWindow(commandLine, argc, argv);
}
