/*
 * Asks for a locator and shows its position, distance and direction from home in the side panel.
 * The prompt saves and restores its own piece of work, so the screen is back before the result is
 * painted, and the result stays. Input that does not qualify leaves the panel as it was.
 */
#include "logger/locator_window.h"

#include <cmath>

#include "logger/entry_screen.h"
#include "logger/styles.h"
#include "shared/log/locator.h"
#include "shared/text/format.h"
#include "shared/ui/box.h"

namespace kotra::logger {
namespace {

std::string TypeLocator(Ui& ui) {
  const SavedScreen saved(ui);
  DrawEnterLabel(ui, "Ready     ");
  DrawBox(ui, {.Top = 14, .Bottom = 17, .Left = 15, .Width = 24}, ColBlack, Sunken);
  SetColour(ui, ColYellow, ColBlack);
  PrintAt(ui, 15, 18, "Type Locator");
  SetColour(ui, ColBrightWhite, ColBlack);
  // A cancelled prompt yields an empty string, which AskLocator then drops for its length. The
  // trimmed view points into a temporary, so it is copied before the statement ends.
  return std::string(TrimRight(EditLine(ui, {16, 18}, Blanks(20), InCapitals(PromptRules)).value_or("")));
}

void ShowLocatorBearing(Ui& ui, std::string_view target, std::string_view home) {
  const Coordinates place = CoordinatesOf(target);
  const Bearing bearing = BearingFrom(CoordinatesOf(home), place);
  // Also sets the yellow pen with which the lines below are printed.
  ClearPanel(ui);
  // The sign becomes a letter: a latitude of -33.5 is shown as 33.50 S, and zero counts as N or E.
  PrintColumn(ui, 62,
              {{8, target},
               {10, Format("La ###.## &", std::abs(place.Latitude), place.Latitude >= 0 ? "N" : "S")},
               {11, Format("Lo ###.## &", std::abs(place.Longitude), place.Longitude >= 0 ? "E" : "W")},
               {13, "Distance"},
               {14, Format(" ##,### Km   ", bearing.Kilometres)},
               {15, Format(" ##,### Miles", bearing.Miles)},
               {17, "Direction"},
               {18, Format("  ##### \xF8", bearing.Direction)}});
}

}  // namespace

void AskLocator(Ui& ui, std::string_view home) {
  constexpr std::size_t LocatorLength = 6;
  const std::string target = TypeLocator(ui);
  // Without its sub-square the station's own place is unknown: blanks would put it off the map.
  const std::string_view own = TrimRight(home);
  // From a place to itself there is no direction to show.
  if (target.size() == LocatorLength && own.size() == LocatorLength && target != own) {
    ShowLocatorBearing(ui, target, own);
  }
}

}  // namespace kotra::logger
