// The floppy drives A: and B:, which are folders of the host.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kotra {

enum class Drive { A, B };

struct DriveFile {
  std::string Name;            // code-page text in upper case
  std::filesystem::path Path;  // for FileSystem::ReadPath
};

// 2 when the folder of B: exists, else 1.
int FloppyDriveCount(const Platform& platform);

// The files of the drive's folder in name order. Throws DiskNotReady when the folder is missing.
std::vector<DriveFile> ListDrive(const Platform& platform, Drive drive);

}  // namespace kotra
