/*
 * Paints framed boxes straight onto the screen, in either the program's palette or the fixed one.
 * PaintBox does the work for both: shadow first, then the frame and the blank inside row by row.
 * The edge colours come from the background's number, and swapping light and dark is what turns a
 * raised box into a sunken one.
 */
#include "shared/ui/box.h"

#include <string>

#include "shared/text/text.h"

namespace kotra {
namespace {

constexpr char TopLeft = '\xDA';
constexpr char TopRight = '\xBF';
constexpr char BottomLeft = '\xC0';
constexpr char BottomRight = '\xD9';
constexpr char Horizontal = '\xC4';
constexpr std::string_view Vertical = "\xB3";

// The slots of the light and dark edge for one background.
struct EdgeRule {
  ColourSlot Background;
  ColourSlot Light;
  ColourSlot Dark;
};

// Where a palette gives several of these backgrounds one number, the last of them decides.
constexpr std::array<EdgeRule, 5> EdgeRules = {{{ColBlack, ColWhite, ColGray},
                                                {ColBlue, ColLightBlue, ColBlack},
                                                {ColCyan, ColBrightWhite, ColBlack},
                                                {ColRed, ColLightRed, ColBlack},
                                                {ColWhite, ColBrightWhite, ColBlack}}};

struct Edges {
  int Light = 0;
  int Dark = 0;
};

// Compares colour numbers, not slots, because several slots can share a number. In the standard
// colour set blue is 1, so its edges are 9 and 0. A background that no rule matches leaves both
// edges 0.
Edges EdgesOn(const Palette& palette, int background) {
  Edges edges;
  for (const EdgeRule& rule : EdgeRules) {
    if (palette.Numbers[rule.Background] == background)
      edges = {palette.Numbers[rule.Light], palette.Numbers[rule.Dark]};
  }
  // Outside the colour set both edges are alike, so raised and sunken differ in nothing but name
  // there.
  if (palette.Scheme != ColourScheme::Colour) edges.Dark = edges.Light;
  return edges;
}

// Rewrites the text already on the screen in the dimmed colour, so it stays readable. With Top 12,
// Bottom 14, Left 28 and Width 22 the right edge is column 51; the shadow takes columns 52 and 53
// of rows 13 and 14, and columns 30 to 53 of row 15.
void DrawShadow(Screen& screen, Box box, Attribute dimmed) {
  const auto dim = [&](Position at, int length) { screen.Write(at, screen.TextAt(at, length), dimmed); };
  for (int row = box.Top + 1; row <= box.Bottom; ++row) dim({row, box.Left + box.Width + 2}, 2);
  dim({box.Bottom + 1, box.Left + 2}, box.Width + 2);
}

void PaintBox(Ui& ui, const Palette& palette, Box box, ColourSlot backgroundSlot, BoxStyle style) {
  Screen& screen = ui.Display;
  if (style == Raised || style == Sunken) {
    DrawShadow(screen, box, MakeAttribute(palette.Numbers[ColWhite], palette.Numbers[ColBlack]));
  }
  const int background = palette.Numbers[backgroundSlot];
  const Edges edges = EdgesOn(palette, background);
  const bool raised = style == Raised || style == RaisedNoShadow;
  const Attribute topAndLeft = MakeAttribute(raised ? edges.Light : edges.Dark, background);
  const Attribute bottomAndRight = MakeAttribute(raised ? edges.Dark : edges.Light, background);

  const std::string line(box.Width, Horizontal);
  // The left edge and the blanks go out in one write; on blanks just the background of the
  // attribute shows.
  const std::string inside = Concat(Vertical, Blanks(box.Width));
  const int right = box.Left + box.Width + 1;
  screen.Write({box.Top, box.Left}, TopLeft + line, topAndLeft);
  screen.Write({box.Top, right}, Concat(TopRight), bottomAndRight);
  for (int row = box.Top + 1; row < box.Bottom; ++row) {
    screen.Write({row, box.Left}, inside, topAndLeft);
    screen.Write({row, right}, Vertical, bottomAndRight);
  }
  // The bottom left corner still belongs to the left edge, whereas the top right corner above has
  // the colour of the right edge.
  screen.Write({box.Bottom, box.Left}, Concat(BottomLeft), topAndLeft);
  screen.Write({box.Bottom, box.Left + 1}, line + BottomRight, bottomAndRight);
  ui.Pen = bottomAndRight;
}

}  // namespace

void DrawBox(Ui& ui, Box box, ColourSlot background, BoxStyle style) {
  PaintBox(ui, ui.Colours, box, background, style);
}

void DrawFixedBox(Ui& ui, Box box, ColourSlot background, BoxStyle style) {
  PaintBox(ui, FixedPalette(), box, background, style);
}

}  // namespace kotra
