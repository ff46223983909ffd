// What the environment says about the host: where the printer, the serial ports and the floppy drives are.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace kotra {

// `fallback` when the variable is unset or empty.
std::string EnvironmentValue(const char* name, std::string_view fallback = {});

// Relative paths start at the station folder.
struct DeviceSettings {
  std::filesystem::path Printer = "PRINTER.PRN";
  std::array<std::filesystem::path, 4> SerialPorts = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
  std::array<std::filesystem::path, 2> Drives = {"A", "B"};
  // How long the printer or a serial port may take nothing before that is a timeout.
  Duration Patience = std::chrono::seconds(10);
};

DeviceSettings DeviceSettingsFromEnvironment();

}  // namespace kotra
