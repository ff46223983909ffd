/*
 * Shows the probable uniques in a loop that clamps the cursor, redraws the rows and waits for a
 * key or a click. The handlers may leave the cursor out of range, because the next pass brings it
 * back before a row is drawn or a unique looked up. The cursor is the one in BankState and
 * outlives the view, while the check belongs to the view and can be sorted freely.
 */
#include "bank/uniques_view.h"

#include <utility>

#include "bank/buttons.h"
#include "bank/mouse_input.h"
#include "bank/similar_calls.h"
#include "bank/uniques_printout.h"
#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/ui/keys.h"
#include "shared/ui/printing.h"

namespace kotra::bank {
namespace {

constexpr ListShape Shape = {.Height = ListHeight, .HomeResetsRow = false};
constexpr std::string_view RowTemplate = R"( \          \ ### )";

constexpr Button SuperCheckButton = {
    {.Top = 10, .Bottom = 14, .Left = 63, .Width = 13}, "[Enter]", "SuperCheck", {13, 65}};
constexpr Button PrintingButton = {
    {.Top = 15, .Bottom = 19, .Left = 63, .Width = 13}, "[ F1 ]", "Printing", {18, 65}};

// Two rows, then two columns. The entries for Enter and F1 repeat the outlines of the buttons
// above (left 63 plus width 13 is 76), so a button that moves needs its entry changed too.
constexpr std::array<Hotspot, 5> Hotspots = {{{{4, 4, 64, 69}, Key::PgUp},
                                              {{6, 6, 64, 69}, Key::PgDn},
                                              {{8, 8, 64, 69}, Key::Esc},
                                              {{10, 14, 63, 76}, Key::Enter},
                                              {{15, 19, 63, 76}, Key::F1}}};
// It takes in the panel's lower edge, where a click scrolls the list.
constexpr Area CallsArea = {ListFirstRow, ListFirstRow + ListHeight, 5, 22};
constexpr Area UpArrowArea = {5, 5, 24, 26};
constexpr Area DownArrowArea = {22, 22, 24, 26};

struct UniquesView {
  const BankRecords& Bank;
  ListCursor& Cursor;
  UniqueCheck Check;
  bool Sorted = false;  // only the order of the file is printed

