// KOTRAMAN.DAT: one record of the two settings, in the order of their fields.
#pragma once

#include "platform/file_system.h"
#include "shared/print/label_row.h"
#include "shared/text/fixed_text.h"

namespace kotra::qslmanager {

struct ManagerSettings {
  FixedText<LabelWidth> LabelLine4;
  FixedText<3> LabelCode;  // names a layout of KOTLABEL.DAT
};

// A missing file is created empty, and what the file lacks is blank.
ManagerSettings LoadSettings(FileSystem& files);
void SaveSettings(FileSystem& files, const ManagerSettings& settings);

}  // namespace kotra::qslmanager
