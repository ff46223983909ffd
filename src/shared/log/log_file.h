// An open log (*.LOG or *.ABC): 78-byte records numbered from 1, without a header.
//
// Each change is on disk when its call returns. When it throws, neither the file nor the count has changed.
#pragma once

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "shared/log/qso_record.h"

namespace kotra {

// What the call index file's 16-bit record numbers allow for.
constexpr int MostIndexedQsos = 30000;

struct LogOptions {
  Access Mode = Access::Update;
  // Records beyond the limit are not counted, and stay in the file untouched.
  int Limit = std::numeric_limits<int>::max();
};

// Takes the records of a log that is being rewritten, in their new order.
class LogWriter {
 public:
  void Add(const QsoRecord& qso);
  // Copies records of the old log, `first` to `last`; none when `last` is the lower.
  void Keep(int first, int last);

 private:
  friend class LogFile;
  LogWriter(const RecordFile& old, Replacement& next) : old_(old), next_(next) {}

  const RecordFile& old_;
  Replacement& next_;
  std::string bytes_;
  int written_ = 0;
};

class LogFile {
 public:
  // A missing file is created empty.
  LogFile(FileSystem& files, std::string name, LogOptions options = {});

  const std::string& Name() const { return name_; }
  // The whole records, less the blank ones at the end that deletions leave.
  int QsoCount() const { return count_; }

  QsoRecord Read(int recordNo) const;
  // Records `first` to `last` with one read; none when `last` is the lower.
  std::vector<QsoRecord> ReadRange(int first, int last) const;
  std::vector<QsoRecord> ReadAll() const;

  // These write one record in place.
  void Write(int recordNo, const QsoRecord& qso);
  void Append(const QsoRecord& qso);

  // These replace the file. It never shrinks: a deletion leaves a blank record at the end.
  void Insert(int recordNo, const QsoRecord& qso);
  void Delete(int recordNo);
  // `afterEach` learns how many of `qsos` the new file holds so far.
  void AppendAll(std::span<const QsoRecord> qsos, const std::function<void(int added)>& afterEach = {});
  // The log becomes what `fill` writes; whatever the old file holds beyond that length stays behind it.
  void Rewrite(const std::function<void(LogWriter&)>& fill);
  // The same, but the file ends with the last record written.
  void RewriteWhole(const std::function<void(LogWriter&)>& fill, std::string_view temporaryName);

 private:
  RecordFile file_;
  std::string name_;
  int count_ = 0;
};

// Reads a log from first to last QSO in blocks, however long it is:
//   for (LogReader reader(log); !reader.AtEnd(); reader.Advance()) Use(reader.RecordNo(), reader.Qso());
class LogReader {
 public:
  explicit LogReader(const LogFile& log);

  bool AtEnd() const { return place_ == block_.size(); }
  int RecordNo() const { return recordNo_; }
  const QsoRecord& Qso() const { return block_[place_]; }
  void Advance();

 private:
  void ReadBlock();

  const LogFile& log_;
  std::vector<QsoRecord> block_;
  std::size_t place_ = 0;
  int recordNo_ = 1;
};

std::string EncodeLog(std::span<const QsoRecord> qsos);

// Creates or replaces a log that is not open.
void WriteLog(FileSystem& files, std::string_view name, std::span<const QsoRecord> qsos);

}  // namespace kotra
