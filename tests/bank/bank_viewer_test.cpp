/*
 * Drives BankMain on a simulated station and checks the bank viewer by the text it leaves on the
 * screen. A bank is written as raw bytes and opened with Enter at the name prompt and F1 on the
 * main screen, after which cells are read by row, column and width. The list shows 18 calls from
 * row 5 on, and the long bank turns scroll positions into call names that can be compared.
 */
#include <gmock/gmock.h>

#include "fixture.h"

namespace kotra::bank {
namespace {

using namespace rig;

// QA0001 to QA0600, then RB1 to RB9 and TC0001 to TC0030.
std::string LongBank() {
  // 639 records in sorted order, so with 18 rows the last page starts at record 622, which is
  // TC0013 (600 + 9 + 13).
  std::string bank;
  for (int number = 1; number <= 600; ++number) bank += Held(NumberedCall(number), {1});
  for (int number = 1; number <= 9; ++number) bank += Held("RB" + std::to_string(number), {1});
  for (int number = 1; number <= 30; ++number) bank += Held(NumberedCall(number).replace(0, 2, "TC"), {1});
  return bank;
}

std::string TopCall(const Session& run) { return run.TextAt(5, 6, 6); }

TEST(BankViewer, ShowsEachCallWithItsCountsInTheirColumns) {
  Station station;
  station.Write("BANK.BNK", Held("QA1A", {1, 22, 333, 0, 5, 6}) + Held("QB1B/1234567", {1000, 0, 32767}));
  Session run(station, BankMain);
  run.Press({Key::Enter, Key::F1, Key::PgDn, Key::End});
  EXPECT_EQ(run.TextAt(1, 2, 17), "     2 Callsigns ");
  EXPECT_EQ(run.TextAt(3, 4, 56), "  Callsign      160   80   40   20   15   10            ");
  EXPECT_EQ(run.TextAt(5, 4, 56), "│ QA1A            1   22  333    0    5    6 │          ");
  EXPECT_EQ(run.TextAt(6, 4, 56), "│ QB1B/1234567 1000    0  32k    0    0    0 │    [PgDn]");
  EXPECT_EQ(run.TextAt(7, 4, 56), "│                                            │          ");
}

TEST(BankViewer, KeepsABlankBeforeEachCountAndTheRowInsideTheFrame) {
  // A count has four characters. What needs more is cut to thousands: 12345 gives 12k and -1000
  // gives -1k, while 9999 and -999 still fit in full.
  const CountRow cases[] = {
      {"QA1A", {9, 99, 999, 9999, -999, 0}, "│ QA1A            9   99  999 9999 -999    0 │"},
      {"QB1B/1234567", {5, 12345, 0, 9999, 10000, 1}, "│ QB1B/1234567    5  12k    0 9999  10k    1 │"},
      {"QC1C", {32767, 32767, 32767, 32767, 32767, 32767}, "│ QC1C          32k  32k  32k  32k  32k  32k │"},
      {"QD1D", {-32768, -10000, -1000, 1000, -1, 32767}, "│ QD1D         -32k -10k  -1k 1000   -1  32k │"},
  };
  Station station;
  station.Write("BANK.BNK", BankOf(cases));
  Session run(station, BankMain);
  run.Press({Key::Enter, Key::F1});
  EXPECT_EQ(run.TextAt(3, 4, 46), "  Callsign      160   80   40   20   15   10  ");
  for (int i = 0; i < std::ssize(cases); ++i)
    EXPECT_EQ(run.TextAt(5 + i, 4, 46), cases[i].Row) << cases[i].Call;
}

TEST(BankViewer, ScrollsByKeysAndClicksAndReopensWhereItWas) {
  Station station;
  station.Write("BANK.BNK", LongBank());
  Session run(station, BankMain);
  const std::string mainScreen = run.Press(Key::Enter).Text();
  run.Press(Key::F1);
  // Down moves 1, Right 5, PgDn 17 and Ctrl+PgDn 500 records. End stops at 622, from where
  // Ctrl+PgUp gives 122.
  const std::pair<Key, std::string> steps[] = {
      {Key::Down, "QA0002"}, {Key::Right, "QA0007"},    {Key::PgDn, "QA0024"}, {Key::CtrlPgDn, "QA0524"},
      {Key::End, "TC0013"},  {Key::CtrlPgUp, "QA0122"}, {Key::Home, "QA0001"}, {Key::Up, "QA0001"}};
  for (const auto& [key, top] : steps) EXPECT_EQ(TopCall(run.Press(key)), top);
  // Columns 54 and 59 are the outer cells of [PgDn], so the first two clicks go from 1 to 18 to
  // 35. Row 4 pages back to 18, and column 60 misses.
  EXPECT_EQ(TopCall(run.ClickAt(6, 54).ClickAt(6, 59).ClickAt(4, 54).ClickAt(6, 60)), "QA0018");
  EXPECT_EQ(run.TakeBeeps(), 0);
  EXPECT_EQ(run.Press({Key::Enter, Key::Tab}).TakeBeeps(), 2);
  EXPECT_EQ(run.ClickAt(8, 54).Text(), mainScreen);
  EXPECT_EQ(TopCall(run.Press(Key::F1)), "QA0018");
}

TEST(BankViewer, JumpsToATypedCharacterOrCallsign) {
  Station station;
  station.Write("BANK.BNK", LongBank());
  Session run(station, BankMain);
  run.Press({Key::Enter, Key::F1});
  // Where no call starts with the typed character, the next one in order comes up: S leads to
  // TC0001, and Z, past the end, to the last page.
  const std::pair<std::string, std::string> characters[] = {
      {"r", "RB1   "}, {"S", "TC0001"}, {"Z", "TC0013"}, {"1", "QA0001"}};
  for (const auto& [typed, top] : characters) EXPECT_EQ(TopCall(run.Type(typed)), top);
  // RB55 sorts between RB5 and RB6, and QA01 between QA0099 and QA0100, so the later call is
  // shown. An empty answer leaves the list where it is.
  const std::pair<std::string, std::string> calls[] = {
      {"qa0300", "QA0300"}, {"", "QA0300"}, {"RB55", "RB6   "}, {"TC0029", "TC0013"}, {"QA01", "QA0100"}};
  for (const auto& [typed, top] : calls)
    EXPECT_EQ(TopCall(run.Press(Key::F2).Type(typed).Press(Key::Enter)), top);
  const std::string before = run.Text();
  EXPECT_EQ(run.Press(Key::F2).Type("RB").Press(Key::Esc).Text(), before);
}

TEST(BankViewer, AnEmptyBankHasNothingToJumpTo) {
  Station station;
  Session run(station, BankMain);
  const std::string viewer = run.Press({Key::Enter, Key::F1}).Text();
  EXPECT_EQ(run.TextAt(1, 2, 16), "     0 Callsigns");
  // Were F2 to open its prompt here, the screen would differ from the one before.
  EXPECT_EQ(run.Press({Key::End, Key::F2}).Type("q").Text(), viewer);
  EXPECT_EQ(run.TakeBeeps(), 0);
}

}  // namespace
}  // namespace kotra::bank
