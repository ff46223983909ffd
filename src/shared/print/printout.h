// One printout, from its first byte to its last: the printer, its faults, and the Esc that stops it.
#pragma once

#include <functional>
#include <string_view>

#include "platform/printer.h"

namespace kotra {

constexpr std::string_view FormFeed = "\x0c";
constexpr std::string_view CondensedOn = "\x0f";
constexpr std::string_view CondensedOff = "\x12";
constexpr int ListingWidth = 120;

// Starts 80 characters wide and with ErrorFlag clear. A fault is reported once and sets the flag, and while
// the flag is set nothing more is sent.
class Printout {
 public:
  Printout(const Platform& platform, std::function<void(const Error&)> reportFault,
           std::function<bool()> escPressed);

  void SetWidth(int width) { printer_.SetWidth(width); }
  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});
  void PrintEmptyLines(int count);

  bool ErrorFlag() const { return errorFlag_; }
  // Lets a printout try its closing bytes or its next page after a fault.
  void ClearErrorFlag() { errorFlag_ = false; }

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
