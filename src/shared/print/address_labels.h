// Address labels for QSL cards, one at a time or for a whole log, on a dot-matrix or a laser printer.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shared/log/log_view.h"
#include "shared/print/label_layout.h"
#include "shared/print/label_row.h"

namespace kotra {

// The printer lines of KOTLASER.DRV. The third follows each row, the eighth is spare, the others open a
// batch.
using LaserDriverLines = std::array<std::string, 8>;

// Lines that begin with an apostrophe are comments.
LaserDriverLines ParseLaserDriver(std::string_view content);

struct LabelSetup {
  LabelLayout Layout;
  FixedText<LabelWidth> LabelLine4;
  std::optional<LaserDriverLines> Laser;
  bool EscSendsCancel = false;
};

enum class LabelSelection { AllQsos, OnlyNewOnes };

// False after a printer fault.
bool PrintOneLabel(Printout& printout, const LabelSetup& setup, const QsoRecord& qso);

// Prints labels for the QSOs of `order`, a view of `log`. The cards of a row are marked as sent once that row
// has printed without a fault. `askAlignment` runs after the first row of a dot-matrix batch.
void PrintLabels(Printout& printout, const LabelSetup& setup, LogFile& log, const LogView& order,
                 LabelSelection selection, const std::function<Alignment()>& askAlignment);

}  // namespace kotra
