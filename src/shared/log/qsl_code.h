// The state of a QSO's card exchange, and how each event changes it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kotra {

// The last byte of a record. A file may hold any other byte there, which is kept as it is.
enum class QslCode : char {
  None = '0',
  Sent = '1',
  Received = '2',
  Both = '3',
  FlagOff = '4',  // also the mark of a dupe
  BothNoDxcc = '5',
  BothForcedDxcc = '6',
  Blank = ' ',
};

constexpr int QslCodeCount = 7;

constexpr QslCode QslCodeOfNumber(int number) { return static_cast<QslCode>('0' + number); }

constexpr std::optional<int> NumberOf(QslCode code) {
  if (code < QslCode::None || code > QslCode::BothForcedDxcc) return std::nullopt;
  return static_cast<char>(code) - '0';
}

// Each program has its own words for the seven codes.
using QslStateTexts = std::array<std::string_view, QslCodeCount>;

constexpr std::string_view StateText(const QslStateTexts& texts, QslCode code) {
  const std::optional<int> number = NumberOf(code);
  return number ? texts[*number] : "";
}

constexpr bool IsCardOwed(QslCode code) { return code == QslCode::None || code == QslCode::Received; }

constexpr bool ConfirmsCountry(QslCode code) {
  return code == QslCode::Received || code == QslCode::Both || code == QslCode::BothForcedDxcc;
}

constexpr QslCode AfterCardSent(QslCode code) {
  if (code == QslCode::None) return QslCode::Sent;
  return code == QslCode::Received ? QslCode::Both : code;
}

constexpr QslCode AfterCardReceived(QslCode code) {
  if (code == QslCode::None) return QslCode::Received;
  return code == QslCode::Sent ? QslCode::Both : code;
}

constexpr QslCode AfterSentUndone(QslCode code) {
  if (code == QslCode::Sent) return QslCode::None;
  return code == QslCode::Both ? QslCode::Received : code;
}

constexpr QslCode AfterReceivedUndone(QslCode code) {
  if (code == QslCode::Received) return QslCode::None;
  return code == QslCode::Both ? QslCode::Sent : code;
}

constexpr QslCode AfterFlagToggled(QslCode code) {
  return code == QslCode::FlagOff ? QslCode::None : QslCode::FlagOff;
}

}  // namespace kotra
