// Keeps a second program out of the station folder. The lock dies with the process and leaves no file.
#pragma once

#include "platform/descriptor.h"

namespace kotra {

class StationLock {
 public:
  // Locks the current directory, or takes over the lock of the program that this one replaced.
  // Throws FatalError when another program holds it.
  StationLock();

  // Lets the lock outlive the next exec, or takes that back after the exec has failed.
  void SetInherited(bool inherited);

 private:
  Descriptor folder_;
};

}  // namespace kotra
