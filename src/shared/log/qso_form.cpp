#include "shared/log/qso_form.h"

#include <algorithm>

namespace kotra {
namespace {

// A report opens as wide as it was typed, but never too narrow to type one.
// Kept on purpose; the manual lists it as deliberate: "A stored one-character RST opens two wide".
std::string ReportField(std::string_view report) { return Fit(report, std::max(TrimmedLength(report), 2)); }

}  // namespace

bool HasStorableCall(const QsoForm& form) { return TrimmedLength(form.Call) >= ShortestCall; }

void SetDefaultRst(QsoForm& form) {
  form.RstSent = form.Mode == "CW  " || form.Mode == "RTTY" ? "599" : "59";
  form.RstRcvd = form.RstSent;
}

void ClearQsoForm(QsoForm& form) {
  form.Call = Blanks(CallText::Width);
  form.Note.clear();
  form.Qsl = QslCode::None;
  SetDefaultRst(form);
}

QsoForm FormOf(const QsoRecord& qso) {
  return {.Date = std::string(qso.Date),
          .Time = std::string(qso.Time),
          // Kept on purpose; the manual lists it as deliberate: "A stored call opens at its full".
          .Call = std::string(qso.Call),
          .RstSent = ReportField(qso.RstSent),
          .RstRcvd = ReportField(qso.RstRcvd),
          .Band = std::string(qso.Band),
          .Mode = std::string(qso.Mode),
          .Note = std::string(qso.Note),
          .Qsl = qso.Qsl};
}

QsoRecord RecordOf(const QsoForm& form) {
  QsoRecord qso;
  qso.Date = form.Date;
  qso.Time = form.Time;
  qso.Call = form.Call;
  qso.RstSent = form.RstSent;
  qso.RstRcvd = form.RstRcvd;
  qso.Band = form.Band;
  qso.Mode = form.Mode;
  qso.Note = form.Note;
  qso.Qsl = form.Qsl;
  return qso;
}

}  // namespace kotra
