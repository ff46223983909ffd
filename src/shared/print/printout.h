// One printout, from its first byte to its last: the printer, its faults, and the Esc that stops it.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/printer.h"

namespace kotra {

constexpr std::string_view FormFeed = "\x0c";
constexpr std::string_view CondensedOn = "\x0f";
constexpr std::string_view CondensedOff = "\x12";
constexpr int ListingWidth = 120;

// Starts 80 characters wide and with ErrorFlag clear. Every line is tried, whatever failed before it: each
// fault is reported at once and sets the flag, so a printer that stops answering for a while gets the lines
// after it comes back. Each printout looks at the flag where it gives up after a fault.
class Printout {
 public:
  Printout(const Platform& platform, std::function<void(const Error&)> reportFault,
           std::function<bool()> escPressed);

  void SetWidth(int width) { printer_.SetWidth(width); }
  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});
  void PrintEmptyLines(int count);

  bool ErrorFlag() const { return errorFlag_; }
  // Whether a line has failed since the flag was last taken; clears it.
  bool TakeErrorFlag() { return std::exchange(errorFlag_, false); }

  // Takes one waiting key, if there is any.
  bool EscPressed() { return escPressed_(); }
  // The same, and on Esc sends the cancel byte as a line.
  bool CancelOnEsc();

 private:
  Printer printer_;
  std::function<void(const Error&)> reportFault_;
  std::function<bool()> escPressed_;
  bool errorFlag_ = false;
};

}  // namespace kotra
