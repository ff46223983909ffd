// The bank's files and result lines as bytes, laid out here so that no expectation comes from the program.
#pragma once

#include <array>
#include <span>
#include <string>

#include "bank/program.h"
#include "rig/session.h"

namespace kotra::bank {

// From 160 m to 10 m.
using Counts = std::array<int, 6>;

std::string Held(std::string call, const Counts& counts);

// A call with its counts, and the row in which a view of the bank is to show them.
struct CountRow {
  std::string Call;
  Counts Held;
  std::string Row;
};

// A bank of those calls, in their order.
std::string BankOf(std::span<const CountRow> rows);
std::string Config(int logs, int qsos, const Counts& bandQsos, int sensitivity, int reserved = 0);

// QA0001, QA0002 and so on.
std::string NumberedCall(int number);

// A line in the layout without a mode; `band` is three characters.
std::string QsoText(std::string call, const std::string& band = " 20");
std::string QsoLine(const std::string& call, const std::string& band = " 20");
std::string NumberedResults(int count);

}  // namespace kotra::bank
