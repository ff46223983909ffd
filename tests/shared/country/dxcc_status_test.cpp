/*
 * Follows a QSO through the DXCC status file: storing it sets a small letter in its country's
 * slot, confirming it turns that into a capital, and the wanted text depends on the result. The
 * tests compare the whole file, so a byte changed in a wrong place shows too.
 */
#include "shared/country/dxcc_status.h"

#include <gtest/gtest.h>

#include "rig/qsos.h"
#include "rig/station.h"

namespace kotra {
namespace {

using namespace rig;

class DxccStatus : public testing::Test {
 protected:
  DxccStatus() {
    station.AddShippedData();
    // Comes after the shipped data, whose country files it replaces, and leaves two countries. The
    // band table is still loaded from the station's shipped files.
    station.AddCountries(CountryLine("Alpha", "QA") + CountryLine("Delta", "QD"));
    bands = LoadBandTable(station.Files);
  }

  // A file whose second country has `letter` in byte `place`, counted from 1.
  static std::string FileWith(int place, char letter) {
    // Two countries of 30 bytes each. Place 1 is index 30, the first byte of the second country,
    // and place 0 leaves the file all zero.
    std::string content(60, '\0');
    if (place > 0) content[29 + place] = letter;
    return content;
  }

  Station station;
  BandTable bands;
};

TEST_F(DxccStatus, EachQsoHasItsSlot) {
  const struct {
    Qso Contact;
    int Place;
    std::string_view Letters;
    // The AM contact shares place 21 and its letters with RTTY, but stays wanted after the slot is
    // confirmed.
    bool StillWanted = false;
  } cases[] = {
      {{.Band = "  7 MHz", .Mode = "CW"}, 3, "cC"},
      {{.Band = " 50 MHz", .Mode = "SSB"}, 20, "sS"},
      {{.Band = "1.8 MHz", .Mode = "RTTY"}, 21, "rR"},
      {{.Band = "1.8 MHz", .Mode = "AM"}, 21, "rR", true},
      {{.Band = "unknown", .Mode = "CW"}, 1, "cC"},
      {{.Band = "145 MHz"}, 0, "  "},
      {{.Call = "ZZ1ZZ"}, 0, "  "},
  };
  for (const auto& [contact, place, letters, stillWanted] : cases) {
    SCOPED_TRACE(Record(contact));
    const QsoRecord qso = DecodeQso(Record(contact));
    // A fresh file for each case, so that no letter of an earlier one remains. For place 0 it has
    // to stay as it is.
    station.Write("KOTDXCC.DAT", FileWith(0, 0));
    UpdateDxccImmediate(station.Files, bands, qso);
    EXPECT_EQ(station.Read("KOTDXCC.DAT"), FileWith(place, letters[0]));
    EXPECT_EQ(WantedQslText(station.Files, bands, qso), place > 0 ? "WANTED QSLCARD" : "");
    MarkDxccConfirmed(station.Files, bands, qso);
    // Storing the QSO once more must not turn the capital back into the small letter.
    UpdateDxccImmediate(station.Files, bands, qso);
    EXPECT_EQ(station.Read("KOTDXCC.DAT"), FileWith(place, letters[1]));
    EXPECT_EQ(WantedQslText(station.Files, bands, qso), stillWanted ? "WANTED QSLCARD" : "");
  }
}

TEST_F(DxccStatus, OnlyAStoredQsoResetsAFileOfTheWrongSize) {
  const QsoRecord qso = DecodeQso(Record({}));
  // 90 bytes where two countries need 60. Confirming, asking, and storing a call without a slot
  // must leave them alone; the stored QSO below brings a file of the right size with nothing but
  // its own letter.
  const std::string wrongSize(90, 'c');
  station.Write("KOTDXCC.DAT", wrongSize);
  MarkDxccConfirmed(station.Files, bands, qso);
  UpdateDxccImmediate(station.Files, bands, DecodeQso(Record({"ZZ1ZZ"})));
  EXPECT_EQ(WantedQslText(station.Files, bands, qso), "");
  EXPECT_EQ(station.Read("KOTDXCC.DAT"), wrongSize);
  UpdateDxccImmediate(station.Files, bands, qso);
  EXPECT_EQ(station.Read("KOTDXCC.DAT"), FileWith(15, 's'));
}

}  // namespace
}  // namespace kotra
