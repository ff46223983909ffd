#include "platform/file_change.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "platform/file_names.h"

namespace kotra {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Heading = "KOTRA change";
constexpr std::string_view Ending = "end";
constexpr std::string_view BegunEnding = ".CHANGE";
constexpr std::string_view CommittedEnding = ".COMMIT";

// A file of a journal: where it goes, where its next content waits (nowhere when the change removes it), and
// where its old content waits.
struct JournalEntry {
  fs::path Target;
  fs::path Temporary;
  fs::path Backup;
};

bool IsPresent(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

fs::path BackupOf(const fs::path& target) {
  return target.parent_path() / ('~' + target.filename().native() + ".OLD");
}

// Paths are kept relative to the station folder, so that a journal holds wherever the folder is reached from.
std::string Stored(const fs::path& path, const fs::path& folder) {
  if (path.empty()) return {};
  const fs::path relative = path.lexically_relative(folder);
  std::string stored = relative.empty() ? path.native() : relative.native();
  if (stored.find('\n') != std::string::npos) {
    throw Error(ErrorNumber::BadFileName, DisplayName(path), "a journal cannot name the file");
  }
  return stored;
}

std::string EncodeJournal(const std::vector<JournalEntry>& entries, const fs::path& folder) {
  std::string text = std::string(Heading) + '\n';
  for (const JournalEntry& entry : entries) {
    for (const fs::path* path : {&entry.Target, &entry.Temporary, &entry.Backup}) {
      text += Stored(*path, folder) + '\n';
    }
  }
  return text + std::string(Ending) + '\n';
}

// Empty when the journal was cut short, which happens only before any of its files were made.
std::optional<std::vector<JournalEntry>> DecodeJournal(std::string_view text, const fs::path& folder) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (lines.size() < 2 || lines.front() != Heading || lines.back() != Ending || (lines.size() - 2) % 3 != 0) {
    return std::nullopt;
  }
  const auto path = [&](std::string_view stored) { return stored.empty() ? fs::path() : folder / stored; };
  std::vector<JournalEntry> entries;
  for (std::size_t line = 1; line + 1 < lines.size(); line += 3) {
    entries.push_back({path(lines[line]), path(lines[line + 1]), path(lines[line + 2])});
  }
  return entries;
}

// A journal is a file like any other in the folder, so only what a change of the suite could have written is
// acted on: each file in the station folder or where a link in it leads, its temporary and its backup beside
// it.
fs::path Normal(const fs::path& path) {
  const fs::path normal = fs::absolute(path).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

bool IsOfTheSuite(const std::vector<JournalEntry>& entries, const fs::path& folder) {
  const fs::path station = Normal(folder);
  std::set<fs::path> linked;
  for (const fs::path& file : FilesIn(folder)) linked.insert(Normal(FollowLinks(file)));
  return std::ranges::all_of(entries, [&](const JournalEntry& entry) {
    if (entry.Target.empty() || entry.Backup.empty()) return false;
    const fs::path target = Normal(entry.Target);
    const bool besideItsFile =
        entry.Temporary.empty() ||
        (Normal(entry.Temporary).parent_path() == target.parent_path() && Normal(entry.Temporary) != target);
    return (target.parent_path() == station || linked.contains(target)) && besideItsFile &&
           Normal(entry.Backup) == BackupOf(target);
  });
}

bool Rename(const fs::path& from, const fs::path& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

// Locks an open journal for this process, or gives false when another one has it.
bool Lock(const Descriptor& journal) {
  // Any failure but a lock held elsewhere means a file system without locks: then only one program runs.
  return flock(journal.Number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

// Whether the open journal is still the one under `path`, not one removed or replaced since it was opened.
bool StillAt(const Descriptor& journal, const fs::path& path) {
  struct stat open {};
  struct stat named {};
  return fstat(journal.Number(), &open) == 0 && stat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

FileChange::FileChange(FileSystem& files, const std::vector<ChangedFile>& changed) : system_(files) {
  for (const ChangedFile& file : changed) {
    File& entry = files_.emplace_back();
    entry.Open = file.Open;
    if (file.Removed) {
      entry.Target = FollowLinks(files.Locate(file.Name));
      files.RefuseIfOpen(entry.Target);
    } else {
      const fs::path target = file.Open != nullptr ? *file.Open->path_ : files.Locate(file.Name);
      entry.Next.reset(
          new Replacement(files, Replacement::OwnFile{target}, file.TemporaryName, file.Open == nullptr));
      entry.Target = entry.Next->target_;
      entry.Temporary = entry.Next->temporary_;
    }
    entry.Backup = BackupOf(entry.Target);
  }
  // One file that takes new content does so in one rename and needs no journal; removals always have one.
  if (files_.size() > 1 || !files_.front().Next) BeginJournal();
  try {
    for (File& file : files_) {
      if (file.Next) file.Next->CreateTemporary();
    }
  } catch (const Error&) {
    Abandon();
    throw;
  }
}

FileChange::~FileChange() {
  if (!done_) Abandon();
}

void FileChange::BeginJournal() {
  const fs::path& folder = system_.Folder();
  const std::string base = '~' + files_.front().Target.filename().native();
  begun_ = folder / (base + std::string(BegunEnding));
  committed_ = folder / (base + std::string(CommittedEnding));
  std::vector<JournalEntry> entries;
  for (const File& file : files_) entries.push_back({file.Target, file.Temporary, file.Backup});
  const std::string text = EncodeJournal(entries, folder);

  // A journal that a killed program left under these names is finished first.
  if (IsPresent(begun_) || IsPresent(committed_)) FinishChanges(system_);
  if (IsPresent(begun_) || IsPresent(committed_)) {
    throw Error(ErrorNumber::DeviceIo, DisplayName(begun_), "another program is changing these files");
  }
  journal_ = system_.Open(begun_, O_RDWR | O_CREAT | O_EXCL);
  try {
    if (!Lock(journal_)) {
      throw Error(ErrorNumber::DeviceIo, DisplayName(begun_), "another program is changing these files");
    }
    system_.Perform(FileOperation::Write, begun_, [&] { return WriteAll(journal_.Number(), text); });
    system_.Perform(FileOperation::Sync, begun_, [&] { return fsync(journal_.Number()) == 0 ? 0 : errno; });
    system_.SyncFolderNow(begun_);
  } catch (const Error&) {
    unlink(begun_.c_str());
    journal_ = Descriptor();
    throw;
  }
}

void FileChange::Commit() {
  try {
    for (File& file : files_) {
      if (file.Next) file.Next->Sync();
    }
    if (!journal_.IsOpen()) {
      files_.front().Next->Commit();
      if (files_.front().Open != nullptr) files_.front().Open->file_ = std::move(files_.front().Next->file_);
      done_ = true;
      return;
    }
    // The temporaries' names are on the disk before the journal tells that they hold the change.
    std::set<fs::path> folders;
    for (const File& file : files_) {
      if (file.Next) folders.insert(file.Temporary.parent_path());
    }
    for (const fs::path& folder : folders) system_.SyncFolderNow(folder / ".");
    system_.Perform(FileOperation::Rename, committed_,
                    [&] { return Rename(begun_, committed_) ? 0 : errno; });
    isCommitted_ = true;
    system_.SyncFolderNow(committed_);
    PlaceFiles();
  } catch (const Error&) {
    if (!isCommitted_ || PutBack()) Abandon();
    throw;
  }
  for (File& file : files_) {
    if (!file.Next) continue;
    file.Next->committed_ = true;
    if (file.Open != nullptr) file.Open->file_ = std::move(file.Next->file_);
  }
  done_ = true;
  // Every file is new now; what is left to do only tidies up, and a failure there waits for the error trap.
  try {
    EndJournal();
  } catch (const Error& error) {
    system_.lateError_ = error;
  }
}

void FileChange::PlaceFiles() {
  std::set<fs::path> folders;
  for (File& file : files_) {
    const fs::path& target = file.Target;
    if (IsPresent(target)) {
      system_.Perform(FileOperation::Rename, file.Backup,
                      [&] { return Rename(target, file.Backup) ? 0 : errno; });
      file.Kept = true;
    }
    folders.insert(target.parent_path());
    if (!file.Next) continue;  // removed
    system_.Perform(FileOperation::Rename, target,
                    [&] { return Rename(file.Temporary, target) ? 0 : errno; });
    file.Placed = true;
  }
  for (const fs::path& folder : folders) system_.SyncFolderNow(folder / ".");
}

bool FileChange::PutBack() {
  // The exact reverse of PlaceFiles, so that the journal can still finish the change should this fail midway.
  for (auto file = files_.rbegin(); file != files_.rend(); ++file) {
    const fs::path& target = file->Target;
    if (file->Placed && !Rename(target, file->Temporary)) return false;
    file->Placed = false;
    if (file->Kept && !Rename(file->Backup, target)) return false;
    file->Kept = false;
  }
  if (!Rename(committed_, begun_)) return false;
  isCommitted_ = false;
  return true;
}

void FileChange::EndJournal() {
  std::set<fs::path> folders;
  for (const File& file : files_) {
    if (!file.Kept) continue;
    system_.Perform(FileOperation::Delete, file.Backup,
                    [&] { return unlink(file.Backup.c_str()) == 0 ? 0 : errno; });
    folders.insert(file.Backup.parent_path());
  }
  system_.Perform(FileOperation::Delete, committed_,
                  [&] { return unlink(committed_.c_str()) == 0 ? 0 : errno; });
  folders.insert(committed_.parent_path());
  for (const fs::path& folder : folders) system_.SyncFolderNow(folder / ".");
  journal_ = Descriptor();
}

void FileChange::Abandon() {
  done_ = true;
  if (isCommitted_) {
    // The change could not be taken back: its temporaries stay for the next program to finish it.
    for (File& file : files_) {
      if (file.Next) file.Next->committed_ = true;
    }
    journal_ = Descriptor();
    return;
  }
  // The temporaries go first: while the journal is there, a program that finds it removes them.
  for (File& file : files_) file.Next.reset();
  if (journal_.IsOpen()) {
    unlink(begun_.c_str());
    journal_ = Descriptor();
    const Descriptor folder(open(begun_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Number());
  }
}

void FinishChanges(FileSystem& files) {
  for (const fs::path& path : FilesIn(files.Folder())) {
    const std::string name = path.filename().native();
    const bool committed = name.ends_with(CommittedEnding);
    if (!name.starts_with('~') || !(committed || name.ends_with(BegunEnding))) continue;

    const Descriptor journal(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!journal.IsOpen() || !Lock(journal) || !StillAt(journal, path)) continue;
    const std::vector<JournalEntry> entries =
        DecodeJournal(files.ReadAll(journal, path), files.Folder()).value_or(std::vector<JournalEntry>{});
    if (!IsOfTheSuite(entries, files.Folder())) continue;
    std::set<fs::path> folders;
    for (const JournalEntry& entry : entries) {
      folders.insert(entry.Target.parent_path());
      if (committed && entry.Temporary.empty()) {
        // A removed file is gone already, or waits to go.
        if (IsPresent(entry.Target)) {
          files.Perform(FileOperation::Delete, entry.Target,
                        [&] { return unlink(entry.Target.c_str()) == 0 ? 0 : errno; });
        }
      } else if (committed) {
        // Each file is new already, or its next content waits under its temporary name.
        if (IsPresent(entry.Temporary)) {
          files.Perform(FileOperation::Rename, entry.Target,
                        [&] { return Rename(entry.Temporary, entry.Target) ? 0 : errno; });
        }
      } else if (!entry.Temporary.empty() && IsPresent(entry.Temporary)) {
        files.Perform(FileOperation::Delete, entry.Temporary,
                      [&] { return unlink(entry.Temporary.c_str()) == 0 ? 0 : errno; });
      }
    }
    for (const fs::path& folder : folders) files.SyncFolderNow(folder / ".");
    if (committed) {
      for (const JournalEntry& entry : entries) {
        if (IsPresent(entry.Backup)) {
          files.Perform(FileOperation::Delete, entry.Backup,
                        [&] { return unlink(entry.Backup.c_str()) == 0 ? 0 : errno; });
        }
      }
    }
    files.Perform(FileOperation::Delete, path, [&] { return unlink(path.c_str()) == 0 ? 0 : errno; });
    files.SyncFolderNow(path);
  }
}

}  // namespace kotra
