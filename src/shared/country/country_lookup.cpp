#include "shared/country/country_lookup.h"

#include <optional>
#include <utility>

#include "shared/text/text.h"

namespace kotra {
namespace {

using PrefixText = decltype(PrefixHeaderRecord::Prefix);
using PrefixTable = std::span<const PrefixHeaderRecord>;

// Not std::lower_bound: where a prefix stands twice, the record that this very path meets first decides, and
// the marks in KOTDXCC.DAT were made that way. The whole call ends the search wherever it is met.
std::optional<int> SearchPrefix(PrefixTable table, const PrefixText& probe, const PrefixText& whole) {
  int low = 1;
  int high = static_cast<int>(table.size());
  while (low <= high) {
    const int middle = (low + high) / 2;
    const PrefixHeaderRecord& record = table[middle - 1];
    if (record.Prefix == probe || record.Prefix == whole) return record.CountryNo;
    if (probe < record.Prefix) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return std::nullopt;
}

int MatchPrefixInTable(PrefixTable table, std::string_view part, const PrefixText& whole) {
  for (std::size_t length = part.size(); length > 0; --length) {
    if (const auto countryNo = SearchPrefix(table, PrefixText(part.substr(0, length)), whole))
      return *countryNo;
  }
  return NoCountry;
}

// These say how a station operates, not where.
bool IsOperatingSuffix(std::string_view suffix) {
  return suffix == "A" || suffix == "AM" || suffix == "M" || suffix == "MM";
}

}  // namespace

int FindCountryOfCall(const CountryFiles& countries, std::string_view call) {
  const PrefixTable table = countries.Prefixes;
  call = TrimRight(call);
  const PrefixText whole(call);
  const std::size_t slash = call.find('/');
  if (slash == std::string_view::npos || slash + 1 == call.size())
    return MatchPrefixInTable(table, call, whole);

  if (const int listed = SearchPrefix(table, whole, whole).value_or(NoCountry); listed != NoCountry)
    return listed;

  std::string_view first = call.substr(0, slash);
  std::string_view second = call.substr(slash + 1);
  if (IsOperatingSuffix(second)) {
    second = {};  // M and MM are British prefixes too, so they must not serve as the second try either
  } else if (second.size() < first.size()) {
    std::swap(first, second);
  }
  const int countryNo = MatchPrefixInTable(table, first == "G" ? "G1" : first, whole);
  return countryNo != NoCountry ? countryNo : MatchPrefixInTable(table, second, whole);
}

std::string_view StripMobileSuffix(std::string_view call) { return call.substr(0, call.find("/M")); }

}  // namespace kotra
