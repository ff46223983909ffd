// What the domestic statistics keep for the whole run.
#pragma once

#include "domstat/domestic_lists.h"
#include "shared/log/call_index.h"
#include "shared/ui/shared_state.h"

namespace kotra::domstat {

struct DomStatState : SharedState {
  CallIndex Index;
  ChosenYear Year;
  DomesticLists Lists;
  DomesticList CurrentList = MixedList;
};

}  // namespace kotra::domstat
