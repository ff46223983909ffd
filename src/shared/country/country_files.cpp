/*
 * Decodes the three lookup files into tables and encodes such tables back into fixed-width records
 * without separators. LoadCountryFiles reads the countries first, because their count decides
 * which numbers in the prefix and order files are kept. The encoders write the fields in the order
 * in which the decoding reads them, so a change to one side needs the same change to the other.
 */
#include "shared/country/country_files.h"

#include "shared/text/fields.h"

namespace kotra {
namespace {

// The field widths added up, with two bytes for each number: 6 + 24 + 2 + 2 + 2 = 36.
constexpr std::size_t CountryIndexRecordSize = 36;
constexpr std::size_t PrefixHeaderRecordSize = 14;
constexpr std::size_t CountryOrderRecordSize = 2;

// A braced list is evaluated from left to right, so the reads follow the record.
CountryIndexRecord DecodeCountry(FieldReader& fields) {
  return {fields.Text<6>(), fields.Text<24>(), fields.Text<2>(), fields.Int16(), fields.Int16()};
}

}  // namespace

int CountryCount(const CountryFiles& files) { return static_cast<int>(files.Countries.size()); }

const CountryIndexRecord& CountryOf(const CountryFiles& files, int countryNo) {
  // Number 0 becomes an index far beyond the end, so at() throws for NoCountry.
  return files.Countries.at(countryNo - 1);
}

CountryFiles LoadCountryFiles(FileSystem& files, CreatedCountryFiles created) {
  const auto read = [&files](std::string_view name, bool createsMissing) {
    if (createsMissing) return files.ReadOrCreate(name);
    return files.Exists(name) ? files.Read(name) : std::string();
  };
  CountryFiles loaded;
  loaded.Countries =
      DecodeRecords(read(CountryIndexFileName, created.CountryIndex), CountryIndexRecordSize, DecodeCountry);
  const auto countryNo = [count = CountryCount(loaded)](FieldReader& fields) {
    const int number = fields.Int16();
    return number >= 1 && number <= count ? number : NoCountry;
  };
  const auto prefix = [&countryNo](FieldReader& fields) {
    return PrefixHeaderRecord{fields.Text<12>(), countryNo(fields)};
  };
  loaded.Prefixes = DecodeRecords(read(PrefixFileName, created.Prefixes), PrefixHeaderRecordSize, prefix);
  loaded.NameOrder =
      DecodeRecords(read(CountryOrderFileName, created.NameOrder), CountryOrderRecordSize, countryNo);
  // A short file is filled up with NoCountry and a long one cut, which gives one number for each
  // country.
  loaded.NameOrder.resize(loaded.Countries.size(), NoCountry);
  return loaded;
}

std::string EncodeCountries(std::span<const CountryIndexRecord> countries) {
  std::string content;
  for (const CountryIndexRecord& country : countries) {
    content.append(country.Prefix).append(country.Country).append(country.Continent);
    AppendInt16(content, country.Itu);
    AppendInt16(content, country.Cq);
  }
  return content;
}

std::string EncodePrefixes(std::span<const PrefixHeaderRecord> prefixes) {
  std::string content;
  for (const PrefixHeaderRecord& record : prefixes) {
    content += record.Prefix;
    AppendInt16(content, record.CountryNo);
  }
  return content;
}

std::string EncodeNameOrder(std::span<const int> nameOrder) {
  std::string content;
  for (const int countryNo : nameOrder) AppendInt16(content, countryNo);
  return content;
}

}  // namespace kotra
