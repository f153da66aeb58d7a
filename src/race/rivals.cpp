/*
 * Builds a rival's record from the shared generator, with every stat scaled by the race class c
 * through k = c + 2. MakeRival takes its draws in a fixed order and hands the ability block to
 * GenerateAbilities. It then draws an archetype with drawRivalType and lets applyRivalType shift
 * the stats already drawn. Each rng.next call moves the one generator on, so moving, adding or
 * dropping a draw changes this rival and every value drawn after it.
 */
#include "race/rivals.h"

#include <cmath>

#include "state/shared_helpers.h"

namespace zekra {

namespace {

double draw(Rng& rng) { return static_cast<double>(rng.next()); }

// The archetype's shift of the four main stats.
void shiftMainStats(ZekraRecord& rival, long long change) {
  rival.Speed = checked(rival.Speed + change);
  rival.Stamina = checked(rival.Stamina + change);
  rival.Guts = checked(rival.Guts + change);
  rival.Power = checked(rival.Power + change);
}

Integer drawRivalType(Rng& rng, Integer c) {
  // The base archetype is the draw times c + 5, rounded; classes 7 to 9 then take further draws
  // that can override it.
  Integer type = roundToInteger(draw(rng) * (c + 5));
  // The big races call up the strongest archetypes.
  if (c == 9) {
    type = draw(rng) < 0.5 ? 11 : 10;
  } else if (c == 8) {
    // Both draws are always taken; when both hit, the later assignment wins and the type is 11.
    if (draw(rng) < 0.2) type = 10;
    if (draw(rng) > 0.9) type = 11;
  } else if (c == 7) {
    // The second draw decides last: a draw above 0.9 gives 10 even when the first made it 4.
    if (draw(rng) > 0.2) type = 4;
    if (draw(rng) > 0.9) type = 10;
  }
  return type;
}

// Types 0 to 3, 8 and 9 move points from one stat to its pair: for c = 4, type 0 gives Stamina +54
// and Speed −46. Types 6 and 7, and any value outside these cases, leave the rival as drawn.
void applyRivalType(ZekraRecord& rival, Integer type, Integer c) {
  switch (type) {
    case 0:
      rival.Stamina = checked(rival.Stamina + 50 + c);
      rival.Speed = checked(rival.Speed + c - 50);
      break;
    case 1:
      rival.Speed = checked(rival.Speed + 50 + c);
      rival.Stamina = checked(rival.Stamina + c - 50);
      break;
    case 2:
      rival.Power = checked(rival.Power + 50 + c);
      rival.Guts = checked(rival.Guts + c - 50);
      break;
    case 3:
      rival.Guts = checked(rival.Guts + 50 + c);
      rival.Power = checked(rival.Power + c - 50);
      break;
    case 4: shiftMainStats(rival, 15); break;
    case 5: shiftMainStats(rival, c - 25); break;
    case 8:
      rival.HeavyTrack = checked(rival.HeavyTrack + 50 + c);
      rival.Hurdle = checked(rival.Hurdle + c - 50);
      break;
    case 9:
      rival.HeavyTrack = checked(rival.HeavyTrack + c - 50);
      rival.Hurdle = checked(rival.Hurdle + c + 50);
      break;
    case 10: shiftMainStats(rival, c + 20); break;
    case 11: shiftMainStats(rival, 3 * c + 25); break;
    default: break;
  }
}

}  // namespace

ZekraRecord MakeRival(Rng& rng, Integer c) {
  ZekraRecord rival;
  const int k = c + 2;
  // Two draws on a line are taken left to right as written: r, then r′.
  const auto line = [&rng](auto formula) {
    const double r = draw(rng);
    const double rPrime = draw(rng);
    return roundToInteger(formula(r, rPrime));
  };
  rival.Power =
      line([k](double r, double r2) { return (std::floor(3 * r) + 6) * k + 30 + 25 * r2; });
  rival.Speed =
      line([k](double r, double r2) { return (std::floor(3 * r) + 4) * k + 35 + 25 * r2; });
  rival.Stamina =
      line([k](double r, double r2) { return (std::floor(3 * r) + 4) * k + 35 + 25 * r2; });
  rival.Fatigue =
      line([c](double r, double r2) { return (std::floor(100 * r) + 15) / (c + 4) - 35 * r2; });
  rival.Vitality =
      line([k](double r, double r2) { return (std::floor(4 * r) + 3) * k + 35 + 35 * r2; });
  rival.Mood =
      line([k](double r, double r2) { return (std::floor(4 * r) + 3) * k + 35 + 35 * r2; });
  rival.Guts = roundToInteger(38 * draw(rng) + 7 * k + 30);
  rival.IdealWeight = roundToInteger(std::floor(120 * draw(rng)) + 420);
  rival.Weight = roundToInteger(8 - 17 * draw(rng) + rival.IdealWeight);
  rival.HeavyTrack = line([k](double r, double r2) { return (10 * r2 + 5) * k + (40 * r + 35); });
  rival.Hurdle = line([k](double r, double r2) { return (10 * r2 + 5) * k + (40 * r + 35); });
  rival.GrowthType = floorToInteger(6 * draw(rng));
  {
    // These draws stay float so the Affection sum is worked in single precision before
    // Number::ofSingle takes it.
    const float r = rng.next();
    const float rPrime = rng.next();
    rival.Affection =
        Number::ofSingle(10 * r * static_cast<float>(c) + 50 + 10 * rPrime * static_cast<float>(k));
  }
  const Integer sex = floorToInteger(draw(rng) * (0.1 * k + 3.5));
  rival.Sex = sex >= 2 ? Integer{0} : sex;
  // A draw whose product with 4.1 is below 0.05 floors to −1, the lowest running style the tick's
  // comfort table takes.
  rival.RunningStyle = floorToInteger(4.1 * draw(rng) - 0.05);
  rival.AbilityBlock = GenerateAbilities(rng, checked(c - 5), 6, rival);

  applyRivalType(rival, drawRivalType(rng, c), c);
  return rival;
}

}  // namespace zekra
