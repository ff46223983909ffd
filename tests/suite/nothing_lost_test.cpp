// Fails the n-th file operation of every action that changes a log or a bank, for every n.
#include <gmock/gmock.h>

#include <cerrno>

#include "bank/program.h"
#include "foreign_files.h"
#include "logger/program.h"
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
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.Name; }

const Key B = CharacterKey('b');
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

    {"BankAdd", Bank, {F2}, Enter, "QA1A QB9X"},
    {"BankDelete", Bank, {}, F4, ""},
};

class NothingIsLost : public testing::TestWithParam<Action> {
 protected:
  NothingIsLost() { station.AddShippedData(); }

  std::string Content() const { return station.Read(action.In.File); }

  std::string Summary(std::string_view content) const {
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
  ASSERT_EQ(Summary(after), action.Outcome);

  for (int n = 1;; ++n) {
    SCOPED_TRACE("operation " + std::to_string(n));
    StartAfresh();
    Approach();
    int operations = 0;
    station.Files.SetFaultHook([&](FileOperation, const std::filesystem::path&) {
      EXPECT_THAT(Content(), testing::AnyOf(before, after)) << "a kill at this moment would leave it so";
      return ++operations == n ? EIO : 0;
    });
    run->Press(action.Trigger);
    station.Files.SetFaultHook({});
    if (operations < n) break;

    if (run->Shows("Press...")) run->Press(Space);  // a folder that would not sync is reported last
    ASSERT_TRUE(run->Shows("Device I/O Error")) << run->Text();
    ASSERT_THAT(Content(), testing::AnyOf(before, after));
    for (const auto& [name, content] : station.Contents()) EXPECT_FALSE(name.starts_with('~')) << name;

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
