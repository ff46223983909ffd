/*
 * Checks the six imports of the service window in two ways. The documented examples go straight
 * through each format's Parse and are compared with the QSO lists in the same document. The other
 * tests go through the screen: Start types the answers, Imported writes a source file, runs the
 * import and returns only the records it appended to the log. Because one session lives through a
 * test, state such as the current band passes from one import to the next, so the order of imports
 * within a test matters.
 */
#include <random>
#include <sstream>

#include "fixture.h"
#include "rig/source_files.h"
#include "shared/text/text.h"
#include "tools/ham_ascii_import.h"
#include "tools/import_formats.h"

namespace kotra::tools {
namespace {

// A line or record of `width` blanks with each text in its column, counted from 1.
std::string At(std::initializer_list<std::pair<int, std::string_view>> texts, std::size_t width = 0) {
  // The line grows as far as its last text needs, and a width only pads it. Texts at columns 20
  // ("99") and 24 ("QD1ABC") give 29 characters with blanks between them. A later text overwrites
  // an earlier one where they overlap.
  std::string line(width, ' ');
  for (const auto& [column, text] : texts) {
    line.resize(std::max(line.size(), column - 1 + text.size()), ' ');
    line.replace(column - 1, text.size(), text);
  }
  return line;
}

std::vector<std::string> BandsOf(std::string_view log) {
  std::vector<std::string> bands;
  // A log is a row of 78-byte records without separators, with the band in the seven bytes from
  // offset 28. The length must be a multiple of 78, or the last step would remove more than is
  // left.
  for (; !log.empty(); log.remove_prefix(78)) bands.emplace_back(log.substr(28, 7));
  return bands;
}

struct Import {
  // The key that picks the import in the service window.
  char Letter;
  std::string_view Answers;  // to the questions after the QSL code
};

// The date is that of the contest's first day and the second answer is the note; each \r is an
// Enter.
constexpr Import HamAscii = {'b', "991231\rcontest\r"};
constexpr Import Result = {'c', "contest\r"};
constexpr Import ContestText = {'d'};
constexpr Import Dbase = {'e'};
constexpr Import LokiLoki = {'f'};
constexpr Import VhfTest = {'g', "contest\r"};
constexpr std::array AllImports = {HamAscii, Result, ContestText, Dbase, LokiLoki, VhfTest};

constexpr std::string_view FileFormats = "file-formats.md";

std::string TextFile(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  return content;
}

// One record a line, with the blanks at the end left out.
std::string RecordsOf80(const std::vector<std::string>& lines) {
  std::string content;
  for (std::string line : lines) {
    // A longer line fails the test but is still cut to 80, so the records after it keep their
    // places.
    EXPECT_LE(line.size(), 80) << line;
    line.resize(80, ' ');
    content += line;
  }
  return content;
}

// The bytes of a dump in the form of `hexdump -C`: an offset, up to sixteen bytes and the same bytes as text.
// A "*" repeats the line before up to the next offset, and the last line gives the length.
std::string BytesOfDump(const std::vector<std::string>& dump) {
  // For example, a full line at 00000000, a "*" and then 00000040 add the sixteen bytes three more
  // times, from 16 up to 64. A "*" needs a line of bytes before it.
  std::string bytes;
  std::string line16;
  bool repeats = false;
  for (const std::string& line : dump) {
    if (line == "*") {
      repeats = true;
      continue;
    }
    const std::size_t offset = std::stoul(line.substr(0, 8), nullptr, 16);
    while (repeats && bytes.size() < offset) bytes += line16;
    repeats = false;
    // Each offset must equal the bytes gathered so far, so a lost or doubled line shows at once.
    // On the last line, which has no bytes, this checks the total length.
    EXPECT_EQ(bytes.size(), offset) << line;

    // Without a text part the bar falls at the end of the line and the comparison below is
    // skipped.
    const std::size_t bar = std::min(line.find('|'), line.size());
    std::istringstream hex(line.substr(8, bar - 8));
    line16.clear();
    // The text part is rebuilt from the hex bytes, with a dot for what is not printable ASCII, so
    // a typing error in either half of the dump is noticed.
    std::string shown;
    for (unsigned byte = 0; hex >> std::hex >> byte;) {
      line16 += static_cast<char>(byte);
      shown += byte >= 0x20 && byte < 0x7f ? static_cast<char>(byte) : '.';
    }
    if (bar < line.size()) {
      EXPECT_EQ(line.substr(bar), "|" + shown + "|") << line;
    }
    bytes += line16;
  }
  return bytes;
}

// As the document shows what an example gives: in the columns of KOTASCII.ASC, without the QSL code.
std::vector<std::string> TextLinesOf(const std::vector<QsoRecord>& qsos) {
  std::vector<std::string> lines;
  for (const QsoRecord& qso : qsos) {
    std::string& line =
        lines.emplace_back(Concat(qso.Date, ' ', qso.Time, ' ', qso.Call, ' ', qso.RstSent, ' ', qso.RstRcvd,
                                  ' ', qso.Band, ' ', qso.Mode, ' ', qso.Note));
    // For a line of blanks only, npos + 1 is 0 and the whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
  }
  return lines;
}

TEST(DocumentedImports, GiveTheQsosThatTheDocumentShows) {
  const struct {
    std::string_view File;
    const ImportFormat& Format;
    std::string (*Content)(const std::vector<std::string>& example) = TextFile;
    std::string_view ContestDate;  // as the document says it is typed
    int Year = 0;                  // of the clock, as the document says
  } examples[] = {
      {.File = "HAM.ASC", .Format = HamAsciiFormat, .ContestDate = "931030"},
      {.File = "TAVO.RES", .Format = ResultFormat},
      {.File = "MODES.RES", .Format = ResultFormat},
      {.File = "NILO.TXT", .Format = ContestTextFormat},
      {.File = "MERKAS.DBF", .Format = DbaseFormat, .Content = BytesOfDump},
      {.File = "MERKAS1A.DBF", .Format = DbaseFormat, .Content = BytesOfDump},
      {.File = "VARSO.TXT", .Format = LokiLokiFormat},
      {.File = "TEST.TES", .Format = VhfTestFormat, .Content = RecordsOf80, .Year = 1993},
  };
  const BandTable bands = ParseBandTable(ShippedFile("KOTBANDS.DAT"));
  for (const auto& [file, format, content, contestDate, year] : examples) {
    SCOPED_TRACE(file);
    const std::vector<std::string> example = DocumentedExample(FileFormats, file);
    std::vector<std::string> qsos = DocumentedExample(FileFormats, Concat(file, " QSOs"));
    // Without these two checks a misspelt example name would compare nothing with nothing, and
    // erasing the heading needs at least one line.
    ASSERT_FALSE(example.empty());
    ASSERT_FALSE(qsos.empty());
    qsos.erase(qsos.begin());  // the headings

    // Declared inside the loop, so no example inherits a band from the one before.
    int currentBand = 0;  // as when the program starts
    EXPECT_THAT(TextLinesOf(format.Parse({.Content = content(example),
                                          .Bands = bands,
                                          .CurrentBand = currentBand,
                                          .ContestDate = contestDate,
                                          .ThisYear = year})),
                testing::ElementsAreArray(qsos));
  }
}

class ImportsTest : public ToolsTest {
 protected:
  // With QSL code 1.
  Session& Start(const Import& import, std::string_view name) {
    // The list of codes opens on 0, so one Down chooses 1, the code in the expected records below.
    return RunTool(import.Letter).Type(name).Press({Key::Enter, Key::Down, Key::Enter}).Type(import.Answers);
  }

