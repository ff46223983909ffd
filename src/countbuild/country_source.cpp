/*
 * Turns the text of the country list into lookup tables in two steps. Parsing takes one country
 * from each line and refuses the whole list at the first bad line; sorting then puts prefixes and
 * names in order. Both refer to a country by its line number, so the country table itself has to
 * stay in the order of the list.
 */
#include "countbuild/country_source.h"

#include <utility>

#include "shared/text/number.h"
#include "shared/text/shell_sort.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra::countbuild {
namespace {

constexpr int MostCountries = 500;
constexpr int MostPrefixes = 5000;
constexpr int PrefixListColumn = 43;

[[noreturn]] void Refuse(ErrorNumber number, int lineNo, std::string_view reason) {
  throw Error(number, CountryListFileName, Concat("line ", std::to_string(lineNo), ": ", reason));
}

CountryIndexRecord CountryOfLine(std::string_view line) {
  CountryIndexRecord country;
  country.Country = TrimLeft(Columns(line, 1, 24));
  country.Continent = Columns(line, 27, 28);
  country.Itu = WholeNumber(Columns(line, 30, 31));
  country.Cq = WholeNumber(Columns(line, 33, 34));
  country.Prefix = TrimLeft(Columns(line, 35, 40));
  return country;
}

// Adds an entry for each prefix between commas, blank ones included: "OH,OF;" gives OH and OF,
// ",;" gives two blanks. The line must reach column 43, as the parser has checked, or there would
// be no last character to remove.
void AddPrefixes(std::vector<PrefixHeaderRecord>& table, std::string_view line, int countryNo) {
  std::string_view list = ColumnsFrom(line, PrefixListColumn);
  list.remove_suffix(1);  // whatever the last character is, it only closes the list
  while (true) {
    const std::size_t comma = list.find(',');
    table.push_back({FixedText<12>(TrimLeft(list.substr(0, comma))), countryNo});
    if (comma == std::string_view::npos) return;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace

CountrySource ParseCountrySource(std::string_view content,
                                 const std::function<void(const CountrySource&)>& afterLine) {
  CountrySource source;
  int lineNo = 0;
  for (const std::string_view line : SplitLines(content)) {
    if (++lineNo > MostCountries) Refuse(ErrorNumber::IndexOutOfRange, lineNo, "more than 500 countries");
    if (std::ssize(line) < PrefixListColumn)
      Refuse(ErrorNumber::IllegalCall, lineNo, "shorter than 43 characters");
    const CountryIndexRecord& country = source.CountryTable.emplace_back(CountryOfLine(line));
    if (IsBlank(country.Country)) Refuse(ErrorNumber::IllegalCall, lineNo, "the country has no name");
    source.NameTable.push_back({FixedText<15>(UpperCaseAscii(line)), lineNo});
    AddPrefixes(source.PrefixTable, line, lineNo);
    if (std::ssize(source.PrefixTable) > MostPrefixes) {
      Refuse(ErrorNumber::IndexOutOfRange, lineNo, "more than 5000 prefixes");
    }
    afterLine(source);
  }
  return source;
}

CountryFiles SortCountrySource(CountrySource source) {
  ShellSort(source.NameTable, &NameEntry::SortKey);
  ShellSort(source.PrefixTable, &PrefixHeaderRecord::Prefix);
  // Removing the blanks before the sort could change the result: a Shell sort does not keep equal
  // entries in order, and the blanks affect where they end up.
  std::erase_if(source.PrefixTable, [](const PrefixHeaderRecord& record) { return IsBlank(record.Prefix); });

  CountryFiles files{std::move(source.CountryTable), std::move(source.PrefixTable)};
  // A list of Norway, then Finland gives the name order 2, 1.
  for (const NameEntry& entry : source.NameTable) files.NameOrder.push_back(entry.CountryNo);
  return files;
}

}  // namespace kotra::countbuild
