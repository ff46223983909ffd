// A change of several files killed at each of its steps, as by a power cut: right after the kill each of its
// files is whole, old or new (one that the change removes may be gone), and the next program that starts in
// the station folder finds, by its first screen, all of them old or all of them new, and nothing else of the
// change.
#include <gmock/gmock.h>

#include <csignal>
#include <deque>

#include "foreign_files.h"
#include "rig/terminal_session.h"

namespace kotra {
namespace {

using namespace rig;
using enum Key;
using Files = std::map<std::string, std::string>;

struct KilledChange {
  std::string Name;
  Launch Program;
  std::vector<Key> Keys;  // from the first screen on
  std::string Armed;      // shown once the keys are in
  std::vector<Key> Trigger;
  std::string Done;  // shown once the change is made, or empty for a program that ends by itself
  std::vector<std::string> Changed;
  int KillsEachWay = 6;  // at least, that leave all old and that leave all new
  std::string Failure;   // a setting of the killing calls that makes the change fail, and so be put back
};

// Where a file system gives no second link to a file, the old one is kept by a copy.
const std::string NoLinks = "KOTRA_NO_LINKS=1";
constexpr std::string_view Gone = "(gone)";

void PrintTo(const KilledChange& change, std::ostream* out) { *out << change.Name; }

const std::vector<KilledChange> Changes = {
    {"CountryFiles",
     {.Program = "kotcount", .OnTerminal = false},
     {},
     "",
     {},
     "",
     {"KOTCOUNT.ABX", "KOTCOUNT.HDR", "KOTCOUNT.INX"}},
    // The first two files have their new content when the third one's backup cannot be made; the kills come
    // while they are put back too.
    {"CountryFilesPutBack",
     {.Program = "kotcount", .OnTerminal = false},
     {},
     "",
     {},
     "",
     {"KOTCOUNT.ABX", "KOTCOUNT.HDR", "KOTCOUNT.INX"},
     6,
     "KOTRA_FAIL_LINK=3"},
    {"BankAdd",
     {.Program = "vaultix"},
     {Enter},
     "Add New *.RES File",
     {F2, Enter},
     "Calls       2",
     {"BANK.BNK", "BANK.CFG"}},
    {"BankAddWithoutLinks",
     {.Program = "vaultix", .Environment = {NoLinks}},
     {Enter},
     "Add New *.RES File",
     {F2, Enter},
     "Calls       2",
     {"BANK.BNK", "BANK.CFG"}},
    {"BankDelete",
     {.Program = "vaultix"},
     {Enter},
     "Delete Qsos in BankFile",
     {F4},
     "Type Your VaultixName",
     {"BANK.BNK", "BANK.CFG"},
     4},  // no temporary files to make before the commit
};

class KilledChanges : public testing::TestWithParam<KilledChange> {
 protected:
  static void Prepare(const Station& station) {
    station.AddShippedData();
    station.AddCountries(CountryLine("Old", "QO"));
    station.Write("KOTCOUNT.ASC", CountryLine("Anywhere", "Q") + CountryLine("Elsewhere", "QX"));
    AddForeignFiles(station);
    station.Write("BANK.BNK", Fit("QA1A", 12) + std::string(12, '\1'));
    station.Write("BANK.CFG", "");  // as the bank program makes it when it opens the bank
  }

  Files Changed(const Station& station) const {
    Files files;
    for (const std::string& name : change.Changed) {
      files[name] = station.Has(name) ? station.Read(name) : std::string(Gone);
    }
    return files;
  }

  // Starts the change in `station`, to be killed at its n-th step (at none for 0), with its failure or not.
  std::unique_ptr<TerminalSession> Start(const Station& station, int n, bool failing = true) const {
    Launch launch = change.Program;
    launch.Environment.push_back("LD_PRELOAD=" KOTRA_KILLING_CALLS_PRELOAD);
    launch.Environment.push_back("KOTRA_KILL_AT=" + std::to_string(n));
    if (failing && !change.Failure.empty()) launch.Environment.push_back(change.Failure);
    return std::make_unique<TerminalSession>(station, launch);
  }

