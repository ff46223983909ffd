// The position in a scrolling list, and the keys that move it. Entries count from 1, rows from 0.
#pragma once

#include "platform/key.h"

namespace kotra {

struct ListCursor {
  int Top = 1;
  int Row = 0;

  int Position() const { return Top + Row; }
  bool operator==(const ListCursor&) const = default;
};

struct ListShape {
  int Height = 0;
  bool HasCursor = true;    // without one, the arrow keys scroll the page
  bool HasSideKeys = true;  // Left and Right, five rows
  bool HasCtrlKeys = true;  // Ctrl-PgUp and Ctrl-PgDn, 500 rows
  bool HomeResetsRow = true;
};

// Keeps the page inside the list. A cursor past an edge scrolls the page by one row, however far past it is.
void ClampCursor(ListCursor& cursor, const ListShape& shape, int count);

// False for a key that this list does not move by.
bool MoveCursor(ListCursor& cursor, const ListShape& shape, int count, Key key);

// Brings an entry under the cursor, on the same row where the ends of the list allow.
void PlaceCursor(ListCursor& cursor, const ListShape& shape, int count, int position);

}  // namespace kotra
