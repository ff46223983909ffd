/*
 * Pins down, byte for byte, the escape sequences that bring a terminal from one Screen to the
 * next. An encoder keeps the screen it sent last and Encode returns just the difference, so the
 * order of calls matters. That starting state comes from an earlier Encode, from Assume with a
 * screen handed over, or from Reset with a window size.
 */
#include "platform/screen_encoder.h"

#include <gmock/gmock.h>

namespace kotra {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(ScreenEncoder, SendsOnlyWhatChangedInTheTerminalsColours) {
  const struct {
    ColourDepth Depth;
    std::string Colours;
  } cases[] = {{ColourDepthOf("xterm", "truecolor"), "38;2;255;255;85;48;2;170;170;170"},
               {ColourDepthOf("tmux-256color", ""), "38;5;227;48;5;248"},
               {ColourDepthOf("linux", ""), "93;47"}};
  for (const auto& [depth, colours] : cases) {
    ScreenEncoder encoder(depth);
    Screen screen;
    encoder.Encode(screen);
    EXPECT_EQ(encoder.Encode(screen), "");
    // From column 79 two characters fit before the edge at 80, so the - is dropped. The bytes 0x84
    // and 0xB0 are code page 437 and go out as UTF-8. Background 15 is sent as 7 (170;170;170),
    // since the blink bit leaves it three bits.
    screen.Write({3, 79}, "\x84\xB0-", MakeAttribute(14 + BlinkBit, 15));
    EXPECT_EQ(encoder.Encode(screen), "\x1b[?25l\x1b[3;79H\x1b[0;5;" + colours + "mä░");
    screen.SetCursor({{2, 5}, CursorShape::Block});
    EXPECT_EQ(encoder.Encode(screen), "\x1b[?25l\x1b[2;5H\x1b[1 q\x1b[?25h");
  }
}

// A program started over another's screen sends only what it draws over it.
TEST(ScreenEncoder, SendsOnlyWhatDiffersFromAScreenHandedOver) {
  Screen lent;
  // The length is given because the text starts with a NUL, at which a plain literal would end.
  lent.Write({1, 1}, std::string_view("\x00\xFF menu", 7), MakeAttribute(15 + BlinkBit, 7));
  lent.SetCursor({{25, 80}, CursorShape::Underline});
  const std::optional<Screen> received = DecodeScreen(EncodeScreen(lent));
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(received->CellAt({1, 2}), lent.CellAt({1, 2}));
  EXPECT_EQ(received->TextAt({1, 1}, 7), std::string("\x00\xFF menu", 7));
  EXPECT_EQ(received->Cursor(), lent.Cursor());

  ScreenEncoder encoder(ColourDepth::Sixteen);
  encoder.Assume(*received);
  Screen drawn = *received;
  drawn.Write({1, 4}, "X", MakeAttribute(15 + BlinkBit, 7));
  EXPECT_EQ(encoder.Encode(drawn), "\x1b[?25l\x1b[1;4H\x1b[0;5;97;47mX\x1b[25;80H\x1b[3 q\x1b[?25h");

  const std::string whole = EncodeScreen(lent);
  // Empty, one character short, one too long, and the right length with a wrong first character.
  for (const std::string& damaged : {std::string(), whole.substr(1), whole + "0", "g" + whole.substr(1)})
    EXPECT_FALSE(DecodeScreen(damaged).has_value());
}

TEST(ScreenEncoder, ControlBytesBecomeGlyphs) {
  ScreenEncoder encoder(ColourDepth::Sixteen);
  Screen screen;
  screen.Write({1, 1}, "\x1b[2J\a\r\n\x7f\x9b", {});
  EXPECT_THAT(encoder.Encode(screen), HasSubstr("←[2J•♪◙⌂¢"));
}

TEST(ScreenEncoder, ClipsToASmallWindow) {
  ScreenEncoder encoder(ColourDepth::Sixteen);
  Screen screen;
  screen.Write({24, 68}, "seen", {});
  screen.Write({25, 1}, "below", {});
  screen.SetCursor({{25, 1}, CursorShape::Underline});
  encoder.Reset({24, 70});
  const std::string bytes = encoder.Encode(screen);
  // Columns 68 to 70 take three letters, and nothing may follow them: row 25 and the cursor on it
  // lie below the window.
  EXPECT_TRUE(bytes.ends_with(" see"));
  EXPECT_THAT(bytes, Not(HasSubstr("below")));
}

}  // namespace
}  // namespace kotra
