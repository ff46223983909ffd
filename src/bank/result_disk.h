// Finding a result file on a floppy disk.
#pragma once

#include <optional>
#include <vector>

#include "platform/floppy_drives.h"
#include "shared/ui/ui.h"

namespace kotra::bank {

// The files on the disk in the drive that the operator chooses; nothing after Esc. Throws DiskNotReady.
std::optional<std::vector<DriveFile>> AskFloppyDrive(Ui& ui);

// The first file whose name ends in RES. Tells the operator when there is none.
std::optional<DriveFile> FindFileOnDrive(Ui& ui, const std::vector<DriveFile>& disk);

}  // namespace kotra::bank
