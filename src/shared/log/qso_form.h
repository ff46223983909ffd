// A QSO while it is typed or edited, in the log program and in the QSL manager.
#pragma once

#include <string>

#include "shared/log/qso_record.h"
#include "shared/text/text.h"

namespace kotra {

// The length of a typed text is the width of its field.
struct QsoForm {
  std::string Date = Blanks(6);
  std::string Time = Blanks(4);
  std::string Call = Blanks(CallText::Width);
  std::string RstSent = "59";
  std::string RstRcvd = "59";
  std::string Band;
  std::string Mode;
  std::string Note;  // empty until it is edited
  QslCode Qsl = QslCode::None;
};

constexpr int ShortestCall = 3;

bool HasStorableCall(const QsoForm& form);

// "599" in CW and RTTY, else "59".
void SetDefaultRst(QsoForm& form);

// Empties call, note and code and resets the reports; date, time, band and mode carry over to the next QSO.
void ClearQsoForm(QsoForm& form);

QsoForm FormOf(const QsoRecord& qso);
QsoRecord RecordOf(const QsoForm& form);

}  // namespace kotra
