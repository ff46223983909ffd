// Preloaded into a program under test: each change of the action of SIGINT or SIGQUIT takes a tenth of a
// second more, which draws out the moments in which a program hands the terminal to another and takes it
// back.
#include <dlfcn.h>
#include <time.h>

#include <csignal>

namespace {

using SignalAction = int (*)(int, const struct sigaction*, struct sigaction*);

}  // namespace

extern "C" int sigaction(int number, const struct sigaction* action, struct sigaction* earlier) {
  if (action != nullptr && (number == SIGINT || number == SIGQUIT)) {
    const timespec tenth{0, 100'000'000};
    nanosleep(&tenth, nullptr);
  }
  return reinterpret_cast<SignalAction>(dlsym(RTLD_NEXT, "sigaction"))(number, action, earlier);
}
