// A change of several files killed at each of its steps, as by a power cut: the next program that starts in
// the station folder finds, by its first screen, all of the files old or all of them new, and nothing else of
// the change.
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
  std::string Done;       // shown once the change is made, or empty for a program that ends by itself
  std::vector<std::string> Changed;
};

void PrintTo(const KilledChange& change, std::ostream* out) { *out << change.Name; }

const std::vector<KilledChange> Changes = {
    {"CountryFiles",
     {.Program = "kotcount", .OnTerminal = false},
     {},
     "",
     {"KOTCOUNT.ABX", "KOTCOUNT.HDR", "KOTCOUNT.INX"}},
    {"BankAdd", {.Program = "vaultix"}, {Enter, F2, Enter}, "Calls       2", {"BANK.BNK", "BANK.CFG"}},
};

class KilledChanges : public testing::TestWithParam<KilledChange> {
 protected:
  static void Prepare(const Station& station) {
    station.AddShippedData();
    station.AddCountries(CountryLine("Old", "QO"));
    station.Write("KOTCOUNT.ASC", CountryLine("Anywhere", "Q") + CountryLine("Elsewhere", "QX"));
    AddForeignFiles(station);
    station.Write("BANK.BNK", Fit("QA1A", 12) + std::string(12, '\1'));
  }

  Files Changed(const Station& station) const {
    Files files;
    for (const std::string& name : change.Changed) files[name] = station.Read(name);
    return files;
  }

  // Starts the change in `station`, to be killed at its n-th step.
  std::unique_ptr<TerminalSession> Start(const Station& station, int n) const {
    Launch launch = change.Program;
    launch.Environment = {"LD_PRELOAD=" KOTRA_KILLING_CALLS_PRELOAD, "KOTRA_KILL_AT=" + std::to_string(n)};
    return std::make_unique<TerminalSession>(station, launch);
  }

  // Whether the change was killed before it was done.
  bool Killed(TerminalSession& run) const {
    if (change.Done.empty()) return run.WaitForExit() == 128 + SIGKILL;
    if (run.WaitFor("Type Your VaultixName")) {
      for (const Key key : change.Keys) run.Press(key);
    }
    return !run.WaitFor(change.Done) && run.WaitForExit() == 128 + SIGKILL;
  }

  const KilledChange& change = GetParam();
};

TEST_P(KilledChanges, LeaveTheNextProgramAllOldOrAllNew) {
  Station untouched;
  Prepare(untouched);
  const Files old = Changed(untouched);
  std::optional<Files> changed;
  std::vector<std::pair<int, Files>> foundAfterKills;
  // In batches that run side by side, since the country builder takes its time.
  constexpr int Batch = 16;
  for (int first = 1; !changed; first += Batch) {
    std::deque<Station> stations(Batch);
    std::vector<std::unique_ptr<TerminalSession>> runs;
    for (int i = 0; i < Batch; ++i) {
      Prepare(stations[i]);
      runs.push_back(Start(stations[i], first + i));
    }
    for (int i = 0; i < Batch && !changed; ++i) {
      const int n = first + i;
      SCOPED_TRACE("killed at step " + std::to_string(n));
      if (!Killed(*runs[i])) {
        changed = Changed(stations[i]);
        break;
      }
      TerminalSession next(stations[i], {.Program = "kotlabel"});
      ASSERT_TRUE(next.WaitFor("M E N U")) << next.Text() << next.ErrorOutput();
      foundAfterKills.emplace_back(n, Changed(stations[i]));
      for (const auto& [name, content] : stations[i].Contents()) {
        EXPECT_FALSE(name.starts_with('~') || name.starts_with("KOTCTEMP")) << name << " was left behind";
      }
    }
  }
  ASSERT_NE(*changed, old) << "the change did nothing";
  int renewed = 0;
  for (const auto& [n, found] : foundAfterKills) {
    EXPECT_THAT(found, testing::AnyOf(old, *changed)) << "killed at step " << n;
    renewed += found == *changed ? 1 : 0;
  }
  // Kills from the journal's commit on leave the change for the next program to finish.
  EXPECT_GT(renewed, 5);
  EXPECT_GT(std::ssize(foundAfterKills) - renewed, 5);
}

INSTANTIATE_TEST_SUITE_P(Each, KilledChanges, testing::ValuesIn(Changes), testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
