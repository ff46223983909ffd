// KOTCOUNT.ASC, the editable country list, and how the lookup tables come from it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "shared/country/country_files.h"

namespace kotra::countbuild {

struct NameEntry {
  FixedText<15> SortKey;
  int CountryNo = NoCountry;
};

// All three in the order of the list. Blank prefixes are still in: they take part in the sort.
struct CountrySource {
  std::vector<CountryIndexRecord> CountryTable;
  std::vector<PrefixHeaderRecord> PrefixTable;
  std::vector<NameEntry> NameTable;
};

// `afterLine` sees the tables grow. Throws an Error that names the line for a short line, a blank name, more
// than 500 countries or more than 5000 prefixes.
CountrySource ParseCountrySource(std::string_view content,
                                 const std::function<void(const CountrySource&)>& afterLine);

CountryFiles SortCountrySource(CountrySource source);

}  // namespace kotra::countbuild
