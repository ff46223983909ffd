// Preloaded into a program under test: with KOTRA_KILL_AT=n, the program is killed just before its n-th call
// that syncs a file or changes a folder (fsync, fdatasync, rename, link, unlink), as a power cut at that
// moment would stop it. With KOTRA_NO_LINKS set, a second link to a file fails as on a file system that has
// none; with KOTRA_FAIL_LINK=m, the m-th link fails with EIO, as on a failing disk.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace {

long Setting(const char* name) {
  const char* setting = std::getenv(name);
  return setting != nullptr ? std::atol(setting) : 0;
}

void CountOneMore() {
  static const long killAt = Setting("KOTRA_KILL_AT");
  static long calls = 0;
  if (++calls == killAt) raise(SIGKILL);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int fsync(int descriptor) {
  CountOneMore();
  return Next<int (*)(int)>("fsync")(descriptor);
}

int fdatasync(int descriptor) {
  CountOneMore();
  return Next<int (*)(int)>("fdatasync")(descriptor);
}

int rename(const char* from, const char* to) {
  CountOneMore();
  return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int link(const char* file, const char* second) {
  CountOneMore();
  static const bool noLinks = std::getenv("KOTRA_NO_LINKS") != nullptr;
  static const long failAt = Setting("KOTRA_FAIL_LINK");
  static long links = 0;
  if (noLinks || ++links == failAt) {
    errno = noLinks ? EPERM : EIO;
    return -1;
  }
  return Next<int (*)(const char*, const char*)>("link")(file, second);
}

int unlink(const char* path) {
  CountOneMore();
  return Next<int (*)(const char*)>("unlink")(path);
}

}  // extern "C"
