// The files of the station folder. Every change is synced, and is whole or absent whichever step fails.
//
// Names are code-page text and follow the rules of file_names.h. Failures are thrown as Error: BadFileName,
// FileNotFound, or DeviceIo for everything else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.h"
#include "platform/error.h"

namespace kotra {

enum class FileOperation { Open, Read, Write, Sync, Rename, Link, Delete };

class FileSystem {
 public:
  // Asked before each operation; an errno value other than 0 makes it fail. For tests.
  using FaultHook = std::function<int(FileOperation, const std::filesystem::path&)>;

  explicit FileSystem(std::filesystem::path folder) : folder_(std::move(folder)) {}
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  void SetFaultHook(FaultHook hook) { faultHook_ = std::move(hook); }

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path Locate(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // Whether two names lead to one file, through links too.
  bool SameFile(std::string_view name, std::string_view otherName) const;
  // The upper-case names that end in `extension` (".LOG"), in name order.
  std::vector<std::string> List(std::string_view extension) const;
  std::uint64_t FreeBytes() const;

  std::string Read(std::string_view name);
  std::string ReadPath(const std::filesystem::path& path);
  // A missing file is created empty.
  std::string ReadOrCreate(std::string_view name);
  // Like a Replacement, this refuses a file that is open as a RecordFile, and so does DeleteFile. Files that
  // belong together change as one FileChange (file_change.h).
  void Replace(std::string_view name, std::string_view content);
  // A missing file is no error.
  void DeleteFile(std::string_view name);

  // Throws BadFileName for a file that is open as a RecordFile: no output may land on an open log or bank.
  void RefuseIfOpen(const std::filesystem::path& path) const;

  // A folder that fails to sync after a rename cannot undo the change, so the action must run to its end.
  // The failure waits here for the error trap.
  std::optional<Error> TakeLateError();
  void KeepLateError(const Error& error) { lateError_ = error; }

 private:
  friend class RecordFile;
  friend class Replacement;
  friend struct FileSteps;  // the way in for what the layer builds on these steps (file_steps.h)

  // What FileSteps says of them.
  void Perform(FileOperation operation, const std::filesystem::path& path, const std::function<int()>& step);
  Descriptor Open(const std::filesystem::path& path, int flags);
  std::size_t ReadAt(const Descriptor& file, const std::filesystem::path& path, std::int64_t offset,
                     std::span<char> buffer);
  void SyncFolder(const std::filesystem::path& folder);
  Descriptor OpenOrCreate(const std::filesystem::path& path, int flags);
  std::string ReadAll(const Descriptor& file, const std::filesystem::path& path);
  // Once a change has been made: a failure to sync the folder waits as the late error.
  void SyncFolderKeepingFailure(const std::filesystem::path& folder);

  std::filesystem::path folder_;
  FaultHook faultHook_;
  std::vector<std::weak_ptr<const std::filesystem::path>> openFiles_;
  std::optional<Error> lateError_;
};

// The next content of a file. It grows under a temporary name and takes the file's place in one step, keeping
// its mode and following a symbolic link. Without Commit the old file stays and the temporary one is removed.
class Replacement {
 public:
  Replacement(FileSystem& files, std::string_view name, std::string_view temporaryName = {});
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement();

  void Append(std::string_view bytes);
  // Gets everything onto the disk, so that several files can be made ready before the first is committed.
  void Sync();
  void Commit();

  // For a change of several files, which makes the temporary file once its journal is on the disk and gives
  // it the target's name itself. `ofOpenFile`: the target is open as the RecordFile that goes on with it.
  struct Deferred {
    bool OfOpenFile = false;
  };
  Replacement(FileSystem& files, const std::filesystem::path& target, std::string_view temporaryName,
              Deferred deferred);
  void CreateTemporary();
  const std::filesystem::path& Target() const { return target_; }
  const std::filesystem::path& Temporary() const { return temporary_; }
  // Once the temporary file has the target's name: the open file, which stays when the Replacement goes.
  Descriptor TakePlacedFile();
  // When the change cannot be finished now: the temporary file stays for the next program to finish it.
  void KeepTemporary() { committed_ = true; }
  // When the change is given up: the temporary file goes now, through the fault hook.
  void Discard();

 private:
  void Flush();

  FileSystem& files_;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  Descriptor file_;
  std::string buffer_;
  bool synced_ = false;
  bool committed_ = false;
};

enum class Access { Read, Update };

// An open file that is read and written by position. A missing file is created empty.
class RecordFile {
 public:
  RecordFile(FileSystem& files, std::string_view name, Access access = Access::Update);

  std::int64_t Size() const;
  // What lies past the end reads as zero bytes.
  void Read(std::int64_t offset, std::span<char> buffer) const;
  // Writes in place and syncs; a failure puts the old bytes back.
  void Write(std::int64_t offset, std::string_view bytes);
  // Replaces the whole file by what `fill` appends. The old content stays readable while `fill` runs.
  void Rewrite(const std::function<void(Replacement&)>& fill, std::string_view temporaryName = {});
  // Appends the bytes from `begin` up to `end`, without holding them all in memory.
  void CopyTo(Replacement& replacement, std::int64_t begin, std::int64_t end) const;

  const std::filesystem::path& Path() const { return *path_; }
  // Goes on with the file that a change of several files has put under its name.
  void GoOnWith(Descriptor placed) { file_ = std::move(placed); }

 private:
  FileSystem* files_;
  std::shared_ptr<const std::filesystem::path> path_;
  Descriptor file_;
};

}  // namespace kotra
