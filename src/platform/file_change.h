// Several files that change as one: after a kill or a power loss at any moment, the next program that starts
// in the station folder finds all of them old or all of them new, and at every moment each of their names
// holds a whole file. A change may also take files away.
//
// A journal (change_journal.h) names each file, its temporary and its backup. It is written, synced and
// locked under a scratch name, and only then takes its name "~NAME.CHANGE", NAME being the first file; after
// that the temporary files are made. Once every one of them is on the disk, the journal is renamed to
// "~NAME.COMMIT". Then each file keeps its old content under its backup name too, by a second link (or a
// synced copy where the file system has no links), and its temporary file is renamed over it; a file that the
// change removes goes to its backup in one rename. The backups go, and then the journal. A failure before the
// end puts every old file back. CompleteOrTakeBackChanges, at the start of every program, completes a
// committed change and takes back one that was only begun. The program that makes a change locks its journal
// until the change is over, so that a program that runs beside it leaves the journal alone.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/change_journal.h"
#include "platform/change_kinds.h"
#include "platform/descriptor.h"
#include "platform/file_system.h"

namespace kotra {

struct ChangedFile {
  std::string_view Name;
  std::string_view TemporaryName = {};  // made up when empty
  RecordFile* Open = nullptr;           // the file, open under Name, goes on with the new content
  bool Removed = false;                 // the change takes the file away, and it has no content
};

class FileChange {
 public:
  // One file that takes new content: in one rename, without a journal.
  FileChange(FileSystem& files, const ChangedFile& only);
  // The files of a change of `kind`, in its order. Throws Error before anything has changed: BadFileName for
  // files that are not that kind's.
  FileChange(FileSystem& files, ChangeKind kind, const std::vector<ChangedFile>& changed);
  FileChange(const FileChange&) = delete;
  FileChange& operator=(const FileChange&) = delete;
  // Without Commit, every file stays as it was.
  ~FileChange();

  // The next content of the file at `index` of the list.
  Replacement& Content(std::size_t index) { return *files_[index].Next; }
  // Throws Error when every file is still old. A failure after the last file has its new content waits in the
  // file system's late error.
  void Commit();

 private:
  struct File {
    std::filesystem::path Target;
    std::filesystem::path Backup;
    std::unique_ptr<Replacement> Next;  // none for a file that is removed
    RecordFile* Open = nullptr;
    bool Kept = false;    // the old file is under Backup: linked or copied, or moved there when it is removed
    bool Placed = false;  // the temporary file has the file's name
  };

  FileChange(FileSystem& files, const std::vector<ChangedFile>& changed, std::optional<ChangeKind> kind);

  std::vector<JournalEntry> Entries() const;
  void BeginJournal(ChangeKind kind);
  Descriptor CreateLockedScratch(const std::filesystem::path& scratch);
  void PlaceFiles();
  // Moves every file back as it was, or gives false when that fails and the journal must finish the change.
  bool PutBack();
  void EndJournal();
  void Abandon();

  FileSystem& system_;
  std::vector<File> files_;
  std::filesystem::path begun_;      // the journal before the commit
  std::filesystem::path committed_;  // and after it
  Descriptor journal_;               // open and locked while the change is under way
  bool isCommitted_ = false;
  bool done_ = false;
};

// Completes each change that a killed program committed and takes back each that it only began, with their
// traces, and removes the scratch of a journal that a killed program left. Leaves alone a change whose
// program still runs, and a journal that no change of the suite can have written, with every file that it
// names. Throws Error, naming the journal, when a change cannot be completed or a committed journal does not
// read.
void CompleteOrTakeBackChanges(FileSystem& files);

}  // namespace kotra
