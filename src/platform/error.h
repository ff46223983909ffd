// The numbered failures of files and devices, and the failure that ends a program.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kotra {

enum class ErrorNumber {
  IllegalCall = 5,
  OutOfMemory = 7,
  IndexOutOfRange = 9,
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  FileNotFound = 53,
  DeviceIo = 57,
  BadFileName = 64,
  DeviceUnavailable = 68,
  ReceiveOverflow = 69,
  DiskNotReady = 71,
  PathNotFound = 76,
};

// A failure that a program's error trap may recover from. `subject` is the file or device, in code-page text.
class Error : public std::runtime_error {
 public:
  Error(ErrorNumber number, std::string_view subject, std::string_view reason);

  ErrorNumber Number() const { return number_; }
  const std::string& Subject() const { return subject_; }
  const std::string& Reason() const { return reason_; }

 private:
  ErrorNumber number_;
  std::string subject_;
  std::string reason_;
};

// Ends the program with status 1. No trap catches it; its text is the line left on standard error.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws an Error whose reason is the system's text for `code`, an errno value.
[[noreturn]] void ThrowSystemError(ErrorNumber number, std::string_view subject, int code);

}  // namespace kotra
