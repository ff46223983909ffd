/*
 * Reads the time of day from the system clock but measures waits on the steady one, so setting the
 * host's clock does not stretch or shorten a sleep.
 */
#include "platform/clock.h"

#include <poll.h>

#include <ctime>

namespace kotra {

LocalTime HostClock::Now() const {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

Duration HostClock::Elapsed() const {
  return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void HostClock::Sleep(Duration duration) {
  const Duration end = Elapsed() + duration;
  // A signal can end poll early, so the time left is worked out again from the fixed end.
  for (Duration left = duration; left > Duration::zero(); left = end - Elapsed()) {
    poll(nullptr, 0, static_cast<int>(left.count()));
  }
}

}  // namespace kotra
