// Editing the three fields. A cancelled edit leaves the job as it was.
#pragma once

#include "labelcopier/label_job.h"
#include "shared/ui/ui.h"

namespace kotra::labelcopier {

void EditLabelCode(Ui& ui, LabelJob& job);
// The four lines as one form, which only F1 accepts.
void EditLabelText(Ui& ui, LabelJob& job);
void EditCopies(Ui& ui, LabelJob& job);

}  // namespace kotra::labelcopier
