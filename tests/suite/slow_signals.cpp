// Preloaded into a program under test: draws out the moments in which a program hands the terminal to another
// and takes it back.
//
// Each change of the action of SIGINT or SIGQUIT takes a tenth of a second more. And the first time that the
// program puts the terminal back into raw mode after its normal mode, it first waits until a SIGINT is
// pending, if SIGINT is blocked just then: a Ctrl-C typed all along surely lands while the program holds it
// back.
#include <dlfcn.h>
#include <termios.h>
#include <time.h>

#include <csignal>

namespace {

using SignalAction = int (*)(int, const struct sigaction*, struct sigaction*);
using SetAttributes = int (*)(int, int, const termios*);

bool hadNormalMode = false;
bool waitedForSigint = false;

bool IsBlocked(int number) {
  sigset_t blocked;
  sigemptyset(&blocked);
  sigprocmask(SIG_BLOCK, nullptr, &blocked);
  return sigismember(&blocked, number) == 1;
}

bool IsPending(int number) {
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  return sigismember(&pending, number) == 1;
}

}  // namespace

extern "C" int sigaction(int number, const struct sigaction* action, struct sigaction* earlier) {
  if (action != nullptr && (number == SIGINT || number == SIGQUIT)) {
    const timespec tenth{0, 100'000'000};
    nanosleep(&tenth, nullptr);
  }
  return reinterpret_cast<SignalAction>(dlsym(RTLD_NEXT, "sigaction"))(number, action, earlier);
}

extern "C" int tcsetattr(int descriptor, int when, const termios* settings) {
  if ((settings->c_lflag & ICANON) != 0) {
    hadNormalMode = true;
  } else if (hadNormalMode && !waitedForSigint) {
    waitedForSigint = true;
    const timespec hundredth{0, 10'000'000};
    while (IsBlocked(SIGINT) && !IsPending(SIGINT)) nanosleep(&hundredth, nullptr);
  }
  return reinterpret_cast<SetAttributes>(dlsym(RTLD_NEXT, "tcsetattr"))(descriptor, when, settings);
}
