// Turns a sequence of screens into the bytes that make a terminal show them, sending only what changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace kotra {

enum class ColourDepth { Sixteen, Indexed256, TrueColour };

// From the values of $TERM and $COLORTERM.
ColourDepth ColourDepthOf(std::string_view term, std::string_view colorTerm);

struct WindowSize {
  int Rows = ScreenRows;
  int Columns = ScreenColumns;
};

class ScreenEncoder {
 public:
  explicit ScreenEncoder(ColourDepth depth) : depth_(depth) {}

  // Forgets what the terminal shows, so that the next frame is a whole repaint, clipped to `window`.
  void Reset(WindowSize window);
  // The terminal shows `screen` already, so that only what differs from it is sent.
  void Assume(const Screen& screen) { shown_ = screen; }

  // Empty when nothing changed.
  std::string Encode(const Screen& screen);

 private:
  std::string EncodeCells(const Screen& screen) const;
  std::string EncodeCursor(const TextCursor& cursor) const;

  ColourDepth depth_;
  WindowSize window_;
  std::optional<Screen> shown_;
};

}  // namespace kotra
