/*
 * Turns keys into a new page top and cursor row for a scrolling list. MoveCursor shifts one of the
 * two without checking limits, and ClampCursor then brings both back into the list. PlaceCursor
 * goes the other way, from an entry to top and row.
 */
#include "shared/ui/list_cursor.h"

#include <algorithm>

namespace kotra {
namespace {

constexpr int SideStep = 5;
constexpr int LongStep = 500;

// With 20 entries and a height of 8 the last page starts at 13. A list shorter than the page gives
// 1.
int LastTop(const ListShape& shape, int count) { return std::max(count - shape.Height + 1, 1); }

}  // namespace

void ClampCursor(ListCursor& cursor, const ListShape& shape, int count) {
  // In an empty list this gives row -1, which the branch below turns into 0, and the top is
  // clamped to 1.
  cursor.Row = std::min(cursor.Row, count - 1);
  if (cursor.Row >= shape.Height) {
    cursor.Row = shape.Height - 1;
    // With height 10, row 14 on top 1 becomes row 9 on top 2.
    ++cursor.Top;
  } else if (cursor.Row < 0) {
    cursor.Row = 0;
    --cursor.Top;
  }
  cursor.Top = std::clamp(cursor.Top, 1, LastTop(shape, count));
}

bool MoveCursor(ListCursor& cursor, const ListShape& shape, int count, Key key) {
  if (!shape.HasSideKeys && (key == Key::Left || key == Key::Right)) return false;
  if (!shape.HasCtrlKeys && (key == Key::CtrlPgUp || key == Key::CtrlPgDn)) return false;
  int& byArrows = shape.HasCursor ? cursor.Row : cursor.Top;
  switch (key) {
    case Key::Up: --byArrows; break;
    case Key::Down: ++byArrows; break;
    case Key::Left: byArrows -= SideStep; break;
    case Key::Right: byArrows += SideStep; break;
    // One row less than the page, so one entry stays in sight.
    case Key::PgUp: cursor.Top -= shape.Height - 1; break;
    case Key::PgDn: cursor.Top += shape.Height - 1; break;
    case Key::CtrlPgUp: cursor.Top -= LongStep; break;
    case Key::CtrlPgDn: cursor.Top += LongStep; break;
    case Key::Home: cursor = {1, shape.HomeResetsRow ? 0 : cursor.Row}; break;
    // Only the page moves; the cursor keeps its row.
    case Key::End: cursor.Top = LastTop(shape, count); break;
    default: return false;
  }
  ClampCursor(cursor, shape, count);
  return true;
}

void PlaceCursor(ListCursor& cursor, const ListShape& shape, int count, int position) {
  position = std::max(std::min(position, count), 1);
  // With 100 entries, height 10 and row 4, entry 50 gives top 46 and keeps row 4. Entry 99 would
  // need top 95, is held at 91, and so lands on row 8.
  cursor.Top = std::clamp(position - cursor.Row, 1, LastTop(shape, count));
  cursor.Row = position - cursor.Top;
}

}  // namespace kotra
