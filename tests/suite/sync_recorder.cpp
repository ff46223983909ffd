// Preloaded into a program under test: appends a line to the file $KOTRA_SYNC_LOG for each write to a file,
// each sync of one and each change to a folder, so that a test sees which bytes reached the disk, under which
// names, and in which order:
//   <call> TAB <device>:<inode> TAB <path> [TAB <new path>]
// A write (write, pwrite, writev, pwritev, ftruncate) or a sync (fsync, fdatasync) names the file that it
// concerns and the path that the file has at that moment. Only writes that changed something are written,
// and only to files that have a name: a pipe, a terminal or a file in memory is left out. A sync that failed
// is written as "failed-" and its call. A change names the file that it concerns: a rename the file that it
// moved, from where to where; a link the file that it gave a second name, from its name to the new one; an
// unlink or remove the file that it took away; an open the file that it created. Only changes that were made
// are written. Paths are absolute, with the links of their folders resolved, as /proc gives them for an open
// file.
//
// With $KOTRA_SYNC_FAIL naming a path, each sync of the file at that path fails with EIO and syncs nothing.
// With $KOTRA_SYNC_NO_LINKS set, link and linkat fail with EPERM and make nothing, as on a file system that
// has no second names for a file.
// With $KOTRA_LINK_FAIL naming a path, each link that would make it fails with EIO, and is written as
// "failed-" and its call.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <string>

namespace {

std::string IdentityOf(const struct stat& status) {
  return std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino);
}

std::string PathOf(int descriptor) {
  std::array<char, 4096> path{};
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  const ssize_t length = readlink(link.c_str(), path.data(), path.size() - 1);
  return std::string(path.data(), length > 0 ? length : 0);
}

// The path that a call means by a name in the folder `folder`: that folder's path resolved, the last name as
// it stands (a rename or an unlink acts on a link itself, not on what it points to).
std::string PathOf(int folder, const char* name) {
  std::string path = name;
  if (!path.starts_with('/')) {
    std::array<char, 4096> current{};
    if (folder != AT_FDCWD)
      path = PathOf(folder) + '/' + path;
    else if (getcwd(current.data(), current.size()) != nullptr)
      path = std::string(current.data()) + '/' + path;
  }
  while (path.size() > 1 && path.ends_with('/')) path.pop_back();
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return path;
  const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
  char* resolved = realpath(parent.c_str(), nullptr);
  std::string result = resolved != nullptr ? resolved : parent;
  std::free(resolved);
  if (!result.ends_with('/')) result += '/';
  return result + path.substr(slash + 1);
}

std::string IdentityAt(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 ? IdentityOf(status) : "";
}

template <typename Function>
Function Next(const char* call) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, call));
}

void Append(const char* call, const std::string& identity, const std::string& path,
            const std::string& newPath = "") {
  const char* log = std::getenv("KOTRA_SYNC_LOG");
  if (log == nullptr || identity.empty()) return;
  const std::string line =
      std::string(call) + '\t' + identity + '\t' + path + (newPath.empty() ? "" : '\t' + newPath) + '\n';
  // Past the recorder's own open, which would record the log's creation.
  const int out =
      Next<int (*)(const char*, int, ...)>("open")(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (out < 0) return;
  // In one write, so that the lines of two programs never interleave.
  [[maybe_unused]] const ssize_t written =
      Next<ssize_t (*)(int, const void*, size_t)>("write")(out, line.data(), line.size());
  close(out);
}

// Each makes the call, records it, and leaves errno as the call set it.

int Sync(const char* call, int descriptor) {
  struct stat status {};
  const bool known = fstat(descriptor, &status) == 0;
  const std::string path = PathOf(descriptor);
  const char* failing = std::getenv("KOTRA_SYNC_FAIL");
  int result = -1;
  int error = EIO;
  if (failing == nullptr || path != failing) {
    result = Next<int (*)(int)>(call)(descriptor);
    error = errno;
  }
  if (known) Append(result == 0 ? call : ("failed-" + std::string(call)).c_str(), IdentityOf(status), path);
  errno = error;
  return result;
}

// Records a write that changed the file, when the file has a name: one that wrote a byte or, for a
// truncation, one that succeeded.
template <typename Perform>
auto Write(const char* call, int descriptor, const Perform& perform, bool truncates = false) {
  const auto result = perform();
  const int error = errno;
  struct stat status {};
  if ((truncates ? result == 0 : result > 0) && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
      status.st_nlink > 0)
    Append(call, IdentityOf(status), PathOf(descriptor));
  errno = error;
  return result;
}

template <typename Perform>
int Rename(const char* call, int oldFolder, const char* oldName, int newFolder, const char* newName,
           const Perform& perform) {
  const std::string from = PathOf(oldFolder, oldName);
  const std::string to = PathOf(newFolder, newName);
  const int result = perform();
  const int error = errno;
  if (result == 0) Append(call, IdentityAt(to), from, to);
  errno = error;
  return result;
}

template <typename Perform>
int Link(const char* call, int folder, const char* file, int secondFolder, const char* second,
         const Perform& perform) {
  const char* failing = std::getenv("KOTRA_LINK_FAIL");
  if (failing == nullptr || PathOf(secondFolder, second) != failing) {
    return Rename(call, folder, file, secondFolder, second, perform);
  }
  const std::string from = PathOf(folder, file);
  Append(("failed-" + std::string(call)).c_str(), IdentityAt(from), from, failing);
  errno = EIO;
  return -1;
}

template <typename Perform>
int Unlink(const char* call, int folder, const char* name, const Perform& perform) {
  const std::string path = PathOf(folder, name);
  const std::string identity = IdentityAt(path);
  const int result = perform();
  const int error = errno;
  if (result == 0) Append(call, identity, path);
  errno = error;
  return result;
}

template <typename Perform>
int Open(const char* call, int folder, const char* name, int flags, const Perform& perform) {
  const bool mayCreate = (flags & O_CREAT) != 0;
  const std::string path = mayCreate ? PathOf(folder, name) : "";
  const bool existed = mayCreate && !IdentityAt(path).empty();
  const int result = perform();
  const int error = errno;
  struct stat status {};
  if (mayCreate && !existed && result >= 0 && fstat(result, &status) == 0)
    Append(call, IdentityOf(status), path);
  errno = error;
  return result;
}

// Whether a link is to fail as on a file system without second names; sets errno for it.
bool LinksRefused() {
  if (std::getenv("KOTRA_SYNC_NO_LINKS") == nullptr) return false;
  errno = EPERM;
  return true;
}

mode_t ModeOf(int flags, va_list& rest) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
}

}  // namespace

