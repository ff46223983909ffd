/*
 * Edits QSOs through the form by key presses and compares the screen and the bytes stored in
 * MY.ABC. F4 opens the form on the QSO under the cursor and Ins opens it for a new one; inside it,
 * F3 and F4 open the band and mode lists and F8 the note. Enter moves on from a report and stores
 * when pressed in a filled call field, while Esc drops the form.
 */
#include "fixture.h"

namespace kotra::qslmanager {
namespace {

const Qso Sample = {.Call = "QA1AB", .Code = '2', .Sent = "57", .Rcvd = "449", .Note = "via bureau"};

TEST(QsoForm, ShowsTheQsoAndStoresEveryFieldButKeepsTheCode) {
  Desk desk(Record(Sample));
  Session& run = desk.Run.Press(Key::F4);
  EXPECT_EQ(run.TextAt(14, 18, 13), " EDITING QSO ");
  EXPECT_EQ(run.TextAt(15, 7, 49), "│ 930815  │               │    14 MHz     SSB   │");
  EXPECT_EQ(run.TextAt(17, 7, 49), "│  TIME   │ CALL          │    SENT      RCVD   │");
  EXPECT_EQ(run.TextAt(19, 7, 49), "│  1200   │ QA1AB         │      57        449  │");
  EXPECT_EQ(run.TextAt(21, 9, 15), "NOTE via bureau");

  // Picking a mode also sets both reports to its default, here 599 for CW, and the keys further
  // down edit that.
  run.Press({Key::F3, Key::Up, Key::Enter, Key::F4, Key::Down, Key::Enter});
  run.Press(Key::F8).Type("QSL ").Press(Key::Enter).Press(Key::Down).Type("lost").Press(Key::Down);
  // Typing overwrites. 31 replaces the day in 930815 and runs on into the time, where x changes no
  // digit but the 5 still lands on the last one (1200 to 1205). In a report the cursor starts on
  // the second character, so 79 turns 599 into 579 and ?a turns the other into 5?A.
  run.Press({Key::CtrlLeft, Key::CtrlLeft}).Type("31x5").Press(Key::Tab).Type("79").Type("?a");
  EXPECT_EQ(run.Press(Key::Enter).TakeBeeps(), 0);
  EXPECT_EQ(desk.Stored(),
            Record({"QA1AB", '2', "930831", "1205", "579", "5?A", "  7 MHz", "CW", "QSL via bureau"}));
}

TEST(QsoForm, MovesBetweenItsFields) {
  using enum Key;
  // The call begins in column 19, so 24 is the place behind QA1AB and 19 an emptied call. Enter on
  // an empty call stores nothing and keeps the form open.
  const struct {
    std::vector<Key> Keys;
    Position Cursor;
    int Beeps = 0;
  } cases[] = {
      {{}, {19, 24}},
      {{Right}, {19, 41}},
      {{Space, Enter}, {19, 51}},
      {{Tab, Tab, Enter}, {19, 24}},
      {{Home, Left}, {19, 12}},
      {{CtrlLeft, CtrlLeft, Home, Left}, {15, 13}},
      {{CtrlC}, {19, 19}},
      {{Tab, CtrlC}, {19, 41}},
      {{F8, End, Esc}, {19, 24}},
      {{CtrlC, F8, Down, Enter}, {19, 19}},
      {{Tab, Tab, End, F4, Enter}, {19, 24}},  // the report has shrunk from under the cursor
      {{Up, F1}, {19, 24}, 2},
  };
  Desk desk(Record(Sample));
  for (int i = 0; const auto& [keys, cursor, beeps] : cases) {
    SCOPED_TRACE(i++);
    desk.Run.Press(F4);
    for (const Key key : keys) desk.Run.Press(key);
    EXPECT_EQ(desk.Run.Cursor(), (TextCursor{cursor, CursorShape::Underline}));
    EXPECT_EQ(desk.Run.TakeBeeps(), beeps);
    EXPECT_EQ(desk.Run.Press({Ins, CtrlQ}).Cursor().Shape, CursorShape::Hidden);
  }
  EXPECT_EQ(desk.Stored(), Record(Sample));
}

TEST(QsoForm, StoresACallOfTwelveCharacters) {
  Desk desk(Record(Sample));
  Session& run = desk.Run.Press({Key::F4, Key::CtrlC}).Type("qa1abc/qd2/p");
  // The twelfth character fills the field and moves the cursor on without Enter. Three Enters are
  // then needed: to the received report, back to the call, and to store.
  EXPECT_EQ(run.Cursor().At, (Position{19, 41}));
  run.Press(Key::Enter, 3);
  EXPECT_EQ(desk.Stored(), Record({.Call = "QA1ABC/QD2/P", .Code = '2', .Note = "via bureau"}));

  EXPECT_EQ(run.Press(Key::F4).Type("x").TakeBeeps(), 1);
  run.Press({Key::Backspace, Key::Backspace, Key::Enter});
  EXPECT_EQ(CallsOf(desk.Stored()).front(), "QA1ABC/QD2");
}

TEST(QsoForm, OpensBlankReportsWideEnoughToTypeThem) {
  Desk desk(Record({.Sent = "", .Rcvd = ""}));
  // A blank report is two characters wide in SSB, so the second 5 moves on to the received report.
  // The first Enter then goes to the call and the second stores.
  desk.Run.Press({Key::F4, Key::Tab, Key::Home}).Type("55").Press(Key::Enter, 2);
  EXPECT_EQ(desk.Stored(), Record({.Sent = "55", .Rcvd = ""}));
}

TEST(QsoForm, StaysOpenWithAllThatWasTypedWhenStoringFails) {
  const std::string log = NumberedLog(600);  // long enough for the waiting windows
  const struct {
    Key Opens;
    std::string Call;
    // Record number, counted from 1. An edited call moves its QSO into call order, so QZ1Z ends up
    // last of 600, while an inserted QSO stays at the cursor.
    int StoredAt;
  } cases[] = {{Key::F4, "QA00001", 1}, {Key::F4, "QZ1Z", 600}, {Key::Ins, "QZ1Z", 1}};
  for (int i = 0; const auto& [opens, call, storedAt] : cases) {
    SCOPED_TRACE(i++);
    Desk desk(log);
    Session& run =
        desk.Run.Press({opens, Key::CtrlC}).Type(call).Press(Key::F8).Type("kept").Press(Key::Enter);
    const std::string form = run.Text();
    desk.Home.Files.SetFaultHook([](FileOperation operation, const std::filesystem::path&) {
      return operation == FileOperation::Write ? ENOSPC : 0;
    });
    EXPECT_TRUE(run.Press(Key::Enter).Shows("Device I/O Error"));
    EXPECT_EQ(run.Wait(3s).Text(), form);
    EXPECT_TRUE(desk.Stored() == log);

    desk.Home.Files.SetFaultHook({});
    EXPECT_FALSE(run.Press(Key::Enter).Shows("NOTE"));
    EXPECT_EQ(CallsOf(desk.Stored())[storedAt - 1], call);
    // A record is 78 bytes with its note at offset 39, so the note of record 600 starts at 599 *
    // 78 + 39 = 46761.
    EXPECT_EQ(desk.Stored().substr((storedAt - 1) * 78 + 39, 4), "kept");
  }
}

TEST(QsoForm, EscInAPickListLeavesAStoredQsoAsItIs) {
  // The station's band file has just 7 and 14 MHz, so 10 GHz could not be picked again once it was
  // lost.
  const std::string log = Record({.Sent = "57", .Band = "10 GHz", .Mode = "FT8"});
  Desk desk(log);
  desk.Run.Press({Key::F4, Key::F3, Key::Down, Key::Esc, Key::F4, Key::Esc, Key::Enter});
  EXPECT_FALSE(desk.Run.Shows("EDITING QSO"));
  EXPECT_EQ(desk.Stored(), log);
}

// The lists open at the band and mode of the QSO that was last edited.
TEST(QsoForm, EscInAPickListGivesAnInsertedQsoTheEntryAtWhichTheListOpened) {
  const Qso old = {.Call = "QA1AB", .Band = " 14 MHz", .Mode = "RTTY"};
  Desk desk(Record(old));
  desk.Run.Press({Key::F4, Key::Esc, Key::Ins, Key::F3, Key::Esc, Key::F4, Key::Esc})
      .Type("qz1z")
      .Press(Key::Enter);
  EXPECT_EQ(desk.Stored(),
            Record({"QZ1Z", '0', "260314", "1234", "599", "599", " 14 MHz", "RTTY"}) + Record(old));
}

TEST(QsoForm, AnInsertedQsoStartsFromTheLastSettingsLoadAndStandsBeforeTheCursor) {
  const Qso old = {.Call = "QA1AB", .Code = '3', .Mode = "RTTY", .Note = "old"};
  Desk desk(Record(old));
  // The new QSO gets 1234, the time of the settings load, and not the hour that has passed since.
  // Opening the old QSO does not pass its 14 MHz and RTTY on either, as no list is opened.
  Session& run = desk.Run.Wait(1h).Press({Key::F4, Key::Esc, Key::Ins}).Type("qx9lost").Press(Key::Esc);
  EXPECT_EQ(run.Press(Key::Ins).TextAt(14, 18, 13), " INSERT QSO  ");
  run.Type("qz1z").Press(Key::Enter);
  const std::string first = Record({.Call = "QZ1Z", .Date = "260314", .Time = "1234", .Band = "  7 MHz"});
  EXPECT_EQ(desk.Stored(), first + Record(old));

  // Saving the settings takes the time again, and the band and mode of the QSO that was last edited.
  run.Press({Key::Esc, Key::Up, Key::Up, Key::Up, Key::Enter, Key::F1, Key::Enter, Key::Down, Key::Ins});
  run.Type("qb1b").Press(Key::Enter);
  EXPECT_EQ(desk.Stored(),
            first + Record({"QB1B", '0', "260314", "1334", "599", "599", " 14 MHz", "RTTY"}) + Record(old));
}

}  // namespace
}  // namespace kotra::qslmanager
