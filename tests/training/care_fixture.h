#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "game/game.h"
#include "state/headless_host.h"

namespace zekra::testing {

// The draws given, then more.
inline std::vector<float> plus(std::vector<float> draws, std::initializer_list<float> more) {
  draws.insert(draws.end(), more);
  return draws;
}

// A game for one test, its generator scripted with exactly the given draws.
struct ScriptedGame {
  explicit ScriptedGame(std::vector<float> draws = {})
      : rng(std::move(draws)), game(rng, host, GamePaths{"/nonexistent", "/nonexistent"}) {}

  ScriptedRng rng;
  HeadlessHost host;
  Game game;
  ZekraRecord& horse() { return game.MyZekra; }
};

// A horse in mid-career whose values sit inside every weekly limit, with a
// race experience bonus of 6/3 + 4/7 + 5·3 + 8·1 + 20/2 = 35.571…: a second
// place in a class-6 race, a fifth place in a class-4 race, three unplaced
// runs and talent (天性) 1.
inline ZekraRecord careHorse() {
  ZekraRecord h;
  h.Name = "マロン";
  h.Mood = 90;
  h.Vitality = 70;
  h.Fatigue = 24;
  h.Affection = Number::ofDouble(9.0);
  h.Stamina = 80;
  h.StaminaBase = 100;
  h.StaminaPotential = 120;
  h.Speed = 70;
  h.SpeedBase = 90;
  h.SpeedPotential = 110;
  h.Power = 60;
  h.PowerPotential = 100;
  h.HeavyTrack = 40;
  h.HeavyTrackBase = 50;
  h.HeavyTrackPotential = 80;
  h.Hurdle = 30;
  h.HurdleBase = 40;
  h.HurdlePotential = 80;
  h.Guts = 30;
  h.GutsBase = 40;
  h.GutsPotential = 80;
  h.Weight = 480;
  h.IdealWeight = 480;
  h.MoodPotential = 70;
  h.VitalityPotential = 60;
  h.TrainerEffect = {2, 3, 4, 40, 0};
  h.TrainerEffectBase = {1, 1, 1, 1, 0};
  h.RecentPlaces = {2, 5, 0, 0, 0};
  h.RecentRaceClass = {6, 4, 0, 0, 0};
  h.Unplaced = 3;
  h.AbilityBlock.Abilities[27] = 1;  // 天性
  h.Facilities.Stable = 5;
  h.Facilities.Pool = 3;
  h.Facilities.SpecialTraining = 3;
  h.Facilities.ObstacleEquipment = 2;
  h.Facilities.RecreationEquipment = 2;
  h.Facilities.HotSpringEquipment = 1;
  h.Facilities.BreedingStaff = 1;
  h.FaceState = 3;  // stale: the model derives it from the mood
  h.GrowthType = 3;
  h.WeeksLeft = 150;
  h.GameTime = 50;
  h.Money = Number::ofInteger(5000);
  h.EntryWeek = -1;
  return h;
}

}  // namespace zekra::testing