  int UniqueCount() const { return static_cast<int>(Check.Uniques.size()); }
};

void DrawFrame(Ui& ui, const UniqueCheck& check) {
  DrawFixedBox(ui, {.Top = 2, .Bottom = 24, .Left = 2, .Width = 75}, ColBlue, Raised);
  DrawFixedBox(ui, {.Top = 4, .Bottom = 23, .Left = 27, .Width = 32}, ColBlue, SunkenNoShadow);
  DrawFixedBox(ui, {.Top = 4, .Bottom = 23, .Left = 4, .Width = 18}, ColBlue, SunkenNoShadow);
  DrawButton(ui, SuperCheckButton);
  DrawButton(ui, PrintingButton);
  PrintKeyCaps(ui, 4, 64, {"[PgUp]", "[PgDn]", "[Esc ]"});
  PrintKeyCap(ui, UpArrowArea.Top, UpArrowArea.Left, "[\x18]");
  PrintKeyCap(ui, DownArrowArea.Top, DownArrowArea.Left, "[\x19]");
  SetColour(ui, ColYellow, ColBlue);
  PrintAt(ui, 3, 6, "Callsign     Wkd   Bank 160   80   40   20   15   10");
  SetColour(ui, ColYellow, ColBlack);
  PrintAt(ui, 1, 3,
          SummaryOf(check, R"(  \          \     Total #,### Qsos / #,### Propably Uniques   ###.## %    )"));
}

void DrawRow(Ui& ui, const UniquesView& view, int row) {
  // Top counts from 1 and row from 0: with Top 3, row 0 shows index 2, the third unique.
  const int index = view.Cursor.Top - 1 + row;
  SetColour(ui, ColBrightWhite, ColBlue);
  if (index >= view.UniqueCount()) {
    PrintAt(ui, ListFirstRow + row, CallsArea.Left, Blanks(RowTemplate.size()));
    return;
  }
  const ProbableUnique& unique = view.Check.Uniques[index];
  if (row == view.Cursor.Row) SetColour(ui, ColBlack, ColWhite);
  PrintAt(ui, ListFirstRow + row, CallsArea.Left,
          Format(RowTemplate, unique.Qso.Call, BandMeters[unique.Qso.Band]));
  SetColour(ui, ColWhite, ColBlue);
  PrintAt(ui, ListFirstRow + row, 28, CountColumns(unique.InBank));
}

// Lists the calls similar to the given one in a window of its own. The status text is shown before
// the search starts and replaced when the calls are listed. The key or click that closes the
// window is dropped, so it does nothing in the list.
void SuperCheck(Ui& ui, const BankRecords& bank, const CallText& call) {
  constexpr int FirstRow = 7;
  constexpr int StatusRow = 19;
  const SavedScreen saved(ui);
  DrawFixedBox(ui, {.Top = 4, .Bottom = 20, .Left = 40, .Width = 15}, ColWhite, Raised);
  SetColour(ui, ColBlue, ColWhite);
  PrintAt(ui, 5, 43, "SuperCheck");
  PrintKeyCap(ui, StatusRow, 44, "[Qrx..]");
  ShowProgress(ui);

  SetColour(ui, ColBlack, ColWhite);
  int row = FirstRow;
  for (const CallText& similar : SimilarCalls(bank, call, StatusRow - FirstRow + 1))
    PrintAt(ui, row++, 43, similar);
  PrintKeyCap(ui, StatusRow, 44, "[Ready]");
  Beep(ui);
  GetKeyOrClick(ui);
}

void CheckSelected(Ui& ui, const UniquesView& view) {
  PressButton(ui, SuperCheckButton);
  // Position() counts from 1. The index is valid because the view needs at least one unique and
  // the cursor was clamped before this input was read.
  SuperCheck(ui, view.Bank, view.Check.Uniques[view.Cursor.Position() - 1].Qso.Call);
}

void Print(Ui& ui, const UniquesView& view) {
  if (view.Sorted) return;
  PressButton(ui, PrintingButton);
  Printout printout = StartPrintout(ui);
  PrintUniques(printout, view.Check);
}

// The order of the log cannot be brought back here, so printing stays off until the view is opened
// again. The two blanks after "No Use" cover the rest of "Printing".
void Sort(Ui& ui, UniquesView& view) {
  SortUniquesByCall(view.Check);
  view.Sorted = true;
  SetColour(ui, ColWhite, ColBlue);
  PrintAt(ui, PrintingButton.TextAt.Row, PrintingButton.TextAt.Column, "No Use  ");
}

void HandleKey(Ui& ui, UniquesView& view, Key key) {
  switch (key) {
    case Key::Enter: CheckSelected(ui, view); break;
    case Key::F1: Print(ui, view); break;
    case Key::CtrlS:
    case Key::AltS: Sort(ui, view); break;
    default: MoveCursor(view.Cursor, Shape, view.UniqueCount(), key);
  }
}

void HandleClick(Ui& ui, UniquesView& view, Position click) {
  if (MouseIn(click, UpArrowArea)) {
    --view.Cursor.Top;
  } else if (MouseIn(click, DownArrowArea)) {
    ++view.Cursor.Top;
  } else if (MouseIn(click, CallsArea)) {
    // A click on row 23 gives 18, one past the last list row, and is left for ClampCursor to
    // settle. A first click on a call only selects it; a click on the selected one starts
    // SuperCheck.
    const int row = click.Row - ListFirstRow;
    if (row == view.Cursor.Row) CheckSelected(ui, view);
    view.Cursor.Row = row;
  }
}

}  // namespace

void ViewUniques(Ui& ui, BankState& state, UniqueCheck check) {
  UniquesView view{state.Bank->Records(), state.List, std::move(check)};
  // The row is kept from the list shown before: if it was 4, the view opens with the fifth unique
  // selected, provided there are that many.
  view.Cursor.Top = 1;
  DrawFrame(ui, view.Check);
  while (true) {
    ClampCursor(view.Cursor, Shape, view.UniqueCount());
    for (int row = 0; row < ListHeight; ++row) DrawRow(ui, view, row);
    const KeyOrClick input = GetKeyOrClick(ui, Hotspots);
    if (input == KeyOrClick(Key::Esc)) return;
    if (const Key* key = std::get_if<Key>(&input)) {
      HandleKey(ui, view, *key);
    } else {
      HandleClick(ui, view, std::get<Position>(input));
    }
  }
}

}  // namespace kotra::bank
