/*
 * Feeds raw terminal bytes to a KeyDecoder and compares the keystrokes that come out with the BIOS
 * ones expected. Bytes go in through Feed and come out through Next, whose second argument says
 * whether the input is complete. The table of cases decodes complete input with a new decoder for
 * each row, while the later tests also split sequences over several feeds to check what stays
 * buffered in between.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace platform::terminal {
namespace {

using kbd::Keystroke;

Keystroke Char(std::uint8_t code) { return kbd::CharKey(code); }
Keystroke Ext(std::uint8_t scan) { return kbd::ExtendedKey(scan); }

// Calls Next until it returns false, so one feed may give no keystroke, one or several. With
// `complete` false, bytes that may still grow into a sequence stay in the decoder for the next
// call.
std::vector<Keystroke> Decode(KeyDecoder& decoder, bool complete) {
  std::vector<Keystroke> keys;
  Keystroke key;
  while (decoder.Next(key, complete)) keys.push_back(key);
  return keys;
}

// The decoder is new on each call, so bytes left by one case cannot leak into the next.
std::vector<Keystroke> DecodeAll(const std::string& bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  return Decode(decoder, true);
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<Keystroke> keys;
};

TEST(KeyDecoderTest, TurnsTerminalBytesIntoBiosKeystrokes) {
  // A string is split where a hex digit follows an \x escape, which would otherwise swallow it:
  // "\x1b" "1" is Esc and then the digit 1. In "\r\n\n" the first LF belongs to the CR and the
  // second stands alone, hence two Enters.
  const Case cases[] = {
      {"letters", "aZ", {Char('a'), Char('Z')}},
      {"Enter as CR", "\r", {Char(kbd::kEnter)}},
      {"Enter as LF, from a pipe", "\n", {Char(kbd::kEnter)}},
      {"CR LF is one Enter", "\r\n\n", {Char(kbd::kEnter), Char(kbd::kEnter)}},
      {"Backspace as DEL", "\x7f", {Char(kbd::kBackspace)}},
      {"Tab and Ctrl+K", "\t\x0b", {Char(kbd::kTab), Char(kbd::kCtrlK)}},
      {"lone Esc", "\x1b", {Char(kbd::kEsc)}},
      {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D",
       {Ext(kbd::kUp), Ext(kbd::kDown), Ext(kbd::kRight), Ext(kbd::kLeft)}},
      {"application arrows", "\x1bOA\x1bOD", {Ext(kbd::kUp), Ext(kbd::kLeft)}},
      {"Home End both ways", "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOH",
       {Ext(kbd::kHome), Ext(kbd::kEnd), Ext(kbd::kHome), Ext(kbd::kEnd), Ext(kbd::kHome)}},
      {"editing block", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
       {Ext(kbd::kInsert), Ext(kbd::kDelete), Ext(kbd::kPageUp), Ext(kbd::kPageDown)}},
      {"F1..F4 as SS3", "\x1bOP\x1bOS", {Ext(kbd::kF1), Ext(kbd::kF4)}},
      {"F1, F5, F6, F10, F11, F12 as CSI", "\x1b[11~\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~",
       {Ext(kbd::kF1), Ext(kbd::kF5), Ext(kbd::kF6), Ext(kbd::kF10), Ext(kbd::kF11),
        Ext(kbd::kF12)}},
      {"Linux console F1 F5", "\x1b[[A\x1b[[E", {Ext(kbd::kF1), Ext(kbd::kF5)}},
      {"modified arrow reads as the arrow", "\x1b[1;5C", {Ext(kbd::kRight)}},
      {"Alt+J and Alt+Shift+J", "\x1bj\x1bJ", {Ext(kbd::kAltJ), Ext(kbd::kAltJ)}},
      {"unknown sequence is skipped", "\x1b[200~x\x1b[I", {Char('x')}},
      {"Esc then a digit", "\x1b" "1", {Char(kbd::kEsc), Char('1')}},
      {"Czech letters to code page 852", "\xc4\x8d\xc5\xbe\xc3\xa1",
       {Char(0x9F), Char(0xA7), Char(0xA0)}},
      {"character without a code is dropped", "\xe2\x82\xac!", {Char('!')}},
      {"broken UTF-8 is dropped", "\xc4" "a\x80" "b", {Char('a'), Char('b')}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeAll(c.bytes), c.keys) << c.name;
  }
}

// A sequence split across reads is held back until its end arrives, not taken as Esc.
TEST(KeyDecoderTest, WaitsForTheRestOfASequence) {
  for (const std::string head : {"\x1b", "\x1b[", "\x1b[1", "\x1bO", "\xc5"}) {
    KeyDecoder decoder;
    decoder.Feed(head);
    EXPECT_TRUE(Decode(decoder, false).empty()) << head;
    // An empty list of keystrokes would also result from dropping the bytes; this shows they are
    // still held.
    EXPECT_FALSE(decoder.Empty());
  }
  KeyDecoder decoder;
  decoder.Feed("\x1b[");
  EXPECT_TRUE(Decode(decoder, false).empty());
  // This feed ends one sequence and starts another: "\x1b[" and "5~" make Page Up, while 0xC5
  // waits for the 0xBE that completes the letter with code 0xA7.
  decoder.Feed("5~\xc5");
  EXPECT_EQ(Decode(decoder, false), std::vector{Ext(kbd::kPageUp)});
  decoder.Feed("\xbe");
  EXPECT_EQ(Decode(decoder, false), std::vector{Char(0xA7)});
  EXPECT_TRUE(decoder.Empty());
}

// With no more input to come, an Esc that starts no whole sequence counts as the key itself and
// the bytes after it as their own keys, while half a UTF-8 letter gives nothing.
TEST(KeyDecoderTest, IncompleteSequenceAtTheEndIsEscOrNothing) {
  EXPECT_EQ(DecodeAll("\x1b["), (std::vector{Char(kbd::kEsc), Char('[')}));
  EXPECT_EQ(DecodeAll("\xc5"), std::vector<Keystroke>{});
  EXPECT_EQ(DecodeAll("\x1b\x1b"), (std::vector{Char(kbd::kEsc), Char(kbd::kEsc)}));
}

}  // namespace
}  // namespace platform::terminal
