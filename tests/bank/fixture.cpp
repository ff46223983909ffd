/*
 * Builds the bytes of banks, configurations and result files from plain values; the larger
 * builders join records or lines in the order given.
 */
#include "fixture.h"

namespace kotra::bank {
namespace {

// The lowest byte comes first, so 1000 in two bytes is E8 03.
std::string LittleEndian(int value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

}  // namespace

// Makes a 24-byte record: the call, padded or cut to 12 characters, then six counts of 16 bits.
std::string Held(std::string call, const Counts& counts) {
  call.resize(12, ' ');
  for (const int count : counts) call += LittleEndian(count, 2);
  return call;
}

std::string BankOf(std::span<const CountRow> rows) {
  std::string bank;
  for (const CountRow& row : rows) bank += Held(row.Call, row.Held);
  return bank;
}

std::string Config(int logs, int qsos, const Counts& bandQsos, int sensitivity, int reserved) {
  std::string bytes = LittleEndian(logs, 2) + LittleEndian(qsos, 4) + LittleEndian(reserved, 4);
  for (const int count : bandQsos) bytes += LittleEndian(count, 4);
  return bytes + LittleEndian(sensitivity, 2);
}

// Adding 10000 and dropping the first digit pads with zeros, 7 giving QA0007; numbers must stay
// below 10000.
std::string NumberedCall(int number) { return "QA" + std::to_string(10000 + number).substr(1); }

std::string QsoText(std::string call, const std::string& band) {
  call.resize(15, ' ');
  return "10/30/93 1200      " + band + ' ' + call + "599";
}

std::string QsoLine(const std::string& call, const std::string& band) { return QsoText(call, band) + "\r\n"; }

std::string NumberedResults(int count) {
  std::string lines;
  for (int number = 1; number <= count; ++number) lines += QsoLine(NumberedCall(number));
  return lines;
}

}  // namespace kotra::bank
