// Each change to a log or a bank reaches the disk at the system call before the next key is read: the real
// programs run with a preloaded recorder of their writes, their syncs and the changes that they make to
// folders.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "foreign_files.h"
#include "rig/qsos.h"
#include "rig/terminal_session.h"

namespace kotra {
namespace {

using namespace rig;
using enum Key;

using Input = std::variant<Key, std::string_view>;

// How the key changes the file.
enum class Way {
  Written,   // in place
  Replaced,  // written under a temporary name and renamed over the file, so that its folder is synced too
  Created,   // made empty, so that only its folder is synced
};

struct Change {
  std::string Name;
  std::string Program;
  std::string File;
  std::string Ready;  // the first screen with the file open
  std::vector<Input> Approach;
  std::string Armed;  // shown once the approach is done, before the trigger
  Key Trigger;
  int DoneRow;  // where the program shows the change once made, or 0 for anywhere
  std::string Done;
  Way How;
  std::string Opened = File;  // the file that the program is started on
  std::vector<std::string> Environment = {};
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.Name; }

const Key Y = CharacterKey('y');

// Every log starts as QA1A, QB2B, QB2B on its first page, the bank as QA1A.
const std::vector<Change> Changes = {
    {"StoreQso",
     "kotra",
     "MY.LOG",
     "M E N U",
     {Enter, "qc3c"},
     "QC3C",
     Enter,
     0,
     "QSO #       5",
     Way::Written},
    {"InsertQso",
     "kotra",
     "MY.LOG",
     "M E N U",
     {Enter, F6, Home, Ins, "qc3c"},
     "QC3C",
     Enter,
     3,
     "QC3C",
     Way::Replaced},
    {"DeleteQso",
     "kotra",
     "MY.LOG",
     "M E N U",
     {Enter, F6, Home, Del},
     "Are You Sure !!",
     Y,
     3,
     "QB2B",
     Way::Replaced},
    {"ImportResult",
     "kottools",
     "MY.LOG",
     "M E N U",
     {Enter, F1, "cIN.RES", Enter, Enter},
     "Note max 38 character",
     Enter,
     0,
     "QB9X",
     Way::Replaced},
    {"MergeIntoBank",
     "vaultix",
     "BANK.BNK",
     "Type Your VaultixName",
     {Enter, F2},
     "Insert Floppy to The DiskDrive",
     Enter,
     0,
     "Calls       2",
     Way::Replaced},
    {"SplitLog",
     "kottools",
     "SPLIT2.LOG",
     "M E N U",
     {Enter, F1},
     "SERVICE WINDOW",
     CharacterKey('q'),
     0,
     "Split them again",
     Way::Replaced,
     "MY.LOG"},
    {"DxccStatistic",
     "kottools",
     "KOTDXCC.DAT",
     "M E N U",
     {Enter, F1},
     "SERVICE WINDOW",
     CharacterKey('r'),
     0,
     "DXCCMIX.TXT are",
     Way::Replaced,
     "MY.LOG"},
    {"AddMissingLog",
     "kottools",
     "NEW.LOG",
     "M E N U",
     {Enter, F1, "anew", Enter},
     "Check Dupes",
     Enter,
     15,
     "[ F1 ]",
     Way::Created,
     "MY.LOG"},
};

// The changes, and the bank's merge once more on a file system without links, where the old files of a
// change of several files are kept as copies.
std::vector<Change> EveryChange() {
  std::vector<Change> every = Changes;
  Change merge = *std::ranges::find(Changes, "MergeIntoBank", &Change::Name);
  merge.Name += "WithoutLinks";
  merge.Environment = {"KOTRA_SYNC_NO_LINKS=1"};
  every.push_back(merge);
  return every;
}

// "dev:inode" of a file, as the recorder writes it.
std::string IdentityOf(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return "missing " + path.string();
  return std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino);
}

// A line of the recorder: a write to or a sync of the file Identity at Path, or a change that moved it from
// Path to NewPath, took it away or created it.
struct Call {
  std::string Kind;
  std::string Identity;
  std::filesystem::path Path;
  std::filesystem::path NewPath;

