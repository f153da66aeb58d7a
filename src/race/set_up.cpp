/*
 * Prepares a race from the calendar's race of the week and the horse in care. SetUpRace resets the
 * runner arrays, opens a history slot, sets the going and picks the player's gate. It then fills
 * each gate with the player's horse or a fresh rival, works out that runner's factors at once and
 * names the rival, and finally records full stamina and draws the card. SetRunnerFactors turns a
 * record into PushPower, BaseSpeed, StaminaLeft and StartDelay through a chain of percentage
 * multipliers. Every random value comes from one generator, so the order of calls fixes the race a
 * seed gives.
 */
#include "race/set_up.h"

#include <cmath>
#include <cstdlib>

#include "calendar/race_calendar.h"
#include "game/game.h"
#include "race/going.h"
#include "race/race_view.h"
#include "race/rival_names.h"
#include "race/rivals.h"

namespace zekra {

namespace {

constexpr Integer kRaceTrack = 4;

Integer ability(const ZekraRecord& horse, std::size_t k) { return horse.AbilityBlock.Abilities[k]; }

// Moves the recent-race lists one place toward the end; entry 0 opens for
// today's race.
void shiftHistory(ZekraRecord& horse, const RaceData& race) {
  // Runs from the end backwards so each entry is copied on before it is overwritten; the oldest
  // race drops off.
  for (std::size_t k = kRecentRaces - 1; k > 0; --k) {
    horse.RecentPlaces[k] = horse.RecentPlaces[k - 1];
    horse.RecentRaceNames[k] = horse.RecentRaceNames[k - 1];
    horse.RecentRaceClass[k] = horse.RecentRaceClass[k - 1];
  }
  // Zero means no place yet; PlaceFinishers writes the finishing place into the entrant's copy,
  // and settlement copies it back.
  horse.RecentPlaces[0] = 0;
  horse.RecentRaceNames[0] = race.RaceName;
  horse.RecentRaceClass[0] = race.RaceClass;
}

void resetRunners(RaceState& race) {
  race.Tick = 0;
  race.PlacesGiven = 0;
  race.PlayerGate = 0;
  race.FieldCentre = 0;
  for (std::size_t i = 0; i < kRaceSlots; ++i) {
    race.Velocity[i] = 0;
    race.StaminaLeft[i] = 0;
    race.Position[i] = 0;
    race.PushPower[i] = 0;
    race.BaseSpeed[i] = 0;
    race.Excitement[i] = 0;
    // Slot 0 gets lane −1, gate 1 lane 0, gate 2 lane 1, and so on.
    race.Lane[i] = static_cast<double>(i) - 1;
  }
}

}  // namespace

void SetRunnerFactors(RaceState& race, std::size_t gate, Rng& rng) {
  const ZekraRecord& e = race.Entrants[gate];
  const RaceData& def = race.RaceDef;
  const Integer d = def.Distance;
  const double distance = d;
  const double pace = race.PaceFactor;
  const double going = def.Going;
  double push = 0;
  double base = 0;
  double stamina = 0;

  // What the surface asks of the horse.
  const auto baseSpeed = [&](double par) {
    const auto r = static_cast<double>(rng.next());
    // Longer races lower the base: for d = 2400, par 8, pace 0.5 and a draw of 0 it is (8 − 0.2 +
    // 0.5) / 13, about 0.64.
    return ((par - checked(d - 1800) / 3000.0 + pace) + r / 5) / 13;
  };
  // The draw in baseSpeed happens only inside a known surface's case, so any other surface leaves
  // push, base and stamina at zero and takes one draw fewer.
  switch (def.Surface) {
    case 0:
      push = (e.Speed / 100.0 + 5.3 - pace / 5 + e.Power / 1000.0) / 12;
      base = baseSpeed(8);
      stamina = (e.Power / 4.0 + e.Stamina) * 8;
      break;
    case 1:
      push = (e.Speed / 100.0 + 5.2 - pace / 5 + e.HeavyTrack / 1000.0) / 12;
      base = baseSpeed(7.2);
      stamina = (e.HeavyTrack / 4.0 + e.Stamina) * 8;
      break;
    case 2: {
      const Integer jumps = checked(e.Power + e.Hurdle);
      push = (jumps / 2000.0 + (e.Speed / 100.0 + 5.2 - pace / 5)) / 12;
      base = baseSpeed(6.5);
      stamina = (jumps / 8.0 + e.Stamina) * 8;
      break;
    }
    case 3: {
      const Integer jumps = checked(e.HeavyTrack + e.Hurdle);
      push = (jumps / 2000.0 + (e.Speed / 100.0 + 5.1 - pace / 5)) / 12;
      base = baseSpeed(6.1);
      stamina = (jumps / 8.0 + e.Stamina) * 8;
      break;
    }
    case 4: {
      const Integer mixed = checked(e.HeavyTrack + e.Power);
      push = (e.Speed / 100.0 + 5.3 - pace / 5 + mixed / 1000.0) / 12;
      base = baseSpeed(7.9);
      stamina = (mixed / 8.0 + e.Stamina) * 8;
      break;
    }
    default: break;
  }

  // 愛情: a horse that trusts its rider gives more.
  if (rng.next() * 100.0F < static_cast<float>(ability(e, 32))) {
    const double bond = e.Affection.value() / 500 + 1;
    stamina *= bond;
    push *= bond;
  }
  stamina = stamina * 5 + distance / 3 + 17000;
  // Condition on the day.
  push = push * (100 - e.Fatigue / 50.0) / 100;
  stamina = stamina * (100 - e.Fatigue / 6.0) / 100;
  const double vitality = e.Vitality / 50.0 + 100;
  push = push * vitality / 100;
  stamina = stamina * vitality / 100;
  push = push * (e.Mood / 100.0 + 100) / 100;
  const Integer offWeight = checked(std::abs(checked(e.IdealWeight - e.Weight)));
  const double weight = 100 - offWeight / 20.0;
  push = push * weight / 100;
  stamina = stamina * weight / 100;
  const double ground = 102 - going / 2;
  push = push * ground / 100;
  stamina = stamina * ground / 100;
  // Front-runners carry more stamina, closers less.
  stamina = stamina / 100 * checked(100 - checked(2 * e.RunningStyle));
  // 貫禄: one draw serves both.
  const double presence = (ability(e, 14) / 12.0 + static_cast<double>(rng.next())) / 50 + 0.99;
  push *= presence;
  stamina *= presence;
  const double popularity = ability(e, 17) / 600.0 + 1;
  push *= popularity;
  stamina *= popularity;
  const double pride = ability(e, 26) / 300.0 + 1;
  push *= pride;
  stamina *= pride;
  // The start.
  const auto r1 = static_cast<double>(rng.next());
  const auto r2 = static_cast<double>(rng.next());
  // Measured in ticks, since the tick keeps a runner in the gate while StartDelay is at least
  // Tick. For ability 6 of 0, draws of 0.5 and style 1: 2.5 + 0.75 + 1 = 4.25.
  double delay =
      std::abs((4 * r1 + 3 - ability(e, 6)) / 2) + 1.5 * r2 + 0.5 * checked(e.RunningStyle + 1);
  // With ability 6 at 0, a late break follows any draw above 0.93; each point of the ability
  // raises that bar by 0.01.
  if (rng.next() * 100.0F > static_cast<float>(checked(ability(e, 6) + 93))) {
    delay += 3 + 5 * static_cast<double>(rng.next());  // a late break
  }
  Integer distanceAptitude = ability(e, 2);
  if (d < 1600) {
    distanceAptitude = ability(e, 0);
  } else if (d < 2300) {
    distanceAptitude = ability(e, 1);
  }
  push = push * (distanceAptitude / 3.0 + 100) / 100;
  double surface = 0;
  bool knownSurface = true;
  switch (def.Surface) {
    case 0: surface = ability(e, 3) / 3.0; break;
    case 1: surface = ability(e, 4) / 3.0; break;
    case 2: surface = checked(ability(e, 5) + ability(e, 3)) / 6.0; break;
    case 3: surface = checked(ability(e, 5) + ability(e, 4)) / 6.0; break;
    case 4: surface = checked(ability(e, 4) + ability(e, 3)) / 6.0; break;
    default: knownSurface = false; break;
  }
  if (knownSurface) push = push * (surface + 100) / 100;
  // 雨: the wet suits some horses on dirt.
  const Integer rain = ability(e, 7);
  // On surfaces 1 and 3, going and rain both add; elsewhere going is divided by rain + 4, so going
  // 8 with rain 0 gives 99%.
  const double wet = (def.Surface == 1 || def.Surface == 3) ? checked(rain + def.Going) / 4.0 + 99
                                                            : 101 - going / checked(rain + 4);
  push = push * wet / 100;
  // Ｇ１: big races bring out more.
  if (def.RaceClass >= 7) stamina += checked(ability(e, 15) * 200);

  race.PushPower[gate] = push;
  race.BaseSpeed[gate] = base;
  race.StaminaLeft[gate] = stamina;
  race.StartDelay[gate] = delay;
}

void RateField(RaceState& race, Rng& rng) {
  RaceData& def = race.RaceDef;
  def.RatingMin = 10000;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(race.runners()); ++i) {
    const ZekraRecord& e = race.Entrants[i];
    const Integer base =
        checked(checked(checked(e.Guts + checked(3 * e.Stamina)) + checked(3 * e.Speed)) + e.Power);
    const Integer condition = checked(checked(e.Mood + e.Vitality) - e.Fatigue);
    // Stamina and speed count three times and guts twice: Guts 100, Stamina 200, Speed 200, Power
    // 150 and a condition of 100 give 1450 + 50 + 100 = 1600, before the jitter of up to 15 either
    // way.
    Integer rating = checked(roundToInteger(condition / 2.0 + base) + e.Guts);
    const float jittered = static_cast<float>(rating) - 30.0F * rng.next() + 15.0F;
    rating = roundToInteger(static_cast<double>(roundHalfEven(jittered)));
    def.Rating[i] = rating;
    if (rating < def.RatingMin) def.RatingMin = rating;
    if (rating > def.RatingMax) def.RatingMax = rating;
    def.RatingMean += rating;
  }
  def.RatingMean = race.runners() == 0 ? 0.0 : def.RatingMean / race.runners();
}

