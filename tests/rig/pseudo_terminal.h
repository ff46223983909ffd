// A pseudo-terminal pair: the far end of a program's terminal, or of its serial port.
#pragma once

#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace kotra::rig {

class PseudoTerminal {
 public:
  PseudoTerminal();

  // What the program opens.
  const std::string& Path() const { return path_; }
  // The program's end, which stays open here so that its mode can be read after the program has gone.
  int NearEnd() const { return near_.Number(); }

  // Sends as much as fits without waiting, and tells how much that was.
  std::size_t Send(std::string_view bytes);
  // What has arrived, after waiting at most `patience` for the first of it.
  std::string Receive(Duration patience = {});
  void Resize(int rows, int columns);
  void HangUp();

 private:
  Descriptor far_;
  std::string path_;
  Descriptor near_;
};

}  // namespace kotra::rig
