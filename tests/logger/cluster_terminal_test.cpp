/*
 * Runs the program's terminal against a pseudo-terminal that plays the cluster on COM2. Send feeds
 * bytes to the screen, which Shows polls, and what the session sends comes back through Sent. The
 * tests cover the letters exchanged, the text window, a link watched from behind other screens,
 * and what is left working after a device fails or does not open.
 */
#include "fixture.h"
#include "rig/pseudo_terminal.h"

namespace kotra::logger {
namespace {

class ClusterTerminal : public LoggerTest {
 protected:
  ClusterTerminal() {
    // The member cluster is built before this body runs, so its path exists here. Index 1 stands
    // for COM2, the port named in the settings below.
    station.Devices.SerialPorts[1] = cluster.Path();
    // The quotes keep the comma inside the macro of F2.
    station.Write("KOTCLUST.FUN", "SH/DX,\"TALK \x8E, HI\"\r\n");
    WriteSettings({.Terminal = "COM2:9600,N,8,1"});
  }

  // A pseudo-terminal passes its bytes on a moment later, so these two wait for them.
  static bool Shows(Session& run, std::string_view text) {
    // Gives up after 5000 tries, at least ten seconds, so a text that never comes fails the test
    // instead of hanging it.
    for (int tries = 0; tries < 5000 && !run.Settle().Shows(text); ++tries) std::this_thread::sleep_for(2ms);
    return run.Shows(text);
  }
  std::string Sent(std::size_t count) {
    std::string bytes;
    // The result can be shorter than count once the tries are used up, or longer when more bytes
    // arrive together.
    for (int tries = 0; tries < 100 && bytes.size() < count; ++tries) bytes += cluster.Receive(100ms);
    return bytes;
  }

