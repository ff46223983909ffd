/*
 * Treats each floppy drive as a host folder named in the device settings; the count and the
 * listing both rest on FolderOf, which gives nothing unless that folder exists.
 */
#include "platform/floppy_drives.h"

#include <optional>

#include "platform/file_names.h"

namespace kotra {
namespace {

std::optional<std::filesystem::path> FolderOf(const Platform& platform, Drive drive) {
  // An absolute path in the settings replaces the station folder here, as `/` on paths does.
  std::filesystem::path folder = platform.Files.Folder() / platform.Devices.Drives[static_cast<int>(drive)];
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  return folder;
}

}  // namespace

int FloppyDriveCount(const Platform& platform) { return FolderOf(platform, Drive::B) ? 2 : 1; }

std::vector<DriveFile> ListDrive(const Platform& platform, Drive drive) {
  const auto folder = FolderOf(platform, drive);
  if (!folder)
    throw Error(ErrorNumber::DiskNotReady, drive == Drive::A ? "A:" : "B:", "its folder is missing");
  std::vector<DriveFile> files;
  for (const std::filesystem::path& path : FilesIn(*folder)) files.push_back({DisplayName(path), path});
  return files;
}

}  // namespace kotra
