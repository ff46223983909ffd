#include "platform/descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace kotra {

Descriptor::~Descriptor() {
  if (IsOpen()) close(number_);
}

int WriteAll(int descriptor, std::string_view bytes, std::optional<Duration> patience) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(written);
    } else if (written == 0 || errno == EAGAIN) {
      pollfd writable{descriptor, POLLOUT, 0};
      if (poll(&writable, 1, patience ? static_cast<int>(patience->count()) : -1) == 0) return ETIMEDOUT;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

}  // namespace kotra
