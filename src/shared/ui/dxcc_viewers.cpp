/*
 * Shows the DXCC standing of one country, reached by call or through the country list, or of all
 * countries in a scrolling table. Each entry point loads the country files afresh, and the status
 * records are loaded against them, so that a country number indexes both. When the status file is
 * not valid, ShowCountryDxccLine reports it by returning false, ShowPrefixInfo falls back to the
 * bare country data, and ShowDxccStatistic asks for the file to be created.
 */
#include "shared/ui/dxcc_viewers.h"

#include "shared/country/country_lookup.h"
#include "shared/country/dxcc_counts.h"
#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/ui/country_list.h"
#include "shared/ui/keys.h"
#include "shared/ui/list_cursor.h"
#include "shared/ui/notices.h"

namespace kotra {
namespace {

// The table has no highlighted row, so drawing uses the cursor's Top alone.
constexpr ListShape StatisticShape = {
    .Height = 12, .HasCursor = false, .HasSideKeys = false, .HasCtrlKeys = false};

// One line in a small box that waits for a key; `column` lets the caller place texts of different
// length.
void ShowPrefixLine(Ui& ui, int column, std::string_view line) {
  const SavedScreen saved(ui);
  HideCursor(ui);
  DrawBox(ui, {.Top = 20, .Bottom = 22, .Left = 6, .Width = 55}, ColBlack, Raised);
  SetColour(ui, ColYellow, ColBlack);
  PrintAt(ui, 21, column, line);
  WaitKey(ui);
}

// Prints one row per summary line from `row` downwards. The worked summary starts at row 17 and
// the confirmed one at row 21, so the first has room for four lines before the second overwrites
// it.
void DrawSummary(Ui& ui, int row, std::span<const DxccStatusRecord> status, DxccLevel level) {
  constexpr int ClassColumn = 29;
  for (const std::string& line : DxccSummary(CountDxcc(status, level), level, ClassColumn))
    PrintAt(ui, row++, 4, line);
}

void DrawStatisticFrame(Ui& ui, const BandTable& bands, std::span<const DxccStatusRecord> status) {
  HideCursor(ui);
  DrawBox(ui, {.Top = 1, .Bottom = 25, .Left = 1, .Width = 78}, ColBlue, RaisedNoShadow);
  DrawBox(ui, {.Top = 3, .Bottom = 16, .Left = 2, .Width = 76}, ColBlue, SunkenNoShadow);
  SetColour(ui, ColLightCyan, ColBlue);
  PrintAt(ui, 2, 4, DxccHeading(static_cast<int>(status.size()), bands));
  // Shown before the counting below. Nothing removes it explicitly: the box ends at row 14 and its
  // shadow at row 15, and the table's rows 4 to 15 cover both when they are first drawn.
  ShowNotice(ui, {.Top = 9, .Bottom = 14, .Left = 36, .Width = 23}, Raised, 41,
             {{10, "Qrx  please,"}, {11, "I,m Counting"}, {12, "Your DXCC "}, {13, "Statistic..."}});
  SetColour(ui, ColLightCyan, ColBlue);
  DrawSummary(ui, 17, status, DxccLevel::Worked);
  SetColour(ui, ColYellow, ColBlue);
  DrawSummary(ui, 21, status, DxccLevel::Confirmed);
}

void DrawStatisticRows(Ui& ui, const CountryOrder& order, std::span<const DxccStatusRecord> status, int top) {
  constexpr int RowWidth = 73;
  for (int row = 0; row < StatisticShape.Height; ++row) {
    const int countryNo = CountryAt(order, top + row);
    // Past the last country the row is wiped, in case it showed one before.
    if (countryNo == NoCountry) {
      SetColour(ui, ColWhite, ColBlue);
      PrintAt(ui, 4 + row, 4, Blanks(RowWidth));
      continue;
    }
    // Country numbers count from 1 and records from 0, so country 5 has status[4].
    const DxccStatusRecord& record = status[countryNo - 1];
    // A record equal to a default one, with nothing entered for the country, stands out in bright
    // white.
    SetColour(ui, record == DxccStatusRecord{} ? ColBrightWhite : ColWhite, ColBlue);
    PrintAt(ui, 4 + row, 4, DxccCountryLine(CountryOf(order.Files, countryNo), record, '|'));
  }
}

}  // namespace

bool ShowCountryDxccLine(Ui& ui, const BandTable& bands, const CountryFiles& countries, int countryNo) {
  const auto status = LoadDxccStatus(ui.Pc.Files, countries);
  // Leaves before the screen is touched, so a caller can show something else instead.
  if (!status) return false;
  const CountryIndexRecord& country = CountryOf(countries, countryNo);
  const SavedScreen saved(ui);
  HideCursor(ui);
  DrawBox(ui, {.Top = 13, .Bottom = 17, .Left = 2, .Width = 75}, ColBlue, Raised);
  SetColour(ui, ColWhite, ColBlue);
  PrintAt(ui, 14, 4, "DXCC Country             Prefix   " + BandHeadings(bands));
  // Row 16 is printed before row 15 because it shares the white of the heading, while the standing
  // itself is yellow.
  PrintAt(
      ui, 16, 4,
      Format(R"(\\   ITU \\    CQ \\)", country.Continent, ZoneCells(country.Itu), ZoneCells(country.Cq)));
  SetColour(ui, ColYellow, ColBlue);
  PrintAt(ui, 15, 4, DxccCountryLine(country, (*status)[countryNo - 1], ' '));
  WaitKey(ui);
  return true;
}

void ShowPrefixInfo(Ui& ui, const BandTable& bands, std::string_view call) {
  const CountryFiles countries = LoadCountryFiles(ui.Pc.Files);
  const int countryNo = FindCountryOfCall(countries, call);
  if (countryNo == NoCountry) {
    // An unknown prefix ends here, as there is no country number to look anything up with.
    ShowPrefixLine(ui, 10, " Unknown prefix");
  } else if (!ShowCountryDxccLine(ui, bands, countries, countryNo)) {
    const auto& [prefix, name, continent, itu, cq] = CountryOf(countries, countryNo);
    ShowPrefixLine(ui, 8,
                   Format(R"( \    \ \                        \ \\ ITU \\ CQ \\)", prefix, name, continent,
                          ZoneCells(itu), ZoneCells(cq)));
  }
}

void ShowChosenCountry(Ui& ui, const BandTable& bands, int& listRow) {
  const CountryFiles countries = LoadCountryFiles(ui.Pc.Files);
  const SavedScreen saved(ui);
  const std::optional<int> countryNo = BrowseCountryList(ui, countries, listRow);
  // Takes the list off the screen before the standing is drawn; otherwise the box would appear on
  // top of the list.
  saved.Restore();
  // The result is not used: without a valid status file nothing is shown after the list.
  if (countryNo) ShowCountryDxccLine(ui, bands, countries, *countryNo);
}

void ShowDxccStatistic(Ui& ui, const BandTable& bands) {
  const CountryFiles countries = LoadCountryFiles(ui.Pc.Files);
  const auto status = LoadDxccStatus(ui.Pc.Files, countries);
  // Checked before the frame is drawn, because the records are needed for every part of the
  // screen.
  if (!status) {
    ShowDxccFileMissing(ui, "KOTTOOLS.EXE");
    return;
  }
  const SavedScreen saved(ui);
  DrawStatisticFrame(ui, bands, *status);
  CountryOrder order{countries};
  ListCursor cursor;
  while (true) {
    // As in the country list, the clamp has to precede the drawing: positions count from 1.
    ClampCursor(cursor, StatisticShape, CountryCount(countries));
    DrawStatisticRows(ui, order, *status, cursor.Top);
    const Key key = WaitKey(ui);
    const char character = TypedCharacter(key).value_or(' ');
    if (key == Key::Esc) return;
    // Switching the order keeps Top, so the same positions now show other countries.
    if (key == Key::F1) order.ByName = !order.ByName;
    // Digits start no search here, unlike in the country list. A key without a character became a
    // blank, which is below 'A' too.
    if (character >= 'A' && character <= 'z') cursor.Top = FindInitial(order, character).value_or(cursor.Top);
    MoveCursor(cursor, StatisticShape, CountryCount(countries), key);
  }
}

void ShowDxccFileMissing(Ui& ui, std::string_view tool) {
  const SavedScreen saved(ui);
  ShowNotice(ui, {.Top = 5, .Bottom = 21, .Left = 60, .Width = 15}, Raised, 62,
             {{12, "Please Create"}, {13, DxccFileName}, {14, "First With"}, {15, tool}});
  Beep(ui);
  // The notice goes away by itself after five seconds.
  WaitSeconds(ui, 5);
}

}  // namespace kotra
