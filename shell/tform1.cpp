/*
 * Builds the main window in code and connects it to its features. The constructor lays out the
 * controls and menus, creates the feature objects in the order their references demand, and wires
 * each control event to a feature handler last. FormCreate is the later creation handler:
 * application hints, leftover temporary files, start-up, then Speed Word's key hook. attachForms
 * runs once the four small windows exist and makes the features that span them. The features live
 * in unique_ptr members declared after every control, so they are destroyed before the controls
 * they refer to.
 */
#include "shell/tform1.h"

#include "base/cp1251.h"
#include "conversation/dialogue_record.h"
#include "inputaids/layout_conversion.h"
#include "inputaids/virtual_keyboard.h"
#include "modes/exchange_editor.h"
#include "modes/exchange_mode.h"
#include "modes/input_scan.h"
#include "modes/speed_word.h"
#include "shell/appearance.h"
#include "shell/base_statistics.h"
#include "shell/command_state.h"
#include "shell/dialogue_header.h"
#include "shell/dialogue_window_host.h"
#include "shell/exit_command.h"
#include "shell/exit_sequence.h"
#include "shell/knowledge_load.h"
#include "shell/new_dialogue.h"
#include "shell/start_shake.h"
#include "shell/start_up.h"
#include "shell/transcript.h"
#include "shell/undo.h"