void SetUpRace(RaceState& race, ZekraRecord& myZekra, const RaceData& raceOfWeek, Rng& rng) {
  race.PaceFactor = static_cast<double>(rng.next());
  resetRunners(race);
  race.view = RaceView{};
  shiftHistory(myZekra, raceOfWeek);
  race.RaceDef = raceOfWeek;
  SetGoing(race, rng);
  race.calls->playTrack(kRaceTrack);

  const Integer runners = race.runners();
  // The gate is the floor of a draw times the runner count, plus 1.
  race.PlayerGate = checked(floorToInteger(static_cast<double>(rng.next()) * runners) + 1);
  for (Integer d = 1; d <= runners; ++d) {
    const auto gate = static_cast<std::size_t>(d);
    const bool isPlayer = d == race.PlayerGate;
    // Rival stats, factor draws and name draws interleave gate by gate, so the draws of a gate
    // depend on every gate before it.
    race.Entrants[gate] = isPlayer ? myZekra : MakeRival(rng, race.RaceDef.RaceClass);
    SetRunnerFactors(race, gate, rng);
    // Slot 0 holds the player's name from the first gate on, so RivalName keeps rivals off that
    // name even before the player's gate is filled.
    race.Entrants[0].Name = myZekra.Name;
    if (!isPlayer) {
      race.Entrants[gate].Name = RivalName(race.Entrants[gate], race.RaceDef, race.Entrants, rng);
    }
    ShowRunnerName(race, gate);
  }
  // StaminaFull keeps each runner's starting stamina, taken once every gate's factors are in.
  for (std::size_t gate = 1; gate <= static_cast<std::size_t>(runners); ++gate) {
    race.StaminaFull[gate] = race.StaminaLeft[gate];
  }
  DrawRaceCard(race, rng);
}

void SetUpRace(Game& game, RaceState& race) {
  // The race's calls must be set before SetUpRace plays the track through them.
  race.calls = game.raceCalls;
  // The calendar draws nothing, so looking the race up first keeps the order
  // of the draws.
  const RaceData raceOfWeek = GetRaceOfWeek(game, game.MyZekra.GameTime);
  SetUpRace(race, game.MyZekra, raceOfWeek, game.rng);
}

}  // namespace zekra
