// The country list: choosing a country from it, and editing it.
#pragma once

#include <optional>
#include <string>

#include "shared/country/country_files.h"
#include "shared/ui/ui.h"

namespace kotra {

// The countries in the order that F1 switches: as numbered, or by name.
struct CountryOrder {
  const CountryFiles& Files;
  bool ByName = false;
};

// A zone in the two cells of its "##" column, laid out as "##" lays it out. A damaged KOTCOUNT.INX can hold
// any 16-bit number, and one that needs more than two cells (below -9 or above 99) would push the columns
// behind it over the frame: it shows as "**", which no zone reads as.
std::string ZoneCells(int zone);

// NoCountry for a position that shows none.
int CountryAt(const CountryOrder& order, int position);
// The first position whose name, or in number order whose prefix, begins with the character in either case.
std::optional<int> FindInitial(const CountryOrder& order, char character);

// The number of the chosen country. `listRow` is the cursor row, which lasts from one call to the next.
// The caller restores the screen.
std::optional<int> BrowseCountryList(Ui& ui, const CountryFiles& countries, int& listRow);

// Runs the operator's editor on the list, and then the builder of the lookup files.
void EditCountryList(Ui& ui);

}  // namespace kotra