namespace shell {

using base::ru;
using toolkit::Cursor;

namespace {

// The client area's fixed size; the window is made non-resizable, and the status bar is placed
// from these numbers so that it spans the full width along the bottom edge.
constexpr int kClientWidth = 587;
constexpr int kClientHeight = 361;
// The input field's character cap, handed to setMaxLength.
constexpr std::size_t kInputLimit = 255;

// Captions are written in UTF-8 and passed through ru before they reach the item; an item given no
// shortcut gets the empty default.
void makeItem(toolkit::MenuItem& item, const std::string& utf8Caption,
              const std::string& shortcut = {}) {
  item.setCaption(ru(utf8Caption));
  item.setShortcut(shortcut);
}

// Every panel button starts flat, disabled, with a hand cursor and black caption text; start-up
// may recolour the captions of Speak, Cancel and EnRus from settings rows 12 to 14.
void makeButton(toolkit::Button& button, toolkit::Geometry geometry, const std::string& caption,
                const std::string& utf8Hint) {
  button.setGeometry(geometry);
  button.setCaption(ru(caption));
  button.setFlat(true);
  button.setCursor(Cursor::HandPoint);
  button.setEnabled(false);
  button.setFontColor(toolkit::kBlack);
  button.setHint(ru(utf8Hint));
}

}  // namespace

// Members are initialised in declaration order, not list order: the controls, the timers, MP, MP2,
// Conversation, Config and Cues all exist before the body runs, so every feature made there can
// take references to them.
TForm1::TForm1(const MainWindowServices& services)
    : T12(services.clock, "T12", 1, true),
      T11(services.clock, "T11", 1, true),
      T1(services.clock, "T1", 1, true),
      T2(services.clock, "T2", 1000, true),
      T3(services.clock, "T3", 1, true),
      T4(services.clock, "T4", 1, false),
      T5(services.clock, "T5", 1, true),
      T6(services.clock, "T6", 1, false),
      T7(services.clock, "T7", 1, true),
      T8(services.clock, "T8", 1000, true),
      T9(services.clock, "T9", 1000, false),
      T10(services.clock, "T10", 1, true),
      T13(services.clock, "T13", 1, false),
      MP(services.MP),
      MP2(services.MP2),
      services_(services) {
  // Layout and menus first, the features next, the event wiring last: the handlers call through
  // the feature pointers, so those must be set before any event can fire.
  layOut();
  buildMenus();
  // The transcript comes first: the dialogue host takes it by reference and the engine takes the
  // host, so these three must be made in this order.
  transcript_ = std::make_unique<Transcript>(
      Transcript::Controls{RE1, Log, ColorDialog2, FontDialog1, ColorDialog3, FontDialog2},
      services.clock);
  commandState_ = std::make_unique<CommandState>(
      CommandState::Controls{Input, Speak, EnRus, Talk, Cancel, N3, RE1, N24, T11, SB1, N23});
  dialogueHost_ = std::make_unique<DialogueWindowHost>(
      DialogueWindowHost::Controls{CpuUser1, Input, LoadtxtCpuCpu, MP, MP2, T4, T9, T10, T13},
      services.screen, Cues, *transcript_);
  engine_ = std::make_unique<engine::DialogueEngine>(Conversation, *dialogueHost_, services.random);
  // Lifecycle features and input aids are made here; the features that need the small windows are
  // made later by attachForms.
  makeLifecycleFeatures();
  makeInputAids();
  wireEvents();
}

// Defined here, where the forward-declared feature types are complete, since each unique_ptr
// member needs its type complete to delete it.
TForm1::~TForm1() = default;

void TForm1::makeLifecycleFeatures() {
  startUp_ = std::make_unique<StartUp>(
      StartUp::Controls{LBvrf, Self, RE1, Input, Speak, Cancel, EnRus, ColorDialog2, ColorDialog3,
                        FontDialog1, FontDialog2, FontDialog3},
      Config);
  knowledgeLoad_ =
      std::make_unique<KnowledgeLoad>(KnowledgeLoad::Controls{SB1, Input, Speak, LBvrf, T3});
  startShake_ = std::make_unique<StartShake>(
      StartShake::Controls{Self, Input, N1, N5, N11, N25, T7, T10, MP},
      StartShake::Services{Config, Cues, services_.screen, services_.random});
  dialogueHeader_ = std::make_unique<DialogueHeader>(DialogueHeader::Controls{RE1, Log, LBvrf, T12},
                                                     services_.clock);
  baseStatistics_ =
      std::make_unique<BaseStatistics>(BaseStatistics::Controls{LBvrf, N18, N19, N20, T8});
  exitCommand_ =
      std::make_unique<ExitCommand>(ExitCommand::Controls{LBvrf, Log, Self}, services_.clock);
  // Made after exitCommand_, which it holds by reference.
  exitSequence_ =
      std::make_unique<ExitSequence>(ExitSequence::Controls{Self, T4, MP}, *exitCommand_, Cues);
  newDialogue_ = std::make_unique<NewDialogue>(NewDialogue::Controls{RE1, Log, Input, T3, T7, T10},
                                               Config, Conversation);
  undo_ = std::make_unique<Undo>(Undo::Controls{RE1, Log, Cancel, T7});
  // The lambda asks knowledgeLoad_ when the shake ends, not now, so the answer reflects a loading
  // job that ran earlier in the same tick.
  startShake_->inputAllowed = [this] { return knowledgeLoad_->loaded(); };
  appearance_ = std::make_unique<Appearance>(
      Appearance::Controls{Self, RE1, Input, Speak, Cancel, EnRus, ColorDialog1, ColorDialog2,
                           ColorDialog3, FontDialog1, FontDialog2, FontDialog3, N13},
      services_.dialogs);
  fullScreen_ = std::make_unique<inputaids::FullScreen>(inputaids::FullScreen::Controls{
      Self, N40, TabControl1, RE1, TabControl2, Speak, EnRus, Cancel, Input});
}

void TForm1::makeInputAids() {
  // Speed Word shares MP and the sound-cue rule with the other input aids and searches the hidden
  // SpeedWord list.
  speedWord_ = std::make_unique<modes::SpeedWord>(
      modes::SpeedWord::Controls{Input, SpeedWord, N24, SB1, T11, MP},
      modes::SpeedWord::Services{Cues, services_.screen});
  inputScan_ = std::make_unique<modes::InputScan>(modes::InputScan::Controls{Input, RE1});
  layoutConversion_ = std::make_unique<inputaids::LayoutConversion>(
      inputaids::LayoutConversion::Controls{Input, EnRus, MP}, Cues);
}

void TForm1::layOut() {
  Self.setCaption(ru("-=БОЛТОМИР=-   [v2.56]"));
  Self.setResizable(false);
  Self.setBorderIcons(/*systemMenu=*/true, /*minimise=*/true, /*maximise=*/false);
  Self.setColor(toolkit::kSilver);
  Self.setCursor(Cursor::NoDrop);
  // Sized at the origin first, then centred on the desktop from the screen's size.
  Self.setGeometry({0, 0, kClientWidth, kClientHeight});
  Self.centreOn(services_.screen.desktopWidth(), services_.screen.desktopHeight());

  TabControl1.setGeometry({0, 0, 588, 313});
  RE1.setGeometry({3, 5, 581, 304});
  RE1.setColor(toolkit::kSilver);
  RE1.setCursor(Cursor::NoEntry);
  RE1.setHint(ru("Поле для отображения диалога"));

  TabControl2.setGeometry({0, 312, 585, 30});
  TabControl2.setCursor(Cursor::NoEntry);
  Input.setGeometry({3, 5, 422, 21});
  Input.setMaxLength(kInputLimit);
  Input.setColor(toolkit::kSilver);
  Input.setFont({"MS Sans Serif", 8, toolkit::FontStyle::Regular, toolkit::kBlack});
  Input.setHint(ru("Поле для ввода фразы пользователя"));
  // The three buttons sit edge to edge: 426 + 27 = 453, 453 + 43 = 496, and 496 + 86 = 582 ends
  // inside the 585-wide panel.
  makeButton(Cancel, {426, 5, 27, 22}, "<", "Отмена (Альтернатива клавиша: <Ctrl + Z>)");
  makeButton(EnRus, {453, 5, 43, 22}, "E/R", "Раскладка (Альтернатива клавиша: <Ctrl + S>)");
  makeButton(Speak, {496, 5, 86, 22}, "Сказать",
             "Кнопка отправки текста (Альтернативная клавиша: <ENTER>)");

  // Top at 361 - 19 = 342, exactly where TabControl2 ends (312 + 30), so the bar fills the bottom
  // 19 pixels.
  SB1.setGeometry({0, kClientHeight - 19, kClientWidth, 19});
  SB1.setCursor(Cursor::Help);
  SB1.setHint(ru("Индикатор"));
  // Panel 0 is a little wider than designed (130), so that "Идёт загрузка подождите..." is read
  // whole in the window's font; the last panel runs to the right edge of the bar.
  SB1.addPanel(142);
  SB1.addPanel(322);
  SB1.addPanel(50);
  // Panel 2 names the starting mode, Cpu\User, the same one buildMenus checks.
  SB1.setPanelText(2, ru("Режим Cpu\\User"));

  // The input font dialog offers the one size 8.
  FontDialog3.setOnlySize(8);

  // Talk is the Enter key's target: the window's default button, placed off-screen and hidden,
  // whose click TalkClick forwards to Speak.
  Talk.setGeometry({-100, -100, 10, 10});
  Talk.setVisible(false);
  Talk.setEnabled(false);
  Self.setDefaultButton(&Talk);
}

void TForm1::buildMenus() {
  makeItem(N1, "&Система");
  makeItem(N2, "&Новый диалог");
  // N23 is a separator that carries F5; wireEvents sends its click to Speed Word.
  makeItem(N23, "-", "F5");
  makeItem(N17, "&Подробнее о базе:");
  makeItem(N18, "&Входящие выражения:");
  makeItem(N19, "&Исходящие выражения:");
  makeItem(N20, "&Итого:");
  // N3 is a separator that carries Ctrl+Z; its click goes to the undo feature, as the Cancel
  // button's does.
  makeItem(N3, "-", "Ctrl+Z");
  makeItem(N36, "-", "Ctrl+S");
  makeItem(N4, "В&ыход");
  // Items are added in the listed order, and N17 gets its own three items before it joins N1.
  for (auto* item : {&N18, &N19, &N20}) N17.add(*item);
  for (auto* item : {&N2, &N23, &N17, &N3, &N36, &N4}) N1.add(*item);

  makeItem(N5, "&Настройки");
  makeItem(N6, "&Цвет основного фона ");
  makeItem(N21, "Ц&вет фона поля вывода реплик");
  makeItem(N16, "Цв&ет фона поля ввода реплик");
  makeItem(N9, "Цве&т шрифтов кнопок на панели");
  makeItem(N7, "Цвет &реплик");
  makeItem(User1, "&User");
  makeItem(Cpu1, "&Cpu");
  makeItem(Mystring2, "&My string");
  makeItem(N10, "&Параметры шрифта");
  makeItem(User2, "&User");
  makeItem(Cpu2, "&Cpu");
  makeItem(Mystring1, "&My string");
  makeItem(N8, "-");
  makeItem(N13, "Вернуть первоначальные настройки");
  // The restore-defaults item starts checked.
  N13.setChecked(true);
  makeItem(N15, "Имя");
  for (auto* item : {&User1, &Cpu1, &Mystring2}) N7.add(*item);
  for (auto* item : {&User2, &Cpu2, &Mystring1}) N10.add(*item);
  for (auto* item : {&N6, &N21, &N16, &N9, &N7, &N10, &N8, &N13, &N15}) N5.add(*item);

  makeItem(N25, "Сервис");
  makeItem(N22, "&Вызвать виртуальную клавиатуру");
  makeItem(N24, "Speed Word");
  makeItem(N40, "&Full Screen");
  makeItem(N14, "-");
  makeItem(N37, "&Режим");
  makeItem(CpuUser1, "&Cpu\\User");
  // Cpu\User is the starting mode, matching the status bar's panel 2.
  CpuUser1.setChecked(true);
  makeItem(Cpu31, "C&pu\\Cpu");
  makeItem(N38, "Ре&дактор");
  for (auto* item : {&CpuUser1, &Cpu31}) N37.add(*item);
  for (auto* item : {&N22, &N24, &N40, &N14, &N37, &N38}) N25.add(*item);

  makeItem(N11, "С&правка");
  makeItem(N12, "&О программе...");
  N11.add(N12);

  // The bar order is Система, Настройки, Сервис, Справка; StartShake disables these same four
  // menus while it runs.
  for (auto* menu : {&N1, &N5, &N25, &N11}) MainMenu.add(*menu);
}

void TForm1::wireEvents() {
  T1.onTimer = [this] { commandState_->T1Timer(); };
  T1.setPolling(true);  // it only mirrors the input, the log and the menu into the commands
  Talk.onClick = [this] { TalkClick(); };
  Speak.onClick = [this] { SpeakClick(); };
  // The dialogue turn's timers T2, T9, T10 and T13 all go to the engine; T10 is the greeting that
  // the start shake arms.
  T2.onTimer = [this] { engine_->T2Timer(); };
  T9.onTimer = [this] { engine_->T9Timer(); };
  T10.onTimer = [this] { engine_->T10Timer(); };
  T13.onTimer = [this] { engine_->T13Timer(); };
  // T3 runs the knowledge load, whose result the shake's inputAllowed check reads when it ends.
  T3.onTimer = [this] { knowledgeLoad_->T3Timer(); };
  // While row 3 reads "NO" the shake stays armed and does nothing at every tick, so it need not
  // keep the quiet clock awake; once it has shaken it is disarmed, ready to be armed anew.
  T7.onTimer = [this] {
    startShake_->T7Timer();
    T7.setPolling(T7.enabled());
  };
  T8.onTimer = [this] { baseStatistics_->T8Timer(); };
  T12.onTimer = [this] { dialogueHeader_->T12Timer(); };
  T4.onTimer = [this] { exitSequence_->T4Timer(); };
  N2.onClick = [this] { newDialogue_->N2Click(); };
  N4.onClick = [this] { exitCommand_->N4Click(); };
  N3.onClick = [this] { undo_->N3Click(); };
  Cancel.onClick = [this] { undo_->CancelClick(); };
  N6.onClick = [this] { appearance_->N6Click(); };
  N21.onClick = [this] { appearance_->N21Click(); };
  N16.onClick = [this] { appearance_->N16Click(); };
  N9.onClick = [this] { appearance_->N9Click(); };
  User1.onClick = [this] { appearance_->User1Click(); };
  Cpu1.onClick = [this] { appearance_->Cpu1Click(); };
  Mystring2.onClick = [this] { appearance_->Mystring2Click(); };
  User2.onClick = [this] { appearance_->User2Click(); };
  Cpu2.onClick = [this] { appearance_->Cpu2Click(); };
  Mystring1.onClick = [this] { appearance_->Mystring1Click(); };
  N13.onClick = [this] { appearance_->N13Click(); };
  N40.onClick = [this] { fullScreen_->N40Click(); };
  // Every input change goes to Speed Word; the input scan instead works through T5 ticks.
  Input.onChange = [this] { speedWord_->InputChange(); };
  T11.onTimer = [this] { speedWord_->T11Timer(); };
  N23.onClick = [this] { speedWord_->N23Click(); };
  N24.onClick = [this] { speedWord_->N24Click(); };
  // The input scan looks at one character a tick while the field holds text, so the clock stays
  // awake for it then; with the field empty the scan does nothing and lets the clock go quiet.
  T5.onTimer = [this] {
    inputScan_->T5Timer();
    T5.setPolling(Input.text().empty());
  };
  EnRus.onClick = [this] { layoutConversion_->EnRusClick(); };
  N36.onClick = [this] { layoutConversion_->N36Click(); };
}

void TForm1::FormCreate() {
  toolkit::Application& application = services_.application;
  application.setTitle(ru("Болтомир"));
  // Hints come at once and stay until the mouse moves on.
  application.setHintPause(1);
  application.setHintHidePause(0);
  application.setHintColor(15780518);
  // What a copy killed during a write left beside the rewritten files goes before anything reads.
  conversation::removeLeftoverTemporaryFiles();
  startUp_->FormCreate();
  // Speed Word's application-wide key hook is installed last: a failure above leaves the run
  // without it.
  application.setMessageHook(
      [this](const toolkit::KeyMessage& message) { return speedWord_->AppMessage(message); });
}

// Needs all four small windows already built; each attach step makes its feature and wires that
// feature's menu item.
void TForm1::attachForms(modes::TForm2& editor, modes::TForm3& about, inputaids::TForm4& keyboard,
                         modes::TForm5& name) {
  attachEditor(editor);
  attachAbout(about);
  attachKeyboard(keyboard);
  attachName(name);
}

// ExchangeMode shares T1 and takes over T6, and the editor window is needed to make it; the
// setters given to appearance_ below capture editor by reference, so the editor window must
// outlive appearance_.
void TForm1::attachEditor(modes::TForm2& editor) {
  exchangeMode_ = std::make_unique<modes::ExchangeMode>(modes::ExchangeMode::Controls{
      Input, RE1, SB1, CpuUser1, Cpu31, Talk, Speak, LoadtxtCpuCpu, T1, T6, editor});
  CpuUser1.onClick = [this] { exchangeMode_->CpuUser1Click(); };
  Cpu31.onClick = [this] { exchangeMode_->Cpu31Click(); };
  T6.onTimer = [this] { exchangeMode_->T6Timer(); };
  // The dialogue host is handed the editor's Edit1 as its exchange-file path field.
  dialogueHost_->attachExchangePath(editor.Edit1);
  editor.Self.centreOn(services_.screen.desktopWidth(), services_.screen.desktopHeight());
  exchangeEditor_ = std::make_unique<modes::ExchangeEditor>(
      modes::ExchangeEditor::Controls{editor, Self, T1, N13}, Config);
  N38.onClick = [this] { exchangeEditor_->N38Click(); };
  // Restoring the look also sets the editor's path and period, without storing them.
  appearance_->editor = {[&editor](const std::string& path) { editor.Edit1.setText(path); },
                         [&editor](int period) { editor.SpinEdit1.setValue(period); }};
}

void TForm1::attachAbout(modes::TForm3& about) {
  about_ = std::make_unique<modes::AboutWindow>(modes::AboutWindow::Controls{T1, Self, about});
  N12.onClick = [this] { about_->N12Click(); };
}

void TForm1::attachKeyboard(inputaids::TForm4& keyboard) {
  keyboard_ = std::make_unique<inputaids::VirtualKeyboard>(
      keyboard, inputaids::VirtualKeyboard::MainWindow{Self, Input, Speak, Talk, SB1, N23, T1, T11},
      services_.screen);
  // The completion is read from Speed Word at each click, so the keyboard always gets the current
  // one.
  N22.onClick = [this] { keyboard_->N22Click(speedWord_->SpeedWordCompletion()); };
}

void TForm1::attachName(modes::TForm5& name) {
  name_ = std::make_unique<modes::NameWindow>(modes::NameWindow::Controls{T1, Self, name});
  N15.onClick = [this] { name_->N15Click(); };
}

// Enter reaches the turn here: Talk, the default button, forwards to Speak's click and so to
// SpeakClick.
void TForm1::TalkClick() { Speak.click(); }

// The turn itself lives in the engine; the window only forwards the click.
void TForm1::SpeakClick() { engine_->SpeakClick(); }

}  // namespace shell
