// Random keys, with fixed seeds, must neither crash a program nor end it with an error.
#include <gmock/gmock.h>

#include <iterator>
#include <random>
#include <sstream>
#include <type_traits>

#include "bank/program.h"
#include "domstat/program.h"
#include "foreign_files.h"
#include "labelcopier/program.h"
#include "logger/program.h"
#include "qslmanager/program.h"
#include "rig/pseudo_terminal.h"
#include "rig/qsos.h"
#include "rig/session.h"
#include "rig/terminal_session.h"
#include "tools/program.h"

namespace kotra {
namespace {

using namespace rig;
using enum Key;

// Name is both the executable that the terminal test starts and the first part of the test's name.
struct Program {
  std::string Name;
  ProgramMain Main;
  std::string_view CommandLine;
  // None has a folder separator, which could lead a file name out of the station.
  std::string_view Characters = "abcdefghijklmnopqrstuyyy0123456789 .+-?*";
};

enum class Files { Empty, Tiny, Damaged };

void PrintTo(const Program& program, std::ostream* out) { *out << program.Name; }
void PrintTo(Files files, std::ostream* out) {
  *out << std::array{"Empty", "Tiny", "Damaged"}[static_cast<int>(files)];
}

const std::vector<Program> Programs = {
    {"kotra", logger::LoggerMain, "KOTMAIN.LOG"},
    {"kottools", tools::ToolsMain, "KOTMAIN.LOG LCD"},
    {"kotraman", qslmanager::ManagerMain, "KOTMAIN.ABC WB"},
    {"domstat", domstat::DomStatMain, "KOTMAIN.LOG"},
    {"vaultix", bank::BankMain, ""},
    {"kotlabel", labelcopier::LabelMain, "", "n0123456789 .-L"},  // a Y could start millions of copies
};

// Keys are drawn evenly from these 60 entries, so repeats set the odds: Enter 7 in 60, F9 1 in 60.
// F10 is missing because the tests press it themselves to end a run.
constexpr std::array Keys = {
    Enter, Enter,    Enter,     Enter,    Enter,    Enter, Enter, Esc,   Esc,   Esc,   Up,        Up,
    Down,  Down,     Down,      Left,     Right,    Home,  End,   PgUp,  PgDn,  Ins,   Del,       Tab,
    F1,    F1,       F1,        F2,       F2,       F3,    F3,    F4,    F5,    F6,    F7,        F8,
    F9,    CtrlLeft, CtrlRight, CtrlPgUp, CtrlPgDn, CtrlC, CtrlQ, CtrlS, Space, AltF1, Backspace, AltF5,
    Alt0,  Alt2,     Alt5,      Alt6,     AltC,     AltD,  AltF,  AltH,  AltS,  AltU,  AltX,      AltZ};

constexpr std::array Words = {"OH2BH",  "OH2",    "QB9X",   "KP20LE", "930815", "IN",      "IN.RES",
                              "IN.ASC", "IN.TXT", "IN.DBF", "IN.LOK", "IN.TES", "KOTMAIN", "äÖ"};

class RandomKeys : public testing::TestWithParam<std::tuple<Program, Files>> {
 protected:
  // The limit must not be 0. A plain remainder keeps runs repeatable: the standard fixes the
  // numbers of mt19937, but not those of the library's distributions.
  std::size_t Below(std::size_t limit) { return random() % limit; }

  std::string Noise(std::size_t size) {
    std::string bytes;
    while (bytes.size() < size) bytes += static_cast<char>(random());
    return bytes;
  }

  std::string Damaged(std::string content) {
    // A file of 120 bytes takes 10 hits; one under 12 bytes takes none, so an empty file does not
    // ask for Below(0).
    for (std::size_t hits = content.size() / 12; hits > 0; --hits)
      content[Below(content.size())] = Noise(1)[0];
    // Cuts off up to a quarter: 120 bytes keep 90 to 120. The 1 keeps the limit above 0 for files
    // of fewer than 4 bytes.
    content.resize(content.size() - Below(content.size() / 4 + 1));
    return content;
  }

  // Call this after AddShippedData: for Empty and Damaged the loop at the end rewrites whatever
  // the station holds by then.
  void LayOutStation(Files files) {
    station.AddCountries(CountryLine("Finland", "OH") + CountryLine("Anywhere", "Q,K,W,DL"));
    AddForeignFiles(station);
    const std::string log = Log({{"OH2BH", '0', "260101"}, {"OH2BH/M", '2', "260102"}}) +
                            RealisticLog(files == Files::Tiny ? 1 : 40);
    for (const char* name : {"KOTMAIN.LOG", "IN.LOG"}) station.Write(name, log);
    for (const char* name : {"KOTMAIN.ABC", "IN.ABC"}) station.Write(name, SortedByCall(log));
    station.Write("KOTRA.DAT", Fit("TNX", 28) + "4 1  -2 602KP20LE" + Fit("COM1:", 16));
    station.Write("KOTRAMAN.DAT", Fit("TNX", 28) + "603");
    station.Write("KOTMAIN.IND", std::string(42 * 8, '\1'));
    station.Write("KOTDXCC.DAT", std::string(60, 'c'));
    station.Write("BANK.BNK",
                  Fit("QB9Y", 12) + std::string(12, '\1') + Fit("QB9Z", 12) + std::string(12, '\0'));
    station.Write("BANK.CFG", std::string(36, '\1'));
    if (files == Files::Tiny) return;
    for (const auto& [name, content] : station.Contents())
      station.Write(name, files == Files::Empty ? "" : Damaged(content));
    station.Write("A/IN.RES", station.Read("IN.RES"));
  }

