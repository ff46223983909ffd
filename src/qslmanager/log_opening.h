// Choosing and opening the *.ABC log.
#pragma once

#include "qslmanager/state.h"
#include "qslmanager/styles.h"
#include "shared/ui/file_prompt.h"

namespace kotra::qslmanager {

constexpr FilePrompt AbcPrompt = {.Extension = ".ABC",
                                  .DefaultName = "KOTMAIN.ABC",
                                  .Question = "Type Your ABC-logfilename",
                                  .Editor = ManagerEditor};

// False when no other log was chosen; the open one, if any, stays open.
bool OpenLog(Ui& ui, ManagerState& state);

}  // namespace kotra::qslmanager
