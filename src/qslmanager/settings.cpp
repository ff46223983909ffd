/*
 * Keeps the settings as fixed-width text without separators, so reading and writing must use the
 * same order and widths.
 */
#include "qslmanager/settings.h"

#include "shared/text/fields.h"
#include "shared/text/text.h"

namespace kotra::qslmanager {
namespace {

constexpr std::string_view SettingsFileName = "KOTRAMAN.DAT";

}  // namespace

ManagerSettings LoadSettings(FileSystem& files) {
  const std::string content = files.ReadOrCreate(SettingsFileName);
  FieldReader fields(content);
  // Braced initialisers run from left to right, so the label line is read first.
  return {.LabelLine4 = fields.Text<LabelWidth>(), .LabelCode = fields.Text<3>()};
}

void SaveSettings(FileSystem& files, const ManagerSettings& settings) {
  files.Replace(SettingsFileName, Concat(settings.LabelLine4, settings.LabelCode));
}

}  // namespace kotra::qslmanager