extern "C" {

int fsync(int descriptor) { return Sync("fsync", descriptor); }
int fdatasync(int descriptor) { return Sync("fdatasync", descriptor); }

ssize_t write(int descriptor, const void* bytes, size_t size) {
  return Write("write", descriptor,
               [&] { return Next<ssize_t (*)(int, const void*, size_t)>("write")(descriptor, bytes, size); });
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
  return Write("pwrite", descriptor, [&] {
    return Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(descriptor, bytes, size, offset);
  });
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
  return Write("pwrite64", descriptor, [&] {
    return Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(descriptor, bytes, size, offset);
  });
}

ssize_t writev(int descriptor, const struct iovec* pieces, int count) {
  return Write("writev", descriptor, [&] {
    return Next<ssize_t (*)(int, const struct iovec*, int)>("writev")(descriptor, pieces, count);
  });
}

ssize_t pwritev(int descriptor, const struct iovec* pieces, int count, off_t offset) {
  return Write("pwritev", descriptor, [&] {
    return Next<ssize_t (*)(int, const struct iovec*, int, off_t)>("pwritev")(descriptor, pieces, count,
                                                                              offset);
  });
}

ssize_t pwritev2(int descriptor, const struct iovec* pieces, int count, off_t offset, int flags) {
  return Write("pwritev2", descriptor, [&] {
    return Next<ssize_t (*)(int, const struct iovec*, int, off_t, int)>("pwritev2")(descriptor, pieces, count,
                                                                                    offset, flags);
  });
}

int ftruncate(int descriptor, off_t size) {
  return Write(
      "ftruncate", descriptor, [&] { return Next<int (*)(int, off_t)>("ftruncate")(descriptor, size); },
      true);
}

int ftruncate64(int descriptor, off64_t size) {
  return Write(
      "ftruncate64", descriptor, [&] { return Next<int (*)(int, off64_t)>("ftruncate64")(descriptor, size); },
      true);
}

int rename(const char* oldName, const char* newName) {
  return Rename("rename", AT_FDCWD, oldName, AT_FDCWD, newName,
                [&] { return Next<int (*)(const char*, const char*)>("rename")(oldName, newName); });
}

int renameat(int oldFolder, const char* oldName, int newFolder, const char* newName) {
  return Rename("renameat", oldFolder, oldName, newFolder, newName, [&] {
    return Next<int (*)(int, const char*, int, const char*)>("renameat")(oldFolder, oldName, newFolder,
                                                                         newName);
  });
}

int renameat2(int oldFolder, const char* oldName, int newFolder, const char* newName, unsigned int flags) {
  return Rename("renameat2", oldFolder, oldName, newFolder, newName, [&] {
    return Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(
        oldFolder, oldName, newFolder, newName, flags);
  });
}

int link(const char* file, const char* second) {
  return Link("link", AT_FDCWD, file, AT_FDCWD, second, [&] {
    return LinksRefused() ? -1 : Next<int (*)(const char*, const char*)>("link")(file, second);
  });
}

int linkat(int folder, const char* file, int secondFolder, const char* second, int flags) {
  return Link("linkat", folder, file, secondFolder, second, [&] {
    return LinksRefused() ? -1
                          : Next<int (*)(int, const char*, int, const char*, int)>("linkat")(
                                folder, file, secondFolder, second, flags);
  });
}

int unlink(const char* name) {
  return Unlink("unlink", AT_FDCWD, name, [&] { return Next<int (*)(const char*)>("unlink")(name); });
}

int unlinkat(int folder, const char* name, int flags) {
  return Unlink("unlinkat", folder, name,
                [&] { return Next<int (*)(int, const char*, int)>("unlinkat")(folder, name, flags); });
}

int remove(const char* name) {
  return Unlink("remove", AT_FDCWD, name, [&] { return Next<int (*)(const char*)>("remove")(name); });
}

int open(const char* name, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = ModeOf(flags, rest);
  va_end(rest);
  return Open("open", AT_FDCWD, name, flags,
              [&] { return Next<int (*)(const char*, int, ...)>("open")(name, flags, mode); });
}

int open64(const char* name, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = ModeOf(flags, rest);
  va_end(rest);
  return Open("open64", AT_FDCWD, name, flags,
              [&] { return Next<int (*)(const char*, int, ...)>("open64")(name, flags, mode); });
}

int openat(int folder, const char* name, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = ModeOf(flags, rest);
  va_end(rest);
  return Open("openat", folder, name, flags,
              [&] { return Next<int (*)(int, const char*, int, ...)>("openat")(folder, name, flags, mode); });
}

int openat64(int folder, const char* name, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = ModeOf(flags, rest);
  va_end(rest);
  return Open("openat64", folder, name, flags, [&] {
    return Next<int (*)(int, const char*, int, ...)>("openat64")(folder, name, flags, mode);
  });
}

}  // extern "C"
