// The steps that the file system's mechanisms are made of, for a mechanism built on them inside this layer,
// such as a FileChange. Each goes through the file system's fault hook, so that a test can fail any of them;
// a rename, link or unlink made past these is one that no test can fail. The programs change files through
// file_system.h and file_change.h only, and never include this header.
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "platform/descriptor.h"
#include "platform/file_system.h"

namespace kotra {

// 0 after a call that succeeded, else the errno value that it set: what a step gives.
inline int ErrnoUnless(bool succeeded) { return succeeded ? 0 : errno; }

struct FileSteps {
  // Runs `step`, which gives 0 or an errno value, and throws when it or the fault hook fails.
  static void Perform(FileSystem& files, FileOperation operation, const std::filesystem::path& path,
                      const std::function<int()>& step) {
    files.Perform(operation, path, step);
  }
  static Descriptor Open(FileSystem& files, const std::filesystem::path& path, int flags) {
    return files.Open(path, flags);
  }
  // Reads up to the size of `buffer` and gives how much it read.
  static std::size_t ReadAt(FileSystem& files, const Descriptor& file, const std::filesystem::path& path,
                            std::int64_t offset, std::span<char> buffer) {
    return files.ReadAt(file, path, offset, buffer);
  }
  // Gets the names of `folder` onto the disk.
  static void SyncFolder(FileSystem& files, const std::filesystem::path& folder) { files.SyncFolder(folder); }

  static void Rename(FileSystem& files, const std::filesystem::path& from, const std::filesystem::path& to);
  static void Delete(FileSystem& files, const std::filesystem::path& path);
};

}  // namespace kotra
