#include "platform/codepage.h"
#include "support/edition.h"
#include "toolkit/dialogs.h"
#include "toolkit_fixture.h"

namespace {

class InputDialogTest : public ToolkitTest {
 protected:
  void TearDown() override {
    SetEdition(Edition::Kelvo);
    ToolkitTest::TearDown();
  }
};

const std::string kNameTitle = platform::Utf8ToCp852("Napiš své jméno.");

// A text typed character by character (code page 852), with named keys in between.
struct Typing {
  std::vector<kbd::Keystroke> strokes;
  Typing(std::initializer_list<Typing> parts) {
    for (const Typing& part : parts) strokes.insert(strokes.end(), part.strokes.begin(), part.strokes.end());
  }
  Typing(const char* utf8) {
    for (char ch : platform::Utf8ToCp852(utf8)) strokes.push_back({static_cast<std::uint8_t>(ch), 0});
  }
  Typing(const std::string& cp852) {
    for (char ch : cp852) strokes.push_back({static_cast<std::uint8_t>(ch), 0});
  }
  Typing(kbd::Keystroke stroke) : strokes{stroke} {}
};

// A raised button of 38 by 16 pixels at (x, y).
void ExpectButtonAt(const Screen& s, int x, int y) {
  EXPECT_EQ(At(s, x, y), 15);
  EXPECT_EQ(At(s, x, y + 15), 15);
  EXPECT_EQ(At(s, x + 37, y), 15);
  EXPECT_EQ(At(s, x + 38, y), 8);
  EXPECT_EQ(At(s, x, y + 16), 8);
  EXPECT_EQ(At(s, x + 38, y + 16), 8);
  EXPECT_EQ(At(s, x + 1, y + 1), 7);
}

// m = 20 and the title of the hall of fame: the window at (230, 210), 170 by 57; the field's
// frame from (233, 226) to (396, 240), its white interior from x 234 to 395; " OK " at
// (312, 245) and "Zrus" at (358, 245), both 38 by 16.
TEST_F(InputDialogTest, LayoutOfTheNameEntry) {
  PaintBackdrop();
  const Screen before = Now();
  auto shown = ScreenAt(20);
  Keys(30, {{'a'}, {'b'}, {'c'}});
  auto typed = ScreenAt(85);
  Key(100, kEnterKey);
  EXPECT_EQ(InputDialog(kNameTitle, 20, "", false), "abc");
  EXPECT_EQ(Now(), before);
  EXPECT_TRUE(pointerShown);

  const Screen& s = *shown;
  EXPECT_EQ(At(s, 230, 210), 15);
  EXPECT_EQ(At(s, 400, 210), 8);
  EXPECT_EQ(At(s, 230, 267), 8);
  EXPECT_EQ(At(s, 400, 267), 8);
  EXPECT_EQ(At(s, 229, 210), At(before, 229, 210));
  EXPECT_EQ(At(s, 401, 267), At(before, 401, 267));
  EXPECT_EQ(At(s, 398, 222), 1);
  // The sunken frame: black left and top, dark grey right and bottom.
  EXPECT_EQ(At(s, 233, 226), 0);
  EXPECT_EQ(At(s, 233, 233), 0);
  EXPECT_EQ(At(s, 300, 226), 0);
  EXPECT_EQ(At(s, 396, 226), 8);
  EXPECT_EQ(At(s, 396, 233), 8);
  EXPECT_EQ(At(s, 300, 240), 8);
  EXPECT_EQ(At(s, 233, 240), 8);
  EXPECT_EQ(At(s, 397, 233), 7);
  // White inside, with the cursor at the start of the empty text.
  for (int x = 234; x <= 395; ++x) {
    for (int y = 227; y <= 239; ++y) EXPECT_EQ(At(s, x, y), x == 235 ? 0 : 15) << x << "," << y;
  }
  ExpectButtonAt(s, 312, 245);
  ExpectButtonAt(s, 358, 245);

  // Three characters from x 235 in black rows 228..235, the cursor now at x 259.
  const Screen& t = *typed;
  for (int y = 227; y <= 239; ++y) {
    EXPECT_EQ(At(t, 259, y), 0);
    EXPECT_EQ(At(t, 235 - 1, y), 15);
  }
  int black = 0;
  for (int y = 227; y <= 239; ++y) {
    for (int x = 235; x < 259; ++x) {
      if (At(t, x, y) != 0) continue;
      ++black;
      EXPECT_GE(y, 228);
      EXPECT_LE(y, 235);
    }
  }
  EXPECT_GT(black, 20);
}

// In English: the same window and buttons, "Back" for "Zrus", and the explanations, each
// centred on the pointer, as wide as their words.
TEST_F(InputDialogTest, TheEnglishDialogKeepsItsButtonsAndExplains) {
  SetEdition(Edition::KelvoEn);
  auto shown = ScreenAt(20);
  Click(40, 320, 250, 2);
  auto confirmHelp = ScreenAt(100);
  Key(150, 'x');
  Click(200, 370, 250, 2);
  auto cancelHelp = ScreenAt(300);
  Keys(350, Typing{"y", kEnterKey}.strokes);
  EXPECT_EQ(InputDialog("Enter your name.", 20, "", false), "xy");
  ExpectButtonAt(*shown, 312, 245);
  ExpectButtonAt(*shown, 358, 245);
  int ink = 0;
  for (int x = 361; x < 394; ++x) ink += At(*shown, x, 249) == 0 || At(*shown, x, 252) == 0;
  EXPECT_GT(ink, 4);  // "Back" in black
  // "confirms the text typed", 23 characters: 214 by 26 around (320, 250).
  EXPECT_NE(At(*confirmHelp, 212, 237), 14);
  EXPECT_EQ(At(*confirmHelp, 213, 237), 14);
  EXPECT_EQ(At(*confirmHelp, 427, 263), 14);
  EXPECT_NE(At(*confirmHelp, 428, 263), 14);
  EXPECT_EQ(At(*confirmHelp, 219, 242), 6);
  // "cancels the typing", 18 characters: 174 by 26 around (370, 250).
  EXPECT_NE(At(*cancelHelp, 282, 237), 14);
  EXPECT_EQ(At(*cancelHelp, 283, 237), 14);
  EXPECT_EQ(At(*cancelHelp, 457, 263), 14);
  EXPECT_NE(At(*cancelHelp, 458, 263), 14);
  EXPECT_EQ(At(*cancelHelp, 289, 242), 6);
}

// The title is padded with blanks to 11 characters; a wider title widens the window to the
// right, and the buttons follow its right edge.
TEST_F(InputDialogTest, ShortFieldIsWidenedByItsTitle) {
  auto shown = ScreenAt(20);
  Key(30, kEscKey);
  EXPECT_EQ(InputDialog("T", 2, "ab", false), "ab");
  // x = 310 - 8, width 26 widened to 8 × 11 + 10 = 98.
  EXPECT_EQ(At(*shown, 302, 210), 15);
  EXPECT_EQ(At(*shown, 400, 210), 8);
  EXPECT_EQ(At(*shown, 399, 210), 15);
  ExpectButtonAt(*shown, 400 - 88, 245);
  ExpectButtonAt(*shown, 400 - 42, 245);
  // The field stays two characters wide: its frame ends at x + 6 + 16.
  EXPECT_EQ(At(*shown, 324, 233), 8);
  EXPECT_EQ(At(*shown, 325, 233), 7);
}

TEST_F(InputDialogTest, EditingKeys) {
  struct Case {
    std::string initial;
    std::uint8_t maxLength;
    bool namesOnly;
    Typing keys;
    std::string expected;
  };
  const std::string signs = " !\"#$%&'()*+,-./:;=?@[\\]_{|}";
  const std::string czech = platform::Utf8ToCp852("éůÉŤťčáíóúŽžČÁĚĎďŇÍěŮňŠšÚýÝŘř");
  const Case cases[] = {
      {"", 20, false, {"abc", kEnterKey}, "abc"},
      {"abc", 20, false, {"d", kEnterKey}, "abcd"},
      {"abc", 20, false, {kHomeKey, kDeleteKey, kEnterKey}, "bc"},
      {"abc", 20, false, {kEndKey, kDeleteKey, kEnterKey}, "abc"},
      {"abc", 20, false, {kLeftKey, kDeleteKey, kEnterKey}, "ab"},
      {"abc", 20, false, {kBackspaceKey, kEnterKey}, "ab"},
      {"abc", 20, false, {kHomeKey, kBackspaceKey, kEnterKey}, "abc"},
      {"abc", 20, false, {kLeftKey, kLeftKey, "X", kEnterKey}, "aXbc"},
      {"abc", 20, false, {kHomeKey, kRightKey, "X", kEndKey, "Y", kEnterKey}, "aXbcY"},
      {"abc", 20, false, {kHomeKey, kLeftKey, "X", kEnterKey}, "Xabc"},
      {"abc", 20, false, {kRightKey, "X", kEnterKey}, "abcX"},
      {"abc", 20, false, {kLeftKey, kBackspaceKey, kBackspaceKey, kBackspaceKey, kEnterKey}, "c"},
      {"abc", 20, false, {kBackspaceKey, kBackspaceKey, kBackspaceKey, kEnterKey}, ""},
      {"", 20, false, {kEnterKey}, ""},
      {"abc", 20, false, {"de", kBackspaceKey, kEscKey}, "abc"},
      {"", 20, false, {kF1Key, kbd::ExtendedKey(kbd::kUp), "a", kEnterKey}, "a"},
      {"ab", 3, false, {"cde", kEnterKey}, "abc"},
      {"ab", 3, false, {kHomeKey, "cd", kEnterKey}, "cab"},
      {"", 20, true, {"a b!é_9Z", kEnterKey}, "ab_9Z"},
      {"", 20, false, {"a b!é_9Z", kEnterKey}, platform::Utf8ToCp852("a b!é_9Z")},
      {"", 40, false, {signs, kEnterKey}, signs},
      {"", 40, true, {signs, kEnterKey}, "_"},
      {"", 40, false, {czech, kEnterKey}, czech},
      {"", 40, true, {czech, kEnterKey}, ""},
      // Neither set holds the angle brackets, circumflex, grave accent, tilde, DEL, Tab or
      // the capital O with acute (E0h).
      {"",
       20,
       false,
       {"<>^`~", kbd::CharKey(0x7F), kbd::CharKey(kbd::kTab), "Ó", "k", kEnterKey},
       "k"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::Cp852ToUtf8(c.initial) + " -> " + platform::Cp852ToUtf8(c.expected));
    Keys(Host().NowUs() / kMs + 20, c.keys.strokes);
    EXPECT_EQ(InputDialog("Text", c.maxLength, c.initial, c.namesOnly), c.expected);
    EXPECT_FALSE(kbd::KeyPressed());
  }
}

// The 21st character of a 20-character field beeps at 1000 Hz for 10 ms when sound is on,
// and is silent when it is off; the text keeps its 20 characters either way.
TEST_F(InputDialogTest, CharacterBeyondTheMaximumBeepsWhenSoundIsOn) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    soundOn_ = sound;
    const std::size_t tonesBefore = Host().Tones().size();
    const std::uint64_t start = Host().NowUs() / kMs + 20;
    const std::uint64_t twentyFirst = Keys(start, Typing{std::string(20, 'x')}.strokes);
    Keys(twentyFirst, Typing{"y", kEnterKey}.strokes);
    EXPECT_EQ(InputDialog(kNameTitle, 20, "", false), std::string(20, 'x'));
    std::vector<platform::VirtualHost::ToneChange> tones(Host().Tones().begin() + tonesBefore,
                                                         Host().Tones().end());
    if (sound) {
      ASSERT_EQ(tones.size(), 2u);
      EXPECT_EQ(tones[0].hz, 1000);
      EXPECT_GE(tones[0].atUs, twentyFirst * kMs);
      EXPECT_LT(tones[0].atUs, (twentyFirst + 1) * kMs);
      EXPECT_EQ(tones[1].hz, 0);
      EXPECT_EQ(tones[1].atUs - tones[0].atUs, 10 * kMs);
    } else {
      EXPECT_TRUE(tones.empty());
    }
  }
}

