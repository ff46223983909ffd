/*
 * Carries out the reads and changes of the station folder as small steps, most of them run by
 * FileSystem::Perform, which asks the fault hook first and turns an errno value into an Error. A
 * Replacement gathers new content in a temporary file, syncs it, renames it over the target and
 * then syncs the folder, in that order. A RecordFile keeps its descriptor open and writes in
 * place, putting the old bytes back after a failure. The two meet in `openFiles_`, where a
 * RecordFile enters its path and a Replacement or a deletion looks before it touches a file.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/file_names.h"
#include "platform/file_steps.h"

namespace kotra {
namespace {

namespace fs = std::filesystem;

// Both the fill at which Append writes its buffer out and the largest piece that CopyTo reads at
// once.
constexpr std::size_t BlockSize = 256 * 1024;
constexpr mode_t NewFileMode = 0666;

// ELOOP, from links that run in a circle, counts as a bad name, while EACCES and ENOSPC fall
// through to DeviceIo.
ErrorNumber NumberFor(int code) {
  if (code == ENOENT) return ErrorNumber::FileNotFound;
  return code == ENAMETOOLONG || code == ELOOP ? ErrorNumber::BadFileName : ErrorNumber::DeviceIo;
}

// A link that leads nowhere counts as missing, and so does a path that cannot be examined: with an
// error code, `exists` gives false instead of throwing.
bool ExistsThroughLinks(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool AreSameFile(const fs::path& path, const fs::path& otherPath) {
  std::error_code error;
  // Equal paths are settled first, because `equivalent` gives false when the file does not exist.
  return path == otherPath || fs::equivalent(path, otherPath, error);
}

std::int64_t SizeOf(const Descriptor& file, const fs::path& path) {
  struct stat status {};
  if (fstat(file.Number(), &status) != 0) ThrowSystemError(ErrorNumber::DeviceIo, DisplayName(path), errno);
  return status.st_size;
}

// Moves the descriptor's own position, which the pread in ReadAt neither uses nor changes.
int WriteAt(const Descriptor& file, std::int64_t offset, std::string_view bytes) {
  if (lseek(file.Number(), offset, SEEK_SET) < 0) return errno;
  return WriteAll(file.Number(), bytes);
}

}  // namespace

fs::path FileSystem::Locate(std::string_view name) const { return ResolveName(folder_, name); }

bool FileSystem::Exists(std::string_view name) const { return ExistsThroughLinks(Locate(name)); }

bool FileSystem::SameFile(std::string_view name, std::string_view otherName) const {
  return AreSameFile(Locate(name), Locate(otherName));
}

std::vector<std::string> FileSystem::List(std::string_view extension) const {
  std::vector<std::string> names;
  for (const fs::path& path : FilesIn(folder_)) {
    std::string name = DisplayName(path);
    if (name.ends_with(extension)) names.push_back(std::move(name));
  }
  return names;
}

std::uint64_t FileSystem::FreeBytes() const {
  std::error_code error;
  const fs::space_info space = fs::space(folder_, error);
  return error ? 0 : space.available;
}

std::string FileSystem::Read(std::string_view name) { return ReadPath(Locate(name)); }

std::string FileSystem::ReadPath(const fs::path& path) { return ReadAll(Open(path, O_RDONLY), path); }

std::string FileSystem::ReadOrCreate(std::string_view name) {
  const fs::path path = Locate(name);
  return ReadAll(OpenOrCreate(path, O_RDONLY), path);
}

void FileSystem::Replace(std::string_view name, std::string_view content) {
  Replacement next(*this, name);
  next.Append(content);
  next.Commit();
}

void FileSystem::DeleteFile(std::string_view name) {
  const fs::path path = Locate(name);
  if (!ExistsThroughLinks(path)) return;
  RefuseIfOpen(path);
  FileSteps::Delete(*this, path);
  // The name is already gone here, so a failed sync must not be thrown as if nothing had been
  // deleted.
  SyncFolderKeepingFailure(path.parent_path());
}

void FileSystem::RefuseIfOpen(const fs::path& path) const {
  // The entries are weak: once a RecordFile is gone, lock() gives null and its path no longer
  // blocks anything.
  for (const auto& entry : openFiles_) {
    const std::shared_ptr<const fs::path> open = entry.lock();
    if (open && AreSameFile(*open, path)) {
      throw Error(ErrorNumber::BadFileName, DisplayName(path),
                  "the file is open and must not be overwritten");
    }
  }
}

std::optional<Error> FileSystem::TakeLateError() { return std::exchange(lateError_, std::nullopt); }

void FileSystem::Perform(FileOperation operation, const fs::path& path, const std::function<int()>& step) {
  // A code from the hook keeps the step from running at all.
  int code = faultHook_ ? faultHook_(operation, path) : 0;
  if (code == 0) code = step();
  if (code != 0) ThrowSystemError(NumberFor(code), DisplayName(path), code);
}

Descriptor FileSystem::Open(const fs::path& path, int flags) {
  int number = -1;
  Perform(FileOperation::Open, path, [&] {
    // O_CLOEXEC keeps the descriptor out of programs started by exec. The mode counts only with
    // O_CREAT, and the umask narrows it.
    number = open(path.c_str(), flags | O_CLOEXEC, NewFileMode);
    return ErrnoUnless(number >= 0);
  });
  return Descriptor(number);
}

Descriptor FileSystem::OpenOrCreate(const fs::path& path, int flags) {
  if (ExistsThroughLinks(path)) return Open(path, flags);
  Descriptor file = Open(path, flags | O_CREAT);
  // Creating through a link that leads nowhere puts the new name in the folder the link points to,
  // so that folder is the one to sync.
  SyncFolderKeepingFailure(FollowLinks(path).parent_path());
  return file;
}

std::size_t FileSystem::ReadAt(const Descriptor& file, const fs::path& path, std::int64_t offset,
                               std::span<char> buffer) {
  std::size_t done = 0;
  Perform(FileOperation::Read, path, [&] {
    // One pread may give less than asked, so the loop runs until the buffer is full or a count of
    // 0 marks the end. With 30 bytes left and a buffer of 100, the calls give 30 and 0, and the
    // result is 30.
    while (done < buffer.size()) {
      const ssize_t count =
          pread(file.Number(), &buffer[done], buffer.size() - done, offset + static_cast<std::int64_t>(done));
      if (count <= 0) return ErrnoUnless(count == 0);
      done += count;
    }
    return 0;
  });
  return done;
}

std::string FileSystem::ReadAll(const Descriptor& file, const fs::path& path) {
  std::string content(SizeOf(file, path), '\0');
  // Trims the text should the file have shrunk since its size was taken.
  content.resize(ReadAt(file, path, 0, content));
  return content;
}

void FileSystem::SyncFolderKeepingFailure(const fs::path& folder) {
  try {
    SyncFolder(folder);
  } catch (const Error& error) {
    lateError_ = error;
  }
}

void FileSystem::SyncFolder(const fs::path& folder) {
  const Descriptor opened = Open(folder, O_RDONLY | O_DIRECTORY);
  // EINVAL comes from file systems that have no way to sync a folder.
  Perform(FileOperation::Sync, folder,
          [&] { return ErrnoUnless(fsync(opened.Number()) == 0 || errno == EINVAL); });
}

void FileSteps::Rename(FileSystem& files, const fs::path& from, const fs::path& to) {
  // Perform gets `to`, so an error names the file that the user knows and not the temporary one.
  files.Perform(FileOperation::Rename, to,
                [&] { return ErrnoUnless(std::rename(from.c_str(), to.c_str()) == 0); });
}

void FileSteps::Delete(FileSystem& files, const fs::path& path) {
  files.Perform(FileOperation::Delete, path, [&] { return ErrnoUnless(unlink(path.c_str()) == 0); });
}

Replacement::Replacement(FileSystem& files, std::string_view name, std::string_view temporaryName)
    : Replacement(files, files.Locate(name), temporaryName, Deferred{}) {
  // The delegated constructor has finished, so the object counts as constructed: if this throws,
  // the destructor still runs and removes a temporary file that was opened.
  CreateTemporary();
}

Replacement::Replacement(FileSystem& files, const fs::path& target, std::string_view temporaryName,
                         Deferred deferred)
    : files_(files), target_(FollowLinks(target)) {
  // The links are already followed, so the later rename replaces the file itself and leaves a link
  // to it in place.
  if (!deferred.OfOpenFile) files_.RefuseIfOpen(target_);
  // Beside the target, because a rename cannot leave its file system.
  temporary_ = temporaryName.empty() ? DefaultTemporaryOf(target_) : target_.parent_path() / temporaryName;
  // CreateTemporary unlinks whatever has this name, which must not be an open log or bank.
  files_.RefuseIfOpen(temporary_);
}

Replacement::~Replacement() {
  // An open `file_` shows that this object made the temporary file. The unlink goes past Perform,
  // since a destructor must not throw.
  if (!committed_ && file_.IsOpen()) unlink(temporary_.c_str());
}

void Replacement::CreateTemporary() {
  unlink(temporary_.c_str());  // left behind by a killed program
  file_ = files_.Open(temporary_, O_RDWR | O_CREAT | O_EXCL);

  // Neither can work everywhere: only root may give a file away, and some file systems know no modes.
  struct stat old {};
  if (stat(target_.c_str(), &old) == 0) {
    // The owner comes before the mode, because a change of owner can clear the set-user-ID and
    // set-group-ID bits.
    [[maybe_unused]] const int owned = fchown(file_.Number(), old.st_uid, old.st_gid);
    fchmod(file_.Number(), old.st_mode & ~S_IFMT);
  }
}

void Replacement::Discard() {
  if (committed_ || !file_.IsOpen()) return;
  // Unlike the destructor this throws on failure; `file_` then stays open, and the destructor
  // tries once more.
  FileSteps::Delete(files_, temporary_);
  file_ = Descriptor();
}

void Replacement::Append(std::string_view bytes) {
  buffer_ += bytes;
  synced_ = false;
  if (buffer_.size() >= BlockSize) Flush();
}

void Replacement::Flush() {
  files_.Perform(FileOperation::Write, target_, [&] { return WriteAll(file_.Number(), buffer_); });
  buffer_.clear();
}

void Replacement::Sync() {
  if (synced_) return;
  Flush();
  files_.Perform(FileOperation::Sync, target_, [&] { return ErrnoUnless(fsync(file_.Number()) == 0); });
  synced_ = true;
}

void Replacement::Commit() {
  Sync();
  // The content must be on the disk before the rename, or a power cut could leave the target's
  // name on an unfinished file. From here on the temporary name is gone, so nothing after this
  // step may throw.
  FileSteps::Rename(files_, temporary_, target_);
  committed_ = true;
  files_.SyncFolderKeepingFailure(target_.parent_path());
}

Descriptor Replacement::TakePlacedFile() {
  committed_ = true;
  return std::move(file_);
}

RecordFile::RecordFile(FileSystem& files, std::string_view name, Access access)
    : files_(&files), path_(std::make_shared<const fs::path>(files.Locate(name))) {
  // Reading is allowed beside another open RecordFile, but a reader is entered in the list too and
  // so blocks a later Update.
  if (access == Access::Update) files.RefuseIfOpen(*path_);
  file_ = files.OpenOrCreate(*path_, access == Access::Update ? O_RDWR : O_RDONLY);
  std::erase_if(files.openFiles_, [](const auto& entry) { return entry.expired(); });
  files.openFiles_.push_back(path_);
}

std::int64_t RecordFile::Size() const { return SizeOf(file_, *path_); }

void RecordFile::Read(std::int64_t offset, std::span<char> buffer) const {
  // Reading 10 bytes at offset 96 of a 100-byte file gets 4 and fills the other 6 with zeros.
  const std::span<char> pastTheEnd = buffer.subspan(files_->ReadAt(file_, *path_, offset, buffer));
  std::fill(pastTheEnd.begin(), pastTheEnd.end(), '\0');
}

void RecordFile::Write(std::int64_t offset, std::string_view bytes) {
  const std::int64_t oldSize = Size();
  std::string oldBytes(bytes.size(), '\0');
  // Shortened to what the file really held. For 20 bytes written at offset 90 of a 100-byte file,
  // 10 old bytes are kept; after a failure they go back and the file is cut to 100 again.
  oldBytes.resize(files_->ReadAt(file_, *path_, offset, oldBytes));
  try {
    files_->Perform(FileOperation::Write, *path_, [&] { return WriteAt(file_, offset, bytes); });
    files_->Perform(FileOperation::Sync, *path_, [&] { return ErrnoUnless(fdatasync(file_.Number()) == 0); });
  } catch (const Error&) {
    // Should the repair fail as well, the first failure is still the one to report.
    WriteAt(file_, offset, oldBytes);
    if (ftruncate(file_.Number(), oldSize) == 0) fdatasync(file_.Number());
    throw;
  }
}

void RecordFile::Rewrite(const std::function<void(Replacement&)>& fill, std::string_view temporaryName) {
  // The target is in `openFiles_` through this very object, so the usual check would refuse it.
  Replacement replacement(*files_, *path_, temporaryName, Replacement::Deferred{.OfOpenFile = true});
  replacement.CreateTemporary();
  fill(replacement);
  replacement.Commit();
  // The old descriptor still leads to the replaced content, which no longer has this name. If
  // `fill` or Commit throws, this is not reached and the old file stays in use.
  file_ = replacement.TakePlacedFile();
}

void RecordFile::CopyTo(Replacement& replacement, std::int64_t begin, std::int64_t end) const {
  std::string block;
  for (std::int64_t offset = begin; offset < end; offset += std::ssize(block)) {
    // A range of 600 KiB goes over in blocks of 256, 256 and 88 KiB.
    block.resize(std::min<std::int64_t>(end - offset, BlockSize));
    Read(offset, block);
    replacement.Append(block);
  }
}

}  // namespace kotra
