// From a callsign to its country: the longest matching prefix, after the rules for portable calls.
#pragma once

#include <string_view>

#include "shared/country/country_files.h"

namespace kotra {

// NoCountry for a call that no prefix matches.
int FindCountryOfCall(const CountryFiles& countries, std::string_view call);

// The text before the first "/M", which covers "/MM" too.
std::string_view StripMobileSuffix(std::string_view call);

}  // namespace kotra
