#pragma once

#include <array>
#include <optional>
#include <string>

#include "state/colour.h"
#include "state/integer_math.h"
#include "state/zekra_record.h"

namespace zekra {

// The special abilities screen frmOptions ("ｵﾌﾟｼｮﾝ"): the 33 ability buttons,
// the total and the explanation box, and the glow that marks what the last
// level-up changed. The controls return to their design state each time the
// window loads; the marks and the glow's phase last for the whole run of the
// program and are never saved.
struct AbilitiesScreen {
  // ComShort(k), one button per ability; the first refresh after loading
  // writes them all.
  std::array<std::string, kAbilityCount> ComShortCaption{};
  std::array<Colour, kAbilityCount> ComShortColour{};
  std::array<bool, kAbilityCount> ComShortEnabled{};

  std::string LabelPoints = "０";  // the total, under "潜在力"
  std::optional<Colour> LabelPointsColour;
  std::string Text1 = "解説";  // the explanation box
  // The legends "上昇項目" and "下降項目": none is the design colour.
  std::optional<Colour> Command2Colour;
  std::optional<Colour> Command3Colour;

  // Per ability, what the last level-up did: 1 raised, -1 lowered, 0 unchanged.
  std::array<Integer, kAbilityCount> ChangeMark{};
  Integer GlowPhase = 0;  // 0..100, the brightness of the glow
  bool GlowRising = false;
  bool Loaded = false;  // loaded, hidden or shown: the glow ticks only then

  friend bool operator==(const AbilitiesScreen&, const AbilitiesScreen&) = default;
};

}  // namespace zekra
