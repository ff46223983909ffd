// Preloaded into a program under test: appends a line to the file $KOTRA_SYNC_LOG for each fsync and
// fdatasync,
// "<call> <device>:<inode> <path>", so that a test sees which files reached the disk, and in which order.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using SyncCall = int (*)(int);

void Record(const char* call, int descriptor) {
  const char* log = std::getenv("KOTRA_SYNC_LOG");
  struct stat status {};
  if (log == nullptr || fstat(descriptor, &status) != 0) return;
  std::array<char, 4096> path{};
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), path.data(), path.size() - 1);
  const std::string line = std::string(call) + ' ' + std::to_string(status.st_dev) + ':' +
                           std::to_string(status.st_ino) + ' ' +
                           std::string(path.data(), length > 0 ? length : 0) + '\n';
  const int out = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (out < 0) return;
  [[maybe_unused]] const ssize_t written = write(out, line.data(), line.size());
  close(out);
}

// Records the call once it is made, whatever it gives, and leaves errno as the call set it.
int Pass(const char* call, int descriptor) {
  const auto next = reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, call));
  const int result = next(descriptor);
  const int error = errno;
  Record(call, descriptor);
  errno = error;
  return result;
}

}  // namespace

extern "C" int fsync(int descriptor) { return Pass("fsync", descriptor); }
extern "C" int fdatasync(int descriptor) { return Pass("fdatasync", descriptor); }
