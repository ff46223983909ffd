/*
 * Compares the shipped data files, read through the shared loaders, with the cty.csv and
 * MASTER.SCP of hamradio-files and with fixed values. ReadReference builds two maps from cty.csv,
 * ReferenceName looks a call up in them, and the first test holds its answers against
 * FindCountryOfCall. Both reference files must be installed, or that test fails.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "rig/station.h"
#include "shared/country/country_lookup.h"
#include "shared/log/bands.h"
#include "shared/print/address_labels.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra {
namespace {

// Debian's hamradio-files, the source of the shipped country list.
constexpr const char* ReferenceFolder = "/usr/share/hamradio-files/";

struct Reference {
  std::map<std::string, std::string> EntityOfPrefix;  // "=" starts a whole call
  std::map<std::string, std::string> NameOfEntity;
};

Reference ReadReference() {
  Reference reference;
  std::ifstream file(Concat(ReferenceFolder, "cty.csv"));
  for (std::string line; std::getline(file, line);) {
    const std::vector<std::string_view> columns = SplitItems(line);
    const std::string entity(columns[2]);
    // A line with a star adds prefixes to an entity that another line names, so its own name is
    // passed over.
    if (!line.starts_with('*')) reference.NameOfEntity[entity] = columns[1];
    std::istringstream prefixes{std::string(columns.back())};
    for (std::string prefix; prefixes >> prefix;) {
      // Cuts off the marks behind a prefix: QX9(14)[27] is stored as QX9, and the ; at the end of
      // the list goes too. A leading = stays part of the key.
      reference.EntityOfPrefix[prefix.substr(0, prefix.find_first_of("([<{~;"))] = entity;
    }
  }
  return reference;
}

// A whole call wins, then the longest prefix: for OH0AB the keys =OH0AB, OH0AB, OH0A and OH0 are
// tried in turn, so OH0 is found before OH. When nothing fits, the length reaches 0 and the result
// is empty; that check comes before the decrement, so the unsigned length cannot wrap.
std::string ReferenceName(const Reference& reference, const std::string& call) {
  auto found = reference.EntityOfPrefix.find("=" + call);
  for (std::size_t length = call.size(); found == reference.EntityOfPrefix.end(); --length) {
    if (length == 0) return "";
    found = reference.EntityOfPrefix.find(call.substr(0, length));
  }
  return reference.NameOfEntity.at(found->second);
}

class ShippedData : public testing::Test {
 protected:
  ShippedData() { station.AddShippedData(); }

  rig::Station station;
};

TEST_F(ShippedData, CountryListAgreesWithItsSourceOnContestCalls) {
  for (const char* name : {"cty.csv", "MASTER.SCP"}) {
    ASSERT_TRUE(std::filesystem::exists(Concat(ReferenceFolder, name)))
        << "No " << ReferenceFolder << name
        << ": install the Debian package hamradio-files to compare with it";
  }
  const CountryFiles countries = LoadCountryFiles(station.Files);
  const Reference reference = ReadReference();
  std::ifstream calls(Concat(ReferenceFolder, "MASTER.SCP"));
  int checked = 0;
  int agreed = 0;
  for (std::string line; std::getline(calls, line);) {
    const std::string call = line.substr(0, line.find('\r'));
    if (call.find_first_of("#/ ") != std::string::npos) continue;
    const int countryNo = FindCountryOfCall(countries, call);
    const std::string_view name =
        countryNo == NoCountry ? "" : TrimRight(CountryOf(countries, countryNo).Country);
    ++checked;
    // Names count as equal when their first 18 characters are, and a call that neither side knows
    // counts as agreed.
    if (name.substr(0, 18) == ReferenceName(reference, call).substr(0, 18)) ++agreed;
  }
  // Also keeps the division below from a zero. At 20000 calls, 99.5 percent lets 100 differ.
  ASSERT_GT(checked, 10000);
  EXPECT_GE(100.0 * agreed / checked, 99.5);
}

TEST_F(ShippedData, EveryEntityCanBeReachedAndTheDomesticOnesAreUnambiguous) {
  const CountryFiles countries = LoadCountryFiles(station.Files);
  ASSERT_EQ(CountryCount(countries), 340);
  std::set<int> reached;
  for (const PrefixHeaderRecord& record : countries.Prefixes)
    reached.insert(FindCountryOfCall(countries, record.Prefix));
  EXPECT_EQ(reached.size(), 340);

  std::vector<std::string> domestic;
  for (const CountryIndexRecord& country : countries.Countries) {
    if (Contains(UpperCase(country.Country), "FINLAND") || Contains(UpperCase(country.Prefix), "OH0")) {
      domestic.push_back(
          Concat(country.Prefix, std::to_string(country.Itu), ' ', std::to_string(country.Cq)));
    }
  }
  // The prefix field is padded to six characters, hence the blanks before 18.
  EXPECT_THAT(domestic, testing::ElementsAre("OH    18 15", "OH0   18 15"));
}

TEST_F(ShippedData, BandsLabelsAndMacrosAreAsTheProgramsExpect) {
  // Blanks at the front bring the shorter names to seven characters.
  EXPECT_THAT(
      LoadBandTable(station.Files).BandNames,
      testing::ElementsAre("1.8 MHz", "3.5 MHz", "  7 MHz", " 10 MHz", " 14 MHz", " 18 MHz", " 21 MHz",
                           " 24 MHz", " 28 MHz", " 50 MHz", "145 MHz", "222 MHz", "432 MHz", "1.2 GHz"));
  EXPECT_EQ(LoadQslLabelLayout(station.Files, "602").LabelsAcross, 2);
  EXPECT_EQ(LoadQslLabelLayout(station.Files, "L03").LabelsAcross, 3);
  EXPECT_EQ(ParseLaserDriver(station.Read("KOTLASER.DRV"))[0], "E");
  EXPECT_EQ(SplitItems(station.Read("KOTCLUST.FUN")).size(), 10);
}

}  // namespace
}  // namespace kotra
