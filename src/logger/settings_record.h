// KOTRA.DAT: the operator's settings, one record of seven blank-padded texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/text/fixed_text.h"

namespace kotra::logger {

constexpr std::string_view SettingsFileName = "KOTRA.DAT";

struct LoggerSettings {
  FixedText<28> LabelLine4;
  FixedText<2> FavouriteBand;  // an index of the band table
  FixedText<3> FavouriteMode;  // an index of the mode names
  FixedText<3> UtcOffset;
  FixedText<3> LabelCode;
  FixedText<6> HomeLocator;
  FixedText<16> TerminalOpen;
  bool LocatorWasSaved = false;  // if only as blanks; a record that was never written holds zero bytes
};

// Zero bytes, and what is missing from the record, read as blanks.
LoggerSettings DecodeSettings(std::string_view content);

// The seven texts at their full widths, in the order of the record.
std::vector<std::string> SettingsFields(const LoggerSettings& settings);
// The record for seven such texts as typed: in capitals, and without their leading blanks.
std::string EncodeSettings(const std::vector<std::string>& fields);

// A favourite's index among `count` choices; 0 for one that is out of range.
int FavouriteIndex(std::string_view field, int count);

// Empty when the station has no terminal.
std::string_view TerminalOpenText(const LoggerSettings& settings);

}  // namespace kotra::logger
