// Waiting for a key or a mouse click, and the places on the screen where a click stands for a key.
#pragma once

#include <span>
#include <variant>

#include "shared/ui/ui.h"

namespace kotra::bank {

// All four bounds belong to the area.
struct Area {
  int Top = 0;
  int Bottom = 0;
  int Left = 0;
  int Right = 0;
};

struct Hotspot {
  Area Cells;
  Key StandsFor = Key::Esc;
};

// A key, or the cell of a left click that stands for none.
using KeyOrClick = std::variant<Key, Position>;

bool MouseIn(Position click, Area area);

// A left click on a hotspot gives its key, and a right click anywhere gives Esc.
KeyOrClick GetKeyOrClick(Ui& ui, std::span<const Hotspot> hotspots = {});

}  // namespace kotra::bank
