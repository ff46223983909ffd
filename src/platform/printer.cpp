/*
 * Sends printout bytes to a device that the first write opens, breaks lines by a column count that
 * lasts from one write to the next, and turns system error codes into printer errors.
 */
#include "platform/printer.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/code_page.h"

namespace kotra {
namespace {

[[noreturn]] void ThrowPrinterError(const DeviceSettings& devices, int code) {
  ErrorNumber number = ErrorNumber::DeviceFault;
  if (code == ENOSPC) number = ErrorNumber::OutOfPaper;
  if (code == ETIMEDOUT) number = ErrorNumber::DeviceTimeout;
  ThrowSystemError(number, FromUtf8(devices.Printer.native()), code);
}

}  // namespace

void Printer::Write(std::string_view bytes) {
  if (!device_.IsOpen()) Open();
  const int code = WriteAll(device_.Number(), BreakLines(bytes), platform_.Devices.Patience);
  if (code != 0) ThrowPrinterError(platform_.Devices, code);
}

void Printer::Open() {
  // A relative printer name is joined to the folder; an absolute one replaces it.
  const std::filesystem::path path = platform_.Files.Folder() / platform_.Devices.Printer;
  platform_.Files.RefuseIfOpen(path);
  const int number =
      open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (number < 0) ThrowPrinterError(platform_.Devices, errno);
  device_ = Descriptor(number);
}

// At width 80 the 81st printing byte goes out after CR LF and counts as column 1. Bytes below 32
// take no column, and CR sets the count back to 0.
std::string Printer::BreakLines(std::string_view bytes) {
  std::string broken;
  broken.reserve(bytes.size());
  for (const char byte : bytes) {
    if (byte == '\r') {
      column_ = 0;
    } else if (static_cast<unsigned char>(byte) >= ' ' && ++column_ > width_) {
      broken += "\r\n";
      column_ = 1;
    }
    broken += byte;
  }
  return broken;
}

}  // namespace kotra
