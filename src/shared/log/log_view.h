// QSOs of a log in some order, by position from 1: what a list shows and a printout runs through.
#pragma once

#include <functional>
#include <span>

#include "shared/log/call_index.h"
#include "shared/log/log_file.h"

namespace kotra {

// Refers to the log and to its order, and is good until either changes.
struct LogView {
  const LogFile& Log;
  int Count = 0;
  std::function<int(int)> RecordNoAt;
};

inline LogView InRecordOrder(const LogFile& log) {
  return {log, log.QsoCount(), [](int position) { return position; }};
}

inline LogView InIndexOrder(const LogFile& log, const CallIndex& index) {
  return {log, index.Count(), [&index](int position) { return index.RecordNo(position); }};
}

inline LogView OfRecords(const LogFile& log, std::span<const int> recordNumbers) {
  return {log, static_cast<int>(recordNumbers.size()),
          [recordNumbers](int position) { return recordNumbers[position - 1]; }};
}

inline NumberedQso ReadLogRecord(const LogView& view, int position) {
  const int recordNo = view.RecordNoAt(position);
  return {recordNo, view.Log.Read(recordNo)};
}

}  // namespace kotra
