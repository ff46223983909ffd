// Runs a program on the real machine: the whole of every main().
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace kotra {

struct HostedProgram {
  std::string_view Name;
  ProgramMain Main = nullptr;
  bool LocksStation = false;
  // Without a terminal such a program draws nothing, and its timed waits end at once.
  bool RunsWithoutTerminal = false;
};

// Gives the exit status: 0, or 1 after one line on standard error.
int RunOnHost(const HostedProgram& program, int argc, char** argv);

}  // namespace kotra
