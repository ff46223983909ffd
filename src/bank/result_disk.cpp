/*
 * Asks the operator for a drive, lists its files and picks the result file among them. The two
 * steps are separate calls, so the caller can draw its own window between them. Either may end
 * with nothing: the first after Esc, without a message, the second after telling the operator that
 * no file was found.
 */
#include "bank/result_disk.h"

#include <algorithm>

#include "bank/mouse_input.h"
#include "shared/ui/box.h"
#include "shared/ui/keys.h"

namespace kotra::bank {
namespace {

// A click anywhere else means drive A, as any other key does.
constexpr std::array<Hotspot, 2> ChoiceHotspots = {
    {{{15, 15, 13, 18}, Key::Esc}, {{15, 15, 38, 42}, CharacterKey('B')}}};

void DrawDrivePrompt(Ui& ui, bool hasChoice) {
  // Without a choice of drives the box ends two rows higher, as the question and the key caps are
  // left out.
  DrawFixedBox(ui, {.Top = 11, .Bottom = hasChoice ? 16 : 14, .Left = 10, .Width = 34}, ColWhite, Raised);
  SetColour(ui, ColBlack, ColWhite);
  PrintAt(ui, 12, 13, "Insert Floppy to The DiskDrive");
  if (!hasChoice) return;
  PrintAt(ui, 13, 13, "Please Type the DiskDrive:");
  PrintKeyCap(ui, 15, 13, "[Esc ]");
  PrintKeyCap(ui, 15, 30, "[ A ]");
  PrintKeyCap(ui, 15, 38, "[ B ]");
}

std::optional<Drive> ChooseDrive(Ui& ui) {
  const bool hasChoice = FloppyDriveCount(ui.Pc) > 1;
  const SavedScreen saved(ui);
  DrawDrivePrompt(ui, hasChoice);
  // With a single drive no hotspots are passed, so a left click anywhere just confirms.
  const KeyOrClick answer = hasChoice ? GetKeyOrClick(ui, ChoiceHotspots) : GetKeyOrClick(ui);
  if (answer == KeyOrClick(Key::Esc)) return std::nullopt;
  const Key* key = std::get_if<Key>(&answer);
  // Drive B needs both a second drive and its letter; with one drive even a typed B means A.
  return hasChoice && key != nullptr && LetterOf(*key) == 'B' ? Drive::B : Drive::A;
}

// Hidden files, such as the "._CQWW.RES" that some systems leave beside a copied file, do not count.
bool IsResultFile(const DriveFile& file) { return file.Name.ends_with("RES") && !file.Name.starts_with('.'); }

void ShowNotFound(Ui& ui) {
  DrawFixedBox(ui, {.Top = 12, .Bottom = 14, .Left = 28, .Width = 27}, ColRed, Raised);
  SetColour(ui, ColBrightWhite, ColRed);
  PrintAt(ui, 13, 29, "  *.RES File Not Found !?");
  Beep(ui);
  // The message stays up for a fixed time and needs no key.
  WaitSeconds(ui, 5);
}

}  // namespace

std::optional<std::vector<DriveFile>> AskFloppyDrive(Ui& ui) {
  const std::optional<Drive> drive = ChooseDrive(ui);
  // Nothing means cancelled; a disk without files gives an empty list instead, which
  // FindFileOnDrive reports.
  if (!drive) return std::nullopt;
  return ListDrive(ui.Pc, *drive);
}

std::optional<DriveFile> FindFileOnDrive(Ui& ui, const std::vector<DriveFile>& disk) {
  // With several result files, the first in the order of the listing wins.
  const auto found = std::ranges::find_if(disk, IsResultFile);
  if (found != disk.end()) return *found;
  ShowNotFound(ui);
  return std::nullopt;
}

}  // namespace kotra::bank
