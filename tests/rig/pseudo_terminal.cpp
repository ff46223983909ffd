#include "rig/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace kotra::rig {

PseudoTerminal::PseudoTerminal() : far_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK)) {
  if (!far_.IsOpen() || unlockpt(far_.Number()) != 0) throw std::runtime_error("no pseudo-terminal");
  path_ = ptsname(far_.Number());
  near_ = Descriptor(open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
}

std::size_t PseudoTerminal::Send(std::string_view bytes) {
  return std::max<ssize_t>(write(far_.Number(), bytes.data(), bytes.size()), 0);
}

std::string PseudoTerminal::Receive(Duration patience) {
  pollfd readable{far_.Number(), POLLIN, 0};
  poll(&readable, 1, static_cast<int>(patience.count()));
  std::string bytes;
  std::array<char, 4096> buffer{};
  for (ssize_t count = 0; (count = read(far_.Number(), buffer.data(), buffer.size())) > 0;) {
    bytes.append(buffer.data(), count);
  }
  return bytes;
}

void PseudoTerminal::Resize(int rows, int columns) {
  const winsize size{.ws_row = static_cast<unsigned short>(rows),
                     .ws_col = static_cast<unsigned short>(columns)};
  ioctl(far_.Number(), TIOCSWINSZ, &size);
}

void PseudoTerminal::HangUp() { far_ = Descriptor(); }

}  // namespace kotra::rig
