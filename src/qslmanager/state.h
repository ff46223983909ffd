// What outlives a call in the QSL manager.
#pragma once

#include "qslmanager/settings.h"
#include "shared/log/qso_form.h"
#include "shared/print/label_layout.h"
#include "shared/ui/shared_state.h"

namespace kotra::qslmanager {

struct ManagerState : SharedState {
  ManagerSettings Settings;
  LabelLayout Sheet;
  QsoForm NewQso;  // what the form of every inserted QSO starts from
  // Where the pick lists open: at what was last picked or edited.
  int CurrentBand = 0;
  int CurrentMode = 0;
  int CountryListRow = 0;
};

}  // namespace kotra::qslmanager
