// What the log tools remember from one tool to the next.
#pragma once

#include "shared/ui/shared_state.h"

namespace kotra::tools {

struct ToolsState : SharedState {
  int ChoiceIndex = 0;  // where the last choice window was left; the DXCC printing window opens there
  int CurrentBand = 0;  // of the last imported QSO; the next one gets it when its own band is unknown
  int KnownCount = 0;   // the dupes that all added logs have brought since the start
  int ListRow = 0;      // the cursor row of the country list
};

}  // namespace kotra::tools
