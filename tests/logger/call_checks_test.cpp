/*
 * Checks what the program makes of a call that is already in the log: the panel's list and stop,
 * the dupe code, the history window, the note copy and the near-key list. The tests write a log,
 * type calls into a session, and read the screen, the stored records or the printer. The fixture's
 * Store answers the panel's stop by itself, so the tests that examine the stop type their keys
 * directly.
 */
#include "fixture.h"

namespace kotra::logger {
namespace {

using CallChecks = LoggerTest;

// Of the 20 numbered calls, fifteen fill rows 6 to 20, all that PanelCalls reads. QA0002 leaves
// one match without a tone, and only the complete QA00020 brings the stop.
TEST_F(CallChecks, ThePanelListsFifteenCallsAndStopsOnceOnALoggedOne) {
  Session& run = AtForm(NumberedLog(20) + LogOfCalls({"QB1B"})).Type("QA");
  EXPECT_THAT(PanelCalls(), testing::AllOf(testing::SizeIs(15), testing::Contains("QA00015")));
  run.Type("0002");
  EXPECT_THAT(PanelCalls(), ElementsAre("QA00020"));
  EXPECT_EQ(run.TakeBeeps(), 0);
  run.Type("0");
  EXPECT_THAT(PanelCalls(), ElementsAre("QA00020", "[ F2 ] Check", "[Else] Cont.."));
  run.Press({Key::Enter, Key::Tab, Key::Up});
  EXPECT_THAT(PanelCalls(), ElementsAre("QA00020"));
  EXPECT_EQ(run.TakeBeeps(), 1);
  EXPECT_EQ(run.Press(Key::Enter).Type("QA00020").TakeBeeps(), 1);

  run.Press({Key::Esc, Key::Esc, Key::AltD}).Type("QB1B");
  EXPECT_THAT(PanelCalls(), ElementsAre("TURNED OFF"));
  EXPECT_EQ(run.TakeBeeps(), 0);
}

TEST_F(CallChecks, ADupeHasTheSameWholeCallBandAndMode) {
  const struct {
    std::vector<Qso> Logged;
    char Code;
  } cases[] = {{{{"QD1ABC"}}, '4'},
               {{{"QD1AB"}}, '0'},
               {{{"QD1ABCD"}}, '0'},
               {{{.Band = " 21 MHz"}}, '0'},
               {{{.Mode = "FM"}}, '0'},
               // Worked first elsewhere, then on this band and mode.
               {{{.Time = "1100", .Band = " 21 MHz"}, {.Time = "1130", .Mode = "FM"}, {}}, '4'}};
  for (const auto& [logged, code] : cases) {
    AtForm(Log(logged));
    Store("QD1ABC");
    // A record has 78 bytes, so this skips the QSOs logged beforehand; with three of them, as in
    // the last case, that is 234 bytes.
    EXPECT_EQ(StoredLog().substr(78 * logged.size()), Record(Now({"QD1ABC", code}))) << Log(logged);
  }
}

TEST_F(CallChecks, ADupeIsFoundOnABandWhoseNameIsShorterThanItsField) {
  station.Write("KOTBANDS.DAT", "160M\r\n80M\r\n");
  // Bands count from zero, so 1 picks the second line, 80M, the band of the logged QSO.
  WriteSettings({.Band = "1"});
  AtForm(Record({.Call = "QD1ABC", .Band = "80M"}));
  Store("QD1ABC");
  EXPECT_EQ(CodesOf(StoredLog()), "04");
}

// An index key holds six characters, the same for all these calls, so the rest has to be compared
// too. Sixteen QSOs with /P must not make a dupe of QD1ABC or hide the later ones.
TEST_F(CallChecks, CallsThatShareSixCharactersDoNotHideEachOther) {
  Session& run = AtForm(Log(std::vector<Qso>(16, {"QD1ABC/P"})));
  for (const std::string_view call : {"QD1ABC", "QD1ABC/P", "QD1ABC/M", "QD1ABC"}) Store(call);
  EXPECT_EQ(CodesOf(StoredLog()).substr(16), "0404");
  // Two QSOs with QD1ABC and one with QD1ABC/M make three; the seventeen with /P are not counted.
  EXPECT_EQ(run.Type("QD1ABC").Press(Key::F2).TextAt(5, 8, 23), "QD1ABC           3 Qsos");
  run.Press({Key::Esc, Key::F6, Key::F1, Key::F2}).Type("qd1abc/m").Press({Key::Enter, Key::Enter});
  EXPECT_EQ(run.TextAt(11, 20, 8), "QD1ABC/M");
}

TEST_F(CallChecks, CCopiesAnEarlierNoteOfThatStationOnly) {
  Session& run =
      AtForm(Log({{"QA1A"}, {.Call = "QA1A/P", .Note = "  Bo"}, {"QB1B"}, {.Call = "QB1BX", .Note = "Al"}}));
  EXPECT_EQ(run.Type("QA1A").TextAt(16, 9, 4), " Bo ");
  EXPECT_EQ(run.ColoursAt(16, 10), MakeAttribute(15, 4));
  EXPECT_EQ(run.TextAt(16, 62, 11), "[ C  ] Copy");
  EXPECT_EQ(run.Type("c").TextAt(20, 17, 5), "  Bo ");
  EXPECT_FALSE(run.Press(Key::Backspace, 3).Type("B1B").Shows("[ C  ]"));
  // QB1B has no earlier note, so C leaves the field blank and does not take Al from QB1BX.
  EXPECT_EQ(run.Type("c").TextAt(20, 17, 5), "     ");
  EXPECT_EQ(run.Press(Key::CtrlC).Type("QA1A").Press(Key::F2).Type("C").TextAt(20, 17, 5), "  Bo ");
}

TEST_F(CallChecks, TheHistoryShowsAndPrintsTheCallsQsosInLogOrder) {
  // Log order keeps the QSO of 1999 ahead of the one of 1993. QA1A/M belongs to the history,
  // QA1A/P does not.
  Session& run = AtForm(Log(
      {{"QA1A/M", '1', "990102", "0900", "599", "579", "3.5 MHz", "RTTY", "mobile"}, {"QA1A/P"}, {"QA1A"}}));
  run.Type("QA1A").Press(Key::F2);
  EXPECT_THAT(Column(9, 19, 6, 69),
              ElementsAre("990102  0900  599  579 3.5 MHz  RTT  1  mobile",
                          "930815  1200  59   59   14 MHz  SSB  0  ............................"));
  run.Press({Key::F1, Key::Down, Key::Enter});
  EXPECT_EQ(station.TakePrinted(),
            "Qsos To ARS: QA1A\r\n\r\nDate       Utc   St  Rd  Band     2x mode\r\n\r\n"
            "02-Jan-99  0900  599 579 3.5 MHz  RTT " +
                Fit("mobile", 38) + "\r\n15-Aug-93  1200  59  59   14 MHz  SSB\r\n\f\r\n");
  EXPECT_EQ(run.TextAt(18, 20, 4), "QA1A");
}

TEST_F(CallChecks, ALongHistoryScrollsAndEndsAt500Qsos) {
  std::vector<Qso> qsos;
  for (int n = 1; n <= 501; ++n) qsos.push_back({.Call = "QA1A", .Time = std::to_string(1000 + n)});
  Session& run = AtForm(Log(qsos)).Type("QA1A").Press(Key::F2);
  EXPECT_EQ(run.TextAt(21, 47, 16), "[PgUp]    [PgDn]");
  EXPECT_EQ(run.Press({Key::PgDn, Key::Down}).TextAt(9, 15, 4), "1012");
  // The times run from 1001 to 1501, so a last row of 1500 shows that the 501st QSO is left out.
  EXPECT_EQ(run.Press(Key::End).TextAt(19, 15, 4), "1500");
  EXPECT_FALSE(run.Press(Key::Left).Shows("Copy Note"));
}

TEST_F(CallChecks, TheSuperCheckListsNearKeysOnceAndSeesWaitingOnes) {
  Session& run = AtForm(LogOfCalls({"QA1BX", "QA1BX", "QA2B", "QA1BXY", "QB2B"})).Press(Key::F5);
  Store("QA1A").Type("QA1B").Press(Key::AltZ);
  // QA1BX, QA2B and QA1A are one character away from QA1B, and QA1A is found although F5 has left
  // it waiting. QA1BXY and QB2B are two away.
  EXPECT_THAT(Column(4, 22, 5, 8), ElementsAre("QA1BX", "QA2B", "QA1A", "[... ]"));
  run.Type(" ").Press(Key::CtrlC).Type("ZZZZ").Press(Key::AltZ);
  EXPECT_THAT(Column(4, 22, 5, 8), ElementsAre("NOT", "FOUND", "Qrx..."));
  EXPECT_FALSE(run.Wait(2s).Shows("FOUND"));
}

}  // namespace
}  // namespace kotra::logger
