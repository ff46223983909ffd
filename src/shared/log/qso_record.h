// One QSO, and its 78 bytes in a log file.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "shared/log/qsl_code.h"
#include "shared/text/fixed_text.h"

namespace kotra {

constexpr int QsoRecordSize = 78;

using CallText = FixedText<12>;
using NoteText = FixedText<38>;

// A fresh record is all blanks, which is what a deletion leaves at the end of a log.
struct QsoRecord {
  FixedText<6> Date;  // YYMMDD
  FixedText<4> Time;  // HHMM, UTC
  CallText Call;
  FixedText<3> RstSent;
  FixedText<3> RstRcvd;
  FixedText<7> Band;
  FixedText<4> Mode;
  NoteText Note;
  QslCode Qsl = QslCode::Blank;

  bool operator==(const QsoRecord&) const = default;
};

struct NumberedQso {
  int RecordNo = 0;
  QsoRecord Qso;
};

QsoRecord DecodeQso(std::string_view bytes);
void AppendQso(std::string& bytes, const QsoRecord& qso);
std::string EncodeQso(const QsoRecord& qso);

std::string CodeText(QslCode code);

// The same call on the same band and mode, each as stored.
bool IsDupeOf(const QsoRecord& qso, const QsoRecord& other);

// The years 00 to 49 lie after 50 to 99 in every date order of the suite.
bool IsAfter1999(std::string_view date);

// Orders QSOs by date and time.
using TimeOrderKey = std::tuple<bool, FixedText<6>, FixedText<4>>;
TimeOrderKey TimeOrderOf(const QsoRecord& qso);

}  // namespace kotra
