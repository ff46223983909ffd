// Finding dupes: QSOs with the call, band and mode of an earlier one.
#pragma once

#include <functional>
#include <tuple>
#include <vector>

#include "shared/log/log_file.h"

namespace kotra::tools {

enum class Known { No, CallOnly, Dupe };

// The QSOs of a log in the order of whole call, band and mode. Unlike in the call index, dupes are neighbours
// here, however many calls begin alike and however often one call was worked.
class DupeIndex {
 public:
  explicit DupeIndex(const LogFile& log);

  Known LookupKnownQso(const QsoRecord& qso) const;
  // For each record number, whether a QSO with a lower one is the same. `progress` hears each call.
  std::vector<bool> FindDupes(const std::function<void(const CallText&)>& progress) const;

 private:
  using DupeKey = std::tuple<CallText, decltype(QsoRecord::Band), decltype(QsoRecord::Mode)>;

  struct Entry {
    DupeKey Key;
    int RecordNo = 0;

    const CallText& Call() const { return std::get<0>(Key); }
  };

  static DupeKey KeyOf(const QsoRecord& qso) { return {qso.Call, qso.Band, qso.Mode}; }

  std::vector<Entry> entries_;
};

// The code with which a checked QSO enters the log.
QslCode CodeAfterCheck(QslCode code, Known known);

}  // namespace kotra::tools
