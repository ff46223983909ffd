#include "platform/terminal_mode.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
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

// Holds the kind of hand-over, the shell's settings and the handled signals that the hand-over holds back, as
// numbers.
constexpr const char* HandOverVariable = "KOTRA_TERMINAL";
constexpr std::string_view SwitchWord = "switch";
constexpr std::string_view LendWord = "lend";

constexpr std::array HandledSignals = {SIGHUP,  SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGVTALRM, SIGUSR1,
                                       SIGUSR2, SIGIO,  SIGPWR,  SIGXCPU, SIGABRT, SIGSEGV,   SIGBUS,
                                       SIGFPE,  SIGILL, SIGTRAP, SIGSYS,  SIGTSTP, SIGCONT,   SIGWINCH};

// The suite's only mutable global: a signal handler can reach nothing else. The program changes it only with
// the handled signals blocked, so that a handler always finds it whole.
struct {
  termios Normal{};
  termios Raw{};
  TerminalOrigin Origin = TerminalOrigin::Shell;
  // The mode that the program is in, and whether the terminal shows it just now: not while the program is
  // stopped.
  volatile std::sig_atomic_t FullScreen = 0;
  volatile std::sig_atomic_t Shown = 0;
  volatile std::sig_atomic_t Mouse = 0;
  // The child that the program waits for, or 0.
  volatile std::sig_atomic_t Child = 0;
  std::array<int, 2> RepaintPipe{};
  std::array<struct sigaction, NSIG> EarlierActions{};
} handlerState;

// A terminal that was handed over already shows the alternate screen; entering it again would make the
// terminal forget where the shell's cursor was.
void Show(bool alreadyAlternate = false) {
  handlerState.Shown = 1;
  // TCSANOW keeps the keys that were typed ahead.
  tcsetattr(STDIN_FILENO, TCSANOW, &handlerState.Raw);
  if (!alreadyAlternate) WriteAll(STDOUT_FILENO, AlternateScreen);
  WriteAll(STDOUT_FILENO, FullScreenDetails);
  if (handlerState.Mouse != 0) WriteAll(STDOUT_FILENO, MouseOn);
}

// `toShell` is false where the program that lent the terminal takes it back as it is.
void Hide(bool toShell) {
  if (handlerState.Shown == 0) return;  // ended while stopped: the terminal is the shell's by now
  handlerState.Shown = 0;
  if (handlerState.Mouse != 0) WriteAll(STDOUT_FILENO, MouseOff);
  if (!toShell) return;
  WriteAll(STDOUT_FILENO, LeaveScreen);
  tcsetattr(STDIN_FILENO, TCSANOW, &handlerState.Normal);
}

bool OwesTheShell() { return handlerState.Origin != TerminalOrigin::Lent; }

void Enter(bool alreadyAlternate = false) {
  handlerState.FullScreen = 1;
  Show(alreadyAlternate);
}

void Leave(bool toShell) {
  handlerState.FullScreen = 0;
  Hide(toShell);
}

void LeaveAtEnd() { Leave(OwesTheShell()); }

// Ends the child that the program waits for, if any, with the signal that ends the program. A stopped child
// is continued, so that the signal reaches it.
void EndChild(int number) {
  const pid_t child = handlerState.Child;
  if (child == 0) return;
  kill(child, number);
  kill(child, SIGCONT);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  handlerState.Child = 0;
  // A program outside the suite that was ended may not have given the terminal its normal mode back.
  if (handlerState.FullScreen == 0) tcsetattr(STDIN_FILENO, TCSANOW, &handlerState.Normal);
}

bool IsInBackground() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground > 0 && foreground != getpgrp();
}

void AskForRepaint() {
  // A full pipe already holds the request.
  [[maybe_unused]] const ssize_t written = write(handlerState.RepaintPipe[1], "!", 1);
}

// A program continued in full-screen mode shows it again; one that has given the terminal to another program,
// or is ending, leaves the terminal alone. Continued in the background, the program would paint over the
// shell, so it waits for the foreground. A program that was lent the terminal did not leave the alternate
// screen when it stopped, and does not enter it again: the program that lent the terminal does both.
void Continue() {
  if (handlerState.FullScreen == 0) return;
  if (IsInBackground()) {
    raise(SIGSTOP);
    return;
  }
  Show(!OwesTheShell());
  AskForRepaint();
}