  // On the real executables only the real clock runs, so there a wait is left out.
  template <typename Run>
  void DoSomething(Run& run, const Program& program) {
    // With if constexpr the branch for the other kind of run is not instantiated, so
    // TerminalSession needs neither Wait nor Settle.
    constexpr bool InProcess = std::is_same_v<Run, Session>;
    // Of 100 steps about 62 are keys, 22 single characters, 8 words, 4 clicks, 2 waits and 2
    // bursts of noise on the serial line.
    const std::size_t dice = Below(100);
    if (dice < 62) {
      run.Press(Keys[Below(Keys.size())]);
    } else if (dice < 84) {
      run.Type(program.Characters.substr(Below(program.Characters.size()), 1));
    } else if (dice < 92) {
      run.Type(Words[Below(Words.size())]);
    } else if (dice < 96) {
      // Drawn in a statement of its own: C++ leaves the order of a call's arguments open, so two
      // draws in one call could swap row and column between compilers, and a seed would not repeat
      // its run.
      const auto row = static_cast<int>(Below(27));
      run.ClickAt(row, static_cast<int>(Below(83)), dice == 92 ? MouseButton::Right : MouseButton::Left);
    } else if (dice < 98) {
      if constexpr (InProcess) run.Wait(std::chrono::seconds(Below(70)));
    } else {
      cluster.Receive();
      cluster.Send(Noise(Below(200)));
      if constexpr (InProcess) run.Settle();
    }
  }

  // The seeds are 1, 2 and 3 for Empty, Tiny and Damaged; GoogleTest makes a new fixture for each
  // test, so the sequence starts afresh there.
  std::mt19937 random{static_cast<unsigned>(std::get<Files>(GetParam())) + 1};
  Station station;
  PseudoTerminal cluster;
};

TEST_P(RandomKeys, NeverCrash) {
  constexpr int Rounds = 20;
  constexpr int StepsPerRound = 400;
  const auto& [program, files] = GetParam();
  station.Devices.SerialPorts[0] = cluster.Path();
  // The files are laid out anew, but the random numbers run on, so a later round cannot be
  // repeated without those before it.
  for (int round = 0; round < Rounds; ++round) {
    station.AddShippedData();
    LayOutStation(files);
    // Rounds 3, 7, 11, 15 and 19 print to /dev/full, where writes fail as on a full disk.
    station.Devices.Printer = round % 4 == 3 ? "/dev/full" : "/dev/null";
    Session run(station, program.Main, program.CommandLine);
    if (program.CommandLine.empty()) run.Press(Enter);
    for (int step = 0; step < StepsPerRound && !run.Ended(); ++step) DoSomething(run, program);
    // Error messages may stand for 3 and then 5 seconds before the program is gone, so 10 seconds
    // pass before Failure is read.
    run.Press(Esc, 8).Press(F10).Wait(std::chrono::seconds(10));
    EXPECT_EQ(run.Failure(), "") << "round " << round;
  }
}

// Ctrl-C is a key in every program, also while a switch hands the terminal from one to the next.
TEST_P(RandomKeys, NeverEndBySignalOnTheTerminal) {
  constexpr int Steps = 300;
  const auto& [program, files] = GetParam();
  station.AddShippedData();
  LayOutStation(files);
  std::istringstream line{std::string(program.CommandLine)};
  const std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
  // VISUAL=true puts a command that returns at once in the editor's place, so that F1 does not
  // leave the run inside an editor.
  TerminalSession run(
      station, {.Program = program.Name,
                .Words = words,
                .Environment = {"KOTRA_PRINTER=/dev/null", "KOTRA_COM1=" + cluster.Path(), "VISUAL=true"}});
  if (program.CommandLine.empty()) run.Press(Enter);
  for (int step = 0; step < Steps && !run.HasEnded(); ++step) DoSomething(run, program);
  run.Press({Esc, Esc, Esc, Esc, Esc, Esc, Esc, Esc, F10});
  const int status = run.WaitForExit();
  // A program killed by a signal gives 128 plus the signal's number, 130 for the SIGINT of a
  // Ctrl-C, and so fails here.
  EXPECT_THAT(status, testing::AnyOf(0, -1)) << run.ErrorOutput();  // -1: still at work, as it may be
  if (status == 0) {
    EXPECT_TRUE(run.TerminalIsRestored());
  }
}

INSTANTIATE_TEST_SUITE_P(Each, RandomKeys,
                         testing::Combine(testing::ValuesIn(Programs),
                                          testing::Values(Files::Empty, Files::Tiny, Files::Damaged)),
                         [](const auto& test) {
                           // PrintToString goes through the PrintTo functions above, which gives
                           // names such as kotraDamaged.
                           return testing::PrintToString(std::get<Program>(test.param)) +
                                  testing::PrintToString(std::get<Files>(test.param));
                         });

}  // namespace
}  // namespace kotra
