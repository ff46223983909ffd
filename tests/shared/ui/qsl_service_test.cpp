/*
 * Drives the window that sets a record's QSL code by one letter, and the screen that counts those
 * codes. Both work on a log written for the test with one record for each code, so a result can be
 * read off position by position.
 */
#include "shared/ui/qsl_service.h"

#include <gtest/gtest.h>

#include "rig/qsos.h"
#include "rig/session.h"
#include "shared/ui/qsl_service_data.h"

namespace kotra {
namespace {

using namespace rig;

TEST(QslWindow, EachKeyChangesTheCodesItShould) {
  const struct {
    char Letter;
    std::string_view Codes;   // what becomes of "0123456"
    std::string_view Chains;  // 1 where the chain goes on
    // Whether the letter also marks the country in KOTDXCC.DAT. 'e' and 'H' both set code 3
    // throughout, but only 'e' marks it.
    bool Confirms = false;
  } cases[] = {
      {'a', "1133456", "1010000"}, {'b', "2323456", "1111111", true}, {'c', "0022456", "1111111"},
      {'d', "0101456", "1111111"}, {'e', "3333333", "1111111", true}, {'f', "4444044", "1111111"},
      {'g', "1133456", "0000000"}, {'H', "3333333", "0000000"},       {'i', "0123456", "0000000"},
  };
  for (const auto& [letter, codes, chains, confirms] : cases) {
    SCOPED_TRACE(letter);
    // A fresh station for each letter, since the windows rewrite the log.
    Station station;
    station.AddCountries(CountryLine("Delta", "QD"));
    station.Write("KOTDXCC.DAT", std::string(30, '\0'));
    std::string log;
    for (const char code : std::string_view("0123456")) log += Record({.Code = code});
    station.Write("MY.LOG", log);

    std::string chained;
    Session run(station, [&](Ui& ui) {
      SharedState state{.Log = LogFile(ui.Pc.Files, "MY.LOG")};
      // Record numbers start at 1, so record n holds code n - 1. With 'a', records 1 and 3 change
      // (0 to 1, 2 to 3) and only these two return true.
      for (int recordNo = 1; recordNo <= 7; ++recordNo)
        chained += QslServiceWindow(ui, state, {}, {}, recordNo) ? '1' : '0';
    });
    EXPECT_EQ(run.TextAt(23, 46, 16), " WANTED QSLCARD ");
    run.Press(CharacterKey(letter), 7);
    EXPECT_EQ(CodesOf(station.Read("MY.LOG")), codes);
    EXPECT_EQ(chained, chains);
    EXPECT_EQ(station.Read("KOTDXCC.DAT")[10] == 'S', confirms);
  }
}

TEST(QslServiceData, SumsUpTheCodes) {
  Station station;
  const auto screen = [](Ui& ui) { ShowQslServiceData(ui, LogFile(ui.Pc.Files, "MY.LOG")); };
  // Without a log the counts are 0, and so is the percentage.
  EXPECT_EQ(Session(station, screen).TextAt(13, 15, 31), "Qsl sent        0 pcs       0 %");

  std::string log;
  for (const char code : std::string_view("091233456 ")) log += Record({.Code = code});
  station.Write("MY.LOG", log);
  const Session run(station, screen);
  EXPECT_EQ(run.TextAt(11, 15, 22), "Qsos           10 read");
  // 5 of 9 gives 56 %, not 5 of all 10 records. The open QSOs and the dupes below are taken of all
  // 10: 4 gives 40 % and 1 gives 10 %.
  EXPECT_EQ(run.TextAt(13, 15, 31), "Qsl sent        5 pcs      56 %");
  EXPECT_EQ(run.TextAt(15, 15, 31), "Qsl rcvd        5 pcs      56 %");
  EXPECT_EQ(run.TextAt(17, 15, 31), "Qsl open        4 pcs      40 %");
  EXPECT_EQ(run.TextAt(19, 15, 31), "Qso dupes       1 pcs      10 %");
}

}  // namespace
}  // namespace kotra
