/*
 * Checks how result files get from a drive into the bank and its statistics, and what the screen
 * shows when that fails. Tests put files under A/ or B/, start the adding with F2 and an answer to
 * the drive prompt, then compare BANK.BNK and BANK.CFG byte for byte. A fault hook makes chosen
 * reads or writes fail, which tells whether a merge is given up as a whole. One test goes past the
 * screen and feeds an example from the documentation straight to the parsing, sorting and
 * combining functions.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <sstream>

#include "bank/contest_log.h"
#include "fixture.h"
#include "rig/source_files.h"

namespace kotra::bank {
namespace {

using namespace rig;
using namespace std::literals;

// Expects the main screen; Space at the drive prompt means A.
Session& Add(Session& run) { return run.Press({Key::F2, Key::Space}); }

TEST(Adding, MergesTheCallsAndStoresTheStatisticsAtOnce) {
  Station station;
  // The \x8E stands in a literal of its own, as the hex escape would otherwise swallow the 1A
  // after it. Its record belongs at the end: the byte sorts as 142, not as a negative number.
  station.Write("BANK.BNK", Held("QB1B", {0, 0, 0, 32766, 5}) + Held("QD1D", {1}) +
                                Held("\x8E"
                                     "1A",
                                     {1}));
  // Six of the nine lines count. 144 is no band of the bank, one line has no call and one is
  // garbage, while 9.9 goes to 10 m.
  station.Write("A/CQWW.RES", QsoLine("QC1C", " 10") + QsoLine("QB1B") + QsoLine("QX2X", "144") +
                                  QsoLine("") + QsoLine("  QA1A/12345678", "160") + QsoLine("QC1C", "80 ") +
                                  QsoLine("QB1B") + "garbage\r\n" + QsoLine("QC1C", "9.9"));
  Session run(station, BankMain);
  Add(run.Press(Key::Enter));
  EXPECT_TRUE(run.HasShown("CQWW.RES") && run.HasShown("Founded"));
  // QB1B had 32766 and gets two more, but a count stops at 32767. The call of 13 characters is cut
  // to 12.
  EXPECT_EQ(station.Read("BANK.BNK"), Held("QA1A/1234567", {1}) + Held("QB1B", {0, 0, 0, 32767, 5}) +
                                          Held("QC1C", {0, 1, 0, 0, 0, 2}) + Held("QD1D", {1}) +
                                          Held("\x8E"
                                               "1A",
                                               {1}));
  // Both QB1B contacts are in the 20 m total, though its record had room for just one.
  EXPECT_EQ(station.Read("BANK.CFG"), Config(1, 6, {1, 1, 0, 2, 0, 2}, 1));
  EXPECT_TRUE(run.Shows("Calls       5"));

  Add(run);
  EXPECT_EQ(station.Read("BANK.BNK").substr(0, 24), Held("QA1A/1234567", {2}));
  EXPECT_EQ(station.Read("BANK.CFG"), Config(2, 12, {2, 2, 0, 4, 0, 4}, 1));
  // No working file stays beside the bank and its configuration.
  EXPECT_EQ(station.Contents().size(), 2);
}

TEST(Adding, TakesEveryKindOfResultFile) {
  std::string manyCalls;
  for (int number = 1; number <= 5001; ++number) manyCalls += Held(NumberedCall(number), {0, 0, 0, 1});
  // The last line may lack its line end. A file whose one line has no call still counts as a log,
  // whereas an empty file changes nothing. In the first layout a blank before the call is kept in
  // the bank.
  const struct {
    std::string Results, Bank, Statistics;
  } cases[] = {
      {"10/30/93 1200       40 CW    QA1A          599\n", Held(" QA1A", {0, 0, 1}),
       Config(1, 1, {0, 0, 1}, 1)},
      {"30-Oct-93 1200       80 SSB  QA1A          59", Held("QA1A", {0, 1}), Config(1, 1, {0, 1}, 1)},
      {NumberedResults(5001), manyCalls, Config(1, 5001, {0, 0, 0, 5001}, 1)},
      {QsoLine(""), "", Config(1, 0, {}, 1)},
      {"", "", ""},
  };
  for (const auto& [results, bank, statistics] : cases) {
    SCOPED_TRACE(results.substr(0, 40));
    Station station;
    station.Write("A/X.RES", results);
    Session run(station, BankMain);
    Add(run.Press(Key::Enter));
    // EXPECT_TRUE keeps a failure from printing up to 120024 bytes, 5001 records of 24.
    EXPECT_TRUE(station.Read("BANK.BNK") == bank);
    EXPECT_EQ(station.Read("BANK.CFG"), statistics);
  }
}

TEST(Adding, AFailedWriteKeepsTheBankAndDoesNotCountTheFile) {
  // Whichever file fails, both must stay as they were: a bank merged without its statistics would
  // take the calls twice on the next try.
  for (const std::string_view failing : {"BANK.BNK", "BANK.CFG"}) {
    Station station;
    station.Write("BANK.BNK", Held("QB1B", {1}));
    station.Write("A/X.RES", QsoLine("QA1A"));
    Session run(station, BankMain);
    const std::string mainScreen = run.Press(Key::Enter).Text();
    const auto before = station.Contents();
    // The merged bank grows beside the old one as "~0tempxr.y$q" until it is whole.
    station.Files.SetFaultHook([&](FileOperation operation, const std::filesystem::path& path) {
      // For BANK.CFG this is true at once, and a write to it fails. For BANK.BNK the failure waits
      // for the working file, so earlier writes go through.
      const bool merging = failing != "BANK.BNK" || station.Has("~0tempxr.y$q");
      return operation == FileOperation::Write && path.filename() == failing && merging ? ENOSPC : 0;
    });
    EXPECT_EQ(Add(run).TextAt(13, 29, 21), "   Device I/O Error !");
    EXPECT_EQ(run.TextAt(15, 45, 10), "Writing...");
    EXPECT_EQ(run.Wait(3s).Text(), mainScreen);
    EXPECT_EQ(station.Contents(), before);

    station.Files.SetFaultHook({});
    Add(run);
    EXPECT_EQ(station.Read("BANK.BNK"), Held("QA1A", {0, 0, 0, 1}) + Held("QB1B", {1}));
    EXPECT_EQ(station.Read("BANK.CFG"), Config(1, 1, {0, 0, 0, 1}, 1));
  }
}

// Calls go only into a bank named *.BNK: the start after a kill completes no merge into any other file.
TEST(Adding, CallsGoIntoNoFileButABank) {
  Station station;
  station.Write("TEST.DAT", Held("QB1B", {1}));
  station.Write("A/X.RES", QsoLine("QA1A"));
  Session run(station, BankMain);
  run.Type("test.dat").Press(Key::Enter);
  // Taken after the opening, which adds TEST.CFG.
  const auto before = station.Contents();
  EXPECT_EQ(Add(run).TextAt(13, 29, 21), "   Bad Filename !!!  ");
  EXPECT_EQ(station.Contents(), before);
}

TEST(Adding, ADamagedBankLosesNoWholeRecord) {
  Station station;
  // The new call goes before the first record that sorts after it, here QZ1Z, and the rest follows
  // unsorted, the zero record included. The seven odd bytes are dropped.
  const std::string unsorted = Held("QZ1Z", {-32768}) + Held("QA1A", {1}) + std::string(24, '\0');
  station.Write("BANK.BNK", unsorted + "cut off");
  // A single byte is the low byte of the log count, so 5 logs become 6, and the missing totals
  // read as zero.
  station.Write("BANK.CFG", "\x05");
  // The s suffix keeps the string from ending at its zero byte.
  station.Write("A/X.RES", QsoLine("QB1B") + "\xFF\x00\x1b[2J\n"s);
  Session run(station, BankMain);
  Add(run.Press(Key::Enter));
  EXPECT_EQ(station.Read("BANK.BNK"), Held("QB1B", {0, 0, 0, 1}) + unsorted);
  EXPECT_EQ(station.Read("BANK.CFG"), Config(6, 1, {0, 0, 0, 1}, 1));
  // QZ1Z with its -32768 is now on row 6; the frame must still stand in column 49.
  EXPECT_EQ(run.Press(Key::F1).TextAt(6, 48, 2), " │");
}

// Each row of the example's result: the call and its counts from 160 to 10 m, with one blank between them.
std::vector<std::string> RowsOf(const BankRecords& records) {
  std::vector<std::string> rows;
  for (const BankRecord& record : records) {
    // Calls are padded with blanks. Without one, find gives npos and the whole call is taken.
    std::string& row = rows.emplace_back(record.Call.View().substr(0, record.Call.View().find(' ')));
    for (const int count : record.BandCounts) row += " " + std::to_string(count);
  }
  return rows;
}

TEST(DocumentedResultFile, AddsTheCountsThatTheDocumentShows) {
  const std::vector<std::string> example = DocumentedExample("file-formats.md", "CQWW.RES");
  const std::vector<std::string> shown = DocumentedExample("file-formats.md", "CQWW.RES calls");
  // Two empty examples would match each other, so they are ruled out first.
  ASSERT_FALSE(example.empty());
  ASSERT_FALSE(shown.empty());
  std::string content;
  for (const std::string& line : example) content += line + "\r\n";
  std::vector<std::string> rows;
  for (std::size_t i = 1; i < shown.size(); ++i) {  // behind the headings
    std::istringstream words(shown[i]);
    std::string& row = rows.emplace_back();
    // Joining the words with one blank makes the column widths in the document irrelevant.
    for (std::string word; words >> word;) row += (row.empty() ? "" : " ") + word;
  }

  EXPECT_THAT(RowsOf(CombineDuplicateCalls(SortWorkByCall(ParseContestLog("CQWW.RES", content)))),
              testing::ElementsAreArray(rows));
}

TEST(DrivePrompt, ChoosesTheDriveByKeyOrClick) {
  // Without a drive B the row of buttons is not shown, so the B key and a click in the Esc area
  // both mean A, while a right click gives up.
  const struct {
    bool HasDriveB;
    std::function<void(Session&)> Answer;
    std::string Added;
  } cases[] = {
      {true, [](Session& run) { run.Type("b"); }, "QB1B"},
      {true, [](Session& run) { run.Type("x"); }, "QA1A"},
      {true, [](Session& run) { run.ClickAt(15, 42); }, "QB1B"},
      {true, [](Session& run) { run.ClickAt(15, 30); }, "QA1A"},
      {true, [](Session& run) { run.ClickAt(15, 18); }, ""},
      {true, [](Session& run) { run.Press(Key::Esc); }, ""},
      {false, [](Session& run) { run.Type("B"); }, "QA1A"},
      {false, [](Session& run) { run.ClickAt(15, 18); }, "QA1A"},
      {false, [](Session& run) { run.ClickAt(1, 1, MouseButton::Right); }, ""},
  };
  for (const auto& [hasDriveB, answer, added] : cases) {
    Station station;
    // These hold QX1X, so reading one of them would show in the bank. AB.RES is a directory, and
    // Z.RES comes after addres in order.
    for (const char* passedOver : {"A/._ADDRES", "A/A.TXT", "A/AB.RES/X.RES", "A/Z.RES"}) {
      station.Write(passedOver, QsoLine("QX1X"));
    }
    station.Write("A/addres", QsoLine("QA1A"));
    if (hasDriveB) station.Write("B/X.RES", QsoLine("QB1B"));
    Session run(station, BankMain);
    EXPECT_EQ(run.Press({Key::Enter, Key::F2}).TextAt(12, 13, 30), "Insert Floppy to The DiskDrive");
    EXPECT_EQ(run.Shows("[Esc ]           [ A ]   [ B ]"), hasDriveB);
    answer(run);
    EXPECT_EQ(station.Read("BANK.BNK").substr(0, 4), added);
    EXPECT_FALSE(run.Shows("Insert Floppy"));
  }
}

TEST(ReadingWindow, ShowsTheFileFoundInItsOwnColours) {
  // Checking writes its label with trailing blanks; a fault while reading is shown over the window.
  const struct {
    Key Action;
    int AfterLabel;
  } cases[] = {{Key::F2, 9}, {Key::F3, 14}};
  for (const auto& [action, afterLabel] : cases) {
    Station station;
    station.Write("A/CQWW.RES", QsoLine("QA1A"));
    Session run(station, BankMain);
    run.Press(Key::Enter);
    // The read error halts the work while the window is up, so its cells can be examined beside
    // the message.
    station.Files.SetFaultHook([](FileOperation operation, const std::filesystem::path& path) {
      return operation == FileOperation::Read && path.filename() == "CQWW.RES" ? EIO : 0;
    });
    run.Press({action, Key::Space});
    EXPECT_EQ(run.TextAt(9, 45, 16), "CQWW.RES        ");
    EXPECT_EQ(run.TextAt(10, 45, 16), "Founded         ");
    EXPECT_EQ(run.ColoursAt(10, 51), MakeAttribute(14, 1));
    // Column 52 is the first cell behind "Founded": F2 leaves it in the window's 9, F3 puts the
    // label's 14 on it.
    EXPECT_EQ(run.ColoursAt(10, 52), MakeAttribute(afterLabel, 1));
    EXPECT_EQ(run.ColoursAt(10, 60), MakeAttribute(9, 1));
    EXPECT_EQ(run.TextAt(13, 29, 21), "   Device I/O Error !");
  }
}

TEST(DrivePrompt, AMissingDiskOrResultFileGivesItsMessage) {
  for (const Key action : {Key::F2, Key::F3}) {
    Station station;
    Session run(station, BankMain);
    const std::string mainScreen = run.Press(Key::Enter).Text();
    // Nothing has been written under A/ yet, which counts as a drive without a disk. Once a file
    // is there, the complaint is about the missing *.RES.
    EXPECT_EQ(run.Press({action, Key::Space}).TextAt(13, 29, 22), "  DiskDrive not ready!");
    EXPECT_EQ(run.Wait(3s).Text(), mainScreen);

    station.Write("A/README.TXT", "");
    EXPECT_EQ(run.Press({action, Key::Space}).Wait(4s).TextAt(13, 29, 25), "  *.RES File Not Found !?");
    EXPECT_EQ(run.Wait(1s).Text(), mainScreen);
    EXPECT_EQ(run.TakeBeeps(), 2);
  }
}

}  // namespace
}  // namespace kotra::bank
