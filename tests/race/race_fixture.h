#pragma once

#include <cstddef>
#include <string>

#include "calendar/race_data.h"
#include "race/race_state.h"
#include "state/zekra_record.h"

namespace zekra::testing {

// A race as the calendar would give it, without asking the calendar.
inline RaceData raceOf(Integer raceClass, Integer distance, Integer surface, Integer runners,
                       Integer course = 2, Integer distanceType = 4) {
  RaceData race;
  race.RaceNo = "No. 43";
  race.RaceName = "テスト記念";
  race.RaceClass = raceClass;
  race.Distance = distance;
  race.Surface = surface;
  race.Runners = runners;
  race.Course = course;
  race.DistanceType = distanceType;
  return race;
}

// A fair horse in mid-career.
inline ZekraRecord playerHorse() {
  ZekraRecord horse;
  horse.Name = "マロン";
  horse.Class = 5;
  horse.Speed = 160;
  horse.Stamina = 150;
  horse.Power = 140;
  horse.Guts = 90;
  horse.HeavyTrack = 120;
  horse.Hurdle = 60;
  horse.Mood = 80;
  horse.Vitality = 60;
  horse.Fatigue = 20;
  horse.Weight = 480;
  horse.IdealWeight = 476;
  horse.RunningStyle = 1;
  horse.Affection = Number::ofDouble(120.5);
  horse.RecentPlaces = {3, 1, 2, 5, 4};
  horse.RecentRaceNames = {"a", "b", "c", "d", "e"};
  horse.RecentRaceClass = {5, 4, 4, 3, 2};
  for (Integer& level : horse.AbilityBlock.Abilities) level = 2;
  return horse;
}

// A race state with `runners` plain runners at the start, for driving the
// tick by hand: every runner has left the gate and sits on its own lane.
inline RaceState handBuiltRace(Integer runners, Integer distance = 2000, Integer raceClass = 0) {
  RaceState race;
  race.RaceDef = raceOf(raceClass, distance, 0, runners, 0, 0);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(runners); ++i) {
    race.Entrants[i].Name = "馬" + std::to_string(i);
    race.Entrants[i].Guts = 60;
    race.Lane[i] = static_cast<double>(i) - 1;
    race.StaminaLeft[i] = 5000;
    race.StaminaFull[i] = 10000;
    race.PushPower[i] = 0.6;
  }
  race.Tick = 10;
  return race;
}

}  // namespace zekra::testing
