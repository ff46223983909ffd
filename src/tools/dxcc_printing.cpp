/*
 * Lets the operator pick a DXCC printout, gathers its data and passes it to the page printing. The
 * data are loaded and tested before a printout is started, so a missing status file or a list that
 * is too short sends nothing to the printer.
 */
#include "tools/dxcc_printing.h"

#include "shared/country/dxcc_statistic.h"
#include "shared/text/text_file.h"
#include "shared/ui/dxcc_viewers.h"
#include "shared/ui/notices.h"
#include "shared/ui/pick_lists.h"
#include "shared/ui/printing.h"
#include "tools/dxcc_printouts.h"

namespace kotra::tools {
namespace {

// The entries before this one are those of CountrySelection.
constexpr int HonorRollChoice = 4;

// False after Esc.
bool AskDxccPrintChoice(Ui& ui, int& choiceIndex) {
  DrawBox(ui, {.Top = 3, .Bottom = 15, .Left = 21, .Width = 21}, ColWhite, Sunken);
  SetColour(ui, ColBlack, ColWhite);
  PrintLines(ui, 6, 24, {"DXCC COUNTRIES", "PRINTING SERVICE"});
  // The first four entries must stay in the order of CountrySelection, because the chosen index is
  // cast to it: entry 3, "Worked + Qsl", becomes Confirmed. An entry added before the last one
  // also moves HonorRollChoice.
  const PickList choices{
      .At = {9, 22},
      .Entries = {"  Full Statistic     ", "  - Worked only      ", "  - Needed only      ",
                  "  - Worked + Qsl     ", "  Honor Roll List    "}};
  return RunPickList(ui, choices, choiceIndex);
}

void PrintCountryStatistic(Ui& ui, const BandTable& bands, CountrySelection selection) {
  const CountryFiles countries = LoadCountryFiles(ui.Pc.Files);
  const auto status = LoadDxccStatus(ui.Pc.Files, countries);
  if (!status) {
    ShowDxccFileMissing(ui, "'R' Button");
    return;
  }
  ShowNotice(ui, {.Top = 9, .Bottom = 18, .Left = 36, .Width = 23}, Raised, 41,
             {{12, "Qrx please,"}, {13, "I,m Counting"}, {14, "Your DXCC "}, {16, "Reading..."}});
  PrintAt(ui, 16, 41, "Printing...");
  Printout printout = StartPrintout(ui);
  PrintDxccCountries(printout, bands, countries, *status, selection);
}

void PrintHonorRoll(Ui& ui) {
  const std::string list = ui.Pc.Files.ReadOrCreate(DxccMixTextName);
  // The lines are views into the list, so it must live until the pages are printed.
  const std::vector<std::string_view> lines = SplitLines(list);
  if (lines.size() < 2) {
    // Reading may just have created the file, so one with fewer than two lines is deleted instead
    // of being left behind.
    ui.Pc.Files.DeleteFile(DxccMixTextName);
    return;
  }
  Printout printout = StartPrintout(ui);
  PrintHonorRollPages(printout, lines);
}

}  // namespace

void PrintDxccStatistic(Ui& ui, ToolsState& state) {
  if (!AskDxccPrintChoice(ui, state.ChoiceIndex)) return;
  // The index was updated through the reference, so it now holds the pick.
  if (state.ChoiceIndex == HonorRollChoice) {
    PrintHonorRoll(ui);
  } else {
    PrintCountryStatistic(ui, state.Bands, static_cast<CountrySelection>(state.ChoiceIndex));
  }
}

}  // namespace kotra::tools
