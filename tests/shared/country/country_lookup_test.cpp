/*
 * Checks how a call sign is matched to a country number. Two tests hand FindCountryOfCall small
 * prefix tables made in memory; the third writes damaged lookup files into a station and loads
 * them through LoadCountryFiles.
 */
#include "shared/country/country_lookup.h"

#include <gmock/gmock.h>

#include "rig/station.h"

namespace kotra {
namespace {

using namespace std::literals;

CountryFiles WithPrefixes(std::initializer_list<std::pair<std::string_view, int>> prefixes) {
  CountryFiles countries;
  // The entries keep the order in which a test gives them, and the tables below list them in
  // ascending order.
  for (const auto& [prefix, countryNo] : prefixes)
    countries.Prefixes.push_back({FixedText<12>(prefix), countryNo});
  return countries;
}

TEST(CountryLookup, TakesTheLongestPrefixOfTheRightPart) {
  const CountryFiles countries = WithPrefixes({{"AM", 2},
                                               {"G", 7},
                                               {"G1", 8},
                                               {"M", 3},
                                               {"MM", 4},
                                               {"QA", 5},
                                               {"QA1", 6},
                                               {"QB", 9},
                                               {"QB2XYZ/LH", 10}});
  // The table holds A-like suffixes as traps: M and MM are prefixes, yet "QA1XYZ/MM" stays with
  // QA1 and gives 6, while "M/QA1XYZ" gives 3. "QB1/QA1" goes by its left part, "QB2XYZ/G" gives
  // the number of G1 and not of G, and "QB2XYZ/LH" matches an entry that holds the whole call.
  const std::pair<std::string_view, int> cases[] = {
      {"QA1XYZ      ", 6}, {"QA2XYZ", 5},     {"QC9XYZ", 0},    {"", 0},          {"QB2XYZ/QA", 5},
      {"QA/QB2XYZ", 5},    {"QA1XYZ/A", 6},   {"QA1XYZ/AM", 6}, {"QA1XYZ/MM", 6}, {"QA1XYZ/M", 6},
      {"M/QA1XYZ", 3},     {"QB2XYZ/P", 9},   {"QB2XYZ/G", 8},  {"QB1/QA1", 9},   {"QA1/", 6},
      {"/QA1", 6},         {"QB2XYZ/LH", 10}, {"QC9XYZ/M", 0},  {"QC9XYZ/MM", 0}, {"/", 0}};
  for (const auto& [call, countryNo] : cases)
    EXPECT_EQ(FindCountryOfCall(countries, call), countryNo) << call;
  EXPECT_EQ(FindCountryOfCall({}, "QA1XYZ"), NoCountry);
}

TEST(CountryLookup, APrefixThatStandsTwiceGoesToTheRecordMetFirst) {
  // The result fits a search that starts in the middle: of three entries that is the second, with
  // number 2, and of two the first, with number 1.
  EXPECT_EQ(FindCountryOfCall(WithPrefixes({{"QA", 1}, {"QA", 2}, {"QB", 3}}), "QA1A"), 2);
  EXPECT_EQ(FindCountryOfCall(WithPrefixes({{"QA", 1}, {"QA", 2}}), "QA1A"), 1);
}

TEST(CountryFiles, NumbersThatAreNoCountryAndCutOffRecordsAreHarmless) {
  rig::Station station;
  station.AddCountries(rig::CountryLine("Alpha", "QA") + rig::CountryLine("Beta", "QB"));
  // A record is twelve characters and a number with its low byte first. The list has two
  // countries, so 3 and \xff\xff name none, and the QD record breaks off before its number. The s
  // suffix keeps the zero bytes in the string.
  station.Write("KOTCOUNT.HDR", "QA          \3\0QB          \2\0QC          \xff\xffQD  "s);
  // One number for two countries: 9 is out of range and the second is missing, so both places must
  // read as NoCountry.
  station.Write("KOTCOUNT.ABX", "\x09\0"s);
  const CountryFiles countries = LoadCountryFiles(station.Files);
  EXPECT_EQ(FindCountryOfCall(countries, "QB1A"), 2);
  for (const char* call : {"QA1A", "QC1A", "QD1A"}) EXPECT_EQ(FindCountryOfCall(countries, call), NoCountry);
  EXPECT_THAT(countries.NameOrder, testing::ElementsAre(NoCountry, NoCountry));
}

}  // namespace
}  // namespace kotra
