// Short lists from which Up and Down pick one entry, wrapping around. Their windows stay on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/log/bands.h"
#include "shared/ui/ui.h"

namespace kotra {

struct PickList {
  Position At;
  std::vector<std::string> Entries;
  ColourPair Plain = {ColBlack, ColWhite};
  ColourPair Selected = {ColBrightWhite, ColBlack};
  Key AlsoDown = Key::Down;
};

// Below the first comes the last, and beyond the last the first.
int WrapIndex(int index, int count);

void DrawPickList(Ui& ui, const PickList& list, int selected);
// True after Enter and false after Esc; either way `index` is the entry that was highlighted last.
bool RunPickList(Ui& ui, const PickList& list, int& index);
// The same for a caller that has no use for the highlight after Esc.
std::optional<int> Pick(Ui& ui, const PickList& list, int start = 0);

std::optional<int> PickBand(Ui& ui, const BandTable& bands, int start);
std::optional<int> PickMode(Ui& ui, int start);
// Whether notes are to be printed.
std::optional<bool> PickNotePrinting(Ui& ui);
// Whether the QSOs to be added are checked for dupes.
std::optional<bool> AskDupeCheck(Ui& ui, std::string_view subtitle);
// The same, and `index` becomes the entry that was highlighted last, after Esc too.
std::optional<bool> AskDupeCheck(Ui& ui, std::string_view subtitle, int& index);

}  // namespace kotra
