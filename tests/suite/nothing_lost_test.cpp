// Fails the n-th file operation of every action that changes a log or a bank, for every n, and looks at what
// a kill at each operation would leave to the next program.
#include <gmock/gmock.h>

#include <cerrno>
#include <fstream>

#include "bank/program.h"
#include "foreign_files.h"
#include "logger/program.h"
#include "platform/file_change.h"
#include "qslmanager/program.h"
#include "rig/qsos.h"
#include "rig/session.h"
#include "tools/program.h"

namespace kotra {
namespace {

using namespace rig;
using namespace std::literals;
using enum Key;

struct Program {
  ProgramMain Main;
  std::string File;
};

const Program Logger = {logger::LoggerMain, "MY.LOG"};
const Program Tools = {tools::ToolsMain, "MY.LOG"};
const Program Manager = {qslmanager::ManagerMain, "MY.ABC"};
const Program Bank = {bank::BankMain, "BANK.BNK"};

struct Action {
  std::string Name;
  const Program& In;
  std::vector<Input> Approach;  // from the main menu
  Key Trigger;
  std::string Outcome;  // as Summary gives it
  // The files that change together, the first of them summed up; the program's own file when none are named.
  std::vector<std::string> Changed = {};
  std::map<std::string, std::string> Given = {};  // further files that each run starts with
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.Name; }

const Key B = CharacterKey('b');

// The statistics of a bank that has taken one result file of one QSO.
std::string OneResultFileCounted() {
  std::string config(36, '\0');
  config[0] = config[2] = config[34] = 1;  // files, QSOs, sensitivity
  return config;
}
const Key Y = CharacterKey('y');

// Every log starts as "QA1A:1 QB2B:0 QB2B:3", in which the later QB2B is the earlier in time.
const std::vector<Action> Actions = {
    {"Store", Logger, {Enter, "QC3C"}, Enter, "QA1A:1 QB2B:0 QB2B:3 QC3C:0"},
    {"EditPrevious", Logger, {Enter, AltX, "QD"}, Enter, "QA1A:1 QB2B:0 QD2B:3"},
    {"Insert", Logger, {Enter, F6, Home, Ins, "QC3C"}, Enter, "QC3C:0 QA1A:1 QB2B:0 QB2B:3"},
    {"Delete", Logger, {Enter, F6, Home, Del}, Y, "QB2B:0 QB2B:3 :"},
    {"CodeKey", Logger, {Enter, F6, Home}, Alt6, "QA1A:6 QB2B:0 QB2B:3"},
    {"QslWindow", Logger, {Down, Enter, Home, Enter}, B, "QA1A:3 QB2B:0 QB2B:3"},
    {"OneLabel", Logger, {Down, Enter, Home, Enter}, CharacterKey('h'), "QA1A:3 QB2B:0 QB2B:3"},
    {"LabelBatch", Logger, {Down, Enter, F3}, B, "QA1A:1 QB2B:1 QB2B:3"},

    {"AddLog", Tools, {Enter, F1, "aIN", Enter, Down}, Enter, "QA1A:1 QB2B:0 QB2B:3 QA1A:4 QB9X:0"},
    {"ImportHamAscii",
     Tools,
     {Enter, F1, "bIN.ASC", Enter, Enter, "930815", Enter},
     Enter,
     "QA1A:1 QB2B:0 QB2B:3 QB9X:0"},
    {"ImportResult", Tools, {Enter, F1, "cIN.RES", Enter, Enter}, Enter, "QA1A:1 QB2B:0 QB2B:3 QB9X:0"},
    {"ImportText", Tools, {Enter, F1, "dIN.TXT", Enter}, Enter, "QA1A:1 QB2B:0 QB2B:3 QB9X:0"},
    {"ImportDbase", Tools, {Enter, F1, "eIN.DBF", Enter}, Enter, "QA1A:1 QB2B:0 QB2B:3 QB9X:0"},
    {"ImportLokiLoki", Tools, {Enter, F1, "fIN.LOK", Enter}, Enter, "QA1A:1 QB2B:0 QB2B:3 QB9X:0"},
    {"ImportVhfTest", Tools, {Enter, F1, "gIN.TES", Enter, Enter}, Enter, "QA1A:1 QB2B:0 QB2B:3 QB9X:0"},
    {"ChangeAllFlags", Tools, {Enter, F1, "n", Up, Enter}, F1, "QA1A:6 QB2B:6 QB2B:6"},
    {"ChangeOneFlag", Tools, {Enter, F1, "o", Enter, Up, Enter}, F1, "QA1A:1 QB2B:6 QB2B:3"},
    {"FlagDupes", Tools, {Enter, F1}, CharacterKey('p'), "QA1A:1 QB2B:0 QB2B:4"},

    {"ManagerEdit", Manager, {Enter, Home, F4, "A"}, Enter, "QA1AA:1 QB2B:0 QB2B:3"},
    {"ManagerMove", Manager, {Enter, Home, F4, CtrlC, "QZ1Z"}, Enter, "QB2B:0 QB2B:3 QZ1Z:1"},
    {"ManagerInsert", Manager, {Enter, Home, Ins, "QA0A"}, Enter, "QA0A:0 QA1A:1 QB2B:0 QB2B:3"},
    {"ManagerDelete", Manager, {Enter, Home, Del}, Y, "QB2B:0 QB2B:3 :"},
    {"ManagerCodeKey", Manager, {Enter, Home}, AltD, "QA1A:4 QB2B:0 QB2B:3"},
    {"ManagerMerge",
     Manager,
     {Enter, F3, "cIN.LOG", Enter, Down},
     Enter,
     "QA1A:4 QA1A:1 QB2B:0 QB2B:3 QB9X:0"},
    {"ManagerTimesort", Manager, {Enter, F3}, CharacterKey('d'), "QA1A:1 QB2B:3 QB2B:0"},
    {"ManagerQslWindow", Manager, {Down, Enter, Home, Enter}, B, "QA1A:3 QB2B:0 QB2B:3"},
    {"ManagerLabelBatch", Manager, {Down, Enter, F3}, B, "QA1A:1 QB2B:1 QB2B:3"},

    {"Split", Tools, {Enter, F1}, CharacterKey('q'), "QA1A:1", {"SPLIT1.LOG", "SPLIT2.LOG"}},
    {"DxccStatistic",
     Tools,
     {Enter, F1},
     CharacterKey('r'),
     "QB2B:3",
     {"DXCCMIX.LOG", "DXCCALL.LOG", "DXCCMIX.TXT", "KOTDXCC.DAT"},
     {{"KOTDXCC.DAT", std::string(30, '\0')}}},

    {"BankAdd", Bank, {F2}, Enter, "QA1A QB9X", {"BANK.BNK", "BANK.CFG"}},
    {"BankDelete", Bank, {}, F4, "", {"BANK.BNK", "BANK.CFG"}, {{"BANK.CFG", OneResultFileCounted()}}},
};

class NothingIsLost : public testing::TestWithParam<Action> {
 protected:
  NothingIsLost() { station.AddShippedData(); }

