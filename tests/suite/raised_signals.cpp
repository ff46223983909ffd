// Preloaded into a program under test: raises a signal at a moment that a test could not hit from outside.
//
// KOTRA_RAISE_ON_NORMAL_MODE=<signal>: the first time that the program gives the terminal its normal mode, it
// raises the signal on itself right after.
// KOTRA_RAISE_IN_STARTER=<signal> <text>: a program started by the program under test sends the signal to the
// one that started it once it has written the text to the terminal, and goes on a second later.
// KOTRA_RAISE_AT_START=<signal> <program>: the program of that name, started by the program under test or
// in its place, raises the signal on itself as it starts, before any code of its own has run.
#include <dlfcn.h>
#include <errno.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using SetAttributes = int (*)(int, int, const termios*);
using Write = ssize_t (*)(int, const void*, size_t);

bool raisedOnNormalMode = false;
bool raisedInStarter = false;

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The signal at the start of the variable's value, or 0; `rest` gets what follows it.
int SignalIn(const char* variable, std::string_view* rest = nullptr) {
  const char* value = std::getenv(variable);
  if (value == nullptr) return 0;
  char* end = nullptr;
  const long number = std::strtol(value, &end, 10);
  if (rest != nullptr) *rest = *end == ' ' ? std::string_view(end + 1) : std::string_view();
  return static_cast<int>(number);
}

[[gnu::constructor]] void RaiseAtStart() {
  std::string_view program;
  const int number = SignalIn("KOTRA_RAISE_AT_START", &program);
  if (number != 0 && program == program_invocation_short_name) raise(number);
}

}  // namespace

extern "C" int tcsetattr(int descriptor, int when, const termios* settings) {
  const int result = Next<SetAttributes>("tcsetattr")(descriptor, when, settings);
  const int number = SignalIn("KOTRA_RAISE_ON_NORMAL_MODE");
  if (number != 0 && !raisedOnNormalMode && (settings->c_lflag & ICANON) != 0) {
    raisedOnNormalMode = true;
    raise(number);
  }
  return result;
}

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
  const ssize_t result = Next<Write>("write")(descriptor, bytes, count);
  std::string_view text;
  const int number = SignalIn("KOTRA_RAISE_IN_STARTER", &text);
  // The program under test leads its own session; the programs that it starts do not.
  if (number != 0 && !raisedInStarter && descriptor == STDOUT_FILENO && getsid(0) != getpid() &&
      !text.empty() &&
      std::string_view(static_cast<const char*>(bytes), count).find(text) != std::string_view::npos) {
    raisedInStarter = true;
    kill(getppid(), number);
    const timespec second{1, 0};
    nanosleep(&second, nullptr);
  }
  return result;
}
