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

}  // namespace

bool MouseIn(Position click, Area area) {
  return click.Row >= area.Top && click.Row <= area.Bottom && click.Column >= area.Left &&
         click.Column <= area.Right;
}

KeyOrClick GetKeyOrClick(Ui& ui, std::span<const Hotspot> hotspots) {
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
