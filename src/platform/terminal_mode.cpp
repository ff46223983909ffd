#include "platform/terminal_mode.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/error.h"

namespace kotra {
namespace {

// The alternate screen, without line wrap and with a hidden cursor; and the way back.
constexpr std::string_view EnterScreen = "\x1b[?1049h\x1b[?7l\x1b[?25l";
constexpr std::string_view LeaveScreen = "\x1b[0m\x1b[2J\x1b[H\x1b[?7h\x1b[0 q\x1b[?25h\x1b[?1049l";
constexpr std::string_view MouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view MouseOff = "\x1b[?1006l\x1b[?1000l";

constexpr std::array HandledSignals = {SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGVTALRM, SIGUSR1,
                                       SIGUSR2, SIGIO,  SIGPWR,  SIGXCPU, SIGABRT, SIGSEGV,   SIGBUS,
                                       SIGFPE,  SIGILL, SIGTRAP, SIGSYS,  SIGTSTP, SIGCONT,   SIGWINCH};

// The suite's only mutable global: a signal handler can reach nothing else.
struct {
  termios Normal{};
  termios Raw{};
  volatile std::sig_atomic_t FullScreen = 0;
  volatile std::sig_atomic_t Mouse = 0;
  std::array<int, 2> RepaintPipe{};
  std::array<struct sigaction, NSIG> EarlierActions{};
} handlerState;

void Enter() {
  handlerState.FullScreen = 1;
  // TCSANOW keeps the keys that were typed ahead.
  tcsetattr(STDIN_FILENO, TCSANOW, &handlerState.Raw);
  WriteAll(STDOUT_FILENO, EnterScreen);
  if (handlerState.Mouse != 0) WriteAll(STDOUT_FILENO, MouseOn);
}

void Leave() {
  if (handlerState.FullScreen == 0) return;  // ended while stopped: the terminal is the shell's by now
  if (handlerState.Mouse != 0) WriteAll(STDOUT_FILENO, MouseOff);
  WriteAll(STDOUT_FILENO, LeaveScreen);
  tcsetattr(STDIN_FILENO, TCSANOW, &handlerState.Normal);
  handlerState.FullScreen = 0;
}

bool IsInBackground() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground > 0 && foreground != getpgrp();
}

void AskForRepaint() {
  // A full pipe already holds the request.
  [[maybe_unused]] const ssize_t written = write(handlerState.RepaintPipe[1], "!", 1);
}

// Continued in the background, the program would paint over the shell, so it waits for the foreground.
void Continue() {
  if (IsInBackground()) {
    raise(SIGSTOP);
    return;
  }
  Enter();
  AskForRepaint();
}

void OnSignal(int number) {
  const int interruptedErrno = errno;
  switch (number) {
    case SIGWINCH: AskForRepaint(); break;
    case SIGCONT: Continue(); break;
    case SIGTSTP:
      Leave();
      raise(SIGSTOP);
      break;
    default:  // The signal ends the program as it would have without this handler.
      Leave();
      sigaction(number, &handlerState.EarlierActions[number], nullptr);
      raise(number);
  }
  errno = interruptedErrno;
}

void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigfillset(&action.sa_mask);
  for (const int number : HandledSignals) {
    struct sigaction& earlier = handlerState.EarlierActions[number];
    sigaction(number, nullptr, &earlier);
    if (earlier.sa_handler != SIG_IGN) sigaction(number, &action, nullptr);
  }
}

}  // namespace

TerminalMode::TerminalMode() {
  if (tcgetattr(STDIN_FILENO, &handlerState.Normal) != 0 ||
      pipe2(handlerState.RepaintPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    throw FatalError("the terminal cannot be set up");
  }
  handlerState.Raw = handlerState.Normal;
  cfmakeraw(&handlerState.Raw);
  handlerState.Mouse = 0;
  InstallHandlers();
  Enter();
}

TerminalMode::~TerminalMode() {
  Leave();
  for (const int number : HandledSignals) sigaction(number, &handlerState.EarlierActions[number], nullptr);
  for (const int end : handlerState.RepaintPipe) close(end);
}

void TerminalMode::EnableMouse() {
  handlerState.Mouse = 1;
  WriteAll(STDOUT_FILENO, MouseOn);
}

int TerminalMode::RepaintDescriptor() const { return handlerState.RepaintPipe[0]; }

void TerminalMode::AcknowledgeRepaint() {
  std::array<char, 64> requests{};
  while (read(RepaintDescriptor(), requests.data(), requests.size()) > 0) {
  }
}

}  // namespace kotra
