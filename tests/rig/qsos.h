// QSOs as the bytes of a log file, laid out here so that no expectation comes from the code under test.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kotra::rig {

struct Qso {
  std::string Call = "QD1ABC";
  char Code = '0';
  std::string Date = "930815";
  std::string Time = "1200";
  std::string Sent = "59";
  std::string Rcvd = "59";
  std::string Band = " 14 MHz";
  std::string Mode = "SSB";
  std::string Note;
};

std::string Record(const Qso& qso);
std::string Log(const std::vector<Qso>& qsos);
std::string LogOfCalls(std::initializer_list<std::string_view> calls);
// QSOs with the ascending calls QA00001, QA00002 and so on.
std::string NumberedLog(int count);
// Always the same mixture of calls of many countries, some worked often, on all bands and in all QSL states.
std::string RealisticLog(int count);

// Of each record of a log: the call without its padding, and the QSL code.
std::vector<std::string> CallsOf(std::string_view log);
std::string CodesOf(std::string_view log);

// The log's records in the order of their calls, as in an *.ABC file.
std::string SortedByCall(std::string_view log);

}  // namespace kotra::rig
