/*
 * Translates between a QSO and its fixed-width bytes, and supplies the comparisons for dupes and
 * for time order. DecodeQso and AppendQso must name the fields in the same order, since position
 * alone identifies a field in the file.
 */
#include "shared/log/qso_record.h"

#include "shared/text/fields.h"

namespace kotra {

QsoRecord DecodeQso(std::string_view bytes) {
  FieldReader fields(bytes);
  // Each call takes the next bytes, and braces evaluate from left to right, so this order is the
  // file layout: 6 + 4 + 12 + 3 + 3 + 7 + 4 + 38 + 1 = 78.
  return {.Date = fields.Text<6>(),
          .Time = fields.Text<4>(),
          .Call = fields.Text<12>(),
          .RstSent = fields.Text<3>(),
          .RstRcvd = fields.Text<3>(),
          .Band = fields.Text<7>(),
          .Mode = fields.Text<4>(),
          .Note = fields.Text<38>(),
          .Qsl = static_cast<QslCode>(fields.Text<1>().View()[0])};
}

void AppendQso(std::string& bytes, const QsoRecord& qso) {
  bytes.append(qso.Date).append(qso.Time).append(qso.Call).append(qso.RstSent).append(qso.RstRcvd);
  bytes.append(qso.Band).append(qso.Mode).append(qso.Note).push_back(static_cast<char>(qso.Qsl));
}

std::string EncodeQso(const QsoRecord& qso) {
  std::string bytes;
  bytes.reserve(QsoRecordSize);
  AppendQso(bytes, qso);
  return bytes;
}

std::string CodeText(QslCode code) { return {static_cast<char>(code)}; }

bool IsDupeOf(const QsoRecord& qso, const QsoRecord& other) {
  return qso.Call == other.Call && qso.Band == other.Band && qso.Mode == other.Mode;
}

// Only the decade digit counts; a blank or empty date gives false.
bool IsAfter1999(std::string_view date) { return !date.empty() && date[0] >= '0' && date[0] <= '4'; }

// False sorts before true, so 991231 comes before 000101.
TimeOrderKey TimeOrderOf(const QsoRecord& qso) { return {IsAfter1999(qso.Date), qso.Date, qso.Time}; }

}  // namespace kotra
