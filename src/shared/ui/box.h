// Framed, filled boxes with a lighter and a darker edge and an optional shadow.
#pragma once

#include "shared/ui/ui.h"

namespace kotra {

// `Width` is the inner width, between the two vertical edges.
struct Box {
  int Top = 0;
  int Bottom = 0;
  int Left = 0;
  int Width = 0;
};

// A raised box has its light edge at the top and left.
enum BoxStyle { Raised, Sunken, RaisedNoShadow, SunkenNoShadow };

// Both leave the pen at the colour of the right edge on the box's background.
void DrawBox(Ui& ui, Box box, ColourSlot background, BoxStyle style);
// In the colours of FixedPalette, whatever the program's palette is.
void DrawFixedBox(Ui& ui, Box box, ColourSlot background, BoxStyle style);

}  // namespace kotra
