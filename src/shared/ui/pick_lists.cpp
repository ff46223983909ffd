/*
 * Shows short lists in which the operator moves a highlight and ends with Enter or Esc.
 * RunPickList holds the key loop for all of them, redrawing the list before each wait; Pick turns
 * its result into an optional index. The band, mode, note and dupe questions only build entries,
 * window and colours around these two. An empty optional means Esc, which keeps "no answer" apart
 * from entry 0.
 */
#include "shared/ui/pick_lists.h"

#include "shared/text/format.h"
#include "shared/ui/box.h"
#include "shared/ui/keys.h"

namespace kotra {
namespace {

// The red window that the band, mode and note lists share.
std::optional<int> PickInRedWindow(Ui& ui, Box box, int titleColumn, std::string_view title, PickList list,
                                   int start) {
  HideCursor(ui);
  DrawBox(ui, box, ColRed, Sunken);
  SetColour(ui, ColBrightWhite, ColRed);
  PrintAt(ui, box.Top + 2, titleColumn, title);
  // `list` is this function's own copy, so the caller fills in just the entries and the extra key.
  // For a box with top 4 the title stands in row 6 and the entries start in row 8.
  list.At = {box.Top + 4, box.Left + 1};
  list.Plain = {ColWhite, ColRed};
  return Pick(ui, list, start);
}

std::optional<bool> IsSecond(std::optional<int> choice) {
  if (!choice) return std::nullopt;
  // Relies on the entry order: 0 is the negative answer and 1 the positive one.
  return *choice == 1;
}

}  // namespace

int WrapIndex(int index, int count) {
  // This is no modulo: with 5 entries, -1 becomes 4, while 5 and 12 both become 0.
  if (index < 0) return count - 1;
  return index >= count ? 0 : index;
}

void DrawPickList(Ui& ui, const PickList& list, int selected) {
  for (int i = 0; i < std::ssize(list.Entries); ++i) {
    SetColour(ui, i == selected ? list.Selected : list.Plain);
    PrintAt(ui, list.At.Row + i, list.At.Column, list.Entries[i]);
  }
}

bool RunPickList(Ui& ui, const PickList& list, int& index) {
  while (true) {
    // Wrapping comes before drawing, so a start index outside the list is brought into range too,
    // and the caller's `index` is valid on return if the list has entries.
    index = WrapIndex(index, static_cast<int>(list.Entries.size()));
    DrawPickList(ui, list, index);
    const Key key = WaitKey(ui);
    if (key == Key::Enter || key == Key::Esc) return key == Key::Enter;
    if (key == Key::Up) --index;
    // `AlsoDown` defaults to Down itself, so a list without a second key needs no special case.
    if (key == Key::Down || key == list.AlsoDown) ++index;
  }
}

std::optional<int> Pick(Ui& ui, const PickList& list, int start) {
  int index = start;
  if (!RunPickList(ui, list, index)) return std::nullopt;
  return index;
}

std::optional<int> PickBand(Ui& ui, const BandTable& bands, int start) {
  PickList list{.AlsoDown = Key::F3};
  for (const std::string& name : bands.BandNames) list.Entries.push_back(Format(R"(    \      \   )", name));
  // Entry i stands in row 8 + i, so the bottom lies one row below entry LastBandIndex: with 6 as
  // the last index that entry is in row 14 and the border in row 15.
  const Box box{.Top = 4, .Bottom = LastBandIndex(bands) + 9, .Left = 39, .Width = 15};
  return PickInRedWindow(ui, box, 42, "Band Choice", list, start);
}

std::optional<int> PickMode(Ui& ui, int start) {
  PickList list{.AlsoDown = Key::F4};
  for (const std::string_view name : ModeNames) list.Entries.push_back(Format(R"(    \      \ )", name));
  return PickInRedWindow(ui, {.Top = 8, .Bottom = 19, .Left = 43, .Width = 13}, 45, "Mode Choice", list,
                         start);
}

std::optional<bool> PickNotePrinting(Ui& ui) {
  const PickList list{.Entries = {"  No Notes     ", "  Print Notes  "}};
  return IsSecond(
      PickInRedWindow(ui, {.Top = 4, .Bottom = 11, .Left = 39, .Width = 15}, 42, "Note Text", list, 0));
}

std::optional<bool> AskDupeCheck(Ui& ui, std::string_view subtitle) {
  int index = 0;
  return AskDupeCheck(ui, subtitle, index);
}

std::optional<bool> AskDupeCheck(Ui& ui, std::string_view subtitle, int& index) {
  DrawBox(ui, {.Top = 3, .Bottom = 12, .Left = 21, .Width = 21}, ColWhite, Sunken);
  SetColour(ui, ColBlack, ColWhite);
  PrintLines(ui, 6, 24, {"Dupe Checking", subtitle});
  const PickList list{.At = {9, 22}, .Entries = {"  Negative           ", "  Check Dupes        "}};
  // Whatever the caller passed in is overwritten, so the question opens on "Negative".
  index = 0;
  if (!RunPickList(ui, list, index)) return std::nullopt;
  return index == 1;
}

}  // namespace kotra
