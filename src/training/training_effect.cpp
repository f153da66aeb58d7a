/*
 * Works out one week's training. Mood, vitality, fatigue and affection give a base grade G, and
 * two draws give a success factor S. The chosen menu turns G, S and intensity into a set of
 * `Deltas`. The deltas, trainer rates and stable draws are then added to the horse, and
 * `ApplyLimits` clamps the result. It returns a report grade from the ability gains and the
 * condition changes. Every random value comes from `game.rng` in a fixed order, so reordering any
 * call changes every later result.
 */
#include "training/training_effect.h"

#include <cmath>

#include "training/care_catalogue.h"
#include "training/limits.h"
#include "training/trainers.h"

namespace zekra {

namespace {

// The changes one week's training makes, named after the fields they change.
struct Deltas {
  // When applied, Stamina, Speed, HeavyTrack and Hurdle deltas count double on the current values.
  // The `…Base` deltas count once. Guts counts double on Guts and half on GutsBase.
  Integer Power = 0;
  Integer Stamina = 0;
  Integer StaminaBase = 0;
  Integer Speed = 0;
  Integer SpeedBase = 0;
  Integer Mood = 0;
  Integer Vitality = 0;
  Integer Weight = 0;
  Integer HeavyTrack = 0;
  Integer HeavyTrackBase = 0;
  Integer Hurdle = 0;
  Integer HurdleBase = 0;
  Integer Fatigue = 0;
  Integer Guts = 0;

  // The sum is done in 64 bits, so adding the fourteen fields cannot overflow `Integer` before the
  // grade is computed.
  long long sum() const {
    return 0LL + Power + Stamina + StaminaBase + Speed + SpeedBase + Mood + Vitality + Weight +
           HeavyTrack + HeavyTrackBase + Hurdle + HurdleBase + Fatigue + Guts;
  }
  // What the horse's condition gained or lost, as against its abilities.
  long long care() const { return 0LL + Fatigue + Weight + Vitality + Mood; }
};

// The condition class from mood and vitality.
Integer conditionGrade(Integer mood, Integer vitality) {
  // v is mood·vitality/100, rounded. Mood 50 and vitality 50 give 25, class 0. Mood 70 and
  // vitality 90 give 63, class 2.
  const double v = roundHalfEven(mood / 10.0 * vitality / 10.0);
  // A mood or vitality of zero or below lands here, the lowest class.
  if (v <= 0) return -6;
  if (v <= 4) return -3;
  if (v <= 9) return -2;
  if (v <= 24) return -1;
  if (v <= 39) return 0;
  if (v <= 54) return 1;
  if (v <= 69) return 2;
  if (v <= 84) return 3;
  if (v <= 99) return 4;
  if (v <= 129) return 5;
  if (v <= 159) return 6;
  if (v <= 199) return 7;
  if (v <= 299) return 8;
  return 9;
}

double floorOf(double x) { return std::floor(x); }
Integer R(double x) { return roundToInteger(x); }

// The working values of one training: intensity i, base grade G, success
// factor S (single precision) and the facility levels the menus read.
struct Training {
  double i;
  double G;
  // S stays single precision. `s()` widens it, so every formula sees the float's exact value.
  float S;
  const Facilities& levels;