  bool IsWrite() const { return Kind.find("write") != std::string::npos || Kind.starts_with("ftruncate"); }
  bool IsSync() const { return Kind == "fsync" || Kind == "fdatasync"; }
  bool IsRename() const { return Kind.starts_with("rename"); }
  bool IsRemoval() const { return Kind.starts_with("unlink") || Kind == "remove"; }
  bool IsCreation() const { return Kind.starts_with("open") || Kind.starts_with("link"); }
  // The name that a creation made.
  const std::filesystem::path& Created() const { return NewPath.empty() ? Path : NewPath; }
  bool Syncs(const std::string& file, const std::filesystem::path& at) const {
    return IsSync() && Identity == file && Path == at;
  }
  // Whether it syncs or changes the folder.
  bool Concerns(const std::filesystem::path& folder) const {
    if (IsWrite()) return false;
    return IsSync() ? Path == folder : Path.parent_path() == folder || NewPath.parent_path() == folder;
  }
};

// The calls recorded after the first `from` bytes of the log.
std::vector<Call> CallsIn(const std::filesystem::path& log, std::uintmax_t from) {
  std::vector<Call> calls;
  std::ifstream in(log);
  in.seekg(static_cast<std::streamoff>(from));
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    Call& call = calls.emplace_back();
    std::string path;
    std::string newPath;
    std::getline(fields, call.Kind, '\t');
    std::getline(fields, call.Identity, '\t');
    std::getline(fields, path, '\t');
    std::getline(fields, newPath, '\t');
    call.Path = path;
    call.NewPath = newPath;
  }
  return calls;
}

// What of the calls has not reached the disk by their end: a write that no sync of its file follows, and a
// file created in a folder that no sync of the folder follows. A file that is taken away later needs neither.
std::vector<std::string> UnsyncedIn(const std::vector<Call>& calls) {
  std::vector<std::string> unsynced;
  for (auto call = calls.begin(); call != calls.end(); ++call) {
    if (!call->IsWrite() && !call->IsCreation()) continue;
    const auto later = [&](const auto& matches) {
      return std::any_of(std::next(call), calls.end(), matches);
    };
    if (later([&](const Call& other) { return other.IsRemoval() && other.Identity == call->Identity; }))
      continue;
    if (call->IsWrite()) {
      if (!later([&](const Call& other) { return other.IsSync() && other.Identity == call->Identity; }))
        unsynced.push_back(call->Kind + " to " + call->Path.string());
    } else {
      const std::filesystem::path folder = call->Created().parent_path();
      if (!later([&](const Call& other) { return other.Syncs(IdentityOf(folder), folder); }))
        unsynced.push_back("creation of " + call->Created().string());
    }
  }
  return unsynced;
}

