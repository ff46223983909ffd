/*
 * Compares the bytes sent to the printer with texts put together here. WithNote builds a listing
 * line and LabelRow a row of labels, printer control codes included, and TakePrinted gives what a
 * test has printed so far. The label tests also compare the stored codes, because a printed card
 * changes the code of its QSO and a failed one must not.
 */
#include "fixture.h"

namespace kotra::qslmanager {
namespace {

using testing::HasSubstr;

const std::string TwoQsos = Log({{.Call = "QA1ABC/QD2/P", .Code = '1', .Note = " via bureau"}, {"QD1A"}});
// The listing cuts a call to 11 characters, so the final P of QA1ABC/QD2/P is gone.
const std::string FirstLine = "     1 930815 1200 QA1ABC/QD2/ 59  59   14 MHz SSB  1 ";
const std::string SecondLine = "     2 930815 1200 QD1A        59  59   14 MHz SSB  0 ";

std::string WithNote(const std::string& line, const std::string& note = "") {
  // On ESC/P printers 0x0F turns condensed print on and 0x12 turns it off, which here comes after
  // the line end.
  return line + "\x0f" + note + "\r\n\x12";
}

// One row of labels; an empty call is an empty slot.
std::string LabelRow(std::initializer_list<std::string> calls, const std::string& gap, int rowsGap) {
  std::array<std::string, 4> lines;
  for (const std::string& call : calls) {
    // Comparing addresses finds the first label of the row, which has no gap before it.
    if (&call != calls.begin()) {
      for (std::string& line : lines) line += gap;
    }
    if (call.empty()) {
      // The s suffix keeps the final NUL, which is the argument of the second ESC x. An empty slot
      // adds nothing to the other three lines but the gap.
      lines[0] += "\x1bx\1\x1bx\0"s;
      continue;
    }
    // A label is 28 characters wide: 13 for the heading and 15 for the padded call. With a call
    // longer than 15 the unsigned count would wrap and the string constructor would throw.
    lines[0] += "To ARS:      \x1bx\1" + call + std::string(15 - call.size(), ' ') + "\x1bx\0"s;
    lines[1] += "15-Aug-93   UTC 1200        ";
    lines[2] += "Band  14 MHz Rst 59  2x SSB ";
    lines[3] += "TNX FOR THE QSO, 73         ";
  }
  std::string row;
  for (const std::string& line : lines) row += line + "\r\n";
  for (int i = 0; i < rowsGap; ++i) row += "\r\n";
  return row;
}

TEST(Listings, StartAtTheQsoThatIsAskedFor) {
  const std::string heading = "         MY.ABC\r\n\r\n\r\n";
  const std::string pageHeading =
      "\r\n    MY.ABC                                     Page   1 /   1   \r\n\r\n";
  const std::string both = WithNote(FirstLine, "via bureau") + WithNote(SecondLine);
  // With b the lines run on, with a they come in pages ended by a form feed. A start below 1
  // becomes 1, 1.7 becomes 2, and one beyond the last QSO prints nothing. Up confirms as Enter
  // does; Esc and Down cancel.
  const struct {
    std::string_view Typed;
    Key LeftBy;
    std::string Printed;
  } cases[] = {
      {"b", Key::Enter, heading + both},
      {"B-5", Key::Enter, heading + both},
      {"b1.7", Key::Up, heading + WithNote(SecondLine)},
      {"a0", Key::Enter, pageHeading + both + "\f"},
      {"a3", Key::Enter, ""},
      {"a1", Key::Esc, ""},
      {"b1", Key::Down, ""},
      {"x", Key::Home, ""},
  };
  Desk desk(TwoQsos);
  const std::string pages = desk.Run.Text();
  for (const auto& [typed, leftBy, printed] : cases) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(desk.Run.Press(Key::F3).Type(typed).Press(leftBy).Text(), pages);
    EXPECT_EQ(desk.Home.TakePrinted(), printed);
  }
}

TEST(Listings, StopAtTheFirstFault) {
  Desk desk(NumberedLog(120));
  // Linux refuses writes to /dev/full as if a disk were full. A single beep for 120 QSOs shows
  // that the listing ended there.
  desk.Home.Devices.Printer = "/dev/full";
  Session& run = desk.Run.Press(Key::F3).Type("a");
  EXPECT_EQ(run.TextAt(11, 18, 16), "Start from Qso #");
  EXPECT_EQ(run.Press(Key::Enter).TextAt(13, 29, 22), "  Check Your Printer !");
  EXPECT_EQ(run.Wait(3s).TakeBeeps(), 1);

  desk.Home.Devices.Printer = "PRINTER.PRN";
  run.Press(Key::F3).Type("a101").Press(Key::Enter);
  // Pages are numbered as in a listing of the whole log, so a start at 101 is still on page 3.
  EXPECT_THAT(desk.Home.TakePrinted(), HasSubstr("Page   3 /   3   \r\n\r\n   101 "));
}

TEST(Listings, SearchHitsTakeTheWholeNoteOnRequest) {
  Desk desk(TwoQsos);
  desk.Run.Press(Key::F1).Type("ssb").Press({Key::Enter, Key::F1, Key::Down, Key::Enter});
  // The line before the note has 54 characters, so 26 of the note fit up to column 80 and the rest
  // goes to the next line. The whole note keeps its leading blank, which the listings drop.
  const std::string noteBrokenAt80 = " via bureau               \r\n            ";
  EXPECT_EQ(desk.Home.TakePrinted(),
            "Searching - SSB\r\n\r\n" + WithNote(FirstLine, noteBrokenAt80) + SecondLine + "\r\n\f\r\n");
}

TEST(Reports, ListTheirTwoCodes) {
  std::string log;
  for (const char code : "0123456"sv) log += Record({.Call = "QA"s + code, .Code = code, .Note = " tnx"});
  const auto line = [](char code) {
    return WithNote("930815 1200 QA"s + code + "          59  59   14 MHz SSB  ", "tnx");
  };
  Desk desk(log, Entry::QslService);
  // The last item holds the two codes listed. The x is no choice and is passed over, and a capital
  // D works like d.
  for (const auto& [keys, title, codes] : {std::tuple{"c", " Opening Qsl data"s, "02"},
                                           {"xD", " Received Qsl Cards", "23"},
                                           {"e", " Waiting Qsl Cards", "01"}}) {
    desk.Run.Press(Key::F3).Type(keys);
    EXPECT_EQ(desk.Home.TakePrinted(),
              "MY.ABC" + title + "\r\n\r\n\r\n" + line(codes[0]) + line(codes[1]) + "\f");
  }
  EXPECT_TRUE(desk.Run.Press(Key::F3).Type("f").Shows("QSL SERVICE DATA"));
}

TEST(Labels, ABatchAsksAfterItsFirstRowAndHasNoLaserMode) {
  Desk desk(Log({{"QA1"}, {"QA2", '1'}, {"QA3", '2'}, {"QA4"}, {"QA5"}}), Entry::QslService);
  EXPECT_TRUE(desk.Run.Press(Key::F3).Type("b").Shows("Well Pointed ?"));
  // Codes 0 and 2 get a card and become 1 and 3, while QA2 with its 1 is skipped. The first row is
  // marked before the question is answered; n prints it again and y goes on.
  EXPECT_EQ(CodesOf(desk.Stored()), "11310");
  desk.Run.Type("ny");
  const std::string firstRow = LabelRow({"QA1", "QA3", "QA4"}, "  ", 1);
  EXPECT_EQ(desk.Home.TakePrinted(), firstRow + firstRow + LabelRow({"QA5", "", ""}, "  ", 1));
  EXPECT_EQ(CodesOf(desk.Stored()), "11311");
}

TEST(Labels, OnlyPrintedCardsAreMarkedSent) {
  Desk desk(NumberedLog(7), Entry::QslService);
  desk.Home.Devices.Printer = "/dev/full";
  desk.Run.Press(Key::F3).Type("a").Wait(3s).Press(Key::Enter).Type("h").Wait(3s);
  EXPECT_EQ(CodesOf(desk.Stored()), "0000000");

  desk.Home.Devices.Printer = "PRINTER.PRN";
  // The y accepts the first row, and the Esc waiting behind it stops the batch before the second,
  // leaving 0x18 and a line end.
  desk.Run.Press(Key::F3).Type("a").TypeAhead({CharacterKey('y'), Key::Esc});
  EXPECT_EQ(desk.Home.TakePrinted(), LabelRow({"QA00001", "QA00002", "QA00003"}, "  ", 1) + "\x18\r\n");
  EXPECT_EQ(CodesOf(desk.Stored()), "1110000");
}

TEST(Labels, ANewCodeTakesEffectAtOnceAndAShortOneIsTheGapBetweenRows) {
  Desk desk(LogOfCalls({"QA1", "QA2"}), Entry::QslService);
  Session& run = desk.Run.Press(Key::Enter).Type("h");
  EXPECT_EQ(desk.Home.TakePrinted(), LabelRow({"QA1"}, "", 1));
  run.Press(Key::Esc)
      .Press(Key::Down, 3)
      .Press({Key::Enter, Key::Down, Key::CtrlC})
      .Type("12")
      .Press(Key::F1);
  run.Press({Key::Down, Key::Enter, Key::Down, Key::Enter}).Type("g");
  EXPECT_EQ(desk.Home.TakePrinted(), LabelRow({"QA2"}, "", 12));
  // Both keys print a card, but h has given the first QSO code 3 and g the second code 1.
  EXPECT_EQ(CodesOf(desk.Stored()), "31");
}

}  // namespace
}  // namespace kotra::qslmanager
