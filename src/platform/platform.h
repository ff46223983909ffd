// The machine as a program sees it. Tests hand in a scripted console, a fixed clock and a recording launcher.
#pragma once

#include <string_view>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/launcher.h"

namespace kotra {

struct Platform {
  Console& Operator;
  Clock& Time;
  FileSystem& Files;
  Launcher& Programs;
  const DeviceSettings& Devices;
};

// A program's entry. `commandLine` is its arguments in code-page text, joined by blanks.
using ProgramMain = void (*)(Platform& platform, std::string_view commandLine);

}  // namespace kotra
