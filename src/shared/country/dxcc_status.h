// KOTDXCC.DAT: for each country, where it is worked and confirmed among ten bands and three mode classes.
//
// The file is valid only while it has one record for each country.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/country/country_files.h"
#include "shared/log/bands.h"
#include "shared/log/qso_record.h"

namespace kotra {

constexpr std::string_view DxccFileName = "KOTDXCC.DAT";
constexpr int DxccBandCount = 10;

enum class ModeClass { Cw, Phone, Other };
constexpr std::array<ModeClass, 3> ModeClasses = {ModeClass::Cw, ModeClass::Phone, ModeClass::Other};

// The ten bands of each class in turn. A slot holds a zero byte or a blank, its class letter "c", "s" or "r"
// when worked, or the capital when confirmed.
using DxccStatusRecord = std::array<char, DxccBandCount * ModeClasses.size()>;

constexpr int SlotOf(ModeClass modeClass, int band) {
  return static_cast<int>(modeClass) * DxccBandCount + band;
}
constexpr char WorkedLetter(int slot) { return "csr"[slot / DxccBandCount]; }
constexpr char ConfirmedLetter(int slot) { return "CSR"[slot / DxccBandCount]; }
constexpr bool IsEmptySlot(char letter) { return letter == '\0' || letter == ' '; }

// The statistic counts AM and FM as phone, a single mark counts them as other. Stored files hold both.
enum class PhoneModes { SsbOnly, SsbAmFm };

struct DxccPlace {
  int CountryNo = NoCountry;
  int Slot = 0;
};

// Nothing for a QSO without a country, or on a band beyond the first ten.
std::optional<DxccPlace> DxccPlaceOf(const CountryFiles& countries, const BandTable& bands,
                                     const QsoRecord& qso, PhoneModes phoneModes);

// Nothing when the file is not valid for these countries. A missing file is created empty.
std::optional<std::vector<DxccStatusRecord>> LoadDxccStatus(FileSystem& files, const CountryFiles& countries);
std::string EncodeDxccStatus(std::span<const DxccStatusRecord> status);
// Loses all marks.
void ResetDxccFile(FileSystem& files, const CountryFiles& countries);

// Marks the QSO's slot as worked when it is empty. A file that is not valid is reset first.
void UpdateDxccImmediate(FileSystem& files, const BandTable& bands, const QsoRecord& qso);
// These two leave a file that is not valid alone.
void MarkDxccConfirmed(FileSystem& files, const BandTable& bands, const QsoRecord& qso);
// "WANTED QSLCARD" while the QSO's slot is not confirmed, else empty.
std::string_view WantedQslText(FileSystem& files, const BandTable& bands, const QsoRecord& qso);

}  // namespace kotra
