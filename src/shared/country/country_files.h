// The three lookup files that kotcount builds from the country list. Country numbers count from 1.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "shared/text/fixed_text.h"

namespace kotra {

constexpr std::string_view CountryListFileName = "KOTCOUNT.ASC";
constexpr std::string_view CountryIndexFileName = "KOTCOUNT.INX";
constexpr std::string_view PrefixFileName = "KOTCOUNT.HDR";
constexpr std::string_view CountryOrderFileName = "KOTCOUNT.ABX";

constexpr int NoCountry = 0;

struct CountryIndexRecord {
  FixedText<6> Prefix;
  FixedText<24> Country;
  FixedText<2> Continent;
  int Itu = 0;
  int Cq = 0;
};

struct PrefixHeaderRecord {
  FixedText<12> Prefix;
  int CountryNo = NoCountry;
};

// Every country number in here is NoCountry or a record of `Countries`.
struct CountryFiles {
  std::vector<CountryIndexRecord> Countries;  // KOTCOUNT.INX
  std::vector<PrefixHeaderRecord> Prefixes;   // KOTCOUNT.HDR, ascending
  std::vector<int> NameOrder;                 // KOTCOUNT.ABX, one number for each country
};

int CountryCount(const CountryFiles& files);
const CountryIndexRecord& CountryOf(const CountryFiles& files, int countryNo);

// Which of the three files a program creates empty when it finds one missing; one that it does not create
// reads as empty.
struct CreatedCountryFiles {
  bool CountryIndex = true;
  bool Prefixes = true;
  bool NameOrder = true;
};

// A number that is no country becomes NoCountry.
CountryFiles LoadCountryFiles(FileSystem& files, CreatedCountryFiles created = {});

std::string EncodeCountries(std::span<const CountryIndexRecord> countries);
std::string EncodePrefixes(std::span<const PrefixHeaderRecord> prefixes);
std::string EncodeNameOrder(std::span<const int> nameOrder);

}  // namespace kotra