  std::vector<std::string> Changed() const {
    return action.Changed.empty() ? std::vector{action.In.File} : action.Changed;
  }

  // The changed files, as found in `folder`; a missing one reads as empty.
  std::string ContentIn(const std::filesystem::path& folder) const {
    std::string content;
    for (const std::string& name : Changed()) {
      std::ifstream file(folder / name, std::ios::binary);
      content += name + '=' + std::string(std::istreambuf_iterator<char>(file), {}) + '\n';
    }
    return content;
  }
  std::string Content() const { return ContentIn(station.Folder); }

  // What the next program to start would find, should this one be killed now: for a change of several files,
  // a copy of the folder, where the change under way has been made whole, with nothing left of it.
  std::string ContentAfterKill() const {
    if (action.Changed.empty()) return Content();
    Station next;
    for (const auto& [name, content] : station.Contents()) next.Write(name, content);
    CompleteOrTakeBackChanges(next.Files);
    for (const auto& [name, content] : next.Contents()) EXPECT_FALSE(name.starts_with('~')) << name;
    return ContentIn(next.Folder);
  }

  std::string Summary() const {
    const std::string file = station.Read(Changed().front());
    std::string_view content = file;
    const bool isBank = &action.In == &Bank;
    std::string summary;
    for (const std::size_t size = isBank ? 24 : 78; !content.empty(); content.remove_prefix(size)) {
      summary += isBank ? Concat(' ', Trim(content.substr(0, 12)))
                        : Concat(' ', Trim(content.substr(10, 12)), ':', Trim(content.substr(77, 1)));
    }
    return std::string(TrimLeft(summary));
  }

