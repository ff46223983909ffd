#include "platform/terminal_mode.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.h"
#include "platform/environment.h"
#include "platform/error.h"

namespace kotra {
namespace {

// The alternate screen, without line wrap and with a hidden cursor; and the way back.
constexpr std::string_view AlternateScreen = "\x1b[?1049h";
constexpr std::string_view FullScreenDetails = "\x1b[?7l\x1b[?25l";
constexpr std::string_view LeaveScreen = "\x1b[0m\x1b[2J\x1b[H\x1b[?7h\x1b[0 q\x1b[?25h\x1b[?1049l";
constexpr std::string_view MouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view MouseOff = "\x1b[?1006l\x1b[?1000l";

// Holds the kind of hand-over and the shell's settings, as numbers.
constexpr const char* HandOverVariable = "KOTRA_TERMINAL";
constexpr std::string_view SwitchWord = "switch";
constexpr std::string_view LendWord = "lend";

constexpr std::array HandledSignals = {SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGVTALRM, SIGUSR1,
                                       SIGUSR2, SIGIO,  SIGPWR,  SIGXCPU, SIGABRT, SIGSEGV,   SIGBUS,
                                       SIGFPE,  SIGILL, SIGTRAP, SIGSYS,  SIGTSTP, SIGCONT,   SIGWINCH};

// The suite's only mutable global: a signal handler can reach nothing else.
struct {
  termios Normal{};
  termios Raw{};
  TerminalOrigin Origin = TerminalOrigin::Shell;
  volatile std::sig_atomic_t FullScreen = 0;
  volatile std::sig_atomic_t Mouse = 0;
  std::array<int, 2> RepaintPipe{};
  std::array<struct sigaction, NSIG> EarlierActions{};
} handlerState;

// A terminal that was handed over already shows the alternate screen; entering it again would make the
// terminal forget where the shell's cursor was.
void Enter(bool alreadyAlternate = false) {
  handlerState.FullScreen = 1;
  // TCSANOW keeps the keys that were typed ahead.
  tcsetattr(STDIN_FILENO, TCSANOW, &handlerState.Raw);
  if (!alreadyAlternate) WriteAll(STDOUT_FILENO, AlternateScreen);
  WriteAll(STDOUT_FILENO, FullScreenDetails);
  if (handlerState.Mouse != 0) WriteAll(STDOUT_FILENO, MouseOn);
}

// `toShell` is false where the program that lent the terminal takes it back as it is.
void Leave(bool toShell) {
  if (handlerState.FullScreen == 0) return;  // ended while stopped: the terminal is the shell's by now
  handlerState.FullScreen = 0;
  if (handlerState.Mouse != 0) WriteAll(STDOUT_FILENO, MouseOff);
  if (!toShell) return;
  WriteAll(STDOUT_FILENO, LeaveScreen);
  tcsetattr(STDIN_FILENO, TCSANOW, &handlerState.Normal);
}

void LeaveAtEnd() { Leave(handlerState.Origin != TerminalOrigin::Lent); }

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
      LeaveAtEnd();
      raise(SIGSTOP);
      break;
    default:  // The signal ends the program as it would have without this handler.
      LeaveAtEnd();
      sigaction(number, &handlerState.EarlierActions[number], nullptr);
      raise(number);
  }
  errno = interruptedErrno;
}

// The signals that the terminal sends for keys while it is in its normal mode.
constexpr std::array KeyboardSignals = {SIGINT, SIGQUIT};

// Which of the handled signals a change of their actions concerns.
enum class Signals { All, AllButKeyboard };

bool Concerns(Signals which, int number) {
  return which == Signals::All || std::ranges::find(KeyboardSignals, number) == KeyboardSignals.end();
}

void RecordEarlierActions() {
  for (const int number : HandledSignals) sigaction(number, nullptr, &handlerState.EarlierActions[number]);
}

// A signal that was ignored before this program started stays ignored.
void InstallHandlers(Signals which = Signals::All) {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigfillset(&action.sa_mask);
  for (const int number : HandledSignals) {
    const struct sigaction& earlier = handlerState.EarlierActions[number];
    if (Concerns(which, number))
      sigaction(number, earlier.sa_handler == SIG_IGN ? &earlier : &action, nullptr);
  }
}

void RemoveHandlers(Signals which = Signals::All) {
  for (const int number : HandledSignals) {
    if (Concerns(which, number)) sigaction(number, &handlerState.EarlierActions[number], nullptr);
  }
}

void IgnoreKeyboardSignals() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  for (const int number : KeyboardSignals) sigaction(number, &ignore, nullptr);
}

