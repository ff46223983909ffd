/*
 * Runs the log pages and the QSL service over small logs and reads back the screen, the record
 * numbers and the stored codes. Both are lists with 21 records on rows 3 to 23, and the entry
 * given to Desk chooses between them. In the log pages Alt keys change a code directly; the
 * service asks for a call, opens a window of actions for it and asks again after an action.
 */
#include "fixture.h"

namespace kotra::qslmanager {
namespace {

using enum Key;

TEST(LogPages, ShowTheirRowsAndTheDetailsOfAQso) {
  Desk desk(Log({{.Call = "QA1ABC/QD2/P", .Code = '2', .Sent = "599", .Note = "via bureau"}, {"QD1A"}}));
  Session& run = desk.Run;
  EXPECT_EQ(run.TextAt(3, 5, 72), "     1 930815  1200  QA1ABC/QD2/P   599  59   14 MHz  SSB  2 N   [Enter]");
  EXPECT_EQ(run.TextAt(19, 70, 6), "[A->Z]");
  EXPECT_EQ(run.TextAt(23, 70, 7), "[F1-F7]");
  const std::string pages = run.Text();

  EXPECT_EQ(run.Press(Enter).TextAt(18, 13, 26), "QSL  :  Received not sent ");
  EXPECT_TRUE(run.Press(F4).Shows("EDITING QSO"));
  EXPECT_EQ(run.Press(Esc).Text(), pages);
  EXPECT_EQ(run.Press(AltH).TextAt(21, 13, 36), "ALT + D   QslFlag / Dupe  ( Toggle )");
  EXPECT_EQ(run.Press(Esc).Text(), pages);
  EXPECT_EQ(run.Press({F8, Tab}).TakeBeeps(), 2);
}

TEST(LogPages, AnEmptyLogTakesNoKeyThatNeedsAQso) {
  for (const Entry entry : {Entry::LogPages, Entry::QslService}) {
    Desk desk("", entry);
    const std::string pages = desk.Run.Text();
    for (const Key key : {Enter, Del, Ins, F1, F2, F3, F4, F5, Alt3, AltD, End, Down, CharacterKey('k')})
      EXPECT_EQ(desk.Run.Press(key).Text(), pages);
    EXPECT_EQ(desk.Run.TakeBeeps(), 0);
    EXPECT_EQ(desk.Stored(), "");
  }
}

TEST(LogPages, JumpToACallOrAnInitial) {
  Desk desk(LogOfCalls({"G3AA", "K1AA", "K1AAB", "OH2A"}) + NumberedLog(596));
  Session& run = desk.Run.Press(Right, 2);
  // Records 5 to 600 hold QA00001 to QA00596, so qa00296 is record 300 and qa001 finds QA00100 at
  // 104. The cursor keeps its row if it can: on the 11th row, 300 puts 290 on top, but for 600 the
  // top stops at 580 to keep the page full. A missing call leads to the next in order (k1aaa to
  // K1AAB), or else to the last record.
  const struct {
    std::string_view Call;
    Key LeftBy;
    int Top;
    int Cursor;
  } cases[] = {
      {"qa00296", Enter, 290, 300}, {"qa001", Up, 94, 104}, {"g3aa", Esc, 94, 104}, {"", Enter, 94, 104},
      {"zz", Enter, 580, 600},      {"k1aa", F1, 1, 2},     {"k1aaa", Enter, 2, 3},
  };
  for (const auto& [call, leftBy, top, cursor] : cases) {
    SCOPED_TRACE(call);
    run.Press(F2).Type(call).Press(leftBy);
    EXPECT_EQ(desk.TopRecord(), top);
    EXPECT_EQ(desk.CursorRecord(), cursor);
  }
  // An initial brings its first record to the top while the cursor stays on its row, here the
  // second, hence top + 1. No call starts with L, so it leads to OH2A, record 4.
  for (const auto& [initial, top] : {std::pair{"k", 2}, {"z", 580}, {"L", 4}, {"1", 1}, {"q", 5}}) {
    run.Type(initial);
    EXPECT_EQ(desk.CursorRecord(), top + 1) << initial;
  }
  run.Press(CtrlPgDn);
  // Ctrl+PgDn goes 500 records on, here from 5.
  EXPECT_EQ(desk.TopRecord(), 505);
}

TEST(LogPages, SearchPutsTheCursorOnTheChosenHit) {
  Desk desk(NumberedLog(14) + Record({.Call = "QB1A", .Note = "qsl via bureau"}) + NumberedLog(30));
  Session& run = desk.Run.Press(Right, 2);
  EXPECT_TRUE(run.Press(F1).Type("direct").Press(Enter).Shows("Not Found"));
  EXPECT_EQ(run.Wait(1s).Press(F1).Type("via").TextAt(19, 18, 3), "VIA");
  EXPECT_EQ(run.Press(Enter).TextAt(4, 6, 25), "    15 930815  1200  QB1A");
  run.Press(Enter);
  EXPECT_EQ(desk.CursorRecord(), 15);
  EXPECT_EQ(desk.TopRecord(), 5);
}

TEST(LogPages, CodeKeysMakeNoDxccMarkButTheUpdateDoes) {
  Desk desk(LogOfCalls({"QA1A", "QD1A", "ZZ1Z"}));
  Session& run = desk.Run;
  EXPECT_EQ(run.Press(F5).TextAt(21, 8, 13), " QA     Alpha");
  EXPECT_EQ(run.Press({Esc, F7}).TextAt(14, 24, 30), "Update DXCC Statistic Window ?");
  run.Type("n");
  EXPECT_EQ(desk.Home.Read("KOTDXCC.DAT"), "");
  run.Press(F7).Type("y ");
  const std::string worked = desk.Home.Read("KOTDXCC.DAT");
  ASSERT_EQ(worked.size(), 60);

  // The second Alt+D leaves the third QSO at 0, not at the 2 it had before the first.
  run.Press({Alt2, Down, Alt6, AltD, Down, Alt2, AltD, AltD});
  EXPECT_EQ(CodesOf(desk.Stored()), "240");
  EXPECT_EQ(desk.Home.Read("KOTDXCC.DAT"), worked);
  run.Press(F7).Type("Y ");
  EXPECT_EQ(desk.Home.Read("KOTDXCC.DAT")[11], 'S');

  EXPECT_TRUE(run.Press(F5).Shows(" Unknown prefix"));
  EXPECT_EQ(run.Press({Esc, AltU}).TextAt(6, 26, 4), "ZZ1Z");
  EXPECT_EQ(run.Press({Esc, AltC, Down, Enter}).TextAt(15, 4, 5), "Delta");
  EXPECT_EQ(run.Press({Esc, F6}).TextAt(4, 4, 5), "Alpha");
}

TEST(QslService, TheChainRunsFromCallToWindowUntilAKeyTakesNoAction) {
  Desk desk(Log({{"QA1A", '0'}, {"QA1B", '1'}, {"QD1C", '5'}}), Entry::QslService);
  Session& run = desk.Run.Press(F7).Type("y ");
  run.Press(F2).Type("qa1b").Press(Enter);
  EXPECT_EQ(run.TextAt(15, 8, 43), "[ A ] QSL Sent    ──┬-> [ E ] Sent+Received");
  EXPECT_EQ(run.TextAt(23, 8, 54), " QA1B              Sent not Received   WANTED QSLCARD ");
  // The b is the action for QA1B, and the letters behind it go straight into the next call prompt.
  // With a card received from QA1B, QA1A of the same country is no longer wanted.
  run.Type("bqa1a").Press(Enter);
  EXPECT_FALSE(run.Shows("WANTED"));
  run.Type("aqd1c").Press(Enter);
  EXPECT_EQ(run.TextAt(23, 26, 35), " Sent + Received, No DXCC          ");
  // For QD1C with its code 5, a is no action: the code stays as it is and no new prompt comes.
  EXPECT_FALSE(run.Type("a").Shows("Type Callsign"));
  EXPECT_EQ(CodesOf(desk.Stored()), "135");

  EXPECT_TRUE(run.Press(Enter).Type("f").Shows("Type Callsign"));
  EXPECT_TRUE(run.Press({Esc, Esc}).Shows("M E N U"));
  EXPECT_FALSE(run.Press({Enter, F2}).Type("qa1a").Press(Enter).Shows("[ A ]"));
}

TEST(QslService, AFailedWriteEndsTheChain) {
  Desk desk(LogOfCalls({"QA1A"}), Entry::QslService);
  desk.Run.Press(Enter);
  // The fault is set after the window has opened, so that it hits the storing of the code.
  desk.Home.FailOperation(1);
  EXPECT_TRUE(desk.Run.Type("a").Shows("Device I/O Error"));
  EXPECT_FALSE(desk.Run.Wait(3s).Shows("Type Callsign"));
  EXPECT_EQ(CodesOf(desk.Stored()), "0");
}

}  // namespace
}  // namespace kotra::qslmanager
