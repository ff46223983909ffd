/*
 * Lays environment variables over the defaults that a fresh DeviceSettings starts with, one
 * variable for each path; Patience has no variable and keeps its default.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace kotra {

std::string EnvironmentValue(const char* name, std::string_view fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(value) : std::string(fallback);
}

DeviceSettings DeviceSettingsFromEnvironment() {
  DeviceSettings settings;
  const auto take = [](const char* name, std::filesystem::path& path) {
    // The path's present value is the fallback, so an unset or empty variable leaves the default
    // standing.
    path = EnvironmentValue(name, path.native());
  };
  take("KOTRA_PRINTER", settings.Printer);
  take("KOTRA_COM1", settings.SerialPorts[0]);
  take("KOTRA_COM2", settings.SerialPorts[1]);
  take("KOTRA_COM3", settings.SerialPorts[2]);
  take("KOTRA_COM4", settings.SerialPorts[3]);
  take("KOTRA_DRIVE_A", settings.Drives[0]);
  take("KOTRA_DRIVE_B", settings.Drives[1]);
  return settings;
}

}  // namespace kotra
