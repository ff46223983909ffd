// The printer: a file or device that takes bytes unchanged, except that overlong lines are broken.
#pragma once

#include <string>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/platform.h"

namespace kotra {

constexpr int DefaultLineWidth = 80;

// Holds the device from the first byte to the end of one printout.
class Printer {
 public:
  explicit Printer(const Platform& platform) : platform_(platform) {}

  void SetWidth(int width) { width_ = width; }

  // Throws OutOfPaper, DeviceTimeout or DeviceFault.
  void Write(std::string_view bytes);

 private:
  void Open();
  std::string BreakLines(std::string_view bytes);

  const Platform& platform_;
  Descriptor device_;
  int width_ = DefaultLineWidth;
  int column_ = 0;
};

}  // namespace kotra