  // The file as each run finds it.
  std::string StartingContent() const {
    if (&action.In == &Bank) return Fit("QA1A", 12) + std::string(12, '\1');
    return Log({{"QA1A", '1'}, {"QB2B", '0'}, {"QB2B", '3', "920101"}});
  }

  void StartAfresh() {
    run.reset();
    station.Files.SetFaultHook({});
    for (const char* name : {"MY.IND", "KOTDXCC.DAT", "BANK.CFG"}) station.Remove(name);
    for (const std::string& name : action.Changed) station.Remove(name);
    for (const auto& [name, content] : action.Given) station.Write(name, content);
    station.AddCountries(CountryLine("Anywhere", "Q"));
    AddForeignFiles(station);
    station.Write("IN.LOG", LogOfCalls({"QA1A", "QB9X"}));
    station.Write(action.In.File, StartingContent());
    run.emplace(station, action.In.Main, action.In.File);
    GoToMainMenu();
  }

  void GoToMainMenu() {
    if (run->Wait(10s).Shows("VaultixName")) run->Press(Enter);
    run->Press(Esc, 4);
  }

  void Approach() { run->Play(action.Approach); }

  const Action& action = GetParam();
  Station station;
  std::optional<Session> run;
};

TEST_P(NothingIsLost, WhicheverOperationFails) {
  StartAfresh();
  const std::string before = Content();
  Approach();
  run->Press(action.Trigger);
  const std::string after = Content();
  ASSERT_EQ(Summary(), action.Outcome);

  for (int n = 1;; ++n) {
    SCOPED_TRACE("operation " + std::to_string(n));
    StartAfresh();
    Approach();
    int operations = 0;
    station.Files.SetFaultHook([&](FileOperation, const std::filesystem::path&) {
      EXPECT_THAT(ContentAfterKill(), testing::AnyOf(before, after))
          << "a kill at this moment would leave it so";
      return ++operations == n ? EIO : 0;
    });
    run->Press(action.Trigger);
    station.Files.SetFaultHook({});
    if (operations < n) break;

    // A failure once the change is made (a folder that would not sync, say) is told when the tool's last
    // window has taken its key.
    if (!run->Shows("Device I/O Error")) run->Press(Space);
    ASSERT_TRUE(run->Shows("Device I/O Error")) << run->Text();
    // A failure before the change is made leaves every old file; one after it can leave only what the next
    // program removes.
    ASSERT_THAT(Content(), testing::AnyOf(before, after));
    if (!action.Changed.empty()) {
      ASSERT_EQ(ContentAfterKill(), Content());
    }

    // The program goes on, and knows what is on the disk: a second try gives what the first should have.
    GoToMainMenu();
    if (Content() == before) {
      Approach();
      run->Press(action.Trigger);
      GoToMainMenu();
    }
    EXPECT_EQ(Content(), after);
    EXPECT_TRUE(run->Press(F10).Shows("73 de VESKAR")) << run->Text();
  }
}

INSTANTIATE_TEST_SUITE_P(Each, NothingIsLost, testing::ValuesIn(Actions), testing::PrintToStringParamName());

}  // namespace
}  // namespace kotra
