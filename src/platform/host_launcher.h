// The launcher of real processes. No shell is involved, and suite programs come only from our own folder.
#pragma once

#include <string>
#include <vector>

#include "platform/launcher.h"

namespace kotra {

class StationLock;
class Terminal;

class HostLauncher final : public Launcher {
 public:
  // Either may be null, in a program that runs without it.
  HostLauncher(Terminal* terminal, StationLock* lock) : terminal_(terminal), lock_(lock) {}

  void RunEditor(const std::filesystem::path& file) override;
  void Run(std::string_view program) override;
  void SwitchTo(std::string_view program, std::string_view commandLine) override;

 private:
  // For a program outside the suite. Gives 0, or the errno value when the child could not be started.
  int RunOnNormalTerminal(std::vector<std::string> words);

  Terminal* terminal_;
  StationLock* lock_;
};

}  // namespace kotra