// What of the renames a power loss could undo in part. A rename on its own: the file that it moves was synced
// before it, and the folder right after it, before the folder changes again. The files of a change of several
// files take their names between the commit of its journal (a rename on its own, to "~NAME.COMMIT") and the
// journal's removal: each file that takes its name was synced before the commit, an old file moved aside
// needs no sync, and the folder is synced after the last of them, before the journal goes. Where the file
// system has no second names, an old file is kept as a copy, which a change taken back puts in its place: a
// write in that time is synced before the next file takes its name.
std::vector<std::string> UnsafeRenamesIn(const std::vector<Call>& calls) {
  std::vector<std::string> unsafe;
  // Under the name that it had then: a file may be synced, and then renamed before this rename.
  const auto syncedBefore = [&](std::vector<Call>::const_iterator end, const Call& rename) {
    std::filesystem::path named = rename.Path;
    for (auto call = std::make_reverse_iterator(end); call != calls.rend(); ++call) {
      if (call->Syncs(rename.Identity, named)) return true;
      if (call->IsRename() && call->Identity == rename.Identity && call->NewPath == named) named = call->Path;
    }
    return false;
  };
  for (auto rename = calls.begin(); rename != calls.end(); ++rename) {
    if (!rename->IsRename()) continue;
    const std::string name = rename->NewPath.filename().string();
    const std::filesystem::path folder = rename->NewPath.parent_path();
    const std::string folderIdentity = IdentityOf(folder);
    if (!syncedBefore(rename, *rename))
      unsafe.push_back(name + ": the file was not synced before its rename");
    // A sync that follows another change to the folder is that change's.
    const auto next =
        std::find_if(std::next(rename), calls.end(), [&](const Call& call) { return call.Concerns(folder); });
    if (next == calls.end() || !next->Syncs(folderIdentity, folder)) {
      unsafe.push_back(name + ": the folder was not synced after the rename, before it changed again");
    }
    if (!name.ends_with(".COMMIT")) continue;

    const auto removal = std::find_if(rename, calls.end(), [&](const Call& call) {
      return call.IsRemoval() && call.Path == rename->NewPath;
    });
    if (removal == calls.end()) {
      unsafe.push_back(name + ": the journal was not removed");
      break;
    }
    auto last = rename;
    for (auto moved = std::next(rename); moved != removal; ++moved) {
      if (!moved->IsRename()) continue;
      last = moved;
      const std::string movedName = moved->NewPath.filename().string();
      if (!movedName.ends_with(".OLD") && !syncedBefore(rename, *moved)) {
        unsafe.push_back(movedName + ": the file was not synced before the journal's commit");
      }
    }
    if (std::none_of(std::next(last), removal,
                     [&](const Call& call) { return call.Syncs(folderIdentity, folder); })) {
      unsafe.push_back(
          name + ": the folder was not synced after the files took their names, before the journal went");
    }
    for (auto write = std::next(rename); write != removal; ++write) {
      if (!write->IsWrite()) continue;
      const auto nextRename =
          std::find_if(std::next(write), removal, [](const Call& call) { return call.IsRename(); });
      if (std::none_of(std::next(write), nextRename,
                       [&](const Call& call) { return call.IsSync() && call.Identity == write->Identity; })) {
        unsafe.push_back(write->Path.filename().string() +
                         ": the copy was not synced before the next file took its name");
      }
    }
    rename = removal;
  }
  return unsafe;
}

// The steps that change `folder` from `from` up to `to`, and those of them that a power loss could keep while
// it loses an earlier one: each step on the disk before the next begins takes a sync of the folder before it
// and after it.
struct Steps {
  int Count = 0;
  std::vector<std::string> Unordered;
};

Steps StepsIn(std::vector<Call>::const_iterator from, std::vector<Call>::const_iterator to,
              const std::filesystem::path& folder) {
  Steps steps;
  const std::string folderIdentity = IdentityOf(folder);
  bool synced = false;
  std::string last;
  for (auto call = from; call != to; ++call) {
    if (!call->Concerns(folder)) continue;
    if (call->Syncs(folderIdentity, folder)) {
      synced = true;
      continue;
    }
    ++steps.Count;
    last = call->Kind + " of " + call->Path.filename().string();
    if (!synced) steps.Unordered.push_back(last + ": the folder was not synced before it");
    synced = false;
  }
  if (!synced && steps.Count > 0) steps.Unordered.push_back(last + ": the folder was not synced after it");
  return steps;
}

std::uintmax_t SizeOf(const std::filesystem::path& file) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  return missing ? 0 : size;
}

class SyncCalls : public testing::TestWithParam<Change> {
 protected:
  SyncCalls() {
    station.AddShippedData();
    station.AddCountries(CountryLine("Anywhere", "Q"));
    AddForeignFiles(station);
    station.Write("MY.LOG", Log({{"QA1A", '1'}, {"QB2B", '0'}, {"QB2B", '3', "920101"}}));
    station.Write("BANK.BNK", Fit("QA1A", 12) + std::string(12, '\1'));
  }

