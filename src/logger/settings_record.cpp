/*
 * Converts the settings to and from their stored record, which has no separators: a text is found
 * by its position alone. The widths 28, 2, 3, 3, 3, 6 and 16 add up to 61, so the struct,
 * DecodeSettings and SettingsFields must keep the same order and widths.
 */
#include "logger/settings_record.h"

#include <algorithm>

#include "shared/text/fields.h"
#include "shared/text/number.h"
#include "shared/text/text.h"

namespace kotra::logger {
namespace {

constexpr std::size_t RecordSize = 61;
// 28 + 2 + 3 + 3 + 3 = 39; the locator's 6 characters then put the terminal text at 45.
constexpr std::size_t LocatorOffset = 39;
constexpr std::size_t TerminalOffset = 45;

}  // namespace

LoggerSettings DecodeSettings(std::string_view content) {
  std::string record(content);
  record.resize(RecordSize, '\0');
  // Has to be tested before the zero bytes become blanks, or a locator saved as blanks would look
  // the same as one never written.
  const bool locatorWasSaved = record[LocatorOffset] != '\0';
  // A zero in front drops the whole terminal text, including whatever follows that zero.
  if (record[TerminalOffset] == '\0') record.resize(TerminalOffset);
  std::replace(record.begin(), record.end(), '\0', ' ');
  FieldReader fields(record);
  return {fields.Text<28>(), fields.Text<2>(), fields.Text<3>(),  fields.Text<3>(),
          fields.Text<3>(),  fields.Text<6>(), fields.Text<16>(), locatorWasSaved};
}

std::vector<std::string> SettingsFields(const LoggerSettings& settings) {
  const auto texts = {settings.LabelLine4.View(),    settings.FavouriteBand.View(),
                      settings.FavouriteMode.View(), settings.UtcOffset.View(),
                      settings.LabelCode.View(),     settings.HomeLocator.View(),
                      settings.TerminalOpen.View()};
  return {texts.begin(), texts.end()};
}

std::string EncodeSettings(const std::vector<std::string>& fields) {
  const std::vector<std::string> blankFields = SettingsFields({});
  std::string record;
  for (std::size_t i = 0; i < blankFields.size(); ++i) {
    // Padding keeps the later texts at their offsets: a locator typed as " kp20" is stored as
    // "KP20  ". Fewer than seven fields make `at` throw.
    record += Fit(UpperCase(TrimLeft(fields.at(i))), static_cast<int>(blankFields[i].size()));
  }
  return record;
}

int FavouriteIndex(std::string_view field, int count) {
  const int index = WholeNumber(field);
  return index >= 0 && index < count ? index : 0;
}

std::string_view TerminalOpenText(const LoggerSettings& settings) { return Trim(settings.TerminalOpen); }

}  // namespace kotra::logger
