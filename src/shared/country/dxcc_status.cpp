/*
 * Finds the slot that a QSO belongs to and reads or changes the letter kept there. DxccPlaceOf
 * turns call, band and mode into a country number and a slot, and the functions for a single QSO
 * build on it. These load the country and status files anew at each call and, apart from a reset,
 * change one byte in place rather than rewrite the file.
 */
#include "shared/country/dxcc_status.h"

#include <algorithm>

#include "shared/country/country_lookup.h"
#include "shared/text/fields.h"
#include "shared/text/text.h"

namespace kotra {
namespace {

constexpr int DxccStatusRecordSize = std::tuple_size_v<DxccStatusRecord>;

ModeClass ModeClassOf(std::string_view mode, PhoneModes phoneModes) {
  // Mode names are padded to four characters, so "CW  " must lose its blanks before it can equal
  // "CW".
  mode = TrimRight(mode);
  if (mode == "CW") return ModeClass::Cw;
  // Kept on purpose; the manual lists it as deliberate: "The statistic counts AM and FM as phone".
  const bool phone = mode == "SSB" || (phoneModes == PhoneModes::SsbAmFm && (mode == "AM" || mode == "FM"));
  return phone ? ModeClass::Phone : ModeClass::Other;
}

char LetterAt(const std::vector<DxccStatusRecord>& status, DxccPlace place) {
  return status[place.CountryNo - 1][place.Slot];
}

void WriteLetter(FileSystem& files, DxccPlace place, char letter) {
  // Country 3 and slot 12 give the offset 2 * 30 + 12 = 72.
  RecordFile(files, DxccFileName)
      .Write((place.CountryNo - 1) * DxccStatusRecordSize + place.Slot, {&letter, 1});
}

}  // namespace

std::optional<DxccPlace> DxccPlaceOf(const CountryFiles& countries, const BandTable& bands,
                                     const QsoRecord& qso, PhoneModes phoneModes) {
  const int band = FindBandIndex(bands, qso.Band);
  // An unknown band has index 0 and passes as the first band; only a known one beyond the tenth
  // ends here.
  if (band >= DxccBandCount) return std::nullopt;
  const int countryNo = FindCountryOfCall(countries, qso.Call);
  if (countryNo == NoCountry) return std::nullopt;
  return DxccPlace{countryNo, SlotOf(ModeClassOf(qso.Mode, phoneModes), band)};
}

std::optional<std::vector<DxccStatusRecord>> LoadDxccStatus(FileSystem& files,
                                                            const CountryFiles& countries) {
  auto status =
      DecodeRecords(files.ReadOrCreate(DxccFileName), DxccStatusRecordSize, [](FieldReader& fields) {
        const auto letters = fields.Text<DxccStatusRecordSize>();
        DxccStatusRecord record{};
        std::ranges::copy(letters.View(), record.begin());
        return record;
      });
  // The records carry no country number, only their position, so a file with another count cannot
  // be matched to these countries.
  if (status.size() != countries.Countries.size()) return std::nullopt;
  return status;
}

std::string EncodeDxccStatus(std::span<const DxccStatusRecord> status) {
  std::string content;
  for (const DxccStatusRecord& record : status) content.append(record.begin(), record.end());
  return content;
}

void ResetDxccFile(FileSystem& files, const CountryFiles& countries) {
  files.Replace(DxccFileName, std::string(countries.Countries.size() * DxccStatusRecordSize, '\0'));
}

void UpdateDxccImmediate(FileSystem& files, const BandTable& bands, const QsoRecord& qso) {
  const CountryFiles countries = LoadCountryFiles(files);
  // Asked before the status is loaded, so that a call without a country never resets the file.
  if (FindCountryOfCall(countries, qso.Call) == NoCountry) return;
  const auto status = LoadDxccStatus(files, countries);
  if (!status) ResetDxccFile(files, countries);
  const auto place = DxccPlaceOf(countries, bands, qso, PhoneModes::SsbOnly);
  // After a reset `status` is still nothing, but the slot is known to be empty and the letter can
  // be written.
  if (place && (!status || IsEmptySlot(LetterAt(*status, *place)))) {
    WriteLetter(files, *place, WorkedLetter(place->Slot));
  }
}

void MarkDxccConfirmed(FileSystem& files, const BandTable& bands, const QsoRecord& qso) {
  const CountryFiles countries = LoadCountryFiles(files);
  const auto place = DxccPlaceOf(countries, bands, qso, PhoneModes::SsbOnly);
  if (LoadDxccStatus(files, countries) && place) WriteLetter(files, *place, ConfirmedLetter(place->Slot));
}

std::string_view WantedQslText(FileSystem& files, const BandTable& bands, const QsoRecord& qso) {
  const CountryFiles countries = LoadCountryFiles(files);
  const auto status = LoadDxccStatus(files, countries);
  const auto place = DxccPlaceOf(countries, bands, qso, PhoneModes::SsbAmFm);
  if (!status || !place) return {};
  const char letter = LetterAt(*status, *place);
  // Only an empty slot or a worked letter asks for a card; any other character counts as confirmed
  // here.
  return IsEmptySlot(letter) || letter == 'c' || letter == 's' || letter == 'r' ? "WANTED QSLCARD" : "";
}

}  // namespace kotra