  // The files as the change leaves them when nothing stops it.
  Files Made() const {
    Station station;
    Prepare(station);
    const std::unique_ptr<TerminalSession> run = Start(station, 0, false);
    EXPECT_FALSE(Killed(*run));
    return Changed(station);
  }

  // Whether the change was killed before it was done.
  bool Killed(TerminalSession& run) const {
    if (change.Done.empty()) return run.WaitForExit() == 128 + SIGKILL;
    if (run.WaitFor("Type Your VaultixName")) {
      for (const Key key : change.Keys) run.Press(key);
    }
    // Painted whole, the screen that takes the trigger no longer shows what tells that the change is made:
    // the bank's removal ends on the screen that it starts from.
    if (run.WaitUntil([&] { return run.Shows(change.Armed) && !run.Shows(change.Done); })) {
      for (const Key key : change.Trigger) run.Press(key);
    }
    return !run.WaitFor(change.Done) && run.WaitForExit() == 128 + SIGKILL;
  }

  const KilledChange& change = GetParam();
};

TEST_P(KilledChanges, LeaveTheNextProgramAllOldOrAllNew) {
  Station untouched;
  Prepare(untouched);
  const Files old = Changed(untouched);
  std::optional<Files> ended;  // as the change leaves its files when no kill stops it
  std::vector<std::pair<int, Files>> foundAfterKills;
  std::vector<std::pair<int, Files>> foundRightAfterKills;
  // In batches that run side by side, since the country builder takes its time.
  constexpr int Batch = 16;
  for (int first = 1; !ended; first += Batch) {
    std::deque<Station> stations(Batch);
    std::vector<std::unique_ptr<TerminalSession>> runs;
    for (int i = 0; i < Batch; ++i) {
      Prepare(stations[i]);
      runs.push_back(Start(stations[i], first + i));
    }
    for (int i = 0; i < Batch && !ended; ++i) {
      const int n = first + i;
      SCOPED_TRACE("killed at step " + std::to_string(n));
      if (!Killed(*runs[i])) {
        ended = Changed(stations[i]);
        break;
      }
      foundRightAfterKills.emplace_back(n, Changed(stations[i]));
      TerminalSession next(stations[i], {.Program = "kotlabel"});
      ASSERT_TRUE(next.WaitFor("M E N U")) << next.Text() << next.ErrorOutput();
      foundAfterKills.emplace_back(n, Changed(stations[i]));
      for (const auto& [name, content] : stations[i].Contents()) {
        EXPECT_FALSE(name.starts_with('~') || name.starts_with("KOTCTEMP")) << name << " was left behind";
      }
    }
  }
  // A change that fails is put back, and shows what it makes without its failure.
  const Files changed = change.Failure.empty() ? *ended : Made();
  ASSERT_NE(changed, old) << "the change did nothing";
  if (!change.Failure.empty()) {
    EXPECT_EQ(*ended, old) << "the failed change was not put back";
  }
  // Before any program starts again: an old file or a new one under every name, or none where it goes.
  for (const auto& [n, found] : foundRightAfterKills) {
    for (const auto& [name, content] : found) {
      EXPECT_THAT(content, testing::AnyOf(old.at(name), changed.at(name)))
          << name << ", killed at step " << n;
    }
  }
  int renewed = 0;
  for (const auto& [n, found] : foundAfterKills) {
    EXPECT_THAT(found, testing::AnyOf(old, changed)) << "killed at step " << n;
    renewed += found == changed ? 1 : 0;
  }
  // Kills from the journal's commit on leave the change for the next program to finish.
  EXPECT_GE(renewed, change.KillsEachWay);
  EXPECT_GE(std::ssize(foundAfterKills) - renewed, change.KillsEachWay);
}

INSTANTIATE_TEST_SUITE_P(Each, KilledChanges, testing::ValuesIn(Changes), testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