  double s() const { return static_cast<double>(S); }
  // ⌊k·S⌋
  double A(double k) const { return floorOf(k * s()); }
  // Only intensity 1 earns the bonus. Other intensities add 0.
  Integer onStrong(Integer bonus) const { return i == 1 ? bonus : Integer{0}; }
};

// For example, with i = 1, G = 4 and S = 0.5: A(3) = 1, so Stamina = R(2 + 2 + 4/3) + 4 = 9 and
// Power = 1.
Deltas woodChips(const Training& t) {
  const double i = t.i, G = t.G, S = t.s();
  Deltas d;
  d.Power = R(i);
  d.Stamina = checked(R(t.A(3) * (i + 1) + (i + 1) + i * G / 3) + t.onStrong(4));
  d.StaminaBase = R(t.A(3) * (i + 1) + (3 - i) + (G / 4) / (i + 1));
  d.Speed = R((i + 2) * S + i * G / 8);
  d.SpeedBase = R(G / 8);
  d.Mood = R((8 - 4 * i) - t.A(i + 3));
  d.Vitality = R(10 - 8 * i);
  d.Weight = R(-3 * (i + 1));
  d.Fatigue = R(5 * i * i - 5);
  d.Guts = R(0.5 * S * i * i);
  return d;
}

Deltas dirt(const Training& t) {
  const double i = t.i, G = t.G, S = t.s();
  Deltas d;
  // With S = 0.5 and i = 1 this is floor(3) − 3 = 0.
  d.Power = R(floorOf(2 * S * (2 * i + 1)) - (2 * i + 1));
  d.Stamina = R(t.A(5) * i + i * G / 4);
  d.StaminaBase = R(t.A(3 - i) + G / 6);
  d.Speed = R(t.A(i + 2) + floorOf(i / 2) + G / 8);
  d.SpeedBase = R(t.A(i + 1) + G / 8);
  d.Mood = R(2 - t.A(10 * i));
  d.Vitality = d.Mood;
  d.Weight = R(-3 * (i + 1));
  d.HeavyTrack = checked(R(t.A(i + 2) + i + i * G / 2) + t.onStrong(4));
  d.HeavyTrackBase = checked(R(t.A(i) + (6 - 3 * i) + G / 3) + t.onStrong(4));
  d.Fatigue = R(3 * i * i - 4);
  d.Guts = R(1.6 * S * i * i);
  return d;
}

Deltas turf(const Training& t) {
  const double i = t.i, G = t.G, S = t.s();
  Deltas d;
  d.Power = R(S * G / (i + 6));
  d.Stamina = R(t.A(i + 2) + floorOf(i / 2) + G / 8);
  // The subtracted term is zero unless i ≥ 2.
  d.StaminaBase = R(t.A(i + 1) - 2 * floorOf(floorOf(i / 2) * 3 * S) + G / 8);
  d.Speed = checked(R(t.A(3) * (i + 1) + (i + 1) + i * G / 4) + t.onStrong(4));
  d.SpeedBase = R(t.A(3) * (i + 1) + (3 - i) + (G / 4) / (i + 1));
  d.Mood = R(2 - t.A(10 * i));
  d.Vitality = R(5 - 10 * i);
  d.Weight = R(-3 * (i + 1));
  d.Fatigue = R(4 * i * i - 4);
  d.Guts = R(0.7 * S * i * i);
  return d;
}

Deltas slope(const Training& t) {
  const double i = t.i, G = t.G, S = t.s();
  Deltas d;
  d.Power = R(-i);
  // Intensity 1 adds 4 to Stamina and Speed and 2 to SpeedBase.
  d.Stamina = checked(R(2 * i * i * S + G / 5) + t.onStrong(4));
  d.StaminaBase = R(t.A(i + 1) + G / 5);
  d.Speed = checked(R(t.A(5) * (i + 1) + i * G / 2) + t.onStrong(4));
  d.SpeedBase = checked(R(t.A(5) * (i + 1) + G / 3) + t.onStrong(2));
  d.Mood = R(3 * S - 15 * i);
  d.Vitality = R(5 * S - 15 * i);
  d.Weight = R(-(2 * i + 4) - 3 * S);
  d.Fatigue = R(14 * i + 4);
  d.Guts = R(0.8 * S * i * i);
  return d;
}

Deltas obstacle(const Training& t) {
  const double i = t.i, G = t.G, S = t.s();
  // The equipment level E scales both Hurdle and HurdleBase through 5·E·S.
  const double E = t.levels.ObstacleEquipment;
  Deltas d;
  d.Power = R(G / 5);
  d.Stamina = R((G * i / 2 + 5 * S) / 6);
  d.Speed = d.Stamina;
  d.StaminaBase = R(t.A(2) * i + G / 6);
  d.SpeedBase = d.StaminaBase;
  d.Mood = R(3 - 6 * i);
  d.Vitality = R(3 - 8 * i);
  d.Weight = R(-2 * i - 1);
  d.Hurdle = checked(R(2 * i * i + 3 + t.A(2 * i + 5) + G * i / 3 + 5 * E * S) + t.onStrong(6));
  d.HurdleBase = R(floorOf(4 * S * i / 2) + (8 - 4 * i) + G / (i + 2) + 5 * E * S);
  d.Fatigue = R(8 * i - 4);
  d.Guts = R(0.7 * S * i);
  return d;
}

Deltas specialTraining(const Training& t) {
  const double G = t.G, S = t.s();
  Deltas d;
  d.Power = R(G / 3 - 3);
  d.Stamina = R(t.A(13) - 2 + G / 2);
  d.Speed = d.Stamina;
  // For G = 8 and S = 0.8: floor(6.4) = 6, halved to 3. That 3 goes to all six base and track
  // fields.
  const Integer all = R(floorOf(G * S) / 2);
  d.StaminaBase = d.SpeedBase = d.HeavyTrack = d.HeavyTrackBase = d.Hurdle = d.HurdleBase = all;
  d.Mood = R(t.A(10) - 50 - G / 3);
  d.Vitality = d.Mood;
  d.Weight = R(-8 * S - 8);
  d.Fatigue = R(10 * S + 40);
  d.Guts = R(G * S);
  return d;
}

Deltas hotSpring(const Training& t) {
  const double S = t.s();
  const double H = t.levels.HotSpringEquipment;
  // For S = 0.5 and level 2, soak is 10. Fatigue then falls by 50.
  const double soak = floorOf(10 * S * H);
  Deltas d;
  d.Power = 4;
  d.StaminaBase = 4;
  d.SpeedBase = 4;
  // floor(1.5·S + 1.5) is 1 below S = 1/3, 2 from 1/3 and 3 only at S = 1, so the mood base is 20,
  // 40 or 60.
  d.Mood = R(floorOf(1.5 * S + 1.5) * 20 + soak);
  d.Vitality = R(floorOf(1.5 * S + 1.5) * 25 + soak);
  d.Weight = R(t.A(3) + 2);
  d.HeavyTrackBase = 5;
  d.HurdleBase = 5;
  d.Fatigue = R(-40 - soak);
  d.Guts = 4;
  return d;
}

Deltas rest(const Training& t) {
  const double S = t.s();
  const double Q = t.levels.RecreationEquipment;
  Deltas d;
  d.Power = 2;
  d.Stamina = -1;
  d.StaminaBase = 1;
  d.Speed = -1;
  d.SpeedBase = 1;
  // Mood and vitality gain the same amount. Recreation equipment adds floor(2.5·S·Q) to that gain.
  d.Mood = R(floorOf(10 * S + 10) + 20 + floorOf(2.5 * S * Q));
  d.Vitality = d.Mood;
  d.Weight = R(t.A(3) + 2);
  d.HeavyTrackBase = 1;
  d.HurdleBase = 1;
  d.Fatigue = R(-20 - floorOf(5 * S * Q));
  d.Guts = 4;
  return d;
}

Deltas pool(const Training& t) {
  // A negative G makes P negative, so every ability delta turns into a loss.
  const double P = t.G * t.s() * (t.i + 1);
  Deltas d;
  d.Power = d.Stamina = d.StaminaBase = d.Speed = d.SpeedBase = R(P / 5);
  d.Mood = R(-10 - floorOf(P / 5));
  d.Vitality = d.Mood;
  d.Weight = R(-2 * t.i);
  d.HurdleBase = 10;
  d.Fatigue = R(floorOf(P / 3) + 10);
  d.Guts = R(P / 2);
  return d;
}

void raise(Integer& field, int points) { field = checked(field + points); }

// Raises five potentials but not mood or vitality potential.
void raisePotentials(ZekraRecord& horse, int points) {
  raise(horse.StaminaPotential, points);
  raise(horse.SpeedPotential, points);
  raise(horse.GutsPotential, points);
  raise(horse.HeavyTrackPotential, points);
  raise(horse.HurdlePotential, points);
}

}  // namespace

// Mood 80 or above gives 0, 40 to 79 gives 3 and below 40 gives 6.
Integer FaceStateOf(Integer mood) {
  if (mood >= 80) return 0;
  if (mood >= 40) return 3;
  return 6;
}

Integer BaseGrade(Game& game, Integer intensity) {
  const ZekraRecord& horse = game.MyZekra;
  Integer G = conditionGrade(horse.Mood, horse.Vitality);
  // Face 3 shifts G by −4 to 3 and face 6 by −8 to 6. Face 0 draws nothing, so the number of draws
  // used depends on the face.
  if (horse.FaceState == 3) G = R(floorOf(8 * static_cast<double>(game.rng.next())) - 4 + G);
  if (horse.FaceState == 6) G = R(floorOf(15 * static_cast<double>(game.rng.next())) - 8 + G);
  const double i = intensity;
  // For G = 2, fatigue 40, intensity 1 and affection 30: (2 − 1)·2/2 + 30/30 = 2.
  return R((G - (horse.Fatigue - 20) / 20.0) * (i + 1) / 2 + horse.Affection.value() / 30);
}

float SuccessFactor(Game& game) {
  // r1 is drawn before r2. With rate 20, r1 = 0.5 and r2 = 0.9, S = 0.9 + 0.05 = 0.95. S is capped
  // at 1.
  const auto r1 = static_cast<double>(game.rng.next());
  const auto r2 = static_cast<double>(game.rng.next());
  const float S = static_cast<float>(r2 + game.MyZekra.TrainerEffect[kTrainingSuccess] * r1 / 200);
  return S > 1.0F ? 1.0F : S;
}

Integer TrainingEffect(Game& game, Integer menu, Integer intensity) {
  ZekraRecord& horse = game.MyZekra;
  Rng& rng = game.rng;
  auto r = [&rng] { return static_cast<double>(rng.next()); };

  // The face follows the mood on screen; without the animation the model
  // still reads the temper the face would show.
  horse.FaceState = FaceStateOf(horse.Mood);

  // `BaseGrade` reads the face just set, and its draws precede the two of `SuccessFactor`.
  const Integer G = BaseGrade(game, intensity);
  const float S = SuccessFactor(game);
  const Training training{static_cast<double>(intensity), static_cast<double>(G), S,
                          horse.Facilities};
  Deltas d;
  // A menu not listed leaves every delta zero. The grade on the hard scale is then 7.
  switch (menu) {
    case kWoodChips: d = woodChips(training); break;
    case kDirt: d = dirt(training); break;
    case kTurf: d = turf(training); break;
    case kSlope: d = slope(training); break;
    case kObstacle: d = obstacle(training); break;
    case kSpecialTraining: {
      d = specialTraining(training);
      // The product is single precision, the thresholds are not: 3 × 29/30
      // comes out at 2.9000001 and is a breakthrough.
      const auto breakthrough =
          static_cast<double>(static_cast<float>(horse.Facilities.SpecialTraining) * S);
      // Level 3 with S = 0.95 gives 2.85, so one point. These raise `TrainerEffectBase`, which
      // reaches `TrainerEffect` only when `SetTrainerEffect` next copies it.
      if (breakthrough > 2.9) {
        raisePotentials(horse, 2);
        raise(horse.TrainerEffectBase[kGutsGrowth], 1);
      } else if (breakthrough > 2.7) {
        raisePotentials(horse, 1);
        raise(horse.TrainerEffectBase[kGutsGrowth], 1);
      }
      break;
    }
    case kHotSpring:
      d = hotSpring(training);
      // Hot spring always adds affection. Only S above 0.9 raises the fatigue-recovery base.
      horse.Affection += Number::ofDouble(0.5);
      if (S > 0.9F) raise(horse.TrainerEffectBase[kFatigueRecovery], 1);
      break;
    case kRest: d = rest(training); break;
    case kPool:
      d = pool(training);
      // Only a pool session with S above 0.7 raises the potentials and guts growth.
      if (S > 0.7F) {
        raisePotentials(horse, 1);
        raise(horse.TrainerEffectBase[kGutsGrowth], 1);
      }
      break;
    default: break;
  }

  const long long sum = d.sum();
  // The gains are the ability deltas alone, without fatigue, weight, vitality and mood.
  const long long gains = sum - d.care();

  const Integer stable = horse.Facilities.Stable;
  const auto& rate = horse.TrainerEffect;
  // Each call makes a fresh draw. With stable level 3 each share is 0 to 2.
  auto stableShare = [&] { return floorOf(stable * r() / 3); };

  // The seven draws come in this order: power rate, mood share, vitality share, recovery, fatigue
  // share, guts rate, guts-base rate.
  horse.Power = R(horse.Power + d.Power + floorOf(rate[kPowerGrowth] * r()));
  horse.Stamina = checked(horse.Stamina + 2LL * d.Stamina);
  horse.StaminaBase = checked(horse.StaminaBase + d.StaminaBase);
  horse.Speed = checked(horse.Speed + 2LL * d.Speed);
  horse.SpeedBase = checked(horse.SpeedBase + d.SpeedBase);
  horse.Mood = R(horse.Mood + d.Mood + stableShare());
  horse.Vitality = R(horse.Vitality + d.Vitality + stableShare());
  horse.Weight = checked(horse.Weight + d.Weight);
  horse.HeavyTrack = checked(horse.HeavyTrack + 2LL * d.HeavyTrack);
  horse.HeavyTrackBase = checked(horse.HeavyTrackBase + d.HeavyTrackBase);
  horse.Hurdle = checked(horse.Hurdle + 2LL * d.Hurdle);
  horse.HurdleBase = checked(horse.HurdleBase + d.HurdleBase);
  const double recovery = floorOf(rate[kFatigueRecovery] * r());
  horse.Fatigue = R(horse.Fatigue + d.Fatigue - recovery - stableShare());
  horse.Guts = R(horse.Guts + 2.0 * d.Guts + floorOf(rate[kGutsGrowth] * r()));
  horse.GutsBase = R(horse.GutsBase + floorOf(rate[kGutsGrowth] * r() / 2 + d.Guts / 2.0));
  // Limits come after every change, so they clamp the whole week at once.
  ApplyLimits(horse);

  // The pool and rest report on the scale of hard training whatever the
  // intensity chosen.
  const bool gentle = intensity == kEasy && menu != kRest && menu != kPool;
  // Gains of −10 give 0 and gains of 5 give 12.
  if (!gentle) return checked(gains + 7 < 0 ? 0 : gains + 7);
  // An easy hot spring always reports −2.
  if (menu == kHotSpring) return -2;
  // With care 10 and gains 3 the grade is −(5 + 3) − 2 = −10. With care and gains both 0 it would
  // be −2, which the cap lowers to −3.
  const Integer grade = R(-(static_cast<double>(d.care()) / 2 + static_cast<double>(gains)) - 2);
  return grade > -3 ? Integer{-3} : grade;
}

}  // namespace zekra