  // The records that the import adds to the log.
  std::string Imported(const Import& import, std::string_view content) {
    // Comparing with the log as it was lets a test import several times: each call returns its own
    // records only, and every record already in the log must stay byte for byte.
    const std::string before = MainLog();
    station.Write("SOURCE", content);
    Start(import, "source");
    EXPECT_TRUE(IsInPages());
    EXPECT_TRUE(MainLog().starts_with(before));
    return MainLog().substr(before.size());
  }

  Session& run = OpenPages(NumberedLog(2));
};

TEST_F(ImportsTest, HamAscii) {
  // The heading and the empty line give no record. Day 1 gets the typed date 991231 and day 2 the
  // date after it, 000101. The 30 at the end of a line sets no band: the first record stays
  // without one, while the third keeps the 1.8 MHz of the second. The cut line still counts, with
  // empty reports and the band before it.
  const std::string content =
      "Contest log\r\n"
      "\r\n"
      "0001 1 2350 QD0FIRST   59  001 57 002 30\r\n"
      "  0002 1 2359 QD1ABC/QRP 599 002 579  1234  160m,remark\r\n"
      "0003 2 0001 QD2XYZ     59  003 55 17 30\r\n"
      "0004 x 0002 QD3XYZ     579 004 559 18 10\r\n"
      "0005 2 0003 QD4CUT";

  EXPECT_EQ(Imported(HamAscii, content),
            Log({{"QD0FIRST", '1', "991231", "2350", "59", "57", "", "SSB", "contest"},
                 {"QD1ABC/QRP", '1', "991231", "2359", "599", "579", "1.8 MHz", "CW", "contest"},
                 {"QD2XYZ", '1', "000101", "0001", "59", "55", "1.8 MHz", "SSB", "contest"},
                 {"QD3XYZ", '1', "000101", "0002", "579", "559", " 28 MHz", "SSB", "contest"},
                 {"QD4CUT", '1', "000101", "0003", "", "", " 28 MHz", "SSB", "contest"}}));
}

TEST(HamAsciiDates, TheSecondDayFollowsTheFirst) {
  // 2000 is a leap year and 2001 is not, and the year 49 runs into 50. An impossible day rolls
  // over: 30 February 1993 is 2 March, so the next day is 3 March. The result for letters fits
  // reading them as zeros: month 0 of 2000 is December 1999, its day 0 is 30 November, and the day
  // after is 991201.
  const std::pair<std::string_view, std::string_view> cases[] = {{"000228", "000229"},
                                                                 {"010228", "010301"},
                                                                 {"491231", "500101"},
                                                                 {"930230", "930303"},
                                                                 {"abcdef", "991201"}};
  for (const auto& [first, second] : cases) EXPECT_EQ(NextContestDate(first), second);
}

TEST_F(ImportsTest, ResultFilesOfAllThreeLayouts) {
  // Without a mode column the report decides: 599 gives CW and 59 gives SSB. The single report of
  // the line fills both report fields, and blank lines are skipped.
  const std::string withoutMode =
      At({{1, "08/15/93 1201"}, {20, " 40"}, {26, "QD1ABC"}, {39, "599"}}) + "\r\n   \r\n" +
      At({{1, "08/16/93 0002"}, {20, "1.2"}, {24, "QD2XYZ"}, {39, " 59"}}) + "\r\n\r\n";
  EXPECT_EQ(Imported(Result, withoutMode),
            Log({{"QD1ABC", '1', "930815", "1201", "599", "599", "  7 MHz", "CW", "contest"},
                 {"QD2XYZ", '1', "930816", "0002", "59", "59", "1.2 GHz", "SSB", "contest"}}));

  // The call is cut to the twelve characters that a log record holds, so QD1ABC/QD2ABC/P ends
  // after QD2AB.
  EXPECT_EQ(Imported(Result, At({{1, "08/15/93 1201"}, {20, "432 RTTY QD1ABC/QD2ABC/P"}, {44, "579"}})),
            Record({"QD1ABC/QD2AB", '1', "930815", "1201", "579", "579", "432 MHz", "RTTY", "contest"}));

  // With a named month band and mode begin in columns 21 and 25, one further right than with a
  // numbered month. In the last case below SSB begins in column 24, so only SB is read.
  EXPECT_EQ(Imported(Result, At({{1, "15-Aug-93 1201"}, {21, "222 SSB  QD1ABC"}, {44, "59"}})),
            Record({"QD1ABC", '1', "930815", "1201", "59", "59", "222 MHz", "SSB", "contest"}));

  // A named month wins over a mode in the columns of the layout with numbered months.
  EXPECT_EQ(Imported(Result, At({{1, "15-Aug-93 1201"}, {21, "432SSB   QD1ABC"}, {44, "59"}})),
            Record({"QD1ABC", '1', "930815", "1201", "59", "59", "432 MHz", "SB", "contest"}));
}

TEST_F(ImportsTest, AResultFileMayBeginWithAnEmptyLineAndHoldALineWithoutACall) {
  // The second line stops after the time, yet becomes a record: its call, reports and mode are
  // empty and the band is the 7 MHz of the line before. The last line has no line end and still
  // counts.
  const std::string content = "\r\n" + At({{1, "08/15/93 1201"}, {20, " 40 CW   QD1ABC"}, {44, "599"}}) +
                              "\n08/16/93 0002\r\n" +
                              At({{1, "08/17/93 0003"}, {20, "432 SSB  QD2XYZ"}, {44, "59"}});
  EXPECT_EQ(Imported(Result, content),
            Log({{"QD1ABC", '1', "930815", "1201", "599", "599", "  7 MHz", "CW", "contest"},
                 {"", '1', "930816", "0002", "", "", "  7 MHz", "", "contest"},
                 {"QD2XYZ", '1', "930817", "0003", "59", "59", "432 MHz", "SSB", "contest"}}));
}

TEST_F(ImportsTest, ContestText) {
  // The note is one character longer than the thirteen that are taken, so the plus sign must
  // vanish.
  const auto line = [](std::string_view mode, std::string_view call) {
    return At({{2, "15.08.1993"},
               {16, "144"},
               {20, mode},
               {24, "12:01"},
               {38, call},
               {51, "note of 13 ch+"}}) +
           "\n";
  };

  // The first line is always taken as a heading, even when it looks like a QSO, so QD0HEAD is
  // missing from the result. The blank before QD1ABC is dropped, and CW gets 599 while RTT gets
  // 59.
  EXPECT_EQ(
      Imported(ContestText, line("CW", "QD0HEAD") + line("CW", " QD1ABC") + " \n" + line("RTT", "QD2XYZ")),
      Log({{"QD1ABC", '1', "930815", "1201", "599", "599", "145 MHz", "CW", "note of 13 ch"},
           {"QD2XYZ", '1', "930815", "1201", "59", "59", "145 MHz", "RTT", "note of 13 ch"}}));
}

TEST_F(ImportsTest, AnUnknownContestBandIsTheOneBeforeAlsoInTheNextImport) {
  std::string content = "header\n";
  // The leading 7 has no band before it and comes out as 1.8 MHz. 9.5 follows 50 but gives 28 MHz,
  // the band of 10, so it is not treated as unknown; xx then repeats that 28 MHz.
  for (const char* value : {"7", "160", "80", "30", "20", "17", "15", "12", "10", "50", "9.5", "xx"}) {
    content += At({{16, value}, {38, "QD1ABC"}}) + "\n";
  }
  EXPECT_THAT(BandsOf(Imported(ContestText, content)),
              ElementsAre("1.8 MHz", "1.8 MHz", "3.5 MHz", " 10 MHz", " 14 MHz", " 18 MHz", " 21 MHz",
                          " 24 MHz", " 28 MHz", " 50 MHz", " 28 MHz", " 28 MHz"));
  // Another format in the same session: 99 is unknown there and still gets the band that the
  // import above ended on.
  EXPECT_THAT(BandsOf(Imported(Result, At({{20, "99"}, {24, "QD1ABC"}}))), ElementsAre(" 28 MHz"));
}

TEST_F(ImportsTest, ABandThatTheTableLacksBecomesTheFirst) {
  // The pages are opened again so that a newly started program works with this table.
  station.Write("KOTBANDS.DAT", "top\r\n80 m\r\n");
  OpenPages("");
  EXPECT_THAT(BandsOf(Imported(Result, At({{20, "80"}, {24, "QA"}}) + "\n" + At({{20, "40"}, {24, "QB"}}))),
              ElementsAre("80 m   ", "top    "));
}

TEST_F(ImportsTest, DbaseWithEitherHeader) {
  const std::string note = "a note of thirty-two characters.";
  const std::string records = At({{1, "QD1ABC/QRP1993081512:01"},
                                  {25, "0.7 599"},
                                  {36, "579"},
                                  {43, "CW"},
                                  {46, note},
                                  {78, "#####"}},
                                 82) +
                              At({{11, "2001020300:59"}, {25, "  6"}, {43, "SSB"}}, 82) +
                              At({{1, "QD2XYZ"}, {11, "2001020401:00"}, {25, "2.5 59"}, {43, "FM"}}, 82);
  const std::string expected =
      Log({{"QD1ABC/QRP", '1', "930815", "1201", "599", "579", "432 MHz", "CW", note},
           {"", '1', "010203", "0059", "??", "??", " 50 MHz", "SSB"},
           {"QD2XYZ", '1', "010204", "0100", "59", "??", "145 MHz", "FM"}});

  // The header may be 386 or 387 bytes long, and a wrong choice would shift every column by one.
  EXPECT_EQ(Imported(Dbase, std::string(386, '\x1a') + records), expected);
  EXPECT_EQ(Imported(Dbase, std::string(387, '\x1a') + records), expected);
  // Seven bytes after the last full record of 82 do not make another one.
  EXPECT_EQ(Imported(Dbase, std::string(387, '\x1a') + records + "cut off"), expected);
}

TEST_F(ImportsTest, DbaseCountsTheRecordsAsTheLogGetsThem) {
  station.Write("X", std::string(386 + 3 * 82, 'Q'));
  // The last Enter is held back, because it starts the import and the files must be slow by then.
  RunTool(Dbase.Letter).Type("x").Press({Key::Enter, Key::Down});
  // Each step of the change takes time, so the screen is sent again when the first record is in.
  run.SlowFiles(Duration{50}).Press(Key::Enter);
  // The left number is the two QSOs already in the log, the right one counts the records read.
  EXPECT_TRUE(run.HasShown("     2 /     1  "));
  EXPECT_EQ(MainLog().size(), 5 * 78);
}

TEST_F(ImportsTest, LokiLoki) {
  // The fields stand side by side: the call takes eleven columns, so the 2nd character run after
  // it starts with the report 599. Dots in the note become blanks, and the note ends before
  // "beyond". The second line has no call and is dropped; the third ends after its call and gets
  // 1.8 MHz.
  const std::string content =
      "1508931201QD1ABC/QRP15995793.5cw xxvia.bureau..........beyond\r\n"
      "1508931202           59 59  14ssb\r\n"
      "1608931203QD2XYZ\r\n";
  EXPECT_EQ(Imported(LokiLoki, content),
            Log({{"QD1ABC/QRP1", '1', "930815", "1201", "599", "579", "3.5 MHz", "CW", "via bureau"},
                 {"QD2XYZ", '1', "930816", "1203", "", "", "1.8 MHz", ""}}));

  std::string frequencies;
  // Values between the bands fall to a band too: 29 counts as 28 MHz and 146 already as 432 MHz.
  for (const char* value : {"7.0", "10", "14", "18", "21", "24", "29", "50", "145", "146"}) {
    frequencies += At({{11, "QD1ABC"}, {28, value}}) + "\n";
  }
  EXPECT_THAT(BandsOf(Imported(LokiLoki, frequencies)),
              ElementsAre("  7 MHz", " 10 MHz", " 14 MHz", " 18 MHz", " 21 MHz", " 24 MHz", " 28 MHz",
                          " 50 MHz", "145 MHz", "432 MHz"));
}

TEST_F(ImportsTest, VhfTest) {
  // The x characters touch the reports and the mode on both sides, so a field read one column off
  // would pick one up.
  const auto record = [](std::string_view call, std::string_view band) {
    return At({{1, "1508xx1201"}, {11, call}, {23, "x599xxx579xxxSSBx"}, {56, band}}, 80);
  };
  const auto qso = [](const char* call, const char* band) {
    // The record has xx for its year; the 26 comes from the clock of the station.
    return Qso{call, '1', "260815", "1201", "599", "579", band, "SSB", "contest"};
  };

  // Three of the six records must vanish: the first, which is the heading, the one without a call,
  // and the last, which is one byte short of 80.
  EXPECT_EQ(Imported(VhfTest, record("QD0HEAD", "144") + record("QD1ABC/QRP12", "100") + record("", "144") +
                                  record("QD2XYZ", "144") + record("QD3XYZ", "432") +
                                  record("QD4CUT", "432").substr(0, 79)),
            Log({qso("QD1ABC/QRP12", " 50 MHz"), qso("QD2XYZ", "145 MHz"), qso("QD3XYZ", "432 MHz")}));
}

TEST_F(ImportsTest, EachImportListsItsFilesAndNamesItsFormat) {
  // LOKILOKI has no file list of its own, so its entry looks for the heading of the service window
  // instead.
  const struct {
    char Letter;
    std::string Listed, Title, Subtitle, Question;
  } cases[] = {
      {'b', "A.ASC", "HAM ASCII", "Logfile !", "HAM:s Logfile"},
      {'c', "A.RES", "TAVO.RES", "Logfile !", "TAVO:s Logfile"},
      {'d', "A.TXT", "NA/EU *.TXT", "Logfile !", "NILO:s Logfile"},
      {'e', "A.DBF", "MERSAK:s *.DBF", "Logfile !", "MERKAS:s Logfile"},
      {'f', "SERVICE WINDOW", "VARSO:s LOKILOKI", "Logfile !", "VARSO:s Logfile"},
      {'g', "A.TES", "OH:s VHF/UHF Test", "*.TES Logfile !", "Test Logfile"},
  };
  for (const std::string name : {"A.ASC", "A.RES", "A.TXT", "A.DBF", "A.TES"}) station.Write(name, "");
  for (const auto& [letter, listed, title, subtitle, question] : cases) {
    EXPECT_TRUE(RunTool(letter).Shows(listed)) << listed;
    EXPECT_THAT(Lines(9, 45, 19, 6), ElementsAre("Adding", title, subtitle, "", "Would You name", question));
    run.Press(Key::Esc);
  }
}

TEST_F(ImportsTest, EscAtAnyQuestionOrAShortDateImportsNothing) {
  station.Write("X", "0001 1 2350 QD1ABC     59  001 57 002 20\r\n");
  const std::string pages = run.Text();
  // Esc comes at the name, the code, the date and the note in turn; the fourth entry confirms a
  // date of only five digits.
  for (const std::string_view keys :
       {"x\x1b", "x\r\x1b", "x\r\r991231\x1b", "x\r\r99123\r", "x\r\r991231\rnote\x1b"}) {
    EXPECT_EQ(RunTool('b').Type(keys).Text(), pages) << keys;
  }

  RunTool('b').Type("x\r\r991231");
  EXPECT_THAT(Lines(13, 30, 21, 3), ElementsAre("[DATE]  Format Yymmdd", "", "Date nro 1   991231"));
  EXPECT_EQ(run.Press(Key::Enter).TextAt(14, 12, 40), "Note max 38 character   [Enter]  [ Esc ]");
  EXPECT_EQ(MainLog(), NumberedLog(2));
}

TEST_F(ImportsTest, AMissingFileIsReportedOrCreatedEmpty) {
  for (const Import& import : AllImports) {
    SCOPED_TRACE(import.Letter);
    // These two imports create a missing source file and add nothing from it; the other four
    // report it.
    const bool creates = import.Letter == Dbase.Letter || import.Letter == VhfTest.Letter;
    EXPECT_EQ(Start(import, "none").Shows("Some Files Missing!"), !creates);
    run.Wait(3s);
    EXPECT_EQ(station.Has("NONE"), creates);
    // The next import must find the name unused again.
    station.Remove("NONE");

    EXPECT_TRUE(Start(import, "").Shows("Bad Filename !!!"));
    run.Wait(3s);
    EXPECT_EQ(MainLog(), NumberedLog(2));
  }
}

TEST_F(ImportsTest, NoInputHarmsTheQsosInTheLog) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(6);
  std::string binary;
  while (binary.size() < 20000) {
    if (const auto byte = static_cast<char>(random()); byte != '\x1a') binary += byte;
  }
  for (const Import& import : AllImports) {
    SCOPED_TRACE(import.Letter);
    EXPECT_EQ(Imported(import, ""), "");
    // Such input may add records of any kind, so only the checks inside Imported count here.
    for (const std::string& content : {binary, "1\n2\n"s, "\n" + std::string(5000, '9')})
      Imported(import, content);

    const std::string before = MainLog();
    // The log serves as its own source while it is being added to.
    Start(import, "kotmain.log");
    EXPECT_TRUE(IsInPages());
    EXPECT_TRUE(MainLog().starts_with(before));
  }
}

TEST_F(ImportsTest, AFailedWriteAddsNothing) {
  station.Write("X", std::string(386 + 3 * 82, 'Q'));
  const std::string pages = run.Text();
  // Only the rename fails, after the new content has been written. The counter already stands at 3
  // when the error appears, yet the log keeps its old content.
  station.Files.SetFaultHook(
      [](FileOperation operation, const auto&) { return operation == FileOperation::Rename ? EIO : 0; });

  EXPECT_TRUE(Start(Dbase, "x").Shows("Device I/O Error !"));
  EXPECT_EQ(run.TextAt(16, 44, 16), "     2 /     3  ");
  EXPECT_EQ(run.Wait(3s).Text(), pages);
  EXPECT_EQ(MainLog(), NumberedLog(2));
}

}  // namespace
}  // namespace kotra::tools
