/*
 * Answers whether a QSO was worked before, from entries sorted once by call, band and mode. A
 * single QSO is looked up by binary search, and the dupes within the log are found by comparing
 * neighbours. The index is a snapshot and does not follow later changes to the log.
 */
#include "tools/dupes.h"

#include <algorithm>

namespace kotra::tools {

DupeIndex::DupeIndex(const LogFile& log) {
  entries_.reserve(log.QsoCount());
  for (LogReader reader(log); !reader.AtEnd(); reader.Advance()) {
    entries_.push_back({KeyOf(reader.Qso()), reader.RecordNo()});
  }
  // Stable, so equal keys keep their record order: if records 3 and 8 are the same QSO, 8 lies
  // behind 3 and is the one flagged.
  std::ranges::stable_sort(entries_, {}, &Entry::Key);
}

Known DupeIndex::LookupKnownQso(const QsoRecord& qso) const {
  const DupeKey key = KeyOf(qso);
  const auto place = std::ranges::lower_bound(entries_, key, {}, &Entry::Key);
  if (place != entries_.end() && place->Key == key) return Known::Dupe;
  // Any other QSO with the call lies right at that place or right before it.
  const bool callIsKnown = (place != entries_.end() && place->Call() == qso.Call) ||
                           (place != entries_.begin() && std::prev(place)->Call() == qso.Call);
  return callIsKnown ? Known::CallOnly : Known::No;
}

std::vector<bool> DupeIndex::FindDupes(const std::function<void(const CallText&)>& progress) const {
  // Indexed by record number, which starts at 1, so element 0 stays false.
  std::vector<bool> isDupe(entries_.size() + 1);
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    progress(entries_[i - 1].Call());
    isDupe[entries_[i].RecordNo] = entries_[i].Key == entries_[i - 1].Key;
  }
  return isDupe;
}

QslCode CodeAfterCheck(QslCode code, Known known) {
  // Overrides whatever code the QSO had.
  if (known == Known::Dupe) return QslCode::FlagOff;
  return code == QslCode::Blank ? QslCode::None : code;
}

}  // namespace kotra::tools
