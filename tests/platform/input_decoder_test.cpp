#include "platform/input_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kotra {
namespace {

using namespace std::chrono_literals;

// Byte by byte, as the worst split of reads would deliver them.
std::vector<Event> Decode(std::string_view bytes, std::string_view term) {
  InputDecoder decoder(term);
  for (const char byte : bytes) decoder.Feed(byte);
  decoder.Expire();
  std::vector<Event> events;
  while (const std::optional<Event> event = decoder.Next()) events.push_back(*event);
  return events;
}

TEST(InputDecoder, KnowsTheBytesOfEachTerminal) {
  const Key x = CharacterKey('x');
  const struct {
    std::string_view Bytes;
    std::vector<Event> Events;
    std::string_view Term = "xterm";
  } cases[] = {
      {"x\r\t\x03\x11\x13", {x, Key::Enter, Key::Tab, Key::CtrlC, Key::CtrlQ, Key::CtrlS}},
      {"\x7f\x08", {Key::Backspace, Key::Backspace}},
      {"äÅ€x", {Key{0x84}, Key{0x8F}, x}},
      {"♪\xc3x", {x}},
      {"\x1b", {Key::Esc}},
      {"\x1b\x1b", {Key::Esc, Key::Esc}},
      {"\x1b\r", {Key::Esc, Key::Enter}},
      {"\x1b[A\x1bOB\x1b[C\x1bOD", {Key{0x4800}, Key{0x5000}, Key{0x4D00}, Key{0x4B00}}},
      {"\x1b[H\x1b[1~\x1b[7~\x1bOF\x1b[4~\x1b[8~",
       {Key::Home, Key::Home, Key::Home, Key::End, Key::End, Key::End}},
      {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {Key::Ins, Key::Del, Key::PgUp, Key::PgDn}},
      // Shift-Tab, also where a terminal names the Shift; with Ctrl or Alt it is no key of the suite.
      {"\x1b[Z\x1b[1;2Z\x1b[1;5Z\x1b\x1b[Zx", {Key::ShiftTab, Key::ShiftTab, x}},
      {"\x1b[Z", {Key::ShiftTab}, "rxvt"},
      {"\x1b[1;5D\x1b[1;5C\x1b[5;5~\x1b[6;5~", {Key::CtrlLeft, Key::CtrlRight, Key::CtrlPgUp, Key::CtrlPgDn}},
      {"\x1bOP\x1bOS\x1b[15~\x1b[17~\x1b[21~", {Key{0x3B00}, Key::F4, Key::F5, Key::F6, Key{0x4400}}},
      {"\x1b[1;3P\x1b[1;2P\x1b[15;3~\x1b[15;2~", {Key::AltF1, Key::AltF1, Key::AltF5, Key::AltF5}},
      {"\x1bx\x1bX\x1b"
       "0\x1b"
       "6\x1b"
       "f",
       {Key::AltX, Key::AltX, Key::Alt0, Key::Alt6, Key::AltF}},
      {"\x1b[11~\x1bOd\x1bOc\x1b[5^\x1b[6^",
       {Key::F1, Key::CtrlLeft, Key::CtrlRight, Key::CtrlPgUp, Key::CtrlPgDn},
       "rxvt"},
      {"\x1b\x1b[11~\x1b[23~\x1b[28~\x1b[3$x",
       {Key::AltF1, Key::AltF1, Key::AltF5, Key::Del, x},
       "rxvt-unicode"},
      {"\x1b[[A\x1b[[E\x1b[25~\x1b[31~", {Key::F1, Key::F5, Key::AltF1, Key::AltF5}, "linux"},
      {"\x1b[<0;34;7M\x1b[<0;34;7m\x1b[<2;1;25M\x1b[<64;5;5M",
       {Click{{7, 34}, MouseButton::Left}, Click{{25, 1}, MouseButton::Right}}},
      // What is not known is swallowed whole.
      {"\x1b[23~\x1b[200~\x1b[?62;1c\x1b[12;40R\x1b[I\x1b[M !!\x1b[99999999999~x", {x}},
      {"\x1b.\x1bäx", {x}},
      // No reply is ever asked for, so these are Alt keys too, and what is typed after them counts.
      {"\x1bP\x1bpoh2\r",
       {Key{0x1900}, Key{0x1900}, CharacterKey('o'), CharacterKey('h'), CharacterKey('2'), Key::Enter}},
      {"\x1b]11;x\r", {CharacterKey('1'), CharacterKey('1'), CharacterKey(';'), x, Key::Enter}},
      {"\x1b_x\x1b\\x", {x, x}},
      // The ; of the click does not stay noted for the next sequence, whose $ ends it.
      {"\x1b[<0;34;7M\x1b[3$x", {Click{{7, 34}, MouseButton::Left}, Key::Del, x}, "rxvt-unicode"},
      {"\x1b[1;\r", {Key::Enter}},
  };
  for (const auto& [bytes, events, term] : cases) {
    EXPECT_EQ(Decode(bytes, term), events) << testing::PrintToString(bytes);
  }
}

TEST(InputDecoder, DropsWhatIsTooLongForATerminalWholeAndDecodesWhatFollows) {
  const Key x = CharacterKey('x');
  const struct {
    std::string_view Start;
    char Filler;  // many times over, as far past the longest sequence as a paste may go
    std::string_view End;
    std::vector<Event> Events;
  } cases[] = {
      {"\x1b[", '1', "\x1b[A", {Key::Up}},  // broken off by the next key
      {"\x1b[", '1', "\r", {Key::Enter}},
      {"\x1b[", '1', "~x", {x}},  // swallowed up to its final byte
      {"\x1b[", '1', "$x", {x}},
      {"\x1b[;", '1', "$$~x", {x}},  // after a ; a $ does not end it
      {"\x1b[", ';', "Dx", {x}},     // and what the end would mean goes with it
      {"\x1b\x1b[", '1', "Ax", {x}},
      {"\x1bO", '2', "Px", {x}},
      {"\x1b[", '1', "", {}},  // never ended
      {"", '\x80', "x", {x}},  // continuations without a lead
      {"", '\xe2', "x", {x}},  // leads without continuations
  };
  for (const auto& [start, filler, end, events] : cases) {
    std::string bytes(start);
    bytes.append(100 * InputDecoder::LongestSequence, filler);
    bytes += end;
    EXPECT_EQ(Decode(bytes, "xterm"), events)
        << testing::PrintToString(start) << " " << testing::PrintToString(end);
  }
}

TEST(InputDecoder, DecodesSequencesUpToTheLongestThatATerminalSends) {
  // Ctrl-Left with its number padded with zeros to `length` bytes.
  const auto padded = [](std::size_t length) { return "\x1b[" + std::string(length - 6, '0') + "1;5D"; };
  const Key x = CharacterKey('x');
  EXPECT_EQ(Decode(padded(InputDecoder::LongestSequence) + "x", "xterm"),
            (std::vector<Event>{Key::CtrlLeft, x}));
  EXPECT_EQ(Decode(padded(InputDecoder::LongestSequence + 1) + "x", "xterm"), (std::vector<Event>{x}));
}

TEST(InputDecoder, ALoneEscIsKnownSoonButASplitSequenceGetsTime) {
  const struct {
    std::string_view Bytes;
    bool Soon;
  } cases[] = {{"\x1b", true}, {"\x1b\x1b", true}, {"\x1b[", false}, {"\x1bO", false}, {"\x1b\x1b[", false}};
  for (const auto& [bytes, soon] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    InputDecoder decoder("xterm");
    for (const char byte : bytes) decoder.Feed(byte);
    if (soon)
      EXPECT_LE(decoder.Patience().value(), 25ms);
    else
      EXPECT_GT(decoder.Patience().value(), 100ms);
    EXPECT_FALSE(decoder.Next());
    decoder.Feed('A');
    EXPECT_FALSE(decoder.Patience());
  }
}

TEST(InputDecoder, AnOverlongSequenceGetsTheTimeOfASplitOneAndThenGoes) {
  for (const std::string_view start : {"\x1b[", "\x1b\x1b["}) {
    InputDecoder decoder("xterm");
    for (const char byte : std::string(start) + std::string(10 * InputDecoder::LongestSequence, '1')) {
      decoder.Feed(byte);
    }
    EXPECT_GT(decoder.Patience().value(), 100ms);
    decoder.Expire();
    EXPECT_FALSE(decoder.Patience());
    decoder.Feed('x');
    EXPECT_EQ(decoder.Next(), Event{CharacterKey('x')});
    EXPECT_FALSE(decoder.Next());
  }
}

}  // namespace
}  // namespace kotra
