// The country list: choosing a country from it, and editing it.
#pragma once

#include <optional>

#include "shared/country/country_files.h"
#include "shared/ui/ui.h"

namespace kotra {

// The countries in the order that F1 switches: as numbered, or by name.
struct CountryOrder {
  const CountryFiles& Files;
  bool ByName = false;
};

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
