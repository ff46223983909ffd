/*
 * Draws screens on standard output and turns keyboard bytes, serial activity and timeouts into
 * events. Await asks the decoder first and sleeps in poll only when it has nothing ready; repaint
 * requests are served inside that sleep and never reach the caller. The last screen shown is kept,
 * because repainting and lending the terminal both need it.
 */
#include "platform/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "platform/descriptor.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/serial_port.h"

namespace kotra {
namespace {

[[noreturn]] void HangUp() { throw FatalError("the terminal has hung up"); }

void Send(std::string_view bytes) {
  if (WriteAll(STDOUT_FILENO, bytes) != 0) HangUp();
}

// Holds the screen of a program that lends the terminal, for the program that draws over it.
constexpr const char* LentScreenVariable = "KOTRA_SCREEN";

WindowSize MeasureWindow() {
  winsize size{};
  // A terminal that reports zero rows or columns is treated like one that reports no size.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return {};
  return {size.ws_row, size.ws_col};
}

}  // namespace

bool Terminal::IsAttached() { return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0; }

Terminal::Terminal(const Clock& clock)
    : clock_(clock),
      encoder_(ColourDepthOf(EnvironmentValue("TERM"), EnvironmentValue("COLORTERM"))),
      decoder_(EnvironmentValue("TERM")) {
  encoder_.Reset(MeasureWindow());
  if (mode_.Origin() == TerminalOrigin::Lent) {
    if (const std::optional<Screen> lent = DecodeScreen(EnvironmentValue(LentScreenVariable))) {
      screen_ = startingScreen_ = *lent;
      encoder_.Assume(screen_);
    }
  }
  // Removed even when it was not used, so that programs started later do not inherit an outdated
  // screen.
  unsetenv(LentScreenVariable);
}

void Terminal::Show(const Screen& screen) {
  screen_ = screen;
  Send(encoder_.Encode(screen_));
}

Event Terminal::Await(std::optional<Duration> timeout, const SerialPort* link) {
  std::optional<Duration> deadline;
  // Fixed once, so that bytes which complete no event do not prolong the wait.
  if (timeout) deadline = clock_.Elapsed() + *timeout;
  while (true) {
    if (const std::optional<Event> event = decoder_.Next()) return *event;
    switch (SleepUntil(deadline, link)) {
      case Woken::ByKeyboard: ReadKeyboard(); break;
      case Woken::ByLink: return LinkActivity{};
      case Woken::ByTimeout: return TimedOut{};
    }
  }
}

void Terminal::RingBell() { Send("\a"); }

void Terminal::EnableMouse() { mode_.EnableMouse(); }

void Terminal::Suspend() { mode_.Suspend(); }

void Terminal::Resume() {
  mode_.Resume();
  Repaint();
}

void Terminal::HandOver(TerminalOrigin as) {
  mode_.HandOver(as);
  if (as == TerminalOrigin::Lent) setenv(LentScreenVariable, EncodeScreen(screen_).c_str(), 1);
}

void Terminal::TakeBack() {
  mode_.HandOver(TerminalOrigin::Shell);
  unsetenv(LentScreenVariable);
  Repaint();
}

Terminal::Woken Terminal::SleepUntil(std::optional<Duration> deadline, const SerialPort* link) {
  while (true) {
    // poll skips an entry with a negative descriptor, so without a link only the other two can
    // wake it.
    std::array<pollfd, 3> sources = {{{mode_.RepaintDescriptor(), POLLIN, 0},
                                      {STDIN_FILENO, POLLIN, 0},
                                      {link != nullptr ? link->DescriptorNumber() : -1, POLLIN, 0}}};
    const auto& [repaint, keyboard, serial] = sources;
    // A deadline already past is clamped to zero, since poll takes a negative time as no limit.
    // With a timeout of 500 and 200 gone, 300 is left; after a signal the loop works this out
    // again.
    const Duration left = deadline ? std::max(*deadline - clock_.Elapsed(), Duration::zero()) : Duration(-1);
    const int ready = poll(sources.data(), sources.size(), static_cast<int>(left.count()));
    if (ready == 0) return Woken::ByTimeout;
    if (ready < 0 && errno != EINTR) HangUp();
    if (repaint.revents != 0) {
      // The pipe is emptied before drawing, so a request that comes during the drawing wakes the
      // next poll.
      mode_.AcknowledgeRepaint();
      Repaint();
    }
    // The keyboard goes before the link, whose unread bytes will wake a later poll.
    if (keyboard.revents != 0) return Woken::ByKeyboard;
    if (serial.revents != 0) return Woken::ByLink;
  }
}

// Reads one key and no further, so that keys typed ahead stay in the terminal for whichever program is next.
void Terminal::ReadKeyboard() {
  while (true) {
    char byte = 0;
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) HangUp();
    if (count == 1) decoder_.Feed(byte);

    // Without a patience there is no unfinished sequence to wait for; otherwise the next byte must
    // come within it, or the decoder settles what it has.
    const std::optional<Duration> patience = decoder_.Patience();
    if (!patience) return;
    // The link is left out here, as its activity would otherwise end the sleep in the middle of a
    // key.
    if (SleepUntil(clock_.Elapsed() + *patience, nullptr) == Woken::ByTimeout) {
      decoder_.Expire();
      return;
    }
  }
}

void Terminal::Repaint() {
  encoder_.Reset(MeasureWindow());
  Send(encoder_.Encode(screen_));
}

}  // namespace kotra
