/*
 * Drives the country list, the DXCC statistic and its builder, the prefix window and the search
 * for unknown calls through simulated sessions, and checks the cells shown and the files written.
 * The fixture fills a station with shipped data and three countries; the tests add a log or a
 * status file, start a screen, press keys and read the cells. The status file links the screens:
 * it holds 30 bytes for each country, the builder writes it, and the viewers use it only when its
 * length fits the country list.
 */
#include <gmock/gmock.h>

#include "rig/qsos.h"
#include "rig/session.h"
#include "shared/text/text.h"
#include "shared/ui/country_list.h"
#include "shared/ui/dxcc_update.h"
#include "shared/ui/dxcc_viewers.h"
#include "shared/ui/keys.h"
#include "shared/ui/unknown_calls.h"

namespace kotra {
namespace {

using namespace rig;
using namespace std::chrono_literals;

// A status record with the given letters at their bytes, counted from 1.
std::string Status(std::initializer_list<std::pair<int, char>> letters) {
  // Each mode has ten places, one for a band: 1 to 10 for CW, 11 to 20 for SSB and 21 to 30 for
  // RTTY. 14 MHz is the fifth band, so SSB there is place 15. A capital means confirmed, a small
  // letter only worked.
  std::string record(30, '\0');
  for (const auto& [place, letter] : letters) record[place - 1] = letter;
  return record;
}

class CountryScreens : public testing::Test {
 protected:
  // The shipped files must be there before the band table is loaded. The order by prefix, Zulu,
  // Alpha, Mike, differs from the order by name, so a test can tell which one a screen shows.
  CountryScreens() {
    station.AddShippedData();
    bands = LoadBandTable(station.Files);
    station.AddCountries(CountryLine("Zulu", "QA", "AF", 57, 38) + CountryLine("Alpha", "QB") +
                         CountryLine("Mike", "RC"));
  }

  // Countries 1 to 26 have the prefixes A1 to Z1 and the names "Zland" down to "Aland".
  void UseLongList() {
    std::string list;
    for (int i = 0; i < 26; ++i) {
      list +=
          CountryLine(Concat(static_cast<char>('Z' - i), "land"), Concat(static_cast<char>('A' + i), '1'));
    }
    station.AddCountries(list);
  }

  std::function<void(Ui&)> OnLog(const std::string& name,
                                 const std::function<void(Ui&, const LogFile&)>& screen) {
    // Captures copies, because the returned function outlives the references passed in.
    return [=](Ui& ui) { screen(ui, LogFile(ui.Pc.Files, name)); };
  }

  std::function<void(Ui&)> Builder(const std::string& name) {
    return OnLog(name, [this](Ui& ui, const LogFile& log) { BuildDxccStatistic(ui, bands, log); });
  }

