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
// end puts every old file back, each step on the disk before the next; should one of those steps fail too,
// the journal stays committed and the next start completes the change. CompleteOrTakeBackChanges, at the
// start of every program, completes a committed change and takes back one that was only begun. The program
// that makes a change locks its journal until the change is over, so that a program that runs beside it
// leaves the journal alone.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/change_journal.h"
#include "platform/change_kinds.h"
#include "platform/descriptor.h"
#include "platform/file_system.h"

namespace kotra {

// A file that takes new content in a change.
struct ChangedFile {
  std::string_view Name;
  std::string_view TemporaryName = {};  // made up when empty
  RecordFile* OpenFile = nullptr;       // the file, open under Name, goes on with the new content
};

class FileChange {
 public:
  // One file that takes new content: in one rename, without a journal.
  FileChange(FileSystem& files, const ChangedFile& only);
  // The files of a change of `kind`, in its order: `changed` take new content, and `removed` are the names of
  // the files that it takes away. Throws Error before anything has changed: BadFileName for files that are
  // not that kind's; and std::invalid_argument for a change of no file.
  FileChange(FileSystem& files, ChangeKind kind, const std::vector<ChangedFile>& changed,
             const std::vector<std::string_view>& removed = {});
  FileChange(const FileChange&) = delete;
  FileChange& operator=(const FileChange&) = delete;
  // Without Commit, every file stays as it was.
  ~FileChange();

  // The next content of the file at `index` of `changed`.
  Replacement& Content(std::size_t index) { return *contents_[index]; }
  // Throws Error when every file is still old. A failure after the last file has its new content waits in the
  // file system's late error.
  void Commit();

 private:
  struct File {
    std::filesystem::path Target;
    std::filesystem::path Backup;
    Replacement* Next = nullptr;  // none for a file that is removed
    RecordFile* OpenFile = nullptr;
    bool Kept = false;    // the old file is under Backup: linked or copied, or moved there when it is removed
    bool Placed = false;  // the temporary file has the file's name
  };

  FileChange(FileSystem& files, std::optional<ChangeKind> kind, const std::vector<ChangedFile>& changed,
             const std::vector<std::string_view>& removed);

  std::vector<JournalEntry> Entries() const;
  void BeginJournal(ChangeKind kind);
  Descriptor CreateLockedScratch(const std::filesystem::path& scratch);
  // One file that takes new content does so in one rename.
  void CommitAlone();
  void CommitJournalled();
  void CommitJournal();
  void PlaceFiles();
  // Moves every file back as it was; when a step fails, the journal stays committed for the next program that
  // starts to complete the change.
  void PutBack();
  void GoOnWithPlacedFiles();
  void EndJournal();
  // Never throws: what it cannot tidy up, the next program that starts does.
  void Abandon();

  FileSystem& system_;
  std::vector<std::unique_ptr<Replacement>> contents_;  // of the files that take new content, in their order
  std::vector<File> files_;                             // those first, then the removed ones
  bool journalled_ = false;
  std::filesystem::path begun_;      // the journal before the commit
  std::filesystem::path committed_;  // and after it
  Descriptor journal_;               // open and locked while the change is under way
  bool isCommitted_ = false;
  bool done_ = false;
};

struct NewContent {
  std::string_view Name;
  std::string_view Content;
  std::string_view TemporaryName = {};  // made up when empty
};

// For files that belong together: they change as one FileChange of `kind`.
void ReplaceAll(FileSystem& files, ChangeKind kind, std::initializer_list<NewContent> contents);

// Completes each change that a killed program committed and takes back each that it only began, with their
// traces, and removes the scratch of a journal that a killed program left. Leaves alone a change whose
// program still runs, and a journal that no change of the suite can have written, with every file that it
// names. Throws Error, naming the journal, when a change cannot be completed or a committed journal does not
// read.
void CompleteOrTakeBackChanges(FileSystem& files);

}  // namespace kotra