std::string EncodeHandOver(std::string_view kind, const termios& settings) {
  std::string text(kind);
  const auto add = [&text](unsigned long number) { text.append(" ").append(std::to_string(number)); };
  for (const tcflag_t flags : {settings.c_iflag, settings.c_oflag, settings.c_cflag, settings.c_lflag})
    add(flags);
  add(cfgetispeed(&settings));
  add(cfgetospeed(&settings));
  for (const cc_t control : settings.c_cc) add(control);
  return text;
}

struct Received {
  TerminalOrigin Origin;
  termios Normal;
};

// Anything but a whole and well-formed hand-over counts as none, and the terminal is set up afresh.
std::optional<Received> DecodeHandOver(std::string_view text) {
  const std::size_t blank = text.find(' ');
  const std::string_view kind = text.substr(0, blank);
  if (blank == std::string_view::npos || (kind != SwitchWord && kind != LendWord)) return std::nullopt;
  std::vector<unsigned long> numbers;
  for (const char* next = text.data() + blank; next != text.data() + text.size();) {
    unsigned long number = 0;
    const auto [end, error] = std::from_chars(next + 1, text.data() + text.size(), number);
    if (*next != ' ' || error != std::errc{}) return std::nullopt;
    numbers.push_back(number);
    next = end;
  }
  termios settings{};
  if (numbers.size() != 6 + NCCS) return std::nullopt;
  settings.c_iflag = static_cast<tcflag_t>(numbers[0]);
  settings.c_oflag = static_cast<tcflag_t>(numbers[1]);
  settings.c_cflag = static_cast<tcflag_t>(numbers[2]);
  settings.c_lflag = static_cast<tcflag_t>(numbers[3]);
  cfsetispeed(&settings, static_cast<speed_t>(numbers[4]));
  cfsetospeed(&settings, static_cast<speed_t>(numbers[5]));
  for (std::size_t i = 0; i < NCCS; ++i) settings.c_cc[i] = static_cast<cc_t>(numbers[6 + i]);
  return Received{kind == SwitchWord ? TerminalOrigin::Switch : TerminalOrigin::Lent, settings};
}

// Taken once: a program outside the suite that this one starts must not see it.
std::optional<Received> TakeHandOver() {
  const std::optional<Received> handOver = DecodeHandOver(EnvironmentValue(HandOverVariable));
  unsetenv(HandOverVariable);
  return handOver;
}

}  // namespace

TerminalMode::TerminalMode() {
  const std::optional<Received> handOver = TakeHandOver();
  termios current{};
  if (tcgetattr(STDIN_FILENO, &current) != 0 ||
      pipe2(handlerState.RepaintPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    throw FatalError("the terminal cannot be set up");
  }
  handlerState.Origin = handOver ? handOver->Origin : TerminalOrigin::Shell;
  handlerState.Normal = handOver ? handOver->Normal : current;
  handlerState.Raw = handlerState.Normal;
  cfmakeraw(&handlerState.Raw);
  handlerState.Mouse = 0;
  RecordEarlierActions();
  InstallHandlers();
  Enter(handOver.has_value());
}

TerminalMode::~TerminalMode() {
  LeaveAtEnd();
  RemoveHandlers();
  for (const int end : handlerState.RepaintPipe) close(end);
}

TerminalOrigin TerminalMode::Origin() const { return handlerState.Origin; }

void TerminalMode::EnableMouse() {
  handlerState.Mouse = 1;
  WriteAll(STDOUT_FILENO, MouseOn);
}

// While the terminal is in its normal mode, Ctrl-C and Ctrl-\ are signals. This program ignores them from
// before the terminal leaves its mode until it is back, as a shell does while it runs a command, so that they
// reach only the program outside the suite.
void TerminalMode::Suspend() {
  IgnoreKeyboardSignals();
  // Even a lent terminal gets the shell's settings while a program outside the suite has it.
  Leave(true);
  RemoveHandlers(Signals::AllButKeyboard);
}

void TerminalMode::Resume() {
  InstallHandlers(Signals::AllButKeyboard);
  Enter();
  InstallHandlers();
}

void TerminalMode::HandOver(TerminalOrigin as) const {
  switch (as) {
    case TerminalOrigin::Shell: unsetenv(HandOverVariable); break;
    case TerminalOrigin::Switch:
      setenv(HandOverVariable, EncodeHandOver(SwitchWord, handlerState.Normal).c_str(), 1);
      break;
    case TerminalOrigin::Lent:
      setenv(HandOverVariable, EncodeHandOver(LendWord, handlerState.Normal).c_str(), 1);
      break;
  }
}

int TerminalMode::RepaintDescriptor() const { return handlerState.RepaintPipe[0]; }

void TerminalMode::AcknowledgeRepaint() {
  std::array<char, 64> requests{};
  while (read(RepaintDescriptor(), requests.data(), requests.size()) > 0) {
  }
}

}  // namespace kotra