  Station station;
  BandTable bands;
};

TEST_F(CountryScreens, TheListPagesJumpsAndGivesTheCountryOfEitherOrder) {
  UseLongList();
  // The list has 17 rows, on screen rows 6 to 22, so a kept row of 20 is brought back to the last
  // one.
  int listRow = 20;
  std::optional<int> chosen;
  Session run(station,
              [&](Ui& ui) { chosen = BrowseCountryList(ui, LoadCountryFiles(ui.Pc.Files), listRow); });
  EXPECT_EQ(run.TextAt(6, 12, 50), " A1     Zland                         EU   18  15 ");
  EXPECT_EQ(run.ColoursAt(22, 12), MakeAttribute(15, 0));
  EXPECT_EQ(run.Press(Key::Right).TextAt(6, 13, 2), "B1");
  EXPECT_EQ(run.Press({Key::Home, Key::Down, Key::End}).TextAt(22, 13, 2), "Z1");
  EXPECT_EQ(run.Type("d").TextAt(6, 13, 2), "D1");
  EXPECT_EQ(run.Press(Key::F1).TextAt(6, 12, 50), " Dland                        W1      EU   18  15 ");
  run.Type("b").Press(Key::Enter);
  // Cland is made with i = 23 and so is country 24, although it comes third by name.
  EXPECT_EQ(chosen, 24);  // Cland, on the second row
  EXPECT_EQ(listRow, 1);
}

TEST_F(CountryScreens, ShortAndEmptyListsShowBlankRows) {
  // The empty case has to come second, because it removes the country file for good.
  for (const bool empty : {false, true}) {
    if (empty) station.Remove("KOTCOUNT.INX");
    station.Write("KOTDXCC.DAT", std::string(empty ? 0 : 90, '\0'));
    int listRow = 0;
    Session list(station, [&](Ui& ui) { ShowChosenCountry(ui, bands, listRow); });
    EXPECT_EQ(list.Press({Key::End, Key::Right, Key::F1}).Type("z").TextAt(9, 12, 50), Blanks(50));
    EXPECT_EQ(list.Press(Key::Enter).Shows("Zulu"), !empty);

    Session statistic(station, [&](Ui& ui) { ShowDxccStatistic(ui, bands); });
    EXPECT_EQ(statistic.Press({Key::End, Key::F1}).Type("z").TextAt(10, 4, 73), Blanks(73));
  }
}

TEST_F(CountryScreens, TheBuilderWritesItsFourFiles) {
  // Code 2 or 3 counts as confirmed, 0 or 1 as worked, and 5 leaves no trace. Code 6 displaces a
  // QSO already chosen, so QA3C takes the SSB place on 14 MHz from QA2B, while the later QA4D does
  // not displace QA1A.
  const Qso firstCw{.Call = "QA1A", .Code = '3', .Band = "1.8 MHz", .Mode = "CW", .Note = "replaced"};
  const Qso forced{.Call = "QA3C", .Code = '6', .Mode = "FM"};
  const Qso mike{.Call = "RC1A", .Code = '2', .Band = " 50 MHz", .Mode = "RTTY"};
  station.Write("MY.LOG", Log({firstCw,
                               {"QA2B", '2'},
                               forced,
                               {.Call = "QA4D", .Code = '3', .Band = "1.8 MHz", .Mode = "CW"},
                               {"QA5E", '0'},
                               {"QB1A", '1'},
                               {.Call = "QB2B", .Code = '5', .Mode = "CW"},
                               {.Call = "QB3C", .Code = '3', .Band = "145 MHz"},
                               {"ZZ1Z", '3'},
                               mike}));
  // The builder adds to what is there: Zulu's small c becomes a capital, and Alpha's confirmed
  // place 2 stays, though no QSO in the log supports it.
  station.Write("KOTDXCC.DAT", Status({{1, 'c'}}) + Status({{2, 'C'}}) + Status({}));
  Session run(station, Builder("MY.LOG"));
  EXPECT_EQ(run.TextAt(11, 41, 12) + run.TextAt(12, 41, 16), Blanks(12) + "DXCCALL.LOG,    ");

  const auto noted = [](Qso qso, const std::string& note) {
    qso.Note = note;
    return qso;
  };
  EXPECT_EQ(station.Read("KOTDXCC.DAT"),
            Status({{1, 'C'}, {15, 'S'}}) + Status({{2, 'C'}, {15, 's'}}) + Status({{30, 'R'}}));
  // One QSO for each confirmed place, while DXCCMIX.LOG holds one for each confirmed country;
  // there QA3C wins over QA1A by its code 6.
  EXPECT_EQ(station.Read("DXCCALL.LOG"),
            Log({noted(firstCw, " QA    Zulu"), noted(forced, " QA    Zulu"), noted(mike, " RC    Mike")}));
  EXPECT_EQ(station.Read("DXCCMIX.LOG"), Log({noted(forced, " QA    Zulu"), noted(mike, " RC    Mike")}));
  EXPECT_EQ(station.Read("DXCCMIX.TXT"),
            "  1. QA     Zulu                    QA3C         930815  14 MHz  FM  \r\n"
            "  2. QB     Alpha                  \r\n"
            "  3. RC     Mike                    RC1A         930815  50 MHz  RTTY\r\n"
            " \r\nWorked   2 DXCC Country With QSL    Statistic Date 03-14-2026 \r\n \r\n \r\n"
            "Signature _________________________________________ \r\n");

  const auto firstRun = station.Contents();
  Session(station, Builder("MY.LOG"));
  EXPECT_EQ(station.Contents(), firstRun);
}

TEST_F(CountryScreens, TheBuilderRecreatesAWrongFileButNeverReplacesTheOpenLog) {
  // Two records for three countries make the length wrong. With DXCCMIX.LOG as the open log the
  // builder ends before it touches even this file.
  station.Write("KOTDXCC.DAT", std::string(60, 'c'));
  station.Write("DXCCMIX.LOG", LogOfCalls({"QA1A"}));
  const auto before = station.Contents();
  EXPECT_TRUE(Session(station, Builder("DXCCMIX.LOG")).Ended());
  EXPECT_EQ(station.Contents(), before);
  EXPECT_EQ(Session(station, Builder("EMPTY.LOG")).TextAt(11, 41, 12), "KOTDXCC.DAT,");
  EXPECT_EQ(station.Read("KOTDXCC.DAT"), std::string(90, '\0'));
}

TEST_F(CountryScreens, TheStatisticCountsWorkedAndConfirmed) {
  // Mike's s at place 1 stands among the CW places, and no count takes it in: 1.8 MHz shows one
  // country for CW and none for SSB. Mike still counts as worked through the r at place 30.
  station.Write("KOTDXCC.DAT",
                Status({{1, 'c'}, {2, 'C'}, {12, 's'}}) + Status({}) + Status({{30, 'r'}, {1, 's'}}));
  Session run(station, [&](Ui& ui) { ShowDxccStatistic(ui, bands); });
  EXPECT_EQ(run.TextAt(2, 4, 46), "  3 DXCC Countries       Prefix   1.8 3.5   7 ");
  // A band cell has one column each for CW, SSB and RTTY, so Cs under 3.5 is confirmed CW and
  // worked SSB.
  EXPECT_EQ(run.TextAt(4, 4, 45), "Zulu                       QA    |c  |Cs |   ");
  EXPECT_EQ(run.ColoursAt(4, 4), MakeAttribute(7, 1));
  EXPECT_EQ(run.ColoursAt(5, 4), MakeAttribute(15, 1));
  const std::string_view summary[] = {
      "WORKED                      CW      1   1   0", "Mixed    2 / Need   1       SSB     0   1   0",
      "                            RTTY    0   0   0", "CW   1  SSB   1  RTTY   1   Mixed   1   1   0",
      "QSL SERVICE                 CW      0   1   0", "Mixed    1 / Need   2       SSB     0   0   0",
      "                            RTTY    0   0   0", "CW   1  SSB   0  RTTY   0   Mixed   0   1   0"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(run.TextAt(17 + i, 4, 45), summary[i]);
  EXPECT_EQ(run.Press(Key::F1).TextAt(4, 4, 5), "Alpha");
  EXPECT_TRUE(run.Press(Key::Esc).Ended());
}

TEST_F(CountryScreens, TheStatisticScrollsWithoutACursor) {
  UseLongList();
  station.Write("KOTDXCC.DAT", std::string(26 * 30, '\0'));
  Session run(station, [&](Ui& ui) { ShowDxccStatistic(ui, bands); });
  EXPECT_EQ(run.Press({Key::Down, Key::Right, Key::CtrlPgDn, Key::PgDn}).TextAt(4, 31, 2), "M1");
  // Twelve countries are shown, on rows 4 to 15, and Down after End has nowhere to go.
  EXPECT_EQ(run.Press({Key::End, Key::Down}).TextAt(15, 31, 2), "Z1");
  EXPECT_EQ(run.Type("g").TextAt(4, 31, 2), "G1");
}

TEST_F(CountryScreens, WithoutAValidStatusFileTheViewersSayWhatTheyCan) {
  const auto prefixInfo = [&](const char* call) {
    return [this, call](Ui& ui) { ShowPrefixInfo(ui, bands, call); };
  };
  Session statistic(station, [&](Ui& ui) { ShowDxccStatistic(ui, bands); });
  EXPECT_EQ(statistic.TextAt(15, 62, 12), "KOTTOOLS.EXE");
  // The notice goes away by itself within five seconds.
  EXPECT_TRUE(statistic.Wait(5s).Ended());
  EXPECT_EQ(Session(station, prefixInfo("QA1A")).TextAt(21, 8, 50),
            " QA     Zulu                       AF ITU 57 CQ 38");
  EXPECT_EQ(Session(station, prefixInfo("ZZ1Z")).TextAt(21, 10, 15), " Unknown prefix");

  station.Write("KOTDXCC.DAT", Status({{2, 'C'}, {22, 'r'}}) + Status({}) + Status({}));
  const Session line(station, prefixInfo("QA1A"));
  EXPECT_EQ(line.TextAt(14, 4, 42), "DXCC Country             Prefix   1.8 3.5 ");
  EXPECT_EQ(line.TextAt(15, 4, 42), "Zulu                       QA         C r ");
  EXPECT_EQ(line.TextAt(16, 4, 20), "AF   ITU 57    CQ 38");
}

TEST_F(CountryScreens, AZoneTooWideForItsTwoCellsShowsAsStarsAndKeepsEveryFrame) {
  // kotcount writes zones of two characters, but a damaged KOTCOUNT.INX can hold any 16-bit number.
  const struct {
    // Two cells hold -9 to 99; -10 and 100 are the first values beyond them and give stars.
    int Itu;
    int Cq;
    std::string_view ItuCells;
    std::string_view CqCells;
  } cases[] = {
      {0, 5, " 0", " 5"},    {-9, 99, "-9", "99"},       {99, 100, "99", "**"},
      {-10, -9, "**", "-9"}, {-32768, 9999, "**", "**"}, {32767, -1, "**", "-1"},
  };
  std::string list;
  for (int i = 0; i < std::ssize(cases); ++i) {
    const char letter = static_cast<char>('A' + i);
    // Prefix and name both rise with i, so case i stands on the same row in either order.
    list += CountryLine(Concat(letter, "land"), Concat('Q', letter));
  }
  station.AddCountries(list);
  CountryFiles damaged = LoadCountryFiles(station.Files);
  for (int i = 0; i < std::ssize(cases); ++i) {
    damaged.Countries[i].Itu = cases[i].Itu;
    damaged.Countries[i].Cq = cases[i].Cq;
  }
  station.Write("KOTCOUNT.INX", EncodeCountries(damaged.Countries));

  int listRow = 0;
  Session countryList(station,
                      [&](Ui& ui) { BrowseCountryList(ui, LoadCountryFiles(ui.Pc.Files), listRow); });
  for (const bool byName : {false, true}) {
    if (byName) countryList.Press(Key::F1);
    for (int i = 0; i < std::ssize(cases); ++i) {
      const auto& [itu, cq, ituCells, cqCells] = cases[i];
      SCOPED_TRACE(testing::Message() << itu << " " << cq << (byName ? " by name" : ""));
      // The frame character follows the cells closely, so a zone printed wider would push it
      // aside.
      EXPECT_EQ(countryList.TextAt(6 + i, 50, 13), Concat("EU   ", ituCells, "  ", cqCells, " │"));
    }
  }

  // F1 on a call: the prefix line without a valid KOTDXCC.DAT, the country's standing with one.
  for (const bool withStatus : {false, true}) {
    // The file stays for the rest of the test, so the round without it has to run first.
    if (withStatus) station.Write("KOTDXCC.DAT", std::string(std::size(cases) * 30, '\0'));
    for (int i = 0; i < std::ssize(cases); ++i) {
      const auto& [itu, cq, ituCells, cqCells] = cases[i];
      SCOPED_TRACE(testing::Message() << itu << " " << cq << (withStatus ? " with status" : ""));
      const std::string call = Concat('Q', static_cast<char>('A' + i), "1A");
      const Session window(station, [&](Ui& ui) { ShowPrefixInfo(ui, bands, call); });
      if (withStatus) {
        EXPECT_EQ(window.TextAt(16, 4, 75),
                  Concat("EU   ITU ", ituCells, "    CQ ", cqCells, Blanks(54), "│"));
      } else {
        EXPECT_EQ(window.TextAt(21, 43, 20), Concat("EU ITU ", ituCells, " CQ ", cqCells, Blanks(4), "│"));
      }
    }
  }
}

TEST_F(CountryScreens, AStatusFileIsValidWithOneWholeRecordForEachCountry) {
  const struct {
    std::size_t Length;
    bool Valid;
  } cases[] = {{0, false}, {89, false}, {120, false}, {90, true}, {119, true}};
  // Three countries need 90 bytes. Up to 29 bytes more are not a whole record and do no harm,
  // while 120 bytes would be a fourth country.
  for (const auto& [length, valid] : cases) {
    SCOPED_TRACE(length);
    station.Write("KOTDXCC.DAT", std::string(length, '\0'));
    EXPECT_EQ(Session(station, [&](Ui& ui) { ShowDxccStatistic(ui, bands); }).Shows("KOTTOOLS.EXE"), !valid);
    int listRow = 0;
    EXPECT_EQ(Session(station, [&](Ui& ui) { ShowChosenCountry(ui, bands, listRow); })
                  .Press(Key::Enter)
                  .Shows("DXCC Country"),
              valid);
    // The builder comes last, because it leaves a valid file of 90 zero bytes whatever the length
    // was before; 119 bytes are cut to 90 as well.
    EXPECT_EQ(Session(station, Builder("EMPTY.LOG")).Shows("KOTDXCC.DAT,"), !valid);
    EXPECT_EQ(station.Read("KOTDXCC.DAT"), std::string(90, '\0'));
  }
}

TEST_F(CountryScreens, UnknownCallsAreListedAPageAtATime) {
  std::string log = LogOfCalls({"QA1A"});
  station.Write("MY.LOG", log);
  EXPECT_TRUE(Session(station, OnLog("MY.LOG", SearchUnknownCalls)).Ended());

  // QSOs 2 to 19 are unknown: 17 of them fill rows 6 to 22 of the first page, and the last one
  // needs a second page.
  for (int i = 0; i < 18; ++i) log += Record({.Call = "ZZ1Z", .Mode = "RTTY"});
  station.Write("MY.LOG", log);
  Session run(station, OnLog("MY.LOG", SearchUnknownCalls));
  EXPECT_EQ(run.TextAt(6, 5, 60), "     2 930815  1200  ZZ1Z           59   59   14 MHz  RTT 0 ");
  EXPECT_EQ(run.TextAt(4, 12, 30) + run.TextAt(7, 65, 6), "Searching Unknown Calls     18[... ]");
  run.Type(" ");
  EXPECT_EQ(run.TextAt(6, 5, 6) + run.TextAt(7, 5, 6), "    19      ");
  EXPECT_TRUE(run.Type(" ").Ended());
  EXPECT_TRUE(Session(station, OnLog("MY.LOG", SearchUnknownCalls)).Press(Key::Esc).Ended());
}

TEST_F(CountryScreens, EscTypedDuringTheUnknownCallSearchEndsItAndOtherKeysAreDropped) {
  std::string log;
  // Seventeen calls fill the page exactly, so a number on row 22 shows that the search ran to the
  // end.
  for (int i = 0; i < 17; ++i) log += Record({.Call = "ZZ1Z"});
  station.Write("MY.LOG", log);
  // The first key starts the search, so that the keys behind it are already waiting when it polls.
  const auto search = OnLog("MY.LOG", [](Ui& ui, const LogFile& file) {
    WaitKey(ui);
    SearchUnknownCalls(ui, file);
  });
  Session dropped(station, search);
  dropped.TypeAhead({Key::Enter, CharacterKey('a'), Key::F2});
  EXPECT_FALSE(dropped.Ended());
  EXPECT_EQ(dropped.TextAt(22, 5, 6), "    17");
  EXPECT_TRUE(dropped.Press(Key::Enter).Ended());

  Session stopped(station, search);
  EXPECT_TRUE(stopped.TypeAhead({Key::Enter, Key::Esc}).Ended());
  // The blank first row shows that Esc took effect with no call listed.
  EXPECT_EQ(stopped.TextAt(6, 5, 7), Blanks(7));
}

}  // namespace
}  // namespace kotra
