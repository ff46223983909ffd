/*
 * Locks the current directory through a descriptor that is either opened here or inherited across
 * an exec. The descriptor's number travels in an environment variable, which is set only while the
 * descriptor is meant to survive.
 */
#include "platform/station_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

#include "platform/environment.h"
#include "platform/error.h"

namespace kotra {
namespace {

constexpr const char* InheritedLockVariable = "KOTRA_LOCK_FD";

Descriptor OpenStationFolder() {
  const std::string inherited = EnvironmentValue(InheritedLockVariable);
  // Stays -1 when the variable does not start with a number; fstat then fails and the folder is
  // opened afresh.
  int number = -1;
  std::from_chars(inherited.data(), inherited.data() + inherited.size(), number);
  struct stat held {};
  struct stat here {};
  const bool isThisFolder = fstat(number, &held) == 0 && stat(".", &here) == 0 &&
                            held.st_dev == here.st_dev && held.st_ino == here.st_ino;
  return Descriptor(isThisFolder ? number : open(".", O_RDONLY | O_DIRECTORY));
}

}  // namespace

StationLock::StationLock() : folder_(OpenStationFolder()) {
  if (!folder_.IsOpen()) throw FatalError("the station folder cannot be opened");
  SetInherited(false);
  // Any other failure means a file system without locks, which is no reason to refuse the operator.
  if (flock(folder_.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FatalError("another KOTRA program is running in this station folder");
  }
}

void StationLock::SetInherited(bool inherited) {
  // The lock belongs to the open file description, so a descriptor without FD_CLOEXEC carries it
  // through the exec.
  fcntl(folder_.Number(), F_SETFD, inherited ? 0 : FD_CLOEXEC);
  if (inherited) {
    setenv(InheritedLockVariable, std::to_string(folder_.Number()).c_str(), 1);
  } else {
    unsetenv(InheritedLockVariable);
  }
}

}  // namespace kotra