void OnSignal(int number) {
  const int interruptedErrno = errno;
  switch (number) {
    case SIGWINCH: AskForRepaint(); break;
    case SIGCONT: Continue(); break;
    case SIGTSTP:
      Hide(OwesTheShell());
      raise(SIGSTOP);
      break;
    default:  // The signal ends the program as it would have without this handler, after its child.
      EndChild(number);
      LeaveAtEnd();
      sigaction(number, &handlerState.EarlierActions[number], nullptr);
      raise(number);
  }
  errno = interruptedErrno;
}

sigset_t HandledSet() {
  sigset_t handled;
  sigemptyset(&handled);
  for (const int number : HandledSignals) sigaddset(&handled, number);
  return handled;
}

// Holds the handled signals back for its lifetime; they arrive when it ends.
class HandledSignalsBlocked {
 public:
  HandledSignalsBlocked() {
    const sigset_t handled = HandledSet();
    sigprocmask(SIG_BLOCK, &handled, &earlier_);
  }
  HandledSignalsBlocked(const HandledSignalsBlocked&) = delete;
  HandledSignalsBlocked& operator=(const HandledSignalsBlocked&) = delete;
  ~HandledSignalsBlocked() { sigprocmask(SIG_SETMASK, &earlier_, nullptr); }

  const sigset_t& Earlier() const { return earlier_; }

 private:
  sigset_t earlier_{};
};

// The signals that the terminal sends for keys while it is in its normal mode.
constexpr std::array KeyboardSignals = {SIGINT, SIGQUIT};

void RecordEarlierActions() {
  for (const int number : HandledSignals) sigaction(number, nullptr, &handlerState.EarlierActions[number]);
}

// A signal that was ignored before this program started stays ignored.
void InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigfillset(&action.sa_mask);
  for (const int number : HandledSignals) {
    const struct sigaction& earlier = handlerState.EarlierActions[number];
    sigaction(number, earlier.sa_handler == SIG_IGN ? &earlier : &action, nullptr);
  }
}

void RemoveHandlers() {
  for (const int number : HandledSignals) sigaction(number, &handlerState.EarlierActions[number], nullptr);
}

// Ignoring a signal also drops it where it is pending.
void IgnoreKeyboardSignals(std::array<struct sigaction, KeyboardSignals.size()>* earlier = nullptr) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  for (std::size_t i = 0; i < KeyboardSignals.size(); ++i)
    sigaction(KeyboardSignals[i], &ignore, earlier != nullptr ? &(*earlier)[i] : nullptr);
}

// The handled signals that `mask` leaves unblocked, one bit for each by its place in HandledSignals.
unsigned long UnblockedBits(const sigset_t& mask) {
  unsigned long bits = 0;
  for (std::size_t i = 0; i < HandledSignals.size(); ++i) {
    if (sigismember(&mask, HandledSignals[i]) == 0) bits |= 1UL << i;
  }
  return bits;
}

sigset_t HandledSignalsOf(unsigned long bits) {
  sigset_t signals;
  sigemptyset(&signals);
  for (std::size_t i = 0; i < HandledSignals.size(); ++i) {
    if ((bits >> i & 1) != 0) sigaddset(&signals, HandledSignals[i]);
  }
  return signals;
}

std::string EncodeHandOver(std::string_view kind, const termios& settings, unsigned long heldBack) {
  std::string text(kind);
  const auto add = [&text](unsigned long number) { text.append(" ").append(std::to_string(number)); };
  for (const tcflag_t flags : {settings.c_iflag, settings.c_oflag, settings.c_cflag, settings.c_lflag})
    add(flags);
  add(cfgetispeed(&settings));
  add(cfgetospeed(&settings));
  for (const cc_t control : settings.c_cc) add(control);
  add(heldBack);
  return text;
}

struct Received {
  TerminalOrigin Origin;
  termios Normal;
  sigset_t HeldBack;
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
  if (numbers.size() != 7 + NCCS) return std::nullopt;
  settings.c_iflag = static_cast<tcflag_t>(numbers[0]);
  settings.c_oflag = static_cast<tcflag_t>(numbers[1]);
  settings.c_cflag = static_cast<tcflag_t>(numbers[2]);
  settings.c_lflag = static_cast<tcflag_t>(numbers[3]);
  cfsetispeed(&settings, static_cast<speed_t>(numbers[4]));
  cfsetospeed(&settings, static_cast<speed_t>(numbers[5]));
  for (std::size_t i = 0; i < NCCS; ++i) settings.c_cc[i] = static_cast<cc_t>(numbers[6 + i]);
  return Received{kind == SwitchWord ? TerminalOrigin::Switch : TerminalOrigin::Lent, settings,
                  HandledSignalsOf(numbers[6 + NCCS])};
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
  {
    const HandledSignalsBlocked blocked;
    RecordEarlierActions();
    InstallHandlers();
    Enter(handOver.has_value());
  }
  // A signal that came since the switch's exec has waited for the handlers, and arrives now.
  if (handOver) sigprocmask(SIG_UNBLOCK, &handOver->HeldBack, nullptr);
}

