#include "bank/mouse_input.h"

#include "shared/ui/keys.h"

namespace kotra::bank {
namespace {

constexpr Duration ClickPause{200};

KeyOrClick MeaningOf(const Click& click, std::span<const Hotspot> hotspots) {
  if (click.Button == MouseButton::Right) return Key::Esc;
  for (const Hotspot& hotspot : hotspots) {
    if (MouseIn(click.At, hotspot.Cells)) return hotspot.StandsFor;
  }
  return click.At;
}

// The buttons count only while a wait is under way, so a click made during a pause or a long task, such as
// the second half of a double click, does not answer the next question. Keys are kept in the order typed.
void ForgetEarlierClicks(Ui& ui) {
  if (ui.KeptKey) return;
  while (true) {
    const Event event = ui.Pc.Operator.Await(Duration::zero(), nullptr);
    if (const Key* key = std::get_if<Key>(&event)) {
      ui.KeptKey = *key;
      return;
    }
    if (!std::holds_alternative<Click>(event)) return;
  }
}

}  // namespace

bool MouseIn(Position click, Area area) {
  return click.Row >= area.Top && click.Row <= area.Bottom && click.Column >= area.Left &&
         click.Column <= area.Right;
}

KeyOrClick GetKeyOrClick(Ui& ui, std::span<const Hotspot> hotspots) {
  ForgetEarlierClicks(ui);
  while (true) {
    const Event event = AwaitEvent(ui);
    if (const Key* key = std::get_if<Key>(&event)) return *key;
    if (const Click* click = std::get_if<Click>(&event)) {
      Pause(ui, ClickPause);
      return MeaningOf(*click, hotspots);
    }
  }
}

}  // namespace kotra::bank
