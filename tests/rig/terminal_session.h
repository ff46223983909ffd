// Runs a real executable of the suite on a pseudo-terminal, and reads its screen through libvterm.
#pragma once

#include <sys/types.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen_encoder.h"
#include "rig/pseudo_terminal.h"
#include "rig/station.h"

struct VTerm;

namespace kotra::rig {

struct Launch {
  std::string Program;
  std::vector<std::string> Words;
  std::vector<std::string> Environment;  // NAME=value, on top of a true-colour xterm
  WindowSize Window;
  bool OnTerminal = true;
  // Whether the terminal is the program's controlling one. When it is not, the program's end hangs up none of
  // the programs that it started, as under a shell; but neither does a key become a signal.
  bool Controlling = true;
  std::optional<long> FileSizeLimit;  // stands for a full disk
};

class TerminalSession {
 public:
  TerminalSession(const Station& station, const Launch& launch);
  ~TerminalSession();

  // These do not wait for the program; follow them with WaitFor.
  TerminalSession& Send(std::string_view bytes);
  TerminalSession& Type(std::string_view utf8) { return Send(utf8); }
  TerminalSession& Press(Key key);
  TerminalSession& Press(std::initializer_list<Key> keys);
  TerminalSession& ClickAt(int row, int column, MouseButton button = MouseButton::Left);
  void Resize(WindowSize window);
  void Signal(int number) const;
  // To the program and everything that it started, as from the shell's job control.
  void SignalGroup(int number) const;
  void HangUp() { terminal_.HangUp(); }

  // Each gives false when it has not happened within half a minute, or the program ends first.
  [[nodiscard]] bool WaitFor(std::string_view utf8);
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
  // The exit status, 128 plus the signal that ended it, or -1 for a program that does not end.
  int WaitForExit();
  // Without waiting.
  bool HasEnded();

  // The screen as far as the waits have read it, in UTF-8.
  std::string TextAt(int row, int column, int length) const;
  std::string Row(int row) const { return TextAt(row, 1, window_.Columns); }
  std::string Text() const;
  bool Shows(std::string_view utf8) const;
  // 0xRRGGBB
  int ForegroundAt(int row, int column) const;
  int BackgroundAt(int row, int column) const;

  // Every byte that the program has sent to the terminal.
  const std::string& Output() const { return output_; }
  std::string ErrorOutput() const;
  // The terminal's mode is as at the start, and all that was switched on is off again. The mode is read as it
  // is now, and so is the output: what the program has sent by now is read first.
  bool TerminalIsRestored();
  bool IsStopped() const;
  // Of the program and the programs that it started.
  int StoppedProcesses() const;
  // Whether a program that it started still runs, after the program itself has ended.
  bool LeftAProcessBehind() const;

  // For the benchmarks: of the running program, its processor time and its most resident memory so far.
  std::chrono::nanoseconds ProcessorTime() const;
  long PeakKilobytes() const;

 private:
  void Pump(Duration patience);
  // The state letter of each process of the program's session, by its number.
  std::map<pid_t, char> SessionStates() const;
  std::string ModeBytes() const;

  PseudoTerminal terminal_;
  WindowSize window_;
  std::unique_ptr<VTerm, void (*)(VTerm*)> emulator_;
  Descriptor errors_;
  std::string modeAtStart_;
  std::string output_;
  pid_t child_ = 0;
  std::optional<int> status_;
};

// How often `part` stands in `text`: a control sequence in a program's output, say.
std::size_t CountOf(std::string_view text, std::string_view part);

}  // namespace kotra::rig
