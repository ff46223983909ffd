/*
 * Works through the log pages, which show the QSOs in log order or, after F1, sorted by call. The
 * tests insert, edit, delete, search and set QSL codes there, then compare the screen with the
 * stored log, since both orders must describe the same records after each change. Two more tests
 * make the files slow or let a rename fail. The last one follows the QSL service, which is entered
 * from the menu and not from the form.
 */
#include "fixture.h"

namespace kotra::logger {
namespace {

using LogPages = LoggerTest;

TEST_F(LogPages, ShowBothOrdersAndReopenWhereTheyWereLeft) {
  Session& run = AtPages(Log({{.Call = "QD1ABC/QRP/P", .Code = '3', .Note = "x"}}) + NumberedLog(40));
  EXPECT_EQ(run.TextAt(3, 5, 72), "     1 930815  1200  QD1ABC/QRP/P   59   59   14 MHz  SSB  3 N          ");
  EXPECT_EQ(run.TextAt(20, 70, 6), "[Ins ]");
  // Letters jump only in the sorted order, so this x does nothing, and it sounds no tone.
  EXPECT_EQ(run.Type("x").Press(Key::F1).TextAt(3, 5, 28), "     2 930815  1200  QA00001");
  EXPECT_EQ(run.TextAt(20, 70, 6), "[A->Z]");
  EXPECT_EQ(run.Press({Key::Ins, Key::Right}).Type("x").TakeBeeps(), 0);
  // QD1ABC/QRP/P is record 1 but sorts last, so finding it on row 23 shows that the pages reopened
  // sorted and at their end.
  EXPECT_EQ(run.Press({Key::Esc, Key::F6}).TextAt(23, 5, 6), "     1");
  EXPECT_EQ(run.ColoursAt(8, 5), MakeAttribute(0, 7));
  EXPECT_EQ(run.Type("q").TextAt(3, 26, 7), "QA00001");
  // The hit is placed on row 8 with earlier calls above it, not at the top of the page.
  EXPECT_EQ(run.Press(Key::F2).Type("qa00015").Press(Key::Enter).TextAt(8, 26, 7), "QA00015");
  EXPECT_EQ(run.Press({Key::F9, Key::Tab}).TakeBeeps(), 2);
}

TEST_F(LogPages, AnEmptyLogTakesOnlyAnInsertion) {
  Session& run = AtPages("");
  const std::string empty = run.Text();
  // Each of these keys needs a QSO under the cursor, and there is none.
  EXPECT_EQ(run.Press({Key::Enter, Key::Del, Key::F4, Key::F5, Key::Alt3, Key::AltD, Key::End}).Text(),
            empty);
  run.Press({Key::F1, Key::F2}).Type("Q").Press(Key::Enter).Type("Q").Press(Key::F1);
  EXPECT_EQ(run.TakeBeeps(), 0);
  run.Press(Key::Ins).Type("QA1A").Press(Key::Enter);
  EXPECT_EQ(StoredLog(), Record(Now({"QA1A"})));
}

TEST_F(LogPages, CodeKeysChangeTheQsoUnderTheCursorAndConfirmItsCountry) {
  const struct {
    Key Pressed;
    std::string_view Codes;
    char Mark;
  } cases[] = {{Key::Alt0, "00", '\0'}, {Key::Alt2, "02", 'S'}, {Key::Alt3, "03", 'S'},
               {Key::Alt5, "05", '\0'}, {Key::Alt6, "06", 'S'}, {Key::AltD, "04", '\0'}};
  for (const auto& [pressed, codes, mark] : cases) {
    station.Write("KOTDXCC.DAT", std::string(90, '\0'));
    // F1 puts QA1A first although it is the second record, so the code must change in the second
    // place of the log.
    AtPages(Log({{"QB1B"}, {"QA1A", '1'}})).Press({Key::F1, pressed});
    // Codes 2, 3 and 6 confirm the country with a capital S in byte 14, its place for SSB on 14
    // MHz; the others leave the byte at zero.
    EXPECT_EQ(CodesOf(StoredLog()), codes);
    EXPECT_EQ(station.Read("KOTDXCC.DAT")[14], mark) << codes;
  }
}

TEST_F(LogPages, InsertEditAndDeleteKeepTheIndexInStep) {
  Session& run = AtForm(LogOfCalls({"QD1D", "QB1B"})).Type("QB1").Press(Key::Alt3).Type("B ");
  run.Press({Key::F6, Key::Down, Key::Ins});
  EXPECT_EQ(run.TextAt(13, 20, 10), "INSERT QSO");
  run.Press(Key::Enter);
  // The new QSO goes in ahead of the record under the cursor. It takes neither the preset code 3
  // nor the 4 of a dupe.
  EXPECT_EQ(StoredLog(), Log({{"QD1D"}, Now({"QB1B"}), {"QB1B"}}));

  // Changing QD1D to QA1D moves it from the end of the sorted order to its beginning, while it
  // remains record 1.
  run.Press({Key::F1, Key::Down, Key::F4}).Type("QA").Press(Key::Enter);
  EXPECT_THAT(PageCalls(), ElementsAre("QA1D", "QB1B", "QB1B"));
  EXPECT_EQ(run.Press({Key::Home, Key::Enter}).TextAt(18, 20, 19), " QSL code negative ");
  EXPECT_EQ(run.Press(Key::F4).TextAt(13, 20, 11), "EDITING QSO");
  // Answering n keeps the QSO, so the next Del asks about the same one.
  run.Press({Key::Esc, Key::Del}).Type("n").Press({Key::Enter, Key::Del});
  EXPECT_EQ(run.TextAt(10, 20, 15), "Delete Qso #  1");
  run.Type("Y");
  // The later records move up and a blank one fills the end, so the file keeps its length.
  EXPECT_EQ(StoredLog(), Log({Now({"QB1B"}), {"QB1B"}}) + Blanks(78));
  EXPECT_THAT(PageCalls(), ElementsAre("QB1B", "QB1B"));
  run.Press(Key::Esc);
  EXPECT_THAT(Column(12, 14, 20, 12), ElementsAre("QB1B", "QB1B"));
}

TEST_F(LogPages, AnInsertionShowsWhileItReadsTheIndexAgain) {
  Session& run = AtPages(LogOfCalls({"QD1D", "QB1B"})).Press(Key::Ins).Type("QA1A");
  // The box is gone again by the time the key is handled, so HasShown looks for it among the
  // earlier screens, and slow files make sure that it appears.
  EXPECT_TRUE(run.SlowFiles(Duration{50}).Press(Key::Enter).HasShown("│  Reading...    │"));
  EXPECT_EQ(StoredLog(), Log({Now({"QA1A"}), {"QD1D"}, {"QB1B"}}));
}

TEST_F(LogPages, AFailedInsertionOrDeletionChangesNothing) {
  const std::string log = LogOfCalls({"QD1D", "QB1B"});
  Session& run = AtPages(log);
  // Both operations depend on renaming a file to the log's name. When that fails, the old log has
  // to be there unchanged, and the sorted order with it.
  FailOn(FileOperation::Rename, "KOTMAIN.LOG");
  EXPECT_TRUE(run.Press(Key::Del).Type("y").Shows("Device I/O Error"));
  run.Wait(3s).Press(Key::Ins).Type("QA1A").Press(Key::Enter).Wait(3s);
  EXPECT_EQ(run.TextAt(18, 20, 4), "QA1A");
  run.Press({Key::Esc, Key::F1});
  EXPECT_THAT(PageCalls(), ElementsAre("QB1B", "QD1D"));
  EXPECT_EQ(StoredLog(), log);
}

TEST_F(LogPages, ASearchJumpsToItsHitOrPrintsThemAll) {
  Session& run = AtPages(NumberedLog(600) + Log({{.Call = "QD1ABC/QRP/P", .Note = "via Bo"}}));
  run.Press(Key::F2).Type("qa").Press({Key::Enter, Key::End});
  // All 600 numbered calls match, but the list of hits ends at 500.
  EXPECT_EQ(run.TextAt(22, 26, 7), "QA00500");
  EXPECT_EQ(run.Press(Key::Enter).TextAt(3, 26, 7), "QA00482");
  // The search looks into the note as well and ignores case, so it finds the Bo of the QSO whose
  // call does not contain it.
  run.Press(Key::F2).Type(" bo").Press({Key::Enter, Key::F1, Key::Down, Key::Enter});
  EXPECT_EQ(station.TakePrinted(),
            "Searching -  BO\r\n\r\n  601 930815 1200 QD1ABC/QRP/ 59  59   14 MHz SSB  0 \x0f" +
                Fit("via Bo", 27) + "\r\n" + Blanks(11) + "\r\n\x12\f\r\n");

  run.Press({Key::F1, Key::Esc}).Type("QA001").Press(Key::AltS);
  // The hits start at QA00100, so the eleventh is QA00110. The typed call on row 18 is still
  // visible below the list.
  EXPECT_EQ(run.TextAt(14, 26, 7), "QA00110");
  EXPECT_EQ(run.TextAt(18, 20, 5), "QA001");
  EXPECT_EQ(run.Press(Key::Enter).TextAt(3, 26, 7), "QA00100");
  EXPECT_EQ(run.TextAt(20, 70, 6), "[Ins ]");
}

TEST_F(LogPages, TheirOtherWindowsGiveThePageBack) {
  Session& run = AtPages(LogOfCalls({"QB1B", "ZZ1Z"}));
  const std::string page = run.Text();
  for (const auto& [key, text] : {std::pair{Key::F5, "Bravo"},
                                  {Key::AltU, "Searching Unknown Calls"},
                                  {Key::AltH, "KEY CONTROLS"},
                                  {Key::F3, "Create KOTMAIN.ABC"}}) {
    // QB1B gives F5 a country to show, and ZZ1Z is a call that belongs to none.
    EXPECT_TRUE(run.Press(key).Shows(text)) << text;
    EXPECT_EQ(run.Press(Key::Esc).Text(), page) << text;
  }
}

TEST_F(LogPages, TheQslChainAlternatesPromptAndWindowUntilACallIsMissing) {
  Session& run = AtQslService(LogOfCalls({"QD1D", "QB1B", "QA1A"})).Press(Key::Enter);
  EXPECT_EQ(run.TextAt(15, 8, 46), "[ A ] QSL Sent    ──┬─> [ E ] Sent + Received ");
  // A QSO chosen by hand gets one prompt, and the window for the next call opens only on F1.
  EXPECT_FALSE(run.Type("e").Shows("Type Callsign"));
  EXPECT_TRUE(run.Press(Key::F1).Shows("Type Callsign"));
  run.Press({Key::Esc, Key::F1, Key::Enter}).Type("e").Press({Key::Enter, Key::Esc});
  EXPECT_FALSE(run.Press(Key::F1).Shows("Type Callsign"));
  // From F2 on the chain runs by itself: a call brings the prompt, and its answer brings the
  // window for the next call.
  run.Press(Key::F2).Type("qb1b").Press(Key::Enter).Type("a").Type("qa1a").Press(Key::Enter).Type("b");
  EXPECT_TRUE(run.Shows("Type Callsign"));
  // QB1 is only the beginning of a logged call, which is not enough, and the chain ends.
  run.Type("qb1").Press(Key::Enter);
  EXPECT_FALSE(run.Shows("Type Callsign") || run.Shows("QSL Sent"));
  // In log order: E gave QD1D a 3, A gave QB1B a 1 and B gave QA1A a 2.
  EXPECT_EQ(CodesOf(StoredLog()), "312");
}

}  // namespace
}  // namespace kotra::logger