TEST_F(InputDialogTest, ButtonsConfirmAndCancel) {
  std::uint64_t t = Host().NowUs() / kMs;
  Keys(t + 20, Typing{"xy"}.strokes);
  Click(t + 100, 320, 250);
  EXPECT_EQ(InputDialog(kNameTitle, 20, "ab", false), "abxy");

  t = Host().NowUs() / kMs;
  Keys(t + 20, Typing{"xy"}.strokes);
  Click(t + 100, 370, 250);
  EXPECT_EQ(InputDialog(kNameTitle, 20, "ab", false), "ab");

  // Esc typed while " OK " is held is read in the same pass: confirmed wins.
  t = Host().NowUs() / kMs;
  Keys(t + 20, Typing{"xy"}.strokes);
  Click(t + 100, 320, 250);
  Key(t + 120, kEscKey);
  EXPECT_EQ(InputDialog(kNameTitle, 20, "ab", false), "abxy");

  // A right or middle click on either button confirms or cancels nothing.
  t = Host().NowUs() / kMs;
  Click(t + 20, 370, 250, 4);
  Keys(t + 100, Typing{"z", kEnterKey}.strokes);
  EXPECT_EQ(InputDialog(kNameTitle, 20, "", false), "z");
}

// A right click on " OK " explains it at the pointer; the key that closes the explanation is
// handled in the same pass, and drawn in black.
TEST_F(InputDialogTest, ExplanationsOnRightClicks) {
  std::uint64_t t = Host().NowUs() / kMs;
  Click(t + 20, 320, 250, 2);
  auto popup = ScreenAt(t + 100);
  Key(t + 150, 'b');
  auto afterPopup = ScreenAt(t + 200);
  Key(t + 250, kEnterKey);
  EXPECT_EQ(InputDialog(kNameTitle, 20, "", false), "b");
  // "potvrzeni zadaneho textu": 24 characters, 222 by 26 around (320, 250).
  EXPECT_EQ(At(*popup, 209, 237), 14);
  EXPECT_EQ(At(*popup, 431, 263), 14);
  EXPECT_EQ(At(*popup, 215, 242), 6);
  // The field again: "b" in black from x 235, the cursor at x 243.
  int black = 0;
  for (int x = 234; x <= 395; ++x) {
    for (int y = 227; y <= 239; ++y) {
      const int colour = At(*afterPopup, x, y);
      EXPECT_TRUE(colour == 0 || colour == 15) << x << "," << y;
      if (colour == 0 && x < 243) ++black;
    }
  }
  EXPECT_GT(black, 5);
  EXPECT_EQ(At(*afterPopup, 243, 227), 0);

  // Enter closing the explanation confirms the dialog.
  t = Host().NowUs() / kMs;
  Keys(t + 20, Typing{"q"}.strokes);
  Click(t + 100, 320, 250, 2);
  Key(t + 200, kEnterKey);
  EXPECT_EQ(InputDialog(kNameTitle, 20, "", false), "q");

  // A left click that closes it with the pointer on "Zrus" (under the popup) cancels.
  t = Host().NowUs() / kMs;
  Keys(t + 20, Typing{"q"}.strokes);
  Click(t + 100, 320, 250, 2);
  Click(t + 200, 370, 250, 1);
  EXPECT_EQ(InputDialog(kNameTitle, 20, "init", false), "init");

  // "Zrus" explains itself; closed by a key that does nothing there, the dialog goes on.
  t = Host().NowUs() / kMs;
  Click(t + 20, 370, 250, 2);
  auto cancelPopup = ScreenAt(t + 100);
  Keys(t + 150, Typing{kF1Key, "r", kEnterKey}.strokes);
  EXPECT_EQ(InputDialog(kNameTitle, 20, "", false), "r");
  // "zruseni zadavani textu": 22 characters, 206 by 26 around (370, 250).
  EXPECT_EQ(At(*cancelPopup, 267, 237), 14);
  EXPECT_EQ(At(*cancelPopup, 473, 263), 14);
  EXPECT_EQ(At(*cancelPopup, 266, 245), 7);
}

}  // namespace
