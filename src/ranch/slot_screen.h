#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "state/colour.h"

namespace zekra {

// The three stable slots, "厩舎1" to "厩舎3".
inline constexpr int kStableSlots = 3;

// A stable slot screen: FormSave ("この馬の話を、どこに書き記しますか？") or
// FormLoad ("どの馬の話を思い出しますか？"). A fresh one each time it loads.
struct SlotScreen {
  std::array<std::string, kStableSlots> LZekraName;
  std::array<std::string, kStableSlots> LZekraMoney;
  std::array<std::string, kStableSlots> LZekraTime;
  // The slot buttons Command2(k); FormSave paints a filled slot's red.
  std::array<bool, kStableSlots> Command2Enabled{true, true, true};
  std::array<std::optional<Colour>, kStableSlots> Command2Colour;
  // Set by the first press of a slot button: one horse per visit, so a second
  // click during the screen's pauses cannot save or load again.
  bool SlotButtonsLocked = false;

  friend bool operator==(const SlotScreen&, const SlotScreen&) = default;
};

}  // namespace zekra
