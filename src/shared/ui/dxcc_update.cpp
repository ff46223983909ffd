/*
 * Updates the DXCC statistic from a log in three steps: load the stored status, collect from the
 * log with a running record count, write the results. A notice box carries the progress and is
 * then overwritten with the summary, which stays until a key is pressed.
 */
#include "shared/ui/dxcc_update.h"

#include "shared/country/dxcc_statistic.h"
#include "shared/log/dates.h"
#include "shared/text/format.h"
#include "shared/ui/keys.h"
#include "shared/ui/notices.h"

namespace kotra {

void BuildDxccStatistic(Ui& ui, const BandTable& bands, const LogFile& log) {
  FileSystem& files = ui.Pc.Files;
  if (IsDxccResultFile(files, log)) return;
  const CountryFiles countries = LoadCountryFiles(files);
  // Empty without a valid status file. Loaded before anything is written, as the wording of notice
  // and summary depends on it.
  const auto stored = LoadDxccStatus(files, countries);

  const SavedScreen saved(ui);
  ShowNotice(ui, {.Top = 8, .Bottom = 20, .Left = 36, .Width = 23}, Raised, 43,
             {{12, "Qrx  please"}, {14, stored ? "I'm Updating" : "I'm Creating"}, {15, DxccFileName}});
  const auto showRecordNo = [&ui](int recordNo) {
    PrintAt(ui, 18, 43, Format("Qso&###,####", "#", recordNo));
    ShowProgress(ui);
  };
  // Without a stored status the collection starts from one blank record per country.
  const DxccStatistic statistic = CollectDxccStatistic(
      log, countries, bands, stored.value_or(std::vector<DxccStatusRecord>(countries.Countries.size())),
      showRecordNo);
  PrintAt(ui, 18, 43, "Writing.... ");
  ShowProgress(ui);
  WriteDxccStatistic(files, log, countries, statistic, DosDate(ui.Pc.Time.Now()));

  if (!stored) PrintAt(ui, 11, 41, "KOTDXCC.DAT,    ");
  // The padded lines cover the notice, and the seventh falls on row 18, over the progress text.
  PrintLines(ui, 12, 41,
             {"DXCCALL.LOG,    ", "DXCCMIX.LOG and ", "DXCCMIX.TXT are ", "Created.        ",
              "This file is    ", "Updated to DXCC ", "Statistic       "});
  WaitKey(ui);
}

}  // namespace kotra
