// The journal of a change of several files: its names, its text, and which journals a change of the suite
// can have written. A journal is read like any other file of the station folder: a damaged disk, a copied
// folder or a hostile file can put any text under its name, so only what passes IsOfTheSuite is acted on.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/change_kinds.h"

namespace kotra {

// A file of a change: where it goes, where its next content waits (nowhere when the change removes it), and
// where its old content is kept while the files take their names.
struct JournalEntry {
  std::filesystem::path Target;
  std::filesystem::path Temporary;
  std::filesystem::path Backup;
};

// A journal is begun while the temporary files are made, and committed once all of them are on the disk.
enum class JournalState { Begun, Committed };

// The journal of a change whose first file is `firstTarget`, in the station folder `folder`.
std::filesystem::path JournalPath(const std::filesystem::path& folder,
                                  const std::filesystem::path& firstTarget, JournalState state);
// The state that the name of a journal tells; nothing for a file of another kind.
std::optional<JournalState> StateOfJournal(const std::filesystem::path& path);
// Where a journal grows until it is whole, synced and locked, so that no program sees one being written.
std::filesystem::path ScratchOfJournal(const std::filesystem::path& journal);
bool IsScratchOfJournal(const std::filesystem::path& path);

std::filesystem::path BackupOf(const std::filesystem::path& target);

// Paths are kept relative to the station folder, so that a journal holds wherever the folder is reached from.
// Throws BadFileName for a path that a line cannot hold.
std::string EncodeJournal(const std::vector<JournalEntry>& entries, const std::filesystem::path& folder);

struct DecodedJournal {
  enum Kind {
    OfAnotherKind,  // its first line is not the heading: no program of the suite wrote it
    CutShort,       // the heading and whole lines, but not the last one
    Damaged,        // the heading, but not the lines that follow it in a journal
    Whole,
  } Kind;
  std::vector<JournalEntry> Entries;
};

// The longest journal that a change of the suite writes is far shorter.
constexpr std::size_t MostJournalBytes = 64 * 1024;

DecodedJournal DecodeJournal(std::string_view text, const std::filesystem::path& folder);
// Whether `text` is what a journal holds at some moment while it is written: empty, a beginning of its
// heading, or more.
bool MayBeginJournal(std::string_view text);

// The station folder as the kernel reaches it, and the files that its links lead to, each with the names of
// the links: what a journal may name.
struct StationFolder {
  std::filesystem::path Path;
  std::filesystem::path Real;  // empty when the folder is not there
  std::map<std::filesystem::path, std::vector<std::string>> Linked;
};

StationFolder ResolveStationFolder(const std::filesystem::path& folder);

// Whether `entries` are the files of a change of `kind` (change_kinds.h), with every name taken as the kernel
// resolves it: exactly that kind's files in its order, each in the station folder or below it or exactly the
// file that a link in the folder leads to, and named as that kind names it by itself or by the link; its
// temporary file the kind's one, beside it, and its backup its backup name, beside it; no name twice.
bool IsChangeOf(ChangeKind kind, const std::vector<JournalEntry>& entries, const StationFolder& station);

// The first name of `entries` that something other than a regular file holds, looked at without following
// links: a folder, a pipe, a device or a link, which no change of the suite makes or acts on.
std::optional<std::filesystem::path> NameOfAnotherKind(const std::vector<JournalEntry>& entries);

// Whether a change of the suite can have written `entries` into the journal at `journal`: the journal is
// named for its first file, the entries are a change of one of the kinds, and every name is free or a regular
// file.
bool IsOfTheSuite(const std::filesystem::path& journal, const std::vector<JournalEntry>& entries,
                  const StationFolder& station);

}  // namespace kotra
