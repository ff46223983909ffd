// Starting other programs: the operator's editor, and the programs of the suite.
#pragma once

#include <filesystem>
#include <string_view>

namespace kotra {

// Each call throws FileNotFound when there is no such program.
class Launcher {
 public:
  virtual ~Launcher() = default;

  // These two lend the terminal to the child, wait for its end and repaint the screen. The editor gets the
  // terminal in its normal mode; a suite program gets it as it is, with this program's screen to draw over.
  virtual void RunEditor(const std::filesystem::path& file) = 0;
  virtual void Run(std::string_view program) = 0;

  // Replaces the running program and does not return. The words of `commandLine` become the arguments, and
  // the terminal stays in full-screen mode in between.
  virtual void SwitchTo(std::string_view program, std::string_view commandLine) = 0;
};

}  // namespace kotra
