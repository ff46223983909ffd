#include "domstat/program.h"

#include "domstat/list_browser.h"
#include "domstat/log_opening.h"
#include "shared/text/text.h"
#include "shared/ui/box.h"
#include "shared/ui/error_trap.h"
#include "shared/ui/keys.h"
#include "shared/ui/line_editor.h"

namespace kotra::domstat {
namespace {

constexpr std::string_view ClassifyingText = "Luokittelu...";
// A red box has the light edge of ColWhite here.
constexpr std::array<int, 3> RedBoxEdge = {7, 7, 0};

std::optional<std::string> AskYear(Ui& ui) {
  SetColour(ui, ColYellow, ColBlue);
  PrintAt(ui, ActivityPlace.Row, ActivityPlace.Column, Blanks(ClassifyingText.size()));
  DrawBox(ui, {.Top = 15, .Bottom = 17, .Left = 9, .Width = 24}, ColWhite, Sunken);
  SetColour(ui, ColBlack, ColWhite);
  PrintAt(ui, 16, 12, "Vuosiluku ?");
  SetColour(ui, ColBrightWhite, ColBlack);
  // Kept on purpose; the manual lists it as deliberate: "opens in insert mode".
  return EditLine(ui, {16, 27}, std::to_string(ui.Pc.Time.Now().Year), {});
}

void BuildLists(Ui& ui, DomStatState& state) {
  ui.Display.Write(ActivityPlace, ClassifyingText, MakeAttribute(14, 1));  // in every colour set
  ShowProgress(ui);
  // The lists look calls up, but never countries by name, so no name order is created.
  state.Lists =
      ClassifyDomesticQsos(state.Log->ReadAll(), state.Index,
                           LoadCountryFiles(ui.Pc.Files, {.NameOrder = false}), state.Year.ListYear);
}

// After a failure the year is asked again. False when the operator cancels.
bool ChooseYearAndList(Ui& ui, DomStatState& state) {
  while (const std::optional<std::string> typed = AskYear(ui)) {
    state.Year = ParseYear(*typed);
    if (Attempt(ui, [&] { BuildLists(ui, state); })) return true;
  }
  return false;
}

}  // namespace

void DomStatMain(Platform& platform, std::string_view commandLine) {
  Ui ui{.Pc = platform,
        .Colours = UtilityPalette(ColourSchemeOf(commandLine), RedBoxEdge),
        .Errors = UtilityErrorTable()};
  RunTrapped(ui, [&] {
    DomStatState state;
    state.HandOverString = commandLine;
    if (OpenLog(ui, state) && ChooseYearAndList(ui, state)) BrowseDomesticLists(ui, state);
  });
}

}  // namespace kotra::domstat
