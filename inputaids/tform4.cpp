/*
 * Builds the virtual keyboard window's controls in code: the constructor lays out every key, frame
 * and menu item, then switches the timer T1 to polling. Two tables drive the keys. kPunctuation
 * gives each punctuation button its row, left edge, caption and character, and kLetters lists the
 * 33 letter buttons in order, with their cp1251 codes computed from the index. Each character key
 * goes into characterKeys_ with the byte it appends in each Caps Lock state, while the frame and
 * panel lists hand the buttons to the view.
 */
#include "inputaids/tform4.h"

#include "base/cp1251.h"

namespace inputaids {

using base::ru;

namespace {

constexpr int kClientWidth = 353;
constexpr int kClientHeight = 145;

// One punctuation button: a member pointer resolved against this in layOut, the name stored in
// characterKeys_, the row that picks its top, its left edge, its caption, and the single character
// it appends.
struct PunctuationKey {
  toolkit::Button TForm4::*key;
  const char* name;
  int row;
  int left;
  const char* caption;  // "&&" shows one ampersand
  char character;
};

// Row 1 at top 16, row 2 at top 33; 16 × 17 pixels each.
constexpr PunctuationKey kPunctuation[] = {
    {&TForm4::SB4, "SB4", 1, 33, "#", '#'},    {&TForm4::SB5, "SB5", 1, 49, "$", '$'},
    {&TForm4::SB6, "SB6", 1, 65, "%", '%'},    {&TForm4::SB7, "SB7", 1, 81, "&&", '&'},
    {&TForm4::Sd8, "Sd8", 1, 97, "*", '*'},    {&TForm4::SB13, "SB13", 1, 113, "+", '+'},
    {&TForm4::SB14, "SB14", 1, 129, "=", '='}, {&TForm4::SB15, "SB15", 1, 145, "\\", '\\'},
    {&TForm4::SB17, "SB17", 1, 161, "/", '/'}, {&TForm4::SB18, "SB18", 1, 177, "[", '['},
    {&TForm4::SB19, "SB19", 1, 193, "]", ']'}, {&TForm4::SB20, "SB20", 1, 209, "{", '{'},
    {&TForm4::SB21, "SB21", 1, 225, "}", '}'}, {&TForm4::SB64, "SB64", 1, 241, "~", '~'},
    {&TForm4::SB65, "SB65", 1, 257, "`", '`'}, {&TForm4::SB28, "SB28", 2, 65, ",", ','},
    {&TForm4::SB27, "SB27", 2, 81, ".", '.'},  {&TForm4::SB2, "SB2", 2, 97, "!", '!'},
    {&TForm4::SB22, "SB22", 2, 113, "?", '?'}, {&TForm4::SB9, "SB9", 2, 129, "(", '('},
    {&TForm4::SB10, "SB10", 2, 145, ")", ')'}, {&TForm4::SB11, "SB11", 2, 161, "-", '-'},
    {&TForm4::SB12, "SB12", 2, 177, ":", ':'}, {&TForm4::SB24, "SB24", 2, 193, "\"", '"'},
    {&TForm4::SB25, "SB25", 2, 209, "<", '<'}, {&TForm4::SB26, "SB26", 2, 225, ">", '>'},
};

// In the alphabet's order: row 1 from "А" to "П" at left 8 + 17·k, row 2 from "Р" at 16 + 17·k.
toolkit::Button TForm4::*const kLetters[] = {
    &TForm4::SB29, &TForm4::SB30, &TForm4::SB31, &TForm4::SB32, &TForm4::SB33, &TForm4::SB34,
    &TForm4::SB35, &TForm4::SB36, &TForm4::SB37, &TForm4::SB38, &TForm4::SB39, &TForm4::SB40,
    &TForm4::SB41, &TForm4::SB42, &TForm4::SB43, &TForm4::SB44, &TForm4::SB45, &TForm4::SB46,
    &TForm4::SB47, &TForm4::SB48, &TForm4::SB49, &TForm4::SB50, &TForm4::SB51, &TForm4::SB52,
    &TForm4::SB53, &TForm4::SB54, &TForm4::SB55, &TForm4::SB56, &TForm4::SB57, &TForm4::SB58,
    &TForm4::SB59, &TForm4::SB60, &TForm4::SB61};
constexpr const char* kLetterNames[] = {
    "SB29", "SB30", "SB31", "SB32", "SB33", "SB34", "SB35", "SB36", "SB37", "SB38", "SB39",
    "SB40", "SB41", "SB42", "SB43", "SB44", "SB45", "SB46", "SB47", "SB48", "SB49", "SB50",
    "SB51", "SB52", "SB53", "SB54", "SB55", "SB56", "SB57", "SB58", "SB59", "SB60", "SB61"};
// Indices 0 to 16 fill the first row and 17 to 32 the second; k = 20 lands in column 3 of row 2,
// at left 16 + 51 = 67.
constexpr int kFirstRowLetters = 17;  // А .. П

void makeKey(toolkit::Button& key, toolkit::Geometry geometry, const std::string& caption) {
  key.setGeometry(geometry);
  key.setCaption(caption);
  key.setFlat(true);
  key.setFontColor(toolkit::kBlack);
}

}  // namespace

TForm4::TForm4(toolkit::Clock& clock) : T1(clock, "T1", 1, true) {
  layOut();
  // The keyboard's job only mirrors the input field and the status bar into its keys and N23.
  T1.setPolling(true);
}

void TForm4::layOut() {
  Self.setCaption(ru("Виртуальная клавиатура"));
  Self.setResizable(false);
  // Minimise alone, without a system menu: the title bar carries no buttons.
  Self.setBorderIcons(/*systemMenu=*/false, /*minimise=*/true, /*maximise=*/false);
  Self.setColor(toolkit::kSilver);
  Self.setGeometry({0, 0, kClientWidth, kClientHeight});

  TabControl1.setGeometry({0, 0, 354, 145});
  GroupBox1.setGeometry({3, 3, 305, 57});
  GroupBox1.setCaption(ru("Знаки:"));
  GroupBox1.setCaptionColor(0xFFFFFF);
  GroupBox2.setGeometry({3, 60, 305, 57});
  GroupBox2.setCaption(ru("Буквы:"));
  GroupBox2.setCaptionColor(0xFFFFFF);

  for (const PunctuationKey& p : kPunctuation) {
    toolkit::Button& key = this->*p.key;
    // Row 1 sets the top to 16 and any other row sets it to 33, so SB13 becomes {113, 16, 16, 17}.
    makeKey(key, {p.left, p.row == 1 ? 16 : 33, 16, 17}, p.caption);
    groupBox1Keys_.push_back(&key);
    // Lower and upper are the same byte, so Caps Lock never changes what a punctuation key
    // appends.
    characterKeys_.push_back({&key, p.name, p.character, p.character});
  }
  for (int k = 0; k < 33; ++k) {
    toolkit::Button& key = this->*kLetters[k];
    const bool firstRow = k < kFirstRowLetters;
    const int column = firstRow ? k : k - kFirstRowLetters;
    // The capitals follow each other in cp1251 from 0xC0, with "Ё" (0xA8) after "Е".
    const int offset = k < 6 ? k : k - 1;
    const unsigned char capital = k == 6 ? 0xA8 : static_cast<unsigned char>(0xC0 + offset);
    const unsigned char small = k == 6 ? 0xB8 : static_cast<unsigned char>(0xE0 + offset);
    // The caption is always the capital, whatever the Caps Lock state.
    makeKey(key, {(firstRow ? 8 : 16) + 17 * column, firstRow ? 16 : 33, 17, 17},
            std::string(1, static_cast<char>(capital)));
    groupBox2Keys_.push_back(&key);
    characterKeys_.push_back(
        {&key, kLetterNames[k], static_cast<char>(small), static_cast<char>(capital)});
  }
  // The space bar is recorded last, after the 59 punctuation and letter keys, with the same
  // character in both states.
  makeKey(SB23, {26, 119, 134, 22}, ru("Пробел"));
  characterKeys_.push_back({&SB23, "SB23", ' ', ' '});
  makeKey(SB62, {310, 9, 41, 50}, "Bcksp");
  makeKey(SB66, {310, 65, 41, 51}, "[Enter]");
  // This starting caption matches state 0, the text SB63Click sets whenever the state returns to
  // 0.
  makeKey(SB63, {161, 119, 123, 22}, ru("Caps Lock [не нажат]"));
  panelKeys_ = {&SB62, &SB66, &SB23, &SB63};

  N1.setCaption(ru("&Система"));
  N2.setCaption(ru("С&крыть виртуальную клавиатуру"));
  N3.setCaption("-");
  N3.setShortcut("F5");
  N1.add(N2);
  N1.add(N3);
  MainMenu1.add(N1);
}

}  // namespace inputaids
