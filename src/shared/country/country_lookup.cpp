#include "shared/country/country_lookup.h"

#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "shared/text/text.h"

namespace kotra {
namespace {

using PrefixText = decltype(PrefixHeaderRecord::Prefix);
using PrefixTable = std::span<const PrefixHeaderRecord>;

// Eight bytes as a big-endian number, so that numbers order as the texts do.
std::uint64_t BigEndian(const char* bytes) {
  std::uint64_t number = 0;
  std::memcpy(&number, bytes, sizeof number);
  if constexpr (std::endian::native == std::endian::little) {
    number = (number & 0x0000'0000'FFFF'FFFF) << 32 | (number & 0xFFFF'FFFF'0000'0000) >> 32;
    number = (number & 0x0000'FFFF'0000'FFFF) << 16 | (number & 0xFFFF'0000'FFFF'0000) >> 16;
    number = (number & 0x00FF'00FF'00FF'00FF) << 8 | (number & 0xFF00'FF00'FF00'FF00) >> 8;
  }
  return number;
}

// A prefix as two numbers that order as its bytes do. A statistic searches the table some hundred times for
// each QSO, and this is much cheaper than comparing the texts.
struct PrefixKey {
  std::uint64_t Head = 0;
  std::uint64_t Tail = 0;

  explicit PrefixKey(const PrefixText& text)
      : Head(BigEndian(text.View().data())), Tail(BigEndian(text.View().data() + 4) & 0xFFFF'FFFF) {}

  auto operator<=>(const PrefixKey&) const = default;
};
static_assert(PrefixText::Width == 12);

// Not std::lower_bound: where a prefix stands twice, the record that this very path meets first decides, and
// the marks in KOTDXCC.DAT were made that way. The whole call ends the search wherever it is met.
std::optional<int> SearchPrefix(PrefixTable table, const PrefixText& probeText, const PrefixText& wholeText) {
  const PrefixKey probe(probeText);
  const PrefixKey whole(wholeText);
  int low = 1;
  int high = static_cast<int>(table.size());
  while (low <= high) {
    const int middle = (low + high) / 2;
    const PrefixHeaderRecord& record = table[middle - 1];
    const PrefixKey key(record.Prefix);
    const std::strong_ordering order = probe <=> key;
    if (order == 0 || key == whole) return record.CountryNo;
    if (order < 0) {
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
