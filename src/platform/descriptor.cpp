#include "platform/descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace kotra {

Descriptor::~Descriptor() {
  if (IsOpen()) close(number_);
}

int WriteAll(int descriptor, std::string_view bytes, std::optional<Duration> patience) {
  // A parallel port's driver has no poll, so it always looks ready. Hence the clock decides on the timeout,
  // and a device that refuses twice in a row gets a rest between the tries.
  constexpr Duration Rest{10};
  HostClock clock;
  std::optional<Duration> stuckSince;
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(written);
      stuckSince.reset();
    } else if (written == 0 || errno == EAGAIN) {
      if (stuckSince) {
        clock.Sleep(Rest);
      } else {
        stuckSince = clock.Elapsed();
      }
      const Duration left = patience ? *stuckSince + *patience - clock.Elapsed() : Duration(-1);
      if (patience && left <= Duration::zero()) return ETIMEDOUT;
      pollfd writable{descriptor, POLLOUT, 0};
      poll(&writable, 1, static_cast<int>(left.count()));
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

}  // namespace kotra
