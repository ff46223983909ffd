// Several files that change as one: after a kill or a power loss at any moment, the next program that starts
// in the station folder finds all of them old or all of them new. A change may also take files away.
//
// A journal in the station folder names each file, its temporary and its backup. It is written and synced
// before the first temporary is made, as "~NAME.CHANGE" where NAME is the first file, and renamed to
// "~NAME.COMMIT" once every temporary is on the disk. Only then does each file move to its backup and its
// temporary take its name. A failure before the end puts every old file back. FinishChanges completes a
// committed change and takes back one that was only begun. The program that makes a change locks its journal
// until the change is over, so that a program that runs beside it leaves the journal alone.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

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
  // Throws Error before anything has changed.
  FileChange(FileSystem& files, const std::vector<ChangedFile>& changed);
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
    std::filesystem::path Temporary;  // none for a file that is removed
    std::filesystem::path Backup;
    std::unique_ptr<Replacement> Next;  // likewise
    RecordFile* Open = nullptr;
    bool Kept = false;    // the old file is at Backup
    bool Placed = false;  // the temporary has the file's name
  };

  void BeginJournal();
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

// Completes or takes back each change that a killed program left in the folder, and removes its traces.
// Leaves alone a change whose program still runs. Throws Error when a change cannot be finished.
void FinishChanges(FileSystem& files);

}  // namespace kotra
