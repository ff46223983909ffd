/*
 * Compares each new screen with the last one sent and writes escape sequences for the cells that
 * differ. A frame hides the cursor, clears the window if nothing is known of it, paints the cells,
 * and shows the cursor again last. The remembered screen changes as soon as a frame is encoded, so
 * the caller must send every frame, in order, or call Reset.
 */
#include "platform/screen_encoder.h"

#include <algorithm>
#include <array>

#include "platform/code_page.h"

namespace kotra {
namespace {

constexpr std::string_view HideCursor = "\x1b[?25l";
constexpr std::string_view ClearWindow = "\x1b[0m\x1b[2J";

// One VGA colour at each depth. The indexed ones avoid 0 to 15, which terminal themes redefine.
struct ColourCodes {
  std::string_view Rgb;
  std::string_view Indexed;
  int Ansi;
};

// The index is the VGA number, where 1 is blue and 4 is red; ANSI numbers them the other way
// round, hence 34 and 31.
constexpr std::array<ColourCodes, 16> VgaColours = {{
    {"0;0;0", "16", 30},
    {"0;0;170", "19", 34},
    {"0;170;0", "34", 32},
    {"0;170;170", "37", 36},
    {"170;0;0", "124", 31},
    {"170;0;170", "127", 35},
    {"170;85;0", "130", 33},
    {"170;170;170", "248", 37},
    {"85;85;85", "240", 90},
    {"85;85;255", "63", 94},
    {"85;255;85", "83", 92},
    {"85;255;255", "87", 96},
    {"255;85;85", "203", 91},
    {"255;85;255", "207", 95},
    {"255;255;85", "227", 93},
    {"255;255;255", "231", 97},
}};

// Starts with 0 so that blinking from the previous colours ends. Foreground 20 on background 0 is
// 16 + 4, blinking red: "0;5;31;40" with sixteen colours, "0;5;38;5;124;48;5;16" with 256.
std::string SelectColours(Attribute colours, ColourDepth depth) {
  const ColourCodes& front = VgaColours[colours.Foreground % BlinkBit];
  const ColourCodes& back = VgaColours[colours.Background];
  std::string bytes = colours.Foreground >= BlinkBit ? "\x1b[0;5;" : "\x1b[0;";
  switch (depth) {
    case ColourDepth::TrueColour:
      bytes.append("38;2;").append(front.Rgb).append(";48;2;").append(back.Rgb);
      break;
    case ColourDepth::Indexed256:
      bytes.append("38;5;").append(front.Indexed).append(";48;5;").append(back.Indexed);
      break;
    case ColourDepth::Sixteen:
      bytes.append(std::to_string(front.Ansi)).append(";").append(std::to_string(back.Ansi + 10));
      break;
  }
  return bytes + 'm';
}

std::string MoveTo(Position at) {
  return "\x1b[" + std::to_string(at.Row) + ';' + std::to_string(at.Column) + 'H';
}

}  // namespace

ColourDepth ColourDepthOf(std::string_view term, std::string_view colorTerm) {
  // $COLORTERM goes first, since a terminal with 24-bit colour often has a $TERM that names only
  // 256.
  if (colorTerm == "truecolor" || colorTerm == "24bit") return ColourDepth::TrueColour;
  return term.find("256color") != std::string_view::npos ? ColourDepth::Indexed256 : ColourDepth::Sixteen;
}

void ScreenEncoder::Reset(WindowSize window) {
  window_ = {std::min(window.Rows, ScreenRows), std::min(window.Columns, ScreenColumns)};
  shown_.reset();
}

std::string ScreenEncoder::Encode(const Screen& screen) {
  const std::string cells = EncodeCells(screen);
  // Without the test of `shown_`, a first frame with no cells to paint would skip the clearing.
  if (cells.empty() && shown_ && shown_->Cursor() == screen.Cursor()) return {};

  std::string bytes(HideCursor);
  if (!shown_) bytes += ClearWindow;
  bytes += cells;
  bytes += EncodeCursor(screen.Cursor());
  shown_ = screen;
  return bytes;
}

std::string ScreenEncoder::EncodeCells(const Screen& screen) const {
  std::string bytes;
  // Empty at the start of every frame, so the first painted cell always selects its colours,
  // whatever the terminal had before.
  std::optional<Attribute> pen;
  for (int row = 1; row <= window_.Rows; ++row) {
    bool inRun = false;
    for (int column = 1; column <= window_.Columns; ++column) {
      const Cell cell = screen.CellAt({row, column});
      const bool changed = !shown_ || shown_->CellAt({row, column}) != cell;
      if (changed) {
        // The terminal steps right after each glyph, so only the start of a run needs a move:
        // changes in columns 5, 6 and 9 take two. Runs end with the row, so nothing relies on line
        // wrap.
        if (!inRun) bytes += MoveTo({row, column});
        if (pen != cell.Colours) bytes += SelectColours(cell.Colours, depth_);
        pen = cell.Colours;
        bytes += GlyphOf(cell.Glyph);
      }
      inRun = changed;
    }
  }
  return bytes;
}

std::string ScreenEncoder::EncodeCursor(const TextCursor& cursor) const {
  const bool clipped = cursor.At.Row > window_.Rows || cursor.At.Column > window_.Columns;
  // Sending nothing leaves the cursor hidden, because the frame began by hiding it.
  if (cursor.Shape == CursorShape::Hidden || clipped) return {};
  return MoveTo(cursor.At) + (cursor.Shape == CursorShape::Block ? "\x1b[1 q" : "\x1b[3 q") + "\x1b[?25h";
}

}  // namespace kotra
