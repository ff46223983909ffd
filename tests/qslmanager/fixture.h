// A station with one *.ABC log, and the QSL manager running on it.
#pragma once

#include <gmock/gmock.h>

#include "qslmanager/program.h"
#include "rig/qsos.h"
#include "rig/session.h"

namespace kotra::qslmanager {

using namespace rig;
using namespace std::literals;

// Two bands, two countries and the label code L03, which is three across.
struct ManagerStation : Station {
  explicit ManagerStation(std::string_view log = {}) {
    Write("KOTBANDS.DAT", "  7 MHz\r\n 14 MHz\r\n");
    Write("KOTLABEL.DAT", "header\r\nL03,1,2,3\r\n12,4,4,4\r\n####\r\n");
    Write("KOTRAMAN.DAT", "TNX FOR THE QSO, 73         L03");
    Write("MY.ABC", log);
    AddCountries(CountryLine("Alpha", "QA") + CountryLine("Delta", "QD"));
  }
};

enum class Entry { LogPages, QslService };

// Starts in the pages of MY.ABC.
struct Desk {
  explicit Desk(std::string_view log, Entry entry = Entry::LogPages)
      : Home(log), Run(Home, ManagerMain, "MY.ABC") {
    Run.Press(Key::Down, static_cast<int>(entry)).Press(Key::Enter);
  }

  std::string Stored() const { return Home.Read("MY.ABC"); }
  int TopRecord() const { return std::stoi(Run.TextAt(3, 5, 6)); }
  int CursorRecord() const {
    for (int row = 3; row <= 23; ++row) {
      if (Run.ColoursAt(row, 5) == Attribute{0, 7}) return std::stoi(Run.TextAt(row, 5, 6));
    }
    return 0;
  }

  ManagerStation Home;
  Session Run;
};

}  // namespace kotra::qslmanager
