/*
 * Lets the operator pick a country from a scrolling list and starts the editor for that list. Rows
 * are addressed by position, counted from 1, and CountryAt turns a position into a country number
 * according to the order chosen with F1. Drawing, searching by initial and choosing with Enter all
 * go through it, so they agree on which country stands where.
 */
#include "shared/ui/country_list.h"

#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/ui/box.h"
#include "shared/ui/keys.h"
#include "shared/ui/list_cursor.h"

namespace kotra {
namespace {

// The 17 rows fill screen rows 6 to 22, between the heading in row 4 and the key cap in row 23.
constexpr ListShape CountryListShape = {.Height = 17, .HasCtrlKeys = false};
constexpr int RowWidth = 50;

std::string CountryRow(const CountryOrder& order, int position) {
  const int countryNo = CountryAt(order, position);
  // Blanks of full width wipe what an earlier scroll position left in the row.
  if (countryNo == NoCountry) return Blanks(RowWidth);
  const auto& [prefix, name, continent, itu, cq] = CountryOf(order.Files, countryNo);
  // The two layouts swap name and prefix, so that the column that is sorted and searched comes
  // first.
  if (order.ByName) {
    return Format(R"( \                          \ \    \  \ \  \\  \\ )", name, TrimLeft(prefix), continent,
                  ZoneCells(itu), ZoneCells(cq));
  }
  return Format(R"( \    \ \                          \  \ \  \\  \\ )", TrimLeft(prefix), name, continent,
                ZoneCells(itu), ZoneCells(cq));
}

void DrawCountryFrame(Ui& ui) {
  HideCursor(ui);
  DrawBox(ui, {.Top = 3, .Bottom = 24, .Left = 11, .Width = RowWidth}, ColRed, Raised);
  PrintKeyCap(ui, 23, 13, "[ F1 ]");
  SetColour(ui, ColBlack, ColRed);
  PrintAt(ui, 23, 19, "  Toggle");
  PrintAt(ui, 4, 13, "Prefix Country                      Cont ITU  CQ");
}

void DrawCountryRows(Ui& ui, const CountryOrder& order, ListCursor cursor) {
  for (int row = 0; row < CountryListShape.Height; ++row) {
    SetColour(ui, row == cursor.Row ? ColourPair{ColBrightWhite, ColBlack} : ColourPair{ColWhite, ColRed});
    PrintAt(ui, 6 + row, 12, CountryRow(order, cursor.Top + row));
  }
}

}  // namespace

// The operator sees this; the manual lists it as deliberate: "A zone below -9 or above 99".
std::string ZoneCells(int zone) {
  std::string cells = Format("##", zone);
  return cells.size() == 2 ? cells : "**";
}

// `position` has to be at least 1, since it indexes NameOrder less one. In number order the
// position is itself the country number.
int CountryAt(const CountryOrder& order, int position) {
  if (position > CountryCount(order.Files)) return NoCountry;
  return order.ByName ? order.Files.NameOrder[position - 1] : position;
}

// The search starts at position 1 each time, so typing the same letter again finds the same
// country.
std::optional<int> FindInitial(const CountryOrder& order, char character) {
  for (int position = 1; position <= CountryCount(order.Files); ++position) {
    const int countryNo = CountryAt(order, position);
    // CountryOf is not to be asked for NoCountry, so such an entry of NameOrder is passed over.
    if (countryNo == NoCountry) continue;
    const CountryIndexRecord& country = CountryOf(order.Files, countryNo);
    const std::string_view text = order.ByName ? country.Country.View() : country.Prefix.View();
    if (UpperCase(text[0]) == UpperCase(character)) return position;
  }
  return std::nullopt;
}

std::optional<int> BrowseCountryList(Ui& ui, const CountryFiles& countries, int& listRow) {
  DrawCountryFrame(ui);
  CountryOrder order{countries};
  ListCursor cursor{.Top = 0,
                    .Row = listRow};  // from 0, so that a row beyond this list's height scrolls nothing
  while (true) {
    // Clamping comes before drawing, because the cursor starts at Top 0 while CountryAt counts
    // from 1.
    ClampCursor(cursor, CountryListShape, CountryCount(countries));
    // Stored before the key is read, so the row is kept however the list is left.
    listRow = cursor.Row;
    DrawCountryRows(ui, order, cursor);
    const Key key = WaitKey(ui);
    // A key without a character counts as a blank, which lies below the range that starts a
    // search.
    const char character = TypedCharacter(key).value_or(' ');
    if (key == Key::Esc || key == Key::Enter) {
      // Enter on a row without a country ends the list just as Esc does, with no choice.
      const int countryNo = key == Key::Enter ? CountryAt(order, cursor.Position()) : NoCountry;
      return countryNo == NoCountry ? std::nullopt : std::optional(countryNo);
    }
    if (key == Key::F1) order.ByName = !order.ByName;
    // The country found moves to the top of the list and the cursor's row is left alone. Without a
    // match the list stays where it is.
    if (character >= '0' && character <= 'z') cursor.Top = FindInitial(order, character).value_or(cursor.Top);
    MoveCursor(cursor, CountryListShape, CountryCount(countries), key);
  }
}

void EditCountryList(Ui& ui) {
  ui.Pc.Programs.RunEditor(ui.Pc.Files.Locate(CountryListFileName));
  // Runs after the editor so that it works on the edited list, and runs even if nothing was
  // changed.
  ui.Pc.Programs.Run("kotcount");
}

}  // namespace kotra