  PseudoTerminal cluster;
};

TEST_F(ClusterTerminal, SendsKeysAndMacrosInTheLinksLetters) {
  Session& run = AtForm().Press(Key::F2);
  EXPECT_EQ(run.TextAt(24, 5, 65), "[Esc]     COM2:9600,N,8,1    [Alt]  +  [ F1 ]  Exit with Check on");
  EXPECT_EQ(run.Press(Key::AltF).TextAt(6, 12, 18), " F2    TALK Ä, HI ");
  // The x goes to the open macro list and is not among the expected bytes.
  run.Type("xäÄÖöÅ").Press({Key::Enter, Key::F1, Key::F2, Key::F10, Key::AltC, Key::CtrlPgUp});
  // The s suffix keeps the NUL that begins the code of Ctrl-PgUp; a plain literal would end there.
  // F10 has no macro and sends a bare return, and Alt-C sends nothing.
  const std::string expected = "{[\\|\x8F\rSH/DX\rTALK [, HI\r\r\0\x84"s;
  EXPECT_EQ(Sent(expected.size()), expected);
}

TEST_F(ClusterTerminal, AShortPortNameLeavesTheKeyLineReadable) {
  WriteSettings({.Terminal = "COM2:"});
  EXPECT_EQ(AtForm().Press(Key::F2).TextAt(24, 15, 55),
            "COM2:              [Alt]  +  [ F1 ]  Exit with Check on");
}

TEST_F(ClusterTerminal, ShowsEveryByteAsTextInsideItsWindow) {
  Session& run = AtForm().Press(Key::F2);
  cluster.Send("a|x\bb\xFF\tc\a\r\n\x1b[2J\r\n" + std::string(80, '=') + "\r\n" + std::string(81, '-') +
               "end");
  ASSERT_TRUE(Shows(run, "end"));
  // The backspace lets b replace x, the tab puts c in column 9, and ESC [ shows as ←Ä instead of
  // acting on the screen. The line end after 80 signs adds no empty row, so the cursor ends on row
  // 5.
  EXPECT_THAT(Column(1, 23, 1, 80),
              ElementsAre("aöb     c", "←Ä2J", std::string(80, '='), std::string(80, '-'), "-end"));
  EXPECT_EQ(run.Cursor().At, (Position{5, 5}));
  EXPECT_EQ(run.TakeBeeps(), 1);

  // A lone return starts a new row. From row 5, 22 of them would reach row 27, so the 23 rows
  // scroll by four: -end moves to row 1 and the key line on row 24 stays.
  cluster.Send(std::string(22, '\r') + "last");
  ASSERT_TRUE(Shows(run, "last"));
  EXPECT_EQ(run.TextAt(1, 1, 4) + run.TextAt(23, 1, 4) + run.TextAt(24, 5, 5), "-endlast[Esc]");
  EXPECT_EQ(run.Press(Key::AltC).Cursor().At, (Position{1, 1}));
  EXPECT_THAT(Column(1, 23, 1, 80), testing::IsEmpty());
}

TEST_F(ClusterTerminal, AWatchedLinkPopsUpOverOtherScreensUntilEscClosesIt) {
  Session& run = AtForm().Type("QA1").Press(Key::F2);
  cluster.Send("one ");
  ASSERT_TRUE(Shows(run, "one"));
  EXPECT_EQ(run.Press(Key::AltF1).ColoursAt(23, 67), MakeAttribute(7 + BlinkBit, 1));
  const std::string form = run.Text();
  cluster.Send("tw| ");
  ASSERT_TRUE(Shows(run, "one twö"));
  // Alt-F1 puts the pop-up away and keeps the link watched, while Esc further down closes the link
  // as well.
  EXPECT_EQ(run.Press(Key::AltF1).Text(), form);
  EXPECT_EQ(run.Press(Key::F2).TextAt(1, 1, 12), "one twö     ");

  const std::string menu = run.Press({Key::AltF1, Key::CtrlQ}).Text();
  cluster.Send("three");
  ASSERT_TRUE(Shows(run, "one twö three"));
  EXPECT_EQ(run.Press(Key::Esc).Text(), menu);
  EXPECT_EQ(run.Press(Key::Enter).ColoursAt(23, 67), MakeAttribute(7, 1));
  EXPECT_FALSE(run.Press(Key::F2).Shows("three"));
}

// The pop-up covers the detail window, which covers the page, so each Esc has to uncover exactly
// one of them.
TEST_F(ClusterTerminal, APopUpInAWindowOfTheLogPagesGivesBothScreensBack) {
  Session& run = AtForm(LogOfCalls({"QA1A", "QB1B"})).Press({Key::F2, Key::AltF1, Key::F6});
  const std::string pages = run.Text();
  const std::string detail = run.Press(Key::Enter).Text();
  cluster.Send("spot");
  ASSERT_TRUE(Shows(run, "spot"));
  EXPECT_EQ(run.Press(Key::Esc).Text(), detail);
  EXPECT_EQ(run.Press(Key::Esc).Text(), pages);
}

TEST_F(ClusterTerminal, ALinkThatGoesAwayIsReportedAndClosed) {
  for (const bool watched : {false, true}) {
    PseudoTerminal link;
    station.Devices.SerialPorts[1] = link.Path();
    // A count of zero leaves the terminal open in front; a count of one sends the link behind the
    // form.
    Session& run = AtForm().Press(Key::F2).Press(Key::AltF1, watched ? 1 : 0);
    link.HangUp();
    ASSERT_TRUE(Shows(run, "  Device I/O Error !"));
    EXPECT_EQ(run.Wait(3s).ColoursAt(23, 67), MakeAttribute(7, 1));
    Store("QA1A");
    EXPECT_THAT(CallsOf(StoredLog()), ElementsAre("QA1A"));
  }
}

TEST_F(ClusterTerminal, AnEarlierPrinterFaultLeavesTheLinkWorking) {
  // On Linux this device opens normally and refuses every write for lack of space, so the fault
  // appears only when printing.
  station.Devices.Printer = "/dev/full";
  Session& run = AtForm(LogOfCalls({"QA1A"})).Type("QA1A").Press({Key::F2, Key::F1, Key::Enter});
  ASSERT_TRUE(run.Shows("Check Your Printer"));
  run.Wait(3s).Press({Key::Esc, Key::F2});
  cluster.Send("hello");
  ASSERT_TRUE(Shows(run, "hello"));
  run.Type("x");
  EXPECT_EQ(Sent(1), "x");
  cluster.Send(" again");
  EXPECT_TRUE(Shows(run, "hello again"));
}

TEST_F(ClusterTerminal, APortThatDoesNotOpenLeadsBackToTheForm) {
  // The fixture attaches a device to COM2 alone, so COM1 is a port that cannot be opened, whereas
  // LPT1 is refused as a name.
  for (const auto& [port, message] :
       {std::pair{"LPT1:", "  Bad Filename !!!"}, {"COM1:", "  Device I/O Error !"}}) {
    WriteSettings({.Terminal = port});
    Session& run = AtForm();
    const std::string form = run.Text();
    EXPECT_TRUE(run.Press(Key::F2).Shows(message));
    EXPECT_EQ(run.Wait(3s).Text(), form);
  }
}

}  // namespace
}  // namespace kotra::logger
