/*
 * Finds where the records of a dBASE file begin and cuts each into a QSO by fixed columns. Both
 * the count and the parser go through the same header test, so they agree on the first record. The
 * records are decoded in file order, since the current band is handed on between them.
 */
#include "tools/dbase_import.h"

#include "shared/text/fields.h"
#include "shared/text/number.h"
#include "shared/text/text.h"
#include "tools/import_bands.h"

namespace kotra::tools {
namespace {

constexpr int DbfLogRecordSize = 82;
constexpr int ShorterHeaderSize = 386;

// The header is not read: the length of the file tells which of the two it is.
std::string_view RecordBytes(std::string_view content) {
  // With 550 bytes, 164 are left behind the shorter header, which is two records, so it fits; with
  // 551 the remainder is 1 and the longer header is taken. The signed size lets a file below 386
  // bytes give a negative number instead of wrapping around.
  const bool hasShorterHeader = (std::ssize(content) - ShorterHeaderSize) % DbfLogRecordSize == 0;
  const int headerSize = hasShorterHeader ? ShorterHeaderSize : ShorterHeaderSize + 1;
  return ColumnsFrom(content, headerSize + 1);
}

std::string_view ReportOf(std::string_view field) { return IsBlank(field) ? "??" : field; }

QsoRecord QsoOfRecord(std::string_view record, const BandTable& bands, int& currentBand) {
  QsoRecord qso;
  qso.Call = Columns(record, 1, 10);
  qso.Date = Columns(record, 13, 18);  // without the century
  // Column 21, between hours and minutes, is skipped.
  qso.Time = Concat(Columns(record, 19, 20), Columns(record, 22, 23));
  qso.Band = SetImportBand(bands, currentBand, WavelengthBandIndex(NumberValue(Columns(record, 25, 27))));
  qso.RstSent = ReportOf(Columns(record, 29, 31));
  qso.RstRcvd = ReportOf(Columns(record, 36, 38));
  qso.Mode = Columns(record, 43, 45);
  qso.Note = Columns(record, 46, 77);
  return qso;
}

}  // namespace

double DbaseRecordsAfterFirst(std::string_view content) {
  // Two records give 1, and no record bytes at all give -1.
  return static_cast<double>(RecordBytes(content).size()) / DbfLogRecordSize - 1;
}

std::vector<QsoRecord> ParseDbase(std::string_view content, const BandTable& bands, int& currentBand) {
  return DecodeRecords(RecordBytes(content), DbfLogRecordSize, [&](FieldReader& fields) {
    return QsoOfRecord(fields.Text<DbfLogRecordSize>(), bands, currentBand);
  });
}

}  // namespace kotra::tools
