// Puts the terminal into full-screen mode, and back as it was on every way out, signals included.
#pragma once

namespace kotra {

// At most one exists at a time, because signal handlers belong to the whole process.
class TerminalMode {
 public:
  TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;
  ~TerminalMode();

  void EnableMouse();

  // Becomes readable when the window was resized or the program resumed.
  int RepaintDescriptor() const;
  void AcknowledgeRepaint();
};

}  // namespace kotra
