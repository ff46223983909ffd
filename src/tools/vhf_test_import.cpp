/*
 * Skips the header record, decodes the rest in steps of 80 bytes and then removes the QSOs without
 * a call. The year comes from the caller and is the same for every QSO.
 */
#include "tools/vhf_test_import.h"

#include "shared/text/fields.h"
#include "shared/text/number.h"
#include "shared/text/text.h"

namespace kotra::tools {
namespace {

constexpr int TesRecordSize = 80;

// Thresholds sort the codes: 432 gives "432 MHz", 144 gives "145 MHz", and everything up to 100,
// even 0, gives " 50 MHz".
std::string_view BandOfCode(int code) {
  if (code > 400) return "432 MHz";
  return code > 100 ? "145 MHz" : " 50 MHz";
}

QsoRecord QsoOfRecord(std::string_view record, int year) {
  QsoRecord qso;
  // The record has the day before the month: "0507" in 1994 becomes "940705".
  qso.Date = Concat(TwoDigits(year), Columns(record, 3, 4), Columns(record, 1, 2));
  qso.Time = Columns(record, 7, 10);
  qso.Call = Columns(record, 11, 22);
  qso.RstSent = Columns(record, 24, 26);
  qso.RstRcvd = Columns(record, 30, 32);
  qso.Mode = Columns(record, 36, 38);
  qso.Band = BandOfCode(WholeNumber(Columns(record, 56, 58)));
  return qso;
}

}  // namespace

std::vector<QsoRecord> ParseVhfTest(std::string_view content, int year) {
  // Columns count from 1, so the first record behind the header begins at column 81.
  const std::string_view behindHeader = ColumnsFrom(content, TesRecordSize + 1);
  std::vector<QsoRecord> qsos = DecodeRecords(behindHeader, TesRecordSize, [year](FieldReader& fields) {
    return QsoOfRecord(fields.Text<TesRecordSize>(), year);
  });
  std::erase_if(qsos, [](const QsoRecord& qso) { return IsBlank(qso.Call); });
  return qsos;
}

}  // namespace kotra::tools
