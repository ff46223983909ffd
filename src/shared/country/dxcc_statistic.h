// Brings KOTDXCC.DAT up to date from a whole log, and writes the three files that prove the standing.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "shared/country/dxcc_status.h"
#include "shared/log/log_file.h"

namespace kotra {

constexpr std::string_view DxccAllLogName = "DXCCALL.LOG";   // the first confirming QSO of every slot
constexpr std::string_view DxccMixLogName = "DXCCMIX.LOG";   // one confirming QSO for each country
constexpr std::string_view DxccMixTextName = "DXCCMIX.TXT";  // the same as a numbered list

// Record numbers of a country's confirming QSOs, 0 where there is none.
struct Confirmations {
  std::array<int, std::tuple_size_v<DxccStatusRecord>> BySlot{};
  int Forced = 0;  // the last QSO of code "6"
};

struct DxccStatistic {
  std::vector<DxccStatusRecord> Status;
  std::vector<Confirmations> ConfirmedBy;
};

// True for a log that the statistic would overwrite.
bool IsDxccResultFile(const FileSystem& files, const LogFile& log);

// Adds the log's marks to `status`, one record a country; a mark is never removed. `progress` hears each
// record number.
DxccStatistic CollectDxccStatistic(const LogFile& log, const CountryFiles& countries, const BandTable& bands,
                                   std::vector<DxccStatusRecord> status,
                                   const std::function<void(int)>& progress);

// All four files are complete on disk before the first takes its name. `date` goes into the list's footer.
void WriteDxccStatistic(FileSystem& files, const LogFile& log, const CountryFiles& countries,
                        const DxccStatistic& statistic, std::string_view date);

}  // namespace kotra
