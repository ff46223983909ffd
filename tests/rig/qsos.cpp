#include "rig/qsos.h"

#include <algorithm>
#include <array>
#include <random>

namespace kotra::rig {
namespace {

constexpr std::size_t RecordSize = 78;

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string Digits(unsigned long number, std::size_t width) {
  const std::string digits = std::to_string(number);
  return std::string(width - digits.size(), '0') + digits;
}

std::vector<std::string_view> RecordsOf(std::string_view log) {
  std::vector<std::string_view> records;
  for (; log.size() >= RecordSize; log.remove_prefix(RecordSize))
    records.push_back(log.substr(0, RecordSize));
  return records;
}

std::string_view CallField(std::string_view record) { return record.substr(10, 12); }

std::string RandomCall(std::mt19937& random) {
  constexpr std::array Prefixes = {"OH", "OH", "DL", "K",  "W",  "N",  "JA", "G",  "F",  "I",  "SM", "UA",
                                   "EA", "SP", "OK", "PA", "VK", "ZL", "PY", "LU", "VE", "9A", "ZS", "4X"};
  std::string call = Prefixes[random() % Prefixes.size()];
  call += Digits(random() % 10, 1);
  for (unsigned long letters = 2 + random() % 2; letters > 0; --letters)
    call += static_cast<char>('A' + random() % 26);
  return random() % 25 == 0 ? call + "/P" : call;
}

}  // namespace

std::string Record(const Qso& qso) {
  return Padded(qso.Date, 6) + Padded(qso.Time, 4) + Padded(qso.Call, 12) + Padded(qso.Sent, 3) +
         Padded(qso.Rcvd, 3) + Padded(qso.Band, 7) + Padded(qso.Mode, 4) + Padded(qso.Note, 38) + qso.Code;
}

std::string Log(const std::vector<Qso>& qsos) {
  std::string log;
  for (const Qso& qso : qsos) log += Record(qso);
  return log;
}

std::string LogOfCalls(std::initializer_list<std::string_view> calls) {
  std::string log;
  for (const std::string_view call : calls) log += Record({std::string(call)});
  return log;
}

std::string NumberedLog(int count) {
  std::string log;
  for (int n = 1; n <= count; ++n) log += Record({"QA" + Digits(n, 5)});
  return log;
}

std::string RealisticLog(int count) {
  constexpr std::array Bands = {"1.8 MHz", "3.5 MHz", "  7 MHz", " 10 MHz", " 14 MHz", " 18 MHz",
                                " 21 MHz", " 24 MHz", " 28 MHz", " 50 MHz", "145 MHz"};
  constexpr std::array Modes = {"SSB", "SSB", "CW", "CW", "RTTY", "FM"};
  std::mt19937 random(73);
  std::vector<std::string> calls;
  std::string log;
  for (int n = 0; n < count; ++n) {
    const bool workedBefore = !calls.empty() && random() % 3 == 0;
    calls.push_back(workedBefore ? calls[random() % calls.size()] : RandomCall(random));
    Qso qso{calls.back(), "0001123334"[random() % 10]};
    qso.Date = Digits((90 + 36L * n / count) % 100, 2);
    qso.Date += Digits(1 + random() % 12, 2);
    qso.Date += Digits(1 + random() % 28, 2);
    qso.Time = Digits(random() % 24, 2);
    qso.Time += Digits(random() % 60, 2);
    qso.Band = Bands[random() % Bands.size()];
    qso.Mode = Modes[random() % Modes.size()];
    if (random() % 10 == 0) qso.Note = "qsl via bureau";
    log += Record(qso);
  }
  return log;
}

std::vector<std::string> CallsOf(std::string_view log) {
  std::vector<std::string> calls;
  for (const std::string_view record : RecordsOf(log)) {
    calls.emplace_back(CallField(record).substr(0, CallField(record).find_last_not_of(' ') + 1));
  }
  return calls;
}

std::string CodesOf(std::string_view log) {
  std::string codes;
  for (const std::string_view record : RecordsOf(log)) codes += record.back();
  return codes;
}

std::string SortedByCall(std::string_view log) {
  std::vector<std::string_view> records = RecordsOf(log);
  std::ranges::stable_sort(records, {}, CallField);
  std::string sorted;
  for (const std::string_view record : records) sorted += record;
  return sorted;
}

}  // namespace kotra::rig
