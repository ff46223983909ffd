// One QSO with QB9X in each format that the suite imports.
#pragma once

#include <string>

#include "rig/station.h"
#include "shared/text/text.h"

namespace kotra {

inline void AddForeignFiles(const rig::Station& station) {
  const std::string result = "08/15/93 1200       20 QB9X           599\r\n";
  station.Write("IN.RES", result);
  // The same content once more, in folder A.
  station.Write("A/IN.RES", result);
  station.Write("IN.ASC", "0001 1 1200 QB9X       599 001 599 002 20\r\n");
  station.Write("IN.TXT", "header\r\n 15.08.1993     20 CW  12:00         QB9X\r\n");
  // This record and the one in IN.TES have no line end. They stand behind 386 and 80 blanks and
  // are fitted to 82 and 80 characters, so shifting a column changes what is read.
  station.Write("IN.DBF", Blanks(386) + Fit("QB9X      1993081512:00  20 599    599    CW", 82));
  station.Write("IN.LOK", "1508931200QB9X       599599 14CW\r\n");
  station.Write("IN.TES", Blanks(80) + Fit("1508  1200QB9X         59    59    SSB                 144", 80));
}

}  // namespace kotra
