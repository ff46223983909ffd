/*
 * Tests the label copier, which prints a label of four lines a number of times, in rows laid out
 * by a label code. The fixture keeps a session open at the menu; FillIn enters code, text and
 * copies, and Enter on Print prints a first row. If more rows are due, the question "Well pointed
 * ?" decides whether that row is repeated or the rest follows. RowOf builds the expected text of
 * one row.
 */
#include "labelcopier/program.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "rig/fake_printer.h"
#include "rig/session.h"
#include "rig/terminal_session.h"

namespace kotra::labelcopier {
namespace {

using namespace rig;
using namespace std::literals;

std::string Times(int count, const std::string& text) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

// A row of labels that have `text` on their first line.
std::string RowOf(std::string text, int across, int columnGap, int rowsGap) {
  // A label is 28 characters wide and four lines high. RowOf("A", 3, 3, 2) gives a line of 28 + 2
  // * (3 + 28) = 90 characters, three blank lines of that length and two empty ones.
  text.resize(28, ' ');
  const std::string line = text + Times(across - 1, std::string(columnGap, ' ') + text);
  return line + "\r\n" + Times(3, std::string(line.size(), ' ') + "\r\n") + Times(rowsGap, "\r\n");
}

class Copier : public testing::Test {
 protected:
  // Behind the code stand the empty lines between rows, the blanks between columns and the labels
  // across, in this order: 602 has 2, 3 and 3.
  Copier() { station.Write("KOTLABEL.DAT", "Codes\r\n602,2,3,3\r\n 7 ,1,0,8\r\nBAD,-1,-1,0\r\n####\r\n"); }

  std::string Highlighted() const {
    int row = 11;
    while (row <= 15 && run.ColoursAt(row, 54) != Attribute{0, 7}) ++row;
    return run.TextAt(row, 58, 11);
  }

  // From the first entry of the menu to Print.
  void FillIn(std::string_view code, std::string_view text, std::string_view copies) {
    // F1 accepts a field and moves to the next entry, so three rounds from the code entry end on
    // Print. Ctrl-C empties what an earlier case left.
    for (const std::string_view field : {code, text, copies})
      run.Press({Key::Enter, Key::CtrlC}).Type(field).Press(Key::F1);
  }

  void BackToFirstEntry() { run.Press(Key::Up, 3); }