  // Starts the program on the change's file and presses the keys up to its trigger.
  TerminalSession& Approach(const std::vector<std::string>& environment = {}) {
    std::vector<std::string> settings = {"LD_PRELOAD=" KOTRA_SYNC_PRELOAD, "KOTRA_SYNC_LOG=" + log.string()};
    settings.insert(settings.end(), change.Environment.begin(), change.Environment.end());
    settings.insert(settings.end(), environment.begin(), environment.end());
    TerminalSession& run = session.emplace(
        station, Launch{.Program = change.Program, .Words = {change.Opened}, .Environment = settings});
    EXPECT_TRUE(run.WaitFor(change.Ready)) << run.Text() << run.ErrorOutput();
    for (const Input& input : change.Approach) {
      const Key* key = std::get_if<Key>(&input);
      key != nullptr ? run.Press(*key) : run.Type(std::get<std::string_view>(input));
    }
    EXPECT_TRUE(run.WaitFor(change.Armed)) << run.Text();
    return run;
  }

  std::string Shown(std::uintmax_t from) const {
    return "The calls from the trigger on:\n" + station.Read(log.filename()).substr(from);
  }

  const Change& change = GetParam();
  Station station;
  const std::filesystem::path log = station.Folder / "syncs.txt";
  std::optional<TerminalSession> session;
};

TEST_P(SyncCalls, BeforeTheNextKey) {
  TerminalSession& run = Approach();
  ASSERT_FALSE(HasFailure());
  // Only the calls made from the trigger on count, whatever the keys before it did.
  const std::uintmax_t before = SizeOf(log);
  run.Press(change.Trigger);
  // The screen goes out only when the program waits for a key, so whatever is synced by the time the change
  // shows was synced before the next key is read.
  ASSERT_TRUE(run.WaitUntil([&] {
    return change.DoneRow == 0 ? run.Shows(change.Done)
                               : run.Row(change.DoneRow).find(change.Done) != std::string::npos;
  })) << run.Text();

  const std::vector<Call> calls = CallsIn(log, before);
  const std::string shown = Shown(before);
  const std::filesystem::path target = std::filesystem::canonical(station.Folder) / change.File;
  const std::string file = IdentityOf(target);
  if (change.How == Way::Created) {
    ASSERT_TRUE(std::ranges::any_of(
        calls,
        [&](const Call& call) { return call.IsCreation() && call.Identity == file && call.Path == target; }))
        << change.File << " was not created. " << shown;
  } else {
    ASSERT_TRUE(
        std::ranges::any_of(calls, [&](const Call& call) { return call.IsSync() && call.Identity == file; }))
        << change.File << " was not synced. " << shown;
  }
  if (change.How == Way::Replaced) {
    // The last move onto the file brought what it holds now.
    const auto moved = std::ranges::find_if(calls.rbegin(), calls.rend(), [&](const Call& call) {
      return call.IsRename() && call.NewPath == target;
    });
    ASSERT_NE(moved, calls.rend()) << change.File << " was not renamed over. " << shown;
    EXPECT_EQ(moved->Identity, file) << shown;
  } else if (change.How == Way::Written) {
    EXPECT_TRUE(std::ranges::any_of(calls, [&](const Call& call) { return call.Syncs(file, target); }))
        << change.File << " was synced only under another name. " << shown;
  }

  // Whatever the key wrote or created, in this file or another, is on the disk.
  EXPECT_THAT(UnsyncedIn(calls), testing::IsEmpty()) << shown;

  // Every file that the key replaces, the changed one or another, keeps its old or its new content through a
  // power loss.
  EXPECT_THAT(UnsafeRenamesIn(calls), testing::IsEmpty()) << shown;
}

