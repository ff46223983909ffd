/*
 * Keeps a log as fixed-size records addressed by number, with the count of used records held in
 * memory. Write and Append change the file in place, while Insert, Delete and AppendAll describe
 * the new order to a LogWriter, which fills a replacement file. Both kinds update the count only
 * after the file operation has returned. LogReader walks the log through ReadRange, one block in
 * memory at a time.
 */
#include "shared/log/log_file.h"

#include <algorithm>
#include <utility>

#include "shared/text/text.h"

namespace kotra {
namespace {

constexpr int RecordsPerBlock = 1024;

// Widened before the product, which could overflow an int in a long log. Record 3 starts at byte
// 156.
std::int64_t OffsetOf(int recordNo) { return std::int64_t{recordNo - 1} * QsoRecordSize; }

}  // namespace

void LogWriter::Add(const QsoRecord& qso) {
  bytes_.clear();
  AppendQso(bytes_, qso);
  next_.Append(bytes_);
  ++written_;
}

void LogWriter::Keep(int first, int last) {
  if (last < first) return;
  // The end offset is exclusive: records 1 to 3 are bytes 0 to 234.
  old_.CopyTo(next_, OffsetOf(first), OffsetOf(last + 1));
  written_ += last - first + 1;
}

// `file_` must be declared before `name_` and `count_`: it uses `name` before the move, and its
// size gives the count. An incomplete record at the end is not counted. Blank records further up
// still count.
LogFile::LogFile(FileSystem& files, std::string name, LogOptions options)
    : file_(files, name, options.Mode),
      name_(std::move(name)),
      count_(static_cast<int>(std::min<std::int64_t>(file_.Size() / QsoRecordSize, options.Limit))) {
  while (count_ > 0 && IsBlank(Read(count_).Call)) --count_;
}

QsoRecord LogFile::Read(int recordNo) const {
  std::array<char, QsoRecordSize> bytes{};
  file_.Read(OffsetOf(recordNo), bytes);
  return DecodeQso({bytes.data(), bytes.size()});
}

std::vector<QsoRecord> LogFile::ReadRange(int first, int last) const {
  std::vector<QsoRecord> qsos(std::max(last - first + 1, 0));
  std::string bytes(qsos.size() * QsoRecordSize, '\0');
  file_.Read(OffsetOf(first), bytes);
  for (std::size_t i = 0; i < qsos.size(); ++i) {
    qsos[i] = DecodeQso(std::string_view(bytes).substr(i * QsoRecordSize, QsoRecordSize));
  }
  return qsos;
}

std::vector<QsoRecord> LogFile::ReadAll() const {
  std::vector<QsoRecord> qsos;
  qsos.reserve(count_);
  for (LogReader reader(*this); !reader.AtEnd(); reader.Advance()) qsos.push_back(reader.Qso());
  return qsos;
}

void LogFile::Write(int recordNo, const QsoRecord& qso) { file_.Write(OffsetOf(recordNo), EncodeQso(qso)); }

void LogFile::Append(const QsoRecord& qso) {
  // Overwrites the first blank record that a deletion left, if there is one.
  Write(count_ + 1, qso);
  ++count_;
}

void LogFile::Insert(int recordNo, const QsoRecord& qso) {
  Rewrite([&](LogWriter& writer) {
    writer.Keep(1, recordNo - 1);
    writer.Add(qso);
    writer.Keep(recordNo, count_);
  });
}

void LogFile::Delete(int recordNo) {
  Rewrite([&](LogWriter& writer) {
    writer.Keep(1, recordNo - 1);
    writer.Keep(recordNo + 1, count_);
    // The blank takes the freed place, so Rewrite sets the count to its old value and the
    // decrement below corrects it.
    writer.Add({});
  });
  --count_;
}

void LogFile::AppendAll(std::span<const QsoRecord> qsos, const std::function<void(int added)>& afterEach) {
  if (qsos.empty()) return;
  Rewrite([&](LogWriter& writer) {
    // `count_` is still the old count here, and stays so while `afterEach` runs.
    writer.Keep(1, count_);
    int added = 0;
    for (const QsoRecord& qso : qsos) {
      writer.Add(qso);
      if (afterEach) afterEach(++added);
    }
  });
}

void LogFile::Rewrite(const std::function<void(LogWriter&)>& fill) {
  RewriteWhole(
      [&](LogWriter& writer) {
        fill(writer);
        // Carries over the uncounted tail from the first place not yet filled. With five records
        // and two blanks, an insertion writes six and copies only the seventh, so the file keeps
        // its length.
        file_.CopyTo(writer.next_, OffsetOf(writer.written_ + 1), file_.Size());
      },
      {});
}

void LogFile::RewriteWhole(const std::function<void(LogWriter&)>& fill, std::string_view temporaryName) {
  // Outlives the writer, which exists only inside the callback.
  int written = 0;
  file_.Rewrite(
      [&](Replacement& next) {
        LogWriter writer(file_, next);
        fill(writer);
        written = writer.written_;
      },
      temporaryName);
  count_ = written;
}

LogReader::LogReader(const LogFile& log) : log_(log) { ReadBlock(); }

// Must not be called at the end: `place_` would pass the empty block's size and AtEnd would turn
// false.
void LogReader::Advance() {
  ++recordNo_;
  if (++place_ == block_.size()) ReadBlock();
}

void LogReader::ReadBlock() {
  // Past the last record the range is empty, which leaves an empty block and makes AtEnd true. An
  // empty log starts that way.
  block_ = log_.ReadRange(recordNo_, std::min(recordNo_ + RecordsPerBlock - 1, log_.QsoCount()));
  place_ = 0;
}

std::string EncodeLog(std::span<const QsoRecord> qsos) {
  std::string content;
  content.reserve(qsos.size() * QsoRecordSize);
  for (const QsoRecord& qso : qsos) AppendQso(content, qso);
  return content;
}

void WriteLog(FileSystem& files, std::string_view name, std::span<const QsoRecord> qsos) {
  files.Replace(name, EncodeLog(qsos));
}

}  // namespace kotra
