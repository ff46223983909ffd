#include "domstat/domestic_lists.h"

#include <algorithm>
#include <unordered_map>

#include "shared/country/country_lookup.h"
#include "shared/text/number.h"
#include "shared/text/text.h"

namespace kotra::domstat {
namespace {

// What the mode of a QSO must begin with, for each list.
constexpr std::array<std::string_view, DomesticListCount> ListModes = {"SSB", "CW", ""};

// Some of the lists, one bit for each.
using ListSet = unsigned;

ListSet ListsOfMode(std::string_view mode) {
  ListSet lists = 0;
  for (const DomesticList list : {SsbList, CwList, MixedList}) {
    if (mode.starts_with(ListModes[list])) lists |= 1u << list;
  }
  return lists;
}

struct HomeCountries {
  int FinlandNo = NoCountry;
  int AlandNo = NoCountry;
};

// Where several countries match, the last one counts.
HomeCountries FindHomeCountries(const CountryFiles& countries) {
  HomeCountries home;
  for (int countryNo = 1; countryNo <= CountryCount(countries); ++countryNo) {
    const CountryIndexRecord& country = CountryOf(countries, countryNo);
    if (Contains(UpperCase(country.Country), "FINLAND")) home.FinlandNo = countryNo;
    if (Contains(UpperCase(country.Prefix), "OH0")) home.AlandNo = countryNo;
  }
  return home;
}

// A call without a country is not domestic; the manual lists it as deliberate: "cannot place as not".
bool IsDomestic(HomeCountries home, int countryNo) {
  return countryNo != NoCountry && (countryNo == home.FinlandNo || countryNo == home.AlandNo);
}

// The call without a portable suffix. With a "/" in any other role it is a station of its own.
std::string_view BaseCall(std::string_view call) {
  constexpr std::array<std::string_view, 5> PortableSuffixes = {"/A", "/AM", "/MM", "/P", "/M"};
  call = TrimRight(call);
  const std::string_view base = call.substr(0, call.find('/'));
  return std::ranges::count(PortableSuffixes, call.substr(base.size())) > 0 ? base : call;
}

}  // namespace

ChosenYear ParseYear(std::string_view typed) {
  const int number = WholeNumber(typed);
  if (number == 0) return {};
  return {number > 100 ? WholeNumber(typed.substr(typed.size() - 2)) : number, std::string(typed)};
}

IndexRange DomesticCandidates(const CallIndex& index) { return index.CandidatesFor("O"); }

DomesticLists ClassifyDomesticQsos(std::span<const QsoRecord> qsos, const CallIndex& index,
                                   const CountryFiles& countries, int listYear) {
  const HomeCountries home = FindHomeCountries(countries);
  const IndexRange candidates = DomesticCandidates(index);
  DomesticLists lists;
  // For each station, the lists that have it. A QSO that could join none of them needs no country lookup.
  std::unordered_map<std::string_view, ListSet> listedIn;
  listedIn.reserve(std::max(candidates.Last - candidates.First + 1, 0));
  for (int position = candidates.First; position <= candidates.Last; ++position) {
    const int recordNo = index.RecordNo(position);
    const QsoRecord& qso = qsos[recordNo - 1];
    if (NumberValue(Columns(qso.Date, 1, 2)) != listYear) continue;
    ListSet& listed = listedIn[BaseCall(qso.Call)];
    const ListSet joins = ListsOfMode(qso.Mode.View()) & ~listed;
    if (joins == 0 || !IsDomestic(home, FindCountryOfCall(countries, qso.Call))) continue;
    for (const DomesticList list : {SsbList, CwList, MixedList}) {
      if ((joins >> list & 1u) != 0) lists[list].push_back(recordNo);
    }
    listed |= joins;
  }
  return lists;
}

}  // namespace kotra::domstat