// A signal that comes while the terminal is given back arrives only when the handlers are gone, and meets the
// program as it would have without them.
TerminalMode::~TerminalMode() {
  {
    const HandledSignalsBlocked blocked;
    LeaveAtEnd();
    RemoveHandlers();
  }
  for (const int end : handlerState.RepaintPipe) close(end);
}

TerminalOrigin TerminalMode::Origin() const { return handlerState.Origin; }

void TerminalMode::EnableMouse() {
  const HandledSignalsBlocked blocked;
  handlerState.Mouse = 1;
  WriteAll(STDOUT_FILENO, MouseOn);
}

// While the terminal is in its normal mode, Ctrl-C and Ctrl-\ are signals. This program ignores them from
// before the terminal leaves its mode until it is back, as a shell does while it runs a command, so that they
// reach only the program outside the suite. A stop meanwhile stops this program and leaves the terminal as it
// is, and so does the continuation.
void TerminalMode::Suspend() {
  const HandledSignalsBlocked blocked;
  IgnoreKeyboardSignals();
  // Even a lent terminal gets the shell's settings while a program outside the suite has it.
  Leave(true);
}

void TerminalMode::Resume() {
  const HandledSignalsBlocked blocked;
  Enter();
  // Drops a Ctrl-C typed before the terminal was back in full-screen mode: it was meant for the editor.
  IgnoreKeyboardSignals();
  InstallHandlers();
}

// Without the handlers, which an exec removes, a signal would end the next program and leave the terminal in
// full-screen mode.
void TerminalMode::HandOver(TerminalOrigin as) {
  switch (as) {
    case TerminalOrigin::Shell:
      unsetenv(HandOverVariable);
      if (beforeSwitch_) sigprocmask(SIG_SETMASK, &*beforeSwitch_, nullptr);
      beforeSwitch_.reset();
      break;
    case TerminalOrigin::Switch: {
      const sigset_t handled = HandledSet();
      sigset_t earlier{};
      sigprocmask(SIG_BLOCK, &handled, &earlier);
      if (!beforeSwitch_) beforeSwitch_ = earlier;
      setenv(HandOverVariable,
             EncodeHandOver(SwitchWord, handlerState.Normal, UnblockedBits(*beforeSwitch_)).c_str(), 1);
      break;
    }
    case TerminalOrigin::Lent:
      setenv(HandOverVariable, EncodeHandOver(LendWord, handlerState.Normal, 0).c_str(), 1);
      break;
  }
}

int TerminalMode::RepaintDescriptor() const { return handlerState.RepaintPipe[0]; }

void TerminalMode::AcknowledgeRepaint() {
  std::array<char, 64> requests{};
  while (read(RepaintDescriptor(), requests.data(), requests.size()) > 0) {
  }
}

// The child is known to the handlers from its start to its end, and is reaped only after they have forgotten
// it, so that a signal never reaches a process that merely took over its number.
int RunChild(char* const* arguments) {
  const HandledSignalsBlocked blocked;
  // A Ctrl-C in the child is meant for the child alone.
  std::array<struct sigaction, KeyboardSignals.size()> keyboardActions{};
  IgnoreKeyboardSignals(&keyboardActions);

  // The child gets the default of every signal, also of those that this program ignores, and the signal mask
  // from before this call. That holds back none of the handled signals unless the shell had blocked them: a
  // program started by a switch lets them through once its handlers are in.
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &blocked.Earlier());
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t child = 0;
  const int code = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);

  if (code == 0) {
    handlerState.Child = static_cast<std::sig_atomic_t>(child);
    sigprocmask(SIG_SETMASK, &blocked.Earlier(), nullptr);
    siginfo_t ended{};
    while (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    const sigset_t handled = HandledSet();
    sigprocmask(SIG_BLOCK, &handled, nullptr);
    handlerState.Child = 0;
    waitpid(child, nullptr, 0);
  }
  for (std::size_t i = 0; i < KeyboardSignals.size(); ++i)
    sigaction(KeyboardSignals[i], &keyboardActions[i], nullptr);
  return code;
}

}  // namespace kotra
