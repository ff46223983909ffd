/*
 * Runs once through a log, marks the slot of each QSO that counts, and remembers which records
 * confirm it; from these records it then composes two logs and a text list. CollectDxccStatistic
 * itself writes no file. WriteDxccStatistic reads the remembered records again from the log, so it
 * must get the same log, unchanged, and the same countries.
 */
#include "shared/country/dxcc_statistic.h"

#include <algorithm>
#include <utility>

#include "platform/file_change.h"
#include "shared/text/format.h"
#include "shared/text/text.h"
#include "shared/text/text_file.h"

namespace kotra {
namespace {

struct ResultFiles {
  std::string AllLog;
  std::string MixLog;
  std::string MixText;
};

void CountQso(DxccStatistic& statistic, DxccPlace place, QslCode code, int recordNo) {
  char& letter = statistic.Status[place.CountryNo - 1][place.Slot];
  if (!ConfirmsCountry(code)) {
    // Only an empty slot takes the worked letter, so a later unconfirmed QSO cannot lower a
    // confirmed mark.
    if (IsEmptySlot(letter)) letter = WorkedLetter(place.Slot);
    return;
  }
  letter = ConfirmedLetter(place.Slot);
  Confirmations& confirmations = statistic.ConfirmedBy[place.CountryNo - 1];
  const bool forced = code == QslCode::BothForcedDxcc;
  // The first confirming QSO keeps the slot unless a forced one comes. With records 5, 9 (forced)
  // and 12 in one slot, 5 gives way to 9 and 12 changes nothing; Forced is 9.
  if (forced || confirmations.BySlot[place.Slot] == 0) confirmations.BySlot[place.Slot] = recordNo;
  if (forced) confirmations.Forced = recordNo;
}

// The QSO that stands for the country: the forced one, else the earliest in the log; 0 without any.
int RepresentativeOf(const Confirmations& confirmations) {
  if (confirmations.Forced != 0) return confirmations.Forced;
  int earliest = 0;
  for (const int recordNo : confirmations.BySlot) {
    // Slots run by class and band, not by time, so the lowest record number must be looked for: 0,
    // 40 and 12 give 12.
    if (recordNo != 0 && (earliest == 0 || recordNo < earliest)) earliest = recordNo;
  }
  return earliest;
}

// Works on its own copy: the country replaces the note in the result files, not in the log.
QsoRecord NotedWithCountry(QsoRecord qso, const CountryIndexRecord& country) {
  qso.Note = Concat(' ', country.Prefix, country.Country);
  return qso;
}

std::string Footer(int confirmedCountries, std::string_view date) {
  const std::string total =
      Format(R"(Worked ### DXCC Country With QSL    Statistic Date \         \)", confirmedCountries, date);
  return Concat(' ', LineEnd, total, LineEnd, ' ', LineEnd, ' ', LineEnd,
                "Signature _________________________________________ ", LineEnd);
}

ResultFiles ComposeResultFiles(const LogFile& log, const CountryFiles& countries,
                               const DxccStatistic& statistic, std::string_view date) {
  ResultFiles result;
  int confirmedCountries = 0;
  for (int countryNo = 1; countryNo <= CountryCount(countries); ++countryNo) {
    const CountryIndexRecord& country = CountryOf(countries, countryNo);
    const Confirmations& confirmations = statistic.ConfirmedBy[countryNo - 1];
    // The slot order groups a country's QSOs by class and then by band, whatever their order in
    // the log.
    for (const int recordNo : confirmations.BySlot) {
      if (recordNo != 0) AppendQso(result.AllLog, NotedWithCountry(log.Read(recordNo), country));
    }
    result.MixText +=
        Format(R"(###. \    \ \                     \)", countryNo, country.Prefix, country.Country);
    if (const int recordNo = RepresentativeOf(confirmations); recordNo != 0) {
      const QsoRecord qso = NotedWithCountry(log.Read(recordNo), country);
      AppendQso(result.MixLog, qso);
      result.MixText +=
          Format(R"( \          \ \    \ \      \ \  \)", qso.Call, qso.Date, qso.Band, qso.Mode);
      // Counts what this log confirms; a country whose capital letters came only with the loaded
      // status is not in it.
      ++confirmedCountries;
    }
    result.MixText += LineEnd;
  }
  result.MixText += Footer(confirmedCountries, date);
  return result;
}

}  // namespace

bool IsDxccResultFile(const FileSystem& files, const LogFile& log) {
  return files.SameFile(log.Name(), DxccAllLogName) || files.SameFile(log.Name(), DxccMixLogName);
}

DxccStatistic CollectDxccStatistic(const LogFile& log, const CountryFiles& countries, const BandTable& bands,
                                   std::vector<DxccStatusRecord> status,
                                   const std::function<void(int)>& progress) {
  // Kept on purpose; the manual lists it as deliberate: "an update never removes a mark".
  DxccStatistic statistic{std::move(status), std::vector<Confirmations>(countries.Countries.size())};
  // CountQso indexes `status` by country number without a check, so it needs a record for each
  // country.
  for (LogReader reader(log); !reader.AtEnd(); reader.Advance()) {
    progress(reader.RecordNo());
    const QsoRecord& qso = reader.Qso();
    // Such a QSO leaves no worked mark either.
    if (qso.Qsl == QslCode::BothNoDxcc) continue;
    if (const auto place = DxccPlaceOf(countries, bands, qso, PhoneModes::SsbAmFm)) {
      CountQso(statistic, *place, qso.Qsl, reader.RecordNo());
    }
  }
  return statistic;
}

void WriteDxccStatistic(FileSystem& files, const LogFile& log, const CountryFiles& countries,
                        const DxccStatistic& statistic, std::string_view date) {
  // Composed in full before the first file is replaced, because composing still reads from the
  // log.
  const ResultFiles result = ComposeResultFiles(log, countries, statistic, date);
  static_assert(HasFixedNames(ChangeKind::DxccStatistic,
                              {DxccFileName, DxccAllLogName, DxccMixLogName, DxccMixTextName}));
  ReplaceAll(files, ChangeKind::DxccStatistic,
             {{DxccFileName, EncodeDxccStatus(statistic.Status)},
              {DxccAllLogName, result.AllLog},
              {DxccMixLogName, result.MixLog},
              {DxccMixTextName, result.MixText}});
}

}  // namespace kotra
