// Puts the terminal into full-screen mode, and back as it was on every way out, signals included.
//
// Between two programs of the suite the terminal stays in full-screen mode: the program that starts another
// hands it over through the environment, with the settings that the shell is to get back at the very end.
#pragma once

#include <csignal>
#include <optional>

namespace kotra {

// How this program came by the terminal, and so what it owes at its end.
enum class TerminalOrigin {
  Shell,   // set up here; the shell gets its settings back at the end
  Switch,  // handed over by the program that this one replaced; the shell gets its settings back at the end
  Lent,    // lent by the program that started this one and waits for it, which takes it back as it is
};

// At most one exists at a time, because signal handlers belong to the whole process.
class TerminalMode {
 public:
  TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;
  ~TerminalMode();

  TerminalOrigin Origin() const;
  void EnableMouse();

  // Gives the terminal its normal mode for a program outside the suite, and takes it back. In between, this
  // program ignores the signals of Ctrl-C and Ctrl-\.
  void Suspend();
  void Resume();

  // Hands the terminal, as it is, to the suite program that is started next (`Switch` or `Lent`), or takes
  // that back (`Shell`) when it has ended or could not be started. A switch holds the handled signals back
  // until it is taken back: they stay blocked across the exec, and the next program lets them through once
  // its handlers are in.
  void HandOver(TerminalOrigin as);

  // Becomes readable when the window was resized or the program resumed.
  int RepaintDescriptor() const;
  void AcknowledgeRepaint();

 private:
  // The signal mask from before a switch's hand-over, while it holds the handled signals back.
  std::optional<sigset_t> beforeSwitch_;
};

// Runs the program `arguments[0]`, found on the path, to its end, and gives 0, or the errno value when it
// could not be started. The child gets the default action of every signal, and this program's signal mask.
// Meanwhile this program ignores Ctrl-C and Ctrl-\, and a signal that ends it ends the child first, with the
// same signal.
int RunChild(char* const* arguments);

}  // namespace kotra
