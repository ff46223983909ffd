// A program's face to the operator: the screen that it draws on, its colours, and its error messages.
//
// Drawing changes only `Display`. The operator sees it at the next wait, or through ShowProgress (keys.h).
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "shared/ui/colours.h"
#include "shared/ui/error_table.h"

namespace kotra {

// While `Link` is set, ReadKey runs `OnActivity` whenever that port has something to say.
struct LinkWatch {
  const SerialPort* Link = nullptr;
  std::function<void()> OnActivity;
};

struct Ui {
  Platform& Pc;
  Palette Colours;
  ErrorTable Errors;
  Screen Display;
  Attribute Pen;
  bool InsertMode = true;
  LinkWatch Watch;
  std::optional<Key> KeptKey;
  std::optional<Duration> LastShown;
};

// Puts the screen, cursor and pen back at the end of its scope.
class SavedScreen {
 public:
  explicit SavedScreen(Ui& ui) : ui_(ui), display_(ui.Display), pen_(ui.Pen) {}
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;
  ~SavedScreen() { Restore(); }

  // Puts them back now as well.
  void Restore() const {
    ui_.Display = display_;
    ui_.Pen = pen_;
  }

 private:
  Ui& ui_;
  Screen display_;
  Attribute pen_;
};

struct ColourPair {
  ColourSlot Foreground;
  ColourSlot Background;
};

struct RowText {
  int Row;
  std::string_view Text;
};

void SetColour(Ui& ui, ColourSlot foreground, ColourSlot background);
void SetColour(Ui& ui, ColourPair colours);
void SetBlinkingColour(Ui& ui, ColourSlot foreground, ColourSlot background);

void ClearScreen(Ui& ui);
void PrintAt(Ui& ui, int row, int column, std::string_view text);
// Texts that start in one column, each on its own row.
void PrintColumn(Ui& ui, int column, std::initializer_list<RowText> texts);
// Texts below each other, `step` rows apart.
void PrintLines(Ui& ui, int row, int column, std::initializer_list<std::string_view> texts, int step = 1);
// The name of a key, such as "[ F1 ]", in bright white on black. The pen stays as it was.
void PrintKeyCap(Ui& ui, int row, int column, std::string_view cap);
// Key caps below each other on every second row.
void PrintKeyCaps(Ui& ui, int row, int column, std::initializer_list<std::string_view> caps);

// An underline in insert mode, a block in overwrite mode.
void ShowCursor(Ui& ui, int row, int column);
void HideCursor(Ui& ui);

void Beep(Ui& ui);
// The tone for a key that cannot be taken.
void RefuseKey(Ui& ui);

}  // namespace kotra
