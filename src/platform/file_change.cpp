#include "platform/file_change.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/file_names.h"
#include "platform/file_steps.h"

namespace kotra {
namespace {

namespace fs = std::filesystem;

void DeleteIfThere(FileSystem& files, const fs::path& path) {
  if (NameIsTaken(path)) FileSteps::Delete(files, path);
}

// What link gives on a file system that has no second links for a file.
bool MeansNoLinks(int code) {
  return code == EPERM || code == EOPNOTSUPP || code == EMLINK || code == ENOSYS;
}

// Gives `copy`, a new name, the content of `file` in a synced copy, and 0 or an errno value.
int CopyFile(const fs::path& file, const fs::path& copy) {
  const Descriptor from(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (!from.IsOpen() || fstat(from.Number(), &status) != 0) return errno;
  const Descriptor to(open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777));
  if (!to.IsOpen()) return errno;
  std::array<char, 64 * 1024> block{};
  for (;;) {
    const ssize_t count = read(from.Number(), block.data(), block.size());
    if (count < 0) return errno;
    if (count == 0) break;
    if (const int failed = WriteAll(to.Number(), std::string_view(block.data(), count))) return failed;
  }
  return ErrnoUnless(fsync(to.Number()) == 0);
}

// Gives the file a second name, so that the first can change hands while the file stays whole under both.
void Link(FileSystem& files, const fs::path& file, const fs::path& second) {
  FileSteps::Perform(files, FileOperation::Link, second, [&] {
    if (link(file.c_str(), second.c_str()) == 0) return 0;
    return MeansNoLinks(errno) ? CopyFile(file, second) : errno;
  });
}

// Gives the file a second name, or only that name where the file system has no second links.
void LinkOrMove(FileSystem& files, const fs::path& file, const fs::path& second) {
  FileSteps::Perform(files, FileOperation::Link, second, [&] {
    if (link(file.c_str(), second.c_str()) == 0) return 0;
    return MeansNoLinks(errno) ? ErrnoUnless(std::rename(file.c_str(), second.c_str()) == 0) : errno;
  });
}

// Whether two names are of one file, each taken as it stands.
bool AreOneFile(const fs::path& name, const fs::path& otherName) {
  struct stat one {};
  struct stat other {};
  return lstat(name.c_str(), &one) == 0 && lstat(otherName.c_str(), &other) == 0 &&
         one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Takes the lock of an open journal for this process, and gives false only when another process holds it: on
// a file system without locks every program takes it.
bool LockUnlessHeldElsewhere(const Descriptor& journal) {
  return flock(journal.Number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

// Whether the open journal is still the one under `path`, not one removed or replaced since it was opened.
bool StillAt(const Descriptor& journal, const fs::path& path) {
  struct stat open {};
  struct stat named {};
  return fstat(journal.Number(), &open) == 0 && lstat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

Error AnotherProgramChanges(const fs::path& journal) {
  return {ErrorNumber::DeviceIo, DisplayName(journal), "another program is changing these files"};
}

Error StandsInTheWay(const fs::path& path) {
  return {ErrorNumber::DeviceIo, DisplayName(path), "a file of another kind stands in the way"};
}

// Whether a program that runs holds the journal under `path`: then it changes the files. Whatever else stands
// there was left alone by the start and is no journal of the suite.
bool HeldByAProgram(const fs::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  return file.IsOpen() && flock(file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Throws when a file holds the name that a change needs for its journal. A program that ends its change
// removes the journal before it lets go of it, so a name that is free again is no error.
void RefuseTakenName(const fs::path& path) {
  if (!NameIsTaken(path)) return;
  if (HeldByAProgram(path)) throw AnotherProgramChanges(path);
  if (NameIsTaken(path)) throw StandsInTheWay(path);
}

// ---- What a killed program left

// The journal, or its scratch, open and locked for this process. Nothing when it is gone, is a link (which no
// program of the suite makes) or no regular file, or another program holds it; throws when `mustRead` and it
// cannot be opened.
std::optional<Descriptor> HoldLeftFile(const fs::path& path, bool mustRead) {
  // Without waiting: a pipe put under the name since the folder was listed would wait for a writer.
  Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) {
    if (mustRead && errno != ENOENT && errno != ELOOP) {
      ThrowSystemError(ErrorNumber::DeviceIo, DisplayName(path), errno);
    }
    return std::nullopt;
  }
  struct stat status {};
  if (fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (!LockUnlessHeldElsewhere(file) || !StillAt(file, path)) return std::nullopt;
  return file;
}

// Its text, or as much of it as shows that no change of the suite wrote it.
std::string TextOf(FileSystem& files, const Descriptor& file, const fs::path& path) {
  struct stat status {};
  const auto size = fstat(file.Number(), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
  std::string text(std::min(size, MostJournalBytes + 1), '\0');
  text.resize(FileSteps::ReadAt(files, file, path, 0, text));
  return text;
}

// A journal or its scratch, gone on the disk too.
void DeleteAndSyncFolder(FileSystem& files, const fs::path& path) {
  FileSteps::Delete(files, path);
  FileSteps::SyncFolder(files, path.parent_path());
}

// A scratch that a program left when it was killed before the journal took its name; its change made nothing.
void RemoveLeftScratch(FileSystem& files, const fs::path& scratch) {
  const std::optional<Descriptor> file = HoldLeftFile(scratch, false);
  if (file && MayBeginJournal(TextOf(files, *file, scratch))) DeleteAndSyncFolder(files, scratch);
}

void SyncFolders(FileSystem& files, const std::set<fs::path>& folders) {
  for (const fs::path& folder : folders) FileSteps::SyncFolder(files, folder);
}

// The backups go before the journal, so that none outlives it.
void RemoveBackups(FileSystem& files, const std::vector<JournalEntry>& entries) {
  std::set<fs::path> folders;
  for (const JournalEntry& entry : entries) {
    if (!NameIsTaken(entry.Backup)) continue;
    FileSteps::Delete(files, entry.Backup);
    folders.insert(entry.Backup.parent_path());
  }
  SyncFolders(files, folders);
}

// After the commit: each file is new already, or its next content waits under its temporary name; a removed
// file is gone already, or waits to go.
void Complete(FileSystem& files, const std::vector<JournalEntry>& entries) {
  std::set<fs::path> folders;
  for (const JournalEntry& entry : entries) {
    folders.insert(entry.Target.parent_path());
    if (entry.Temporary.empty()) {
      DeleteIfThere(files, entry.Target);
    } else if (!NameIsTaken(entry.Temporary)) {
      continue;
    } else if (AreOneFile(entry.Temporary, entry.Target)) {
      // A take-back gives the new content its temporary name back by a second link, and a rename between two
      // names of one file would do nothing.
      FileSteps::Delete(files, entry.Temporary);
    } else {
      FileSteps::Rename(files, entry.Temporary, entry.Target);
    }
  }
  SyncFolders(files, folders);
  RemoveBackups(files, entries);
}

// Before the commit every file is old: only the temporary files go.
void TakeBack(FileSystem& files, const std::vector<JournalEntry>& entries) {
  std::set<fs::path> folders;
  for (const JournalEntry& entry : entries) {
    if (entry.Temporary.empty() || !NameIsTaken(entry.Temporary)) continue;
    FileSteps::Delete(files, entry.Temporary);
    folders.insert(entry.Temporary.parent_path());
  }
  SyncFolders(files, folders);
}

void Settle(FileSystem& files, const StationFolder& station, const fs::path& journal, JournalState state) {
  const bool committed = state == JournalState::Committed;
  // A committed journal is renamed whole, so one that does not read means a change half made: it stays, and
  // the program does not work on a mixed set.
  const std::optional<Descriptor> file = HoldLeftFile(journal, committed);
  if (!file) return;
  const DecodedJournal read = DecodeJournal(TextOf(files, *file, journal), files.Folder());
  switch (read.Kind) {
    case DecodedJournal::OfAnotherKind: return;
    case DecodedJournal::CutShort:
    case DecodedJournal::Damaged:
      if (committed) throw Error(ErrorNumber::DeviceIo, DisplayName(journal), "the journal does not read");
      // A journal before its commit was cut short before any of its files was made.
      if (read.Kind == DecodedJournal::CutShort) DeleteAndSyncFolder(files, journal);
      return;
    case DecodedJournal::Whole: break;
  }
  if (!IsOfTheSuite(journal, read.Entries, station)) return;
  committed ? Complete(files, read.Entries) : TakeBack(files, read.Entries);
  DeleteAndSyncFolder(files, journal);
}

}  // namespace

FileChange::FileChange(FileSystem& files, const ChangedFile& only)
    : FileChange(files, std::nullopt, {only}, {}) {}

FileChange::FileChange(FileSystem& files, ChangeKind kind, const std::vector<ChangedFile>& changed,
                       const std::vector<std::string_view>& removed)
    : FileChange(files, std::optional(kind), changed, removed) {}

FileChange::FileChange(FileSystem& files, std::optional<ChangeKind> kind,
                       const std::vector<ChangedFile>& changed, const std::vector<std::string_view>& removed)
    : system_(files) {
  if (changed.empty() && removed.empty()) throw std::invalid_argument("a change of no file");
  for (const ChangedFile& file : changed) {
    const fs::path target = file.OpenFile != nullptr ? file.OpenFile->Path() : files.Locate(file.Name);
    Replacement& next = *contents_.emplace_back(std::make_unique<Replacement>(
        files, target, file.TemporaryName, Replacement::Deferred{.OfOpenFile = file.OpenFile != nullptr}));
    files_.push_back({.Target = next.Target(),
                      .Backup = BackupOf(next.Target()),
                      .Next = &next,
                      .OpenFile = file.OpenFile});
  }
  for (const std::string_view name : removed) {
    const fs::path target = FollowLinks(files.Locate(name));
    files.RefuseIfOpen(target);
    files_.push_back({.Target = target, .Backup = BackupOf(target)});
  }
  // One file that takes new content does so in one rename and needs no journal.
  journalled_ = kind.has_value();
  if (journalled_) BeginJournal(*kind);
  try {
    for (const auto& next : contents_) next->CreateTemporary();
  } catch (const Error&) {
    Abandon();
    throw;
  }
}

FileChange::~FileChange() {
  if (!done_) Abandon();
}

std::vector<JournalEntry> FileChange::Entries() const {
  std::vector<JournalEntry> entries;
  for (const File& file : files_) {
    entries.push_back({file.Target, file.Next != nullptr ? file.Next->Temporary() : fs::path(), file.Backup});
  }
  return entries;
}

void FileChange::BeginJournal(ChangeKind kind) {
  const fs::path& folder = system_.Folder();
  begun_ = JournalPath(folder, files_.front().Target, JournalState::Begun);
  committed_ = JournalPath(folder, files_.front().Target, JournalState::Committed);
  const std::vector<JournalEntry> entries = Entries();
  // The program that finds the journal after a kill acts on it only so.
  if (!IsChangeOf(kind, entries, ResolveStationFolder(folder))) {
    throw Error(ErrorNumber::BadFileName, DisplayName(files_.front().Target),
                "these files cannot change together");
  }
  if (const std::optional<fs::path> other = NameOfAnotherKind(entries)) throw StandsInTheWay(*other);
  const std::string text = EncodeJournal(entries, folder);

  // A journal that a killed program left under these names is finished first.
  if (NameIsTaken(begun_) || NameIsTaken(committed_)) CompleteOrTakeBackChanges(system_);
  for (const fs::path& left : {begun_, committed_}) RefuseTakenName(left);
  const fs::path scratch = ScratchOfJournal(begun_);
  journal_ = CreateLockedScratch(scratch);
  bool named = false;
  try {
    FileSteps::Perform(system_, FileOperation::Write, scratch,
                       [&] { return WriteAll(journal_.Number(), text); });
    FileSteps::Perform(system_, FileOperation::Sync, scratch,
                       [&] { return ErrnoUnless(fsync(journal_.Number()) == 0); });
    // A rename would put it over a journal that another program has begun since.
    RefuseTakenName(begun_);
    FileSteps::Rename(system_, scratch, begun_);
    named = true;
    FileSteps::SyncFolder(system_, folder);
  } catch (const Error&) {
    // Should this fail too, the next program that starts removes what is left: nothing has changed yet.
    try {
      FileSteps::Delete(system_, named ? begun_ : scratch);
    } catch (const Error&) {
    }
    journal_ = Descriptor();
    throw;
  }
}

Descriptor FileChange::CreateLockedScratch(const fs::path& scratch) {
  // A program that starts between the creation and the lock takes the scratch for a killed program's and
  // removes it; then it is made again.
  constexpr int Tries = 3;
  for (int attempt = 1;; ++attempt) {
    if (NameIsTaken(scratch)) RemoveLeftScratch(system_, scratch);
    RefuseTakenName(scratch);
    Descriptor journal = FileSteps::Open(system_, scratch, O_RDWR | O_CREAT | O_EXCL);
    if (!LockUnlessHeldElsewhere(journal)) throw AnotherProgramChanges(scratch);
    if (StillAt(journal, scratch)) return journal;
    if (attempt == Tries) throw AnotherProgramChanges(scratch);
  }
}

void FileChange::Commit() { journalled_ ? CommitJournalled() : CommitAlone(); }

void FileChange::CommitAlone() {
  File& only = files_.front();
  try {
    only.Next->Commit();
  } catch (const Error&) {
    Abandon();
    throw;
  }
  done_ = true;
  if (only.OpenFile != nullptr) only.OpenFile->GoOnWith(only.Next->TakePlacedFile());
}

void FileChange::CommitJournalled() {
  try {
    CommitJournal();
    PlaceFiles();
  } catch (const Error&) {
    if (isCommitted_) PutBack();
    Abandon();
    throw;
  }
  GoOnWithPlacedFiles();
  done_ = true;
  // Every file is new now; what is left to do only tidies up, and a failure there waits for the error trap.
  try {
    EndJournal();
  } catch (const Error& error) {
    system_.KeepLateError(error);
  }
}

// Once the journal is committed, a program that finds it completes the change.
void FileChange::CommitJournal() {
  for (const auto& next : contents_) next->Sync();
  // The temporaries' names are on the disk before the journal tells that they hold the change.
  std::set<fs::path> folders;
  for (const auto& next : contents_) folders.insert(next->Temporary().parent_path());
  SyncFolders(system_, folders);
  FileSteps::Rename(system_, begun_, committed_);
  isCommitted_ = true;
  FileSteps::SyncFolder(system_, committed_.parent_path());
}

void FileChange::PlaceFiles() {
  std::set<fs::path> folders;
  for (File& file : files_) {
    folders.insert(file.Target.parent_path());
    const bool there = NameIsTaken(file.Target);
    if (there) DeleteIfThere(system_, file.Backup);  // left by a change that went wrong
    if (file.Next == nullptr) {
      // A removed file's name goes in one step.
      if (there) FileSteps::Rename(system_, file.Target, file.Backup);
      file.Kept = there;
      continue;
    }
    if (there) {
      Link(system_, file.Target, file.Backup);
      file.Kept = true;
    }
    FileSteps::Rename(system_, file.Next->Temporary(), file.Target);
    file.Placed = true;
  }
  SyncFolders(system_, folders);
}

void FileChange::PutBack() {
  // The exact reverse of PlaceFiles, in which the journal could complete the change at every step. A power
  // loss may keep a later change of a folder and lose an earlier one, so the folder is synced after each
  // step, and before the first, for the last steps of the placing.
  const auto step = [&](const File& file, const std::function<void()>& make) {
    make();
    FileSteps::SyncFolder(system_, file.Target.parent_path());
  };
  try {
    std::set<fs::path> folders;
    for (const File& file : files_) folders.insert(file.Target.parent_path());
    SyncFolders(system_, folders);
    for (auto file = files_.rbegin(); file != files_.rend(); ++file) {
      const fs::path& target = file->Target;
      const bool wasPlaced = file->Placed;
      if (wasPlaced) {
        // The new content gets its temporary name back before the old one takes the file's name.
        step(*file, [&] { LinkOrMove(system_, target, file->Next->Temporary()); });
        file->Placed = false;
      }
      if (file->Kept) {
        // Only a new content or a removal took the old file's name.
        const bool stillNamed = file->Next != nullptr && !wasPlaced;
        step(*file, [&] {
          stillNamed ? FileSteps::Delete(system_, file->Backup)
                     : FileSteps::Rename(system_, file->Backup, target);
        });
        file->Kept = false;
      } else if (wasPlaced && NameIsTaken(target)) {
        step(*file,
             [&] { FileSteps::Delete(system_, target); });  // a file that was not there before the change
      }
    }
    FileSteps::Rename(system_, committed_, begun_);
    FileSteps::SyncFolder(system_, begun_.parent_path());
    isCommitted_ = false;
  } catch (const Error&) {
    // The journal stays committed, and the next program that starts completes the change. Should only the
    // last sync have failed, it takes the change back instead, every file being old already.
  }
}

void FileChange::GoOnWithPlacedFiles() {
  for (File& file : files_) {
    if (file.Next == nullptr) continue;
    Descriptor placed = file.Next->TakePlacedFile();
    if (file.OpenFile != nullptr) file.OpenFile->GoOnWith(std::move(placed));
  }
}

void FileChange::EndJournal() {
  std::set<fs::path> folders;
  for (const File& file : files_) {
    if (!file.Kept) continue;
    FileSteps::Delete(system_, file.Backup);
    folders.insert(file.Backup.parent_path());
  }
  SyncFolders(system_, folders);
  DeleteAndSyncFolder(system_, committed_);
  journal_ = Descriptor();
}

void FileChange::Abandon() {
  done_ = true;
  if (isCommitted_) {
    // The change could not be taken back: its temporaries stay for the next program to finish it.
    for (const auto& next : contents_) next->KeepTemporary();
    journal_ = Descriptor();
    return;
  }
  try {
    // The temporaries go first: while the journal is there, a program that finds it removes them.
    for (const auto& next : contents_) next->Discard();
    if (journal_.IsOpen()) DeleteAndSyncFolder(system_, begun_);
  } catch (const Error&) {
    // What is left, the next program that starts takes back: the journal is begun still.
  }
  journal_ = Descriptor();
}

void ReplaceAll(FileSystem& files, ChangeKind kind, std::initializer_list<NewContent> contents) {
  std::vector<ChangedFile> changed;
  for (const NewContent& file : contents)
    changed.push_back({.Name = file.Name, .TemporaryName = file.TemporaryName});
  FileChange change(files, kind, changed);
  for (std::size_t index = 0; index < contents.size(); ++index) {
    change.Content(index).Append(std::data(contents)[index].Content);
  }
  change.Commit();
}

void CompleteOrTakeBackChanges(FileSystem& files) {
  std::optional<StationFolder> station;  // resolved once, and only for a journal
  for (const fs::path& path : FilesIn(files.Folder())) {
    if (IsScratchOfJournal(path)) {
      RemoveLeftScratch(files, path);
      continue;
    }
    const std::optional<JournalState> state = StateOfJournal(path);
    if (!state) continue;
    try {
      if (!station) station = ResolveStationFolder(files.Folder());
      Settle(files, *station, path, *state);
    } catch (const Error& error) {
      // The operator learns which journal waits, and can remove it once the files are put right.
      const std::string journal = DisplayName(path);
      if (error.Subject() == journal) throw;
      throw Error(error.Number(), error.Subject(), error.Reason() + " (the change of " + journal + " waits)");
    }
  }
}

}  // namespace kotra