INSTANTIATE_TEST_SUITE_P(Each, SyncCalls, testing::ValuesIn(EveryChange()),
                         testing::PrintToStringParamName());

class FailedSync : public SyncCalls {};

// A sync that fails has not put the record on the disk: the program says so, takes the record back, and the
// recorder counts no sync.
TEST_P(FailedSync, IsNoSync) {
  const std::filesystem::path target = std::filesystem::canonical(station.Folder) / change.File;
  const std::string old = station.Read(change.File);
  TerminalSession& run = Approach({"KOTRA_SYNC_FAIL=" + target.string()});
  ASSERT_FALSE(HasFailure());
  const std::uintmax_t before = SizeOf(log);
  run.Press(change.Trigger);
  ASSERT_TRUE(run.WaitFor("Device I/O Error !")) << run.Text();

  const std::vector<Call> calls = CallsIn(log, before);
  const std::string file = IdentityOf(target);
  EXPECT_TRUE(std::ranges::any_of(calls, [&](const Call& call) {
    return call.Kind.starts_with("failed-") && call.Identity == file;
  })) << Shown(before);
  EXPECT_THAT(UnsyncedIn(calls), testing::Contains(testing::HasSubstr(target.string()))) << Shown(before);
  EXPECT_FALSE(run.Shows(change.Done));
  EXPECT_EQ(station.Read(change.File), old);
}

INSTANTIATE_TEST_SUITE_P(Each, FailedSync, testing::Values(Changes.front()),
                         testing::PrintToStringParamName());

class FailedPlacing : public SyncCalls {};

// When the backup of the second file of a change cannot be made, the first has its new content already and
// is put back. A power loss during the put-back must leave it as a step of the change that the journal
// completes, so each of its steps is on the disk before the next begins, up to the journal's own.
TEST_P(FailedPlacing, IsPutBackAStepAtATime) {
  const std::filesystem::path folder = std::filesystem::canonical(station.Folder);
  const std::filesystem::path backup = folder / ('~' + change.File + ".OLD");
  TerminalSession& run = Approach({"KOTRA_LINK_FAIL=" + backup.string()});
  ASSERT_FALSE(HasFailure());
  // Every file but the recorder's own.
  const auto files = [&] {
    std::map<std::string, std::string> contents = station.Contents();
    contents.erase(log.filename().string());
    return contents;
  };
  const std::map<std::string, std::string> old = files();
  const std::uintmax_t before = SizeOf(log);
  run.Press(change.Trigger);
  ASSERT_TRUE(run.WaitFor("Device I/O Error !")) << run.Text();

  const std::vector<Call> calls = CallsIn(log, before);
  const std::string shown = Shown(before);
  const auto failed = std::ranges::find_if(
      calls, [&](const Call& call) { return call.Kind == "failed-link" && call.NewPath == backup; });
  ASSERT_NE(failed, calls.end()) << shown;
  const auto journalBack = std::find_if(failed, calls.end(), [](const Call& call) {
    return call.IsRename() && call.Path.extension() == ".COMMIT";
  });
  ASSERT_NE(journalBack, calls.end()) << "the change was not put back. " << shown;
  // Up to the sync, or the step, that follows the journal's.
  const auto after = std::find_if(std::next(journalBack), calls.end(),
                                  [&](const Call& call) { return call.Concerns(folder); });
  const Steps steps = StepsIn(std::next(failed), after == calls.end() ? after : std::next(after), folder);
  EXPECT_GE(steps.Count, 3) << "the first file was not put back. " << shown;
  EXPECT_THAT(steps.Unordered, testing::IsEmpty()) << shown;
  EXPECT_EQ(files(), old);
}

INSTANTIATE_TEST_SUITE_P(Each, FailedPlacing,
                         testing::Values(*std::ranges::find(Changes, "MergeIntoBank", &Change::Name)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
