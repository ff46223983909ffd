// Each change to a log or a bank reaches the disk at the system call before the next key is read: the real
// programs run with a preloaded recorder of their fsync and fdatasync calls.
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

struct Change {
  std::string Name;
  std::string Program;
  std::string File;
  std::string Ready;  // the first screen with the file open
  std::vector<Input> Approach;
  Key Trigger;
  int DoneRow;  // where the program shows the change once made, or 0 for anywhere
  std::string Done;
  // Written under a temporary name and renamed over the file, so that its folder is synced too.
  bool Replaced;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.Name; }

const Key Y = CharacterKey('y');

// Every log starts as QA1A, QB2B, QB2B on its first page, the bank as QA1A.
const std::vector<Change> Changes = {
    {"StoreQso", "kotra", "MY.LOG", "M E N U", {Enter, "qc3c"}, Enter, 0, "QSO #       5", false},
    {"InsertQso", "kotra", "MY.LOG", "M E N U", {Enter, F6, Home, Ins, "qc3c"}, Enter, 3, "QC3C", true},
    {"DeleteQso", "kotra", "MY.LOG", "M E N U", {Enter, F6, Home, Del}, Y, 3, "QB2B", true},
    {"ImportResult",
     "kottools",
     "MY.LOG",
     "M E N U",
     {Enter, F1, "cIN.RES", Enter, Enter},
     Enter,
     0,
     "QB9X",
     true},
    {"MergeIntoBank",
     "vaultix",
     "BANK.BNK",
     "Type Your VaultixName",
     {Enter, F2},
     Enter,
     0,
     "Calls       2",
     true},
};

// "dev:inode" of a file, as the recorder writes it.
std::string IdentityOf(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return "missing " + path.string();
  return std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino);
}

struct Sync {
  std::string Call;
  std::string Identity;
};

std::vector<Sync> SyncsIn(const std::filesystem::path& log) {
  std::vector<Sync> syncs;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    Sync& sync = syncs.emplace_back();
    fields >> sync.Call >> sync.Identity;
  }
  return syncs;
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

  const Change& change = GetParam();
  Station station;
  const std::filesystem::path log = station.Folder / "syncs.txt";
};

TEST_P(SyncCalls, BeforeTheNextKey) {
  TerminalSession run(station,
                      {.Program = change.Program,
                       .Words = {change.File},
                       .Environment = {"LD_PRELOAD=" KOTRA_SYNC_PRELOAD, "KOTRA_SYNC_LOG=" + log.string()}});
  ASSERT_TRUE(run.WaitFor(change.Ready)) << run.Text() << run.ErrorOutput();
  for (const Input& input : change.Approach) {
    const Key* key = std::get_if<Key>(&input);
    key != nullptr ? run.Press(*key) : run.Type(std::get<std::string_view>(input));
  }
  run.Press(change.Trigger);
  // The screen goes out only when the program waits for a key, so whatever is synced by the time the change
  // shows was synced before the next key is read.
  ASSERT_TRUE(run.WaitUntil([&] {
    return change.DoneRow == 0 ? run.Shows(change.Done)
                               : run.Row(change.DoneRow).find(change.Done) != std::string::npos;
  })) << run.Text();

  const std::vector<Sync> syncs = SyncsIn(log);
  const std::string file = IdentityOf(station.Folder / change.File);
  const auto fileSync = std::ranges::find(syncs, file, &Sync::Identity);
  ASSERT_NE(fileSync, syncs.end()) << change.File << " was not synced, only:\n"
                                   << station.Read(log.filename());
  if (change.Replaced) {
    const std::string folder = IdentityOf(station.Folder);
    EXPECT_TRUE(std::any_of(fileSync, syncs.end(), [&](const Sync& sync) {
      return sync.Call == "fsync" && sync.Identity == folder;
    })) << "the folder was not synced after the rename";
  }
}

INSTANTIATE_TEST_SUITE_P(Each, SyncCalls, testing::ValuesIn(Changes), testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