  Station station;
  // Declared after station, which it uses. Both are constructed before the constructor's body
  // writes KOTLABEL.DAT, so the tests rely on the file being read later.
  Session run{station, LabelMain};
};

TEST_F(Copier, ShowsItsFieldsAndAMenuThatLeadsToPrint) {
  EXPECT_EQ(run.TextAt(5, 7, 14), "│  Label code ");
  EXPECT_EQ(run.TextAt(7, 10, 8), "│ 602  │");
  EXPECT_EQ(run.TextAt(20, 10, 12), "│ 100      │");
  EXPECT_EQ(run.ColoursAt(20, 12), (Attribute{14, 1}));
  EXPECT_EQ(run.TextAt(17, 53, 22), "│     F10 EXIT       │");
  EXPECT_EQ(run.TextAt(25, 51, 17), "   Tagmill      ░");
  const std::string start = run.Text();

  EXPECT_EQ(run.Press({Key::F1, Key::Esc, Key::Up, Key::Enter}).TextAt(7, 9, 21), "TAGMILL  version 2.00");
  EXPECT_EQ(run.Type("x").Text(), start);
  EXPECT_EQ(Highlighted(), "Info       ");
  run.Press(Key::Down);
  // Esc moves on as well. The fourth round starts on Print, the last entry, which keeps the
  // highlight.
  for (const std::string_view next : {"Label Text ", "# of copies", "Print      ", "Print      "}) {
    EXPECT_EQ(run.Press({Key::Enter, Key::Esc}).Text(), start);
    EXPECT_EQ(Highlighted(), next);
  }
}

TEST_F(Copier, EnterAndF1AcceptAFieldAndTheOtherWaysOutRestoreIt) {
  // Each way out moves to the next entry, hence the Up after it. Letters are inserted: a pushes
  // the 2 out of 602 and leaves a60, and the next one makes aa6.
  const struct {
    Key LeftBy;
    std::string Code;
  } cases[] = {{Key::Up, "602"},    {Key::Down, "602"},  {Key::Esc, "602"},
               {Key::CtrlQ, "602"}, {Key::Enter, "a60"}, {Key::F1, "aa6"}};
  for (const auto& [key, code] : cases) {
    EXPECT_EQ(run.Press(Key::Enter).Type("a").Press(key).TextAt(7, 12, 3), code);
    run.Press(Key::Up);
  }
  EXPECT_EQ(run.Press(Key::Enter).Type("123").TakeBeeps(), 0);
  EXPECT_EQ(run.Type("4").TakeBeeps(), 1);
  EXPECT_EQ(run.TextAt(7, 12, 4), "123 ");
  EXPECT_EQ(run.TextAt(9, 54, 20), "      [ F1 ]        ");
  EXPECT_EQ(run.TextAt(11, 54, 20), "      Ready         ");
  EXPECT_FALSE(run.Shows("EXIT"));
}

TEST_F(Copier, TheFourLinesAreAcceptedOrCancelledTogether) {
  const auto lines = [this] {
    return run.TextAt(12, 12, 3) + run.TextAt(13, 12, 3) + run.TextAt(14, 12, 3) + run.TextAt(15, 12, 3);
  };
  // Up in the first line goes to its start, so a lands before b. Enter in the last line does the
  // same, and d lands before e.
  run.Press({Key::Down, Key::Enter}).Type("b").Press(Key::Up).Type("a").Press(Key::Down).Type("c");
  run.Press(Key::Enter, 2).Type("e").Press(Key::Enter).Type("d");
  EXPECT_EQ(run.Cursor().At, (Position{15, 13}));
  run.Press(Key::F1);
  EXPECT_EQ(lines(), "ab c     de ");
  run.Press({Key::Up, Key::Enter}).Type("x").Press(Key::Enter).Type("y").Press(Key::Esc);
  EXPECT_EQ(lines(), "ab c     de ");
}

TEST_F(Copier, AnEmptyFieldGivesANoticeAndNoPrint) {
  for (const auto& [code, text, copies] : {std::array{"", "A", "1"}, {"602", "", "1"}, {"602", "A", ""}}) {
    FillIn(code, text, copies);
    run.TakeBeeps();
    EXPECT_EQ(run.Press(Key::Enter).Wait(9s).TextAt(12, 32, 21), "Fill Data in all tree");
    EXPECT_EQ(run.TakeBeeps(), 1);
    EXPECT_FALSE(run.Wait(1s).Shows("Fill Data"));
    BackToFirstEntry();
  }
  EXPECT_EQ(station.TakePrinted(), "");
}

TEST_F(Copier, PrintsWholeRowsInTheLayoutOfTheLastKnownCode) {
  // The cases share a session, so the third still has the layout of 602. Copies are rounded up to
  // whole rows: 100 at 3 across make 34, 32769 at 8 across 4097. Copies that are no number give
  // one row, and BAD's negative gaps count as 0 and its 0 across as 1.
  const struct {
    std::string Code;
    std::string Copies;
    int Rows;
    std::string Row;
  } cases[] = {
      {"999", "2", 2, RowOf("A", 1, 0, 0)},        {"602", "100", 34, RowOf("A", 3, 3, 2)},
      {"999", "3", 1, RowOf("A", 3, 3, 2)},        {"602", "many", 1, RowOf("A", 3, 3, 2)},
      {"  7", "32769", 4097, RowOf("A", 8, 0, 1)}, {"BAD", "3", 3, RowOf("A", 1, 0, 0)},
  };
  for (const auto& [code, copies, rows, row] : cases) {
    SCOPED_TRACE(code + " " + copies);
    FillIn(code, "A", copies);
    EXPECT_EQ(run.Press(Key::Enter).Shows("Well pointed ?"), rows > 1);
    EXPECT_FALSE(run.Type("y").Shows("Printing..."));
    EXPECT_TRUE(station.TakePrinted() == Times(rows, row));
    BackToFirstEntry();
  }
}

TEST_F(Copier, RejectedRowsDoNotCountAndEscStopsThePrint) {
  const std::string row = RowOf("A", 3, 3, 2);
  FillIn("602", "A", "9");
  run.Press(Key::Enter).Type("xnN");
  EXPECT_EQ(run.TextAt(14, 25, 14), "Well pointed ?");
  EXPECT_EQ(run.TextAt(21, 34, 23), "Printing...     [ Esc ]");
  EXPECT_EQ(run.TakeBeeps(), 3);
  EXPECT_EQ(station.TakePrinted(), Times(3, row));
  // Nine copies make three rows. The first row and its two repeats after n and N are trials; Y
  // accepts the last of them, which leaves two.
  run.Type("Y");
  EXPECT_EQ(station.TakePrinted(), Times(2, row));

  // Esc already waits when the print starts, so not even the first row comes out.
  run.TypeAhead({Key::Enter, Key::Esc});
  EXPECT_EQ(station.TakePrinted(), "");
  run.Press({Key::Enter, Key::Esc});
  EXPECT_EQ(station.TakePrinted(), row);
  run.Press(Key::Enter).TypeAhead({CharacterKey('y'), Key::Space, Key::Esc});
  EXPECT_EQ(station.TakePrinted(), Times(2, row));
}

TEST_F(Copier, APrinterOutOfPaperStopsThisPrintOnly) {
  FillIn("602", "A", "6");
  const std::string menu = run.Text();
  const std::filesystem::path printer = std::exchange(station.Devices.Printer, "/dev/full");
  EXPECT_EQ(run.Press(Key::Enter).TextAt(13, 28, 25), "│  Tarkista printteri ! │");
  EXPECT_EQ(run.Wait(3s).Text(), menu);
  station.Devices.Printer = printer;
  run.Press(Key::Enter).Type("y");
  EXPECT_EQ(station.TakePrinted(), Times(2, RowOf("A", 3, 3, 2)));
}

TEST_F(Copier, AFaultEndsTheRowAtTheNextLineOrBeforeTheNextRow) {
  FillIn("602", "A", "6");
  const std::vector<std::string> lines = PrintedLines(RowOf("A", 3, 3, 2));  // four lines, two empty ones
  FakePrinter printer(station);
  const struct {
    std::size_t Taken;  // lines before the one that fails
    std::string Printed;
    bool Asks;
  } cases[] = {{3, Joined(lines, {0, 1, 2, 4, 5}), true}, {1, Joined(lines, {0}), false}};
  for (const auto& [taken, printed, asks] : cases) {
    SCOPED_TRACE(taken);
    printer.StopAfter(Leading(lines, taken).size());
    EXPECT_EQ(run.Press(Key::Enter).TextAt(13, 29, 19), "  Device Timeout !!");
    printer.ComeBack();
    EXPECT_EQ(run.Wait(3s).Shows("Well pointed ?"), asks);
    if (asks) run.Type("y");
    EXPECT_FALSE(run.Shows("Printing..."));
    EXPECT_EQ(printer.TakePrinted(), printed);
  }
}

TEST(CopierProgram, PrintsFourLabelsTwoAcross) {
  Station station;
  station.AddShippedData();
  TerminalSession run(station, {.Program = "kotlabel"});
  ASSERT_TRUE(run.WaitFor("M E N U"));
  run.Press({Key::Down, Key::Enter}).Type("Väinö\rBox 73\r\rFinland").Press(Key::F1);
  // The first return accepts the 4 and leads to Print, the second starts it.
  ASSERT_TRUE(run.Press({Key::Enter, Key::CtrlC}).Type("4\r\r").WaitFor("Well pointed ?"));
  ASSERT_TRUE(run.Type("y").WaitUntil([&] { return !run.Shows("Printing..."); }));
  ASSERT_TRUE(run.Press(Key::F10).WaitFor("73 de VESKAR"));
  EXPECT_EQ(run.Type(" ").WaitForExit(), 0);
  EXPECT_TRUE(run.TerminalIsRestored());
  // Umlauts reach the printer as single bytes of the DOS code page, ä as \x84 and ö as \x94. Four
  // labels at two across make two rows.
  EXPECT_EQ(station.TakePrinted(),
            Times(2,
                  "V\x84in\x94                               V\x84in\x94                       \r\n"
                  "Box 73                              Box 73                      \r\n"
                  "                                                                \r\n"
                  "Finland                             Finland                     \r\n"
                  "\r\n\r\n"));
}

}  // namespace
}  // namespace kotra::labelcopier
