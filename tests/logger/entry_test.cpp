/*
 * Drives the entry form from typed keys to stored bytes: call, reports, date, time and note go in,
 * and the log, the country marks, the panel and the cursor are compared afterwards. A session
 * starts from the files a test has written, so settings, bands and faults that matter at the start
 * are set before AtForm. The clock is simulated and moves on through Wait. Later tests open other
 * windows over the form and check that the QSO being typed, the index and the log survive them.
 */
#include "fixture.h"

namespace kotra::logger {
namespace {

using EntryForm = LoggerTest;

constexpr Position CallField = {18, 20};

TEST_F(EntryForm, ShowsTheStationAndStoresWhatWasTyped) {
  const std::string log = LogOfCalls({"QB1A", "QB1B", "QB1C", "QB1D"});
  // The blank records at the end are free room: they do not count towards QSO number 5, and the
  // new QSO fills the first one instead of lengthening the file.
  Session& run = AtForm(log + Blanks(2 * 78));
  EXPECT_EQ(run.TextAt(3, 62, 12), "UTC    12.34");
  EXPECT_EQ(run.TextAt(4, 9, 37), "KOTMAIN.LOG             QSO #       5");
  EXPECT_EQ(run.TextAt(6, 9, 40), "[ F5 ]  AutoSort On     [ F6 ]  Logpages");
  EXPECT_EQ(run.TextAt(23, 8, 47), "[Enter] No Use     [ Esc ] Menu     [ F1 ] Dxcc");
  EXPECT_THAT(Column(12, 14, 20, 12), ElementsAre("QB1B", "QB1C", "QB1D"));

  // Enter does nothing while the call is just QA, so the typing can go on and completes QA1A.
  run.Type("qa").Press(Key::Enter).Type("1a");
  EXPECT_EQ(run.TextAt(23, 16, 24), "Save Qso   [ Esc ] Clear");
  // The space leads to the second digit of the sent report, so 7 makes 57, and 3 then lands in the
  // received one as 53. The second Enter meets an empty form and stores nothing.
  run.Type(" 7").Type("3").Press(Key::Down).Type("Name Bo").Press({Key::Enter, Key::Enter});
  EXPECT_EQ(StoredLog(),
            log + Record(Now({.Call = "QA1A", .Sent = "57", .Rcvd = "53", .Note = "Name Bo"})) + Blanks(78));
  EXPECT_THAT(Column(12, 14, 20, 12), ElementsAre("QB1C", "QB1D", "QA1A"));
  EXPECT_EQ(run.TextAt(18, 20, 33), "             │      59        59 ");
  EXPECT_EQ(run.Cursor(), (TextCursor{CallField, CursorShape::Underline}));
  EXPECT_EQ(run.TakeBeeps(), 0);
}

TEST_F(EntryForm, AReportIsTypedByItsMode) {
  const struct {
    std::string Mode;
    std::string_view Keys;
    std::string_view Reports;
    // The sent report starts at column 40 and the received one at 50. Column 51 thus means that
    // one key finished the sent report, 42 that its third digit is still open, and 20 that the
    // cursor is back at the call.
    int Column;
  } cases[] = {{"0", "5", "55        59 ", 51},
               {"1", "5", "559       599", 51},
               {"4", "5", "559       599", 42},
               {"1", "xa", "599       5A9", 20}};
  for (const auto& [mode, keys, reports, column] : cases) {
    WriteSettings({.Mode = mode});
    Session& run = AtForm().Press(Key::Tab).Type(keys);
    EXPECT_EQ(run.TextAt(18, 40, 13), reports) << mode;
    EXPECT_EQ(run.Cursor().At.Column, column) << mode;
  }
}

TEST_F(EntryForm, EscInTheModeListStillResetsTheReportsOfANewQso) {
  Session& run = AtForm().Type("QA1A").Press(Key::Tab).Type("4");
  EXPECT_EQ(run.TextAt(18, 40, 13), "54        59 ");
  // Leaving the list with Esc chooses no mode, yet the typed 54 still goes back to 59.
  EXPECT_EQ(run.Press({Key::F4, Key::Esc}).TextAt(18, 40, 13), "59        59 ");
}

TEST_F(EntryForm, DateAndTimeAreReachedOnlyWithTheClockOff) {
  Session& run = AtForm().Press({Key::Up, Key::Left, Key::CtrlLeft});
  EXPECT_EQ(run.Cursor().At, CallField);
  // Column 13 is the first digit of the minutes, and column 14 on row 14 the first digit of the
  // day.
  EXPECT_EQ(run.Press(Key::F7).Cursor().At, (Position{18, 13}));
  EXPECT_EQ(run.TextAt(8, 17, 12), "Realtime Off");
  EXPECT_EQ(run.Press({Key::Up, Key::Up}).Cursor().At, (Position{14, 14}));
  EXPECT_EQ(run.Press(Key::Enter).Cursor().At, (Position{18, 13}));
  // The day becomes 01 and the cursor moves on to the time. There 0 replaces the 1 of 1234, x
  // passes over the 2, and 15 follows: 0215. The five minutes of waiting must not change it,
  // because the clock is off.
  run.Press({Key::Up, Key::Ins}).Type("01").Type("0x15").Wait(5min);
  Store("QA1A");
  EXPECT_EQ(StoredLog(), Record({"QA1A", '0', "260301", "0215"}));
  EXPECT_EQ(run.Cursor(), (TextCursor{{18, 13}, CursorShape::Block}));
  // The clock kept counting behind the typed time: 1234 and five minutes.
  EXPECT_EQ(run.Press(Key::F7).TextAt(18, 11, 4), "1239");
}

TEST_F(EntryForm, TheClockRunsWhereverTheOperatorWaits) {
  // Thirty seconds before the new year, so one wait turns minute, hour, day, month and year
  // together.
  station.StartTime = {2026, 12, 31, 23, 59, 30};
  Session& run = AtForm(LogOfCalls({"QA1A"})).Wait(30s);
  EXPECT_EQ(run.TextAt(14, 10, 6) + run.TextAt(18, 11, 4), "2701010000");
  EXPECT_EQ(run.Type("QA1A").Wait(1min).TextAt(3, 69, 5), "00.01");
  // The waits add up to 220 seconds from 23:59:30, which gives 00:03:10. The last and longest one
  // passes inside the band list.
  run.Type(" ").Press({Key::AltD, Key::F3}).Wait(130s).Press({Key::Enter, Key::Enter});
  EXPECT_EQ(StoredLog().substr(78, 10), "2701010003");
}

TEST_F(EntryForm, AQsoStoredAfterTheMinuteTurnedGetsTheNewMinute) {
  for (const bool panelOff : {false, true}) {
    Session& run = AtForm(LogOfCalls({"QB1B"}));
    if (panelOff) run.Press(Key::AltD);
    run.Type("QA1A").Wait(61s).Press(Key::Enter);
    // A record begins with six characters of date and four of time, so bytes 78 to 87 are those of
    // the second QSO.
    EXPECT_EQ(StoredLog().substr(78, 10), "2603141235") << panelOff;
  }
}

TEST_F(EntryForm, EscCtrlCAndCtrlQWipeOrKeepTheQso) {
  Session& run = AtForm().Type("QA1A 3").Press(Key::F8).Type("x").Press(Key::Enter);
  // Joins the call, the sent report and the start of the note, so one string shows which of the
  // three were wiped.
  const auto form = [&run] { return run.TextAt(18, 20, 4) + run.TextAt(18, 40, 2) + run.TextAt(20, 17, 2); };
  // Esc drops the y and the note stays x. The trip to the menu and back keeps the whole QSO.
  run.Press(Key::F8).Type("y").Press({Key::Esc, Key::CtrlQ, Key::Enter});
  EXPECT_EQ(form(), "QA1A53x ");
  // In a report field Ctrl-C wipes nothing; in the call field, below, it clears call and note but
  // leaves the 53.
  run.Press({Key::Tab, Key::CtrlC});
  EXPECT_EQ(form(), "QA1A53x ");
  run.Press({Key::Up, Key::CtrlC});
  EXPECT_EQ(form(), "    53  ");
  run.Type("QA1A").Press(Key::F8).Type("x").Press(Key::CtrlC);
  EXPECT_EQ(form(), "    59  ");
  EXPECT_EQ(run.Cursor().At, CallField);
  // With the panel off, Ctrl-C in the note clears only the note, so the call is still there when z
  // is typed.
  run.Press(Key::AltD).Type("QA1A").Press(Key::F8).Type("x").Press(Key::CtrlC).Type("z").Press(Key::Enter);
  EXPECT_EQ(form(), "QA1A59z ");
  run.Press(Key::Esc);
  EXPECT_EQ(form(), "    59  ");
  EXPECT_TRUE(run.Press(Key::Esc).Shows("M E N U"));
  EXPECT_EQ(StoredLog(), "");
}

TEST_F(EntryForm, StrangeKeysSoundTheToneAndIdleCommandsDoNot) {
  Session& run = AtForm().Type("Q");
  const std::string before = run.Text();
  // The log is empty and the call is a single letter, so these commands have nothing to work on;
  // they stay silent, unlike the four unknown keys after them.
  EXPECT_EQ(run.Press({Key::Alt1, Key::AltZ, Key::AltS, Key::AltX, Key::Enter}).Text(), before);
  EXPECT_EQ(run.TakeBeeps(), 0);
  EXPECT_EQ(run.Press({Key::Alt6, Key::F10, Key::PgUp, Key::CtrlS}).TakeBeeps(), 4);
  // Q and eleven digits fill the twelve places of the call, so only the X is refused.
  EXPECT_EQ(run.Type("23456789012X").TakeBeeps(), 1);
  EXPECT_EQ(run.TextAt(18, 20, 12), "Q23456789012");
}

TEST_F(EntryForm, APresetCodeHoldsForOneQsoAndItsNoticeLosesNoKey) {
  Session& run = AtForm(LogOfCalls({"QA1ABC"})).Type("QA1").Press(Key::Alt3);
  EXPECT_EQ(run.TextAt(14, 62, 12), "QslFlag to 3");
  // ABC completes QA1ABC, which shows that the notice swallowed no key. The preset 3 takes the
  // place of the dupe's 4, and the next QSO gets its 4 again.
  Store("ABC");
  Store("QA1ABC");
  EXPECT_THAT(CallsOf(StoredLog()), testing::Each("QA1ABC"));
  EXPECT_EQ(CodesOf(StoredLog()), "034");
}

TEST_F(EntryForm, TheCountryIsMarkedOnTheQsosOwnBandAndMode) {
  // Each of the three countries has 30 bytes: ten bands for CW, then ten for SSB, then ten for
  // RTTY.
  std::string marks(90, '\0');
  Session& run = AtForm(Log({{.Call = "QD1D", .Band = "1.8 MHz", .Mode = "CW"}}));
  // Storing the previous QSO again marks the third country, 60, with that QSO's band and mode and
  // not with the 14 MHz and SSB of the form.
  run.Press({Key::AltX, Key::Enter});
  marks[60] = 'c';
  Store("QA1A");
  marks[14] = 's';
  run.Press({Key::F3, Key::F3, Key::Enter, Key::F4, Key::Down, Key::Down, Key::Enter});
  Store("QB1B");
  // Second country 30, RTTY 20 and the sixth band 5 make 55. ZZ1Z belongs to no country and adds
  // no mark.
  marks[55] = 'r';
  Store("ZZ1Z");
  EXPECT_EQ(station.Read("KOTDXCC.DAT"), marks);
}

TEST_F(EntryForm, ABandNameOfAnyLengthIsMarkedInItsOwnSlot) {
  station.Write("KOTBANDS.DAT", "160M\r\n80M\r\n40 metres\r\n");
  WriteSettings({.Band = "1"});
  AtForm();
  Store("QA1A").Press({Key::F3, Key::Down, Key::Enter});
  Store("QA2A");
  // SSB begins at byte 10, so 160M is still empty while 80M and 40 metres are marked. The s suffix
  // keeps the leading NUL in the expected text.
  EXPECT_EQ(station.Read("KOTDXCC.DAT").substr(10, 3), "\0ss"s);
}

TEST_F(EntryForm, AQsoThatCannotBeWrittenStaysInTheFormButAFailedMarkCostsNothing) {
  Session& run = AtForm();
  // The fault comes at the sync, after the writing, so the empty log below shows that the record
  // was taken back out.
  FailOn(FileOperation::Sync, "KOTMAIN.LOG");
  EXPECT_TRUE(Store("QA1A").Shows("  Device I/O Error !"));
  EXPECT_EQ(run.Wait(3s).TextAt(18, 20, 4), "QA1A");
  EXPECT_EQ(run.TextAt(4, 33, 13), "QSO #       1");
  EXPECT_EQ(StoredLog(), "");

  // The same message, but the form shows that the QSO is stored.
  FailOn(FileOperation::Write, "KOTDXCC.DAT");
  // The new hook replaces the first, so the log can be written now and only the country mark
  // fails.
  EXPECT_TRUE(run.Press(Key::Enter).Shows("  Device I/O Error !"));
  EXPECT_EQ(StoredLog(), Record(Now({"QA1A"})));
  EXPECT_EQ(run.Wait(3s).TextAt(18, 20, 4), "    ");
  EXPECT_EQ(run.TextAt(4, 33, 13), "QSO #       2");
}

TEST_F(EntryForm, AFullLogTakesNothingAndLosesNothing) {
  // Two records more than the 30000 at which the program calls a log full.
  const std::string log = NumberedLog(30002);
  Session& run = AtForm(log);
  EXPECT_EQ(Store("QB1B").TextAt(12, 62, 11), "Your Log is");
  EXPECT_EQ(run.TextAt(14, 62, 7), "Full !!");
  EXPECT_EQ(run.TakeBeeps(), 1);
  EXPECT_EQ(run.TextAt(CallField.Row, CallField.Column, 12), Blanks(12));
  EXPECT_EQ(run.Cursor().At, CallField);
  EXPECT_TRUE(run.Press({Key::F6, Key::Ins}).Type("QC1C").Press(Key::Enter).Shows("Full !!"));
  EXPECT_EQ(run.TextAt(18, 20, 4), "QC1C");
  // A plain comparison keeps a failure from printing more than two million bytes.
  EXPECT_TRUE(StoredLog() == log);

  run.Press({Key::Esc, Key::Del}).Type("y").Press(Key::Esc);
  Store("QB1B");
  // Deleting the first QSO moves the next 29999 down by one place and frees number 30000, which
  // QB1B takes. The two records beyond the limit stay where they were.
  EXPECT_TRUE(StoredLog() == log.substr(78, 29999 * 78) + Record(Now({"QB1B"})) + log.substr(30000 * 78));
}

TEST_F(EntryForm, TheSortingBoxShowsOnlyForAnEarlyCallInALongLog) {
  AtForm(NumberedLog(8000));
  // AA1A sorts ahead of all 8000 entries, SM1A behind them, where no entry has to move.
  EXPECT_TRUE(Store("AA1A").HasShown("Sorting..."));
  EXPECT_FALSE(Store("SM1A").HasShown("Sorting..."));
}

TEST_F(EntryForm, WaitingEntriesAreUnseenUntilF5) {
  Session& run = AtForm(LogOfCalls({"QB1B"})).Press(Key::F5);
  EXPECT_EQ(run.TextAt(6, 17, 12), "Sorted Ok   ");
  Store("QA1A");
  // The first QA1A is still waiting, so the second is neither stopped by the panel nor coded as a
  // dupe. After F5 the next one gets its 4.
  Store("QA1A").Type("Q");
  EXPECT_EQ(run.TextAt(6, 17, 12), "Sorting     ");
  EXPECT_THAT(PanelCalls(), ElementsAre("QB1B"));
  EXPECT_EQ(run.Press(Key::F5).TextAt(6, 17, 12), "Sorted Ok   ");
  EXPECT_THAT(PanelCalls(), ElementsAre("QA1A", "QA1A", "QB1B"));
  EXPECT_FALSE(station.Has("KOTMAIN.IND"));
  Store("A1A").Type("Q").Press(Key::AltF5);
  EXPECT_THAT(PanelCalls(), ElementsAre("QA1A", "QA1A", "QA1A", "QB1B"));
  EXPECT_EQ(CodesOf(StoredLog()), "0004");
}

TEST_F(EntryForm, ThePreviousQsoIsEditedWithoutTouchingTheNewOne) {
  const std::string first = LogOfCalls({"QB1B", "QB2B"});
  // An empty report and a band that is not the form's own show whether editing leaves the
  // untouched fields as they were.
  Qso last{
      .Call = "QD1D", .Code = '3', .Sent = "", .Rcvd = "339", .Band = "70 cm", .Mode = "CW", .Note = "hi"};
  Session& run = AtForm(first + Record(last)).Type("Q").Press(Key::AltX);
  EXPECT_EQ(run.TextAt(13, 20, 12), "PREVIOUS QSO");
  EXPECT_EQ(run.Cursor(), (TextCursor{CallField, CursorShape::Block}));
  // None of these keys may act on the edited QSO, the clock or the sorting, and both lists are
  // left without a choice.
  run.Press({Key::AltX, Key::F1, Key::F6, Key::F7, Key::Alt1, Key::F3, Key::Esc, Key::F4, Key::Esc});
  // The block cursor overwrites, so QA turns QD1D into QA1D.
  run.Type("QA").Press({Key::Tab, Key::Home}).Type("44").Press({Key::Tab, Key::Enter});
  last.Call = "QA1D";
  last.Sent = "44";
  EXPECT_EQ(StoredLog(), first + Record(last));
  EXPECT_THAT(PanelCalls(), ElementsAre("QA1D", "QB1B", "QB2B"));
  EXPECT_EQ(run.TextAt(6, 17, 11), "AutoSort On");
  EXPECT_EQ(run.Cursor(), (TextCursor{{18, 21}, CursorShape::Underline}));
  EXPECT_EQ(run.TakeBeeps(), 0);

  run.Press({Key::AltX, Key::CtrlC, Key::Esc});
  EXPECT_EQ(StoredLog(), first + Record(last));
  EXPECT_EQ(run.TextAt(18, 20, 2), "Q ");
}

TEST_F(EntryForm, AWindowOpenedFromTheTimeFieldLeavesNoBlanksInTheCall) {
  const struct {
    std::string_view Before;
    std::vector<Key> Keys;
    std::string_view After;
  } cases[] = {{"", {Key::F7, Key::AltX, Key::Esc}, "QA1A"},
               {"Q", {Key::F7, Key::Right, Key::F8, Key::Esc}, "A1A"}};
  for (const auto& [before, keys, after] : cases) {
    Session& run = AtForm(LogOfCalls({"QB1B"})).Type(before);
    for (const Key key : keys) run.Press(key);
    // The cursor has to return to the end of the call, column 20 when it is empty or 21 after Q.
    // Typing on from anywhere else would leave blanks in it.
    EXPECT_EQ(run.Cursor().At, (Position{18, 20 + static_cast<int>(before.size())})) << after;
    Store(after);
    EXPECT_THAT(CallsOf(StoredLog()), ElementsAre("QB1B", "QA1A")) << after;
  }
}

// The edit of QB1B stays open beneath the search while the log changes. It must follow the QSO to
// slot 1 after a deletion before it and to slot 3 after an insertion, keep a code set meanwhile,
// and write the QSO back if it was itself deleted.
TEST_F(EntryForm, AnEditStillFindsItsQsoAfterASearchHasChangedTheLog) {
  const struct {
    std::vector<Key> InPages;
    std::vector<std::string> Calls;
    std::string_view Codes;
  } cases[] = {{{Key::Alt1}, {"QA1A", "XB1B"}, "01"},
               {{Key::Up, Key::Del, CharacterKey('y')}, {"XB1B", ""}, "0 "},
               {{Key::Del, CharacterKey('y')}, {"QA1A", "XB1B"}, "00"},
               {{Key::Ins, Key::Enter}, {"QA1A", "QD1D", "XB1B"}, "000"}};
  for (const auto& [inPages, calls, codes] : cases) {
    Session& run =
        AtForm(LogOfCalls({"QA1A", "QB1B"})).Type("QD1D").Press({Key::AltX, Key::AltS, Key::Enter});
    for (const Key key : inPages) run.Press(key);
    run.Press(Key::Esc).Type("X").Press(Key::Enter);
    EXPECT_EQ(CallsOf(StoredLog()), calls);
    EXPECT_EQ(CodesOf(StoredLog()), codes);
  }
}

TEST_F(EntryForm, TheLocatorResultStaysInThePanel) {
  WriteSettings({.Locator = "KP20LE"});
  Session& run = AtForm(LogOfCalls({"QA1A"})).Type("Q");
  const std::string before = run.Text();
  // The first locator lacks its sub-square and the second is the station's own, so neither gives a
  // result.
  for (const std::string_view locator : {"kp20", "kp20le"}) {
    EXPECT_EQ(run.Press(Key::F9).Type(locator).Press(Key::Enter).Text(), before);
  }
  run.Press(Key::F9).Type("kp20lf").Press(Key::Enter);
  // One sub-square north is 2.5 minutes of latitude, about 4.6 km, shown as 5 Km and 3 Miles at 0
  // degrees.
  EXPECT_THAT(PanelCalls(), ElementsAre("KP20LF", "La  60.23 N", "Lo  24.96 E", "Distance", "5 Km", "3 Miles",
                                        "Direction", "0 °"));
  run.Type("A");
  EXPECT_THAT(PanelCalls(), ElementsAre("QA1A"));
}

TEST_F(EntryForm, AnOwnLocatorWithoutItsSubSquareGivesNoBearing) {
  WriteSettings({.Locator = "KP20"});
  Session& run = AtForm(LogOfCalls({"QA1A"})).Type("Q");
  const std::string before = run.Text();
  EXPECT_EQ(run.Press(Key::F9).Type("kp21le").Press(Key::Enter).Text(), before);
}

TEST_F(EntryForm, EachWindowOpensAndGivesTheFormBack) {
  // Thirty empty bytes for each of the three countries.
  station.Write("KOTDXCC.DAT", std::string(90, '\0'));
  const struct {
    std::string_view Call;
    Key Opens;
    std::string_view Text;
  } cases[] = {{"Q", Key::F1, "3 DXCC Countries"},     {"QB", Key::F1, "Bravo"},
               {"QB", Key::AltF1, "3 DXCC Countries"}, {"", Key::AltC, "Prefix Country"},
               {"", Key::AltH, "KEY CONTROLS"},        {"", Key::F3, "Select"},
               {"QB", Key::AltS, "Not Found"}};
  for (const auto& [call, opens, text] : cases) {
    Session& run = AtForm().Type(call);
    const std::string before = run.Text();
    EXPECT_TRUE(run.Press(opens).Shows(text)) << text;
    EXPECT_EQ(run.Cursor().Shape, CursorShape::Hidden) << text;
    EXPECT_EQ(run.Press(Key::Esc).Text(), before) << text;
  }
}

}  // namespace
}  // namespace kotra::logger
