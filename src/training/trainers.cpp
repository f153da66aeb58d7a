#include "training/trainers.h"

#include <cmath>

#include "training/care_catalogue.h"

namespace zekra {

namespace {

// What a trainer adds to the rate entry it raises.
constexpr int kTrainerBonus = 3;

}  // namespace

void SetTrainerEffect(ZekraRecord& horse, Integer trainer) {
  horse.TrainerEffect = horse.TrainerEffectBase;
  const auto& base = horse.TrainerEffectBase;
  auto& rate = horse.TrainerEffect;
  switch (trainer) {
    case 1: rate[kFatigueRecovery] = checked(base[kFatigueRecovery] + kTrainerBonus); break;
    case 2: rate[kPowerGrowth] = checked(base[kPowerGrowth] + kTrainerBonus); break;
    case 3: rate[kGutsGrowth] = checked(base[kGutsGrowth] + kTrainerBonus); break;
    // Hanabe's one and a half points round to the even neighbour: +2 on an
    // even base, +1 on an odd one.
    case 4: rate[kTrainingSuccess] = roundToInteger(base[kTrainingSuccess] + 1.5); break;
    default: break;
  }
}

void RefreshTrainers(Game& game) {
  const ZekraRecord& horse = game.MyZekra;
  auto& trainers = game.Form1.OpTrainer;
  trainers.show(0, true);
  trainers.show(1, horse.Affection >= 50.0);
  trainers.show(2, horse.Prize >= 2000.0);
  trainers.show(3, horse.WeeksLeft <= 100);
  trainers.show(4, horse.Class >= 6);
  trainers.show(5, horse.Unplaced >= 5);
}

void TrainerWeekEffect(Game& game) {
  ZekraRecord& horse = game.MyZekra;
  switch (game.CareSelection.TrainerChoice) {
    case kSelf: horse.Affection += Number::ofDouble(0.3); break;
    case kTorimi: {
      const double pick = std::floor(6 * static_cast<double>(game.rng.next()));
      horse.RunningStyle = checked(static_cast<long long>(std::fmod(pick, 6.0)) - 1);
      break;
    }
    default: break;
  }
}

}  // namespace zekra
