/*
 * Writes a finished race into the horse in care and brings the ranch screens back. SettleRace
 * checks and hides the button, then runs settleIntoRecord under a try, so a checked-arithmetic
 * overflow shows a message instead of stopping the settlement. settleIntoRecord reads the place
 * from the player's entrant copy, then writes money, prize, class, race log, grade record, result
 * growth, the toll of racing, the week, the win rewards and the level-up in that order. An
 * overflow partway leaves the earlier writes in place, and returnToRanch runs either way.
 */
#include "race/settlement.h"

#include <cmath>
#include <string>

#include "calendar/race_calendar.h"
#include "game/game.h"
#include "ranch/main_show.h"
#include "training/care_menus.h"
#include "training/facilities.h"
#include "training/special_abilities.h"

namespace zekra {

namespace {

constexpr const char* kTitle = "Zekra";
constexpr Integer kFirstGradedClass = 5;
constexpr Integer kFirstG1Class = 7;
constexpr Integer kFirstFacilityClass = 4;

bool onDirt(Integer surface) {
  return surface == surface::kDirt || surface == surface::kJumpDirt ||
         surface == surface::kTurfDirt;
}
bool overJumps(Integer surface) {
  return surface == surface::kJumpTurf || surface == surface::kJumpDirt;
}

// The row of the record by grade: MC, the world races, ＧⅠ, ＧⅡ, ＧⅢ, and
// open races and below; none above the championship.
int gradeRow(Integer raceClass) {
  // Class 8 gives row 2, class 6 row 3, class 5 row 4, and every class of 4 or below, zero and
  // negatives included, row 5.
  if (raceClass > 11) return -1;
  if (raceClass == 11) return 0;
  if (raceClass == 10) return 1;
  if (raceClass >= kFirstG1Class) return 2;
  if (raceClass == 6) return 3;
  if (raceClass == kFirstGradedClass) return 4;
  return 5;
}

std::string raceLogEntry(const ZekraRecord& horse, const RaceState& race, Integer place) {
  const RaceData& def = race.RaceDef;
  // The week is worked from WeeksLeft before settleIntoRecord moves the week on, so it names the
  // week the race was run.
  return "第" + std::to_string(checked(kCareerWeeks - horse.WeeksLeft)) + "週\r\n" +
         ClassLabel(def.RaceClass) + def.RaceName + " " + std::to_string(place) + "着\r\n" +
         "獲得賞金額 " + race.view.LGetMoney + "万\r\n\r\n";
}

// What the place does to the horse, the growth a good result brings and the
// surface it was won on.
void applyResult(ZekraRecord& horse, Integer raceClass, Integer surface, Integer place) {
  if (place <= 0) return;
  // A class 8 race gives a quarter of 2, which a win adds to GutsBase and an unplaced run takes
  // off it.
  const double quarter = raceClass / 4.0;
  if (place == 1) {
    horse.Firsts = checked(horse.Firsts + 1);
    horse.Guts = checked(horse.Guts - 6);
    horse.GutsBase = roundToInteger(horse.GutsBase + quarter);
  } else if (place == 2) {
    horse.Seconds = checked(horse.Seconds + 1);
    horse.Guts = checked(horse.Guts - 4);
    horse.GutsBase = roundToInteger(quarter + horse.GutsBase + 2);
  } else if (place == 3) {
    horse.Thirds = checked(horse.Thirds + 1);
    horse.GutsBase = roundToInteger(quarter + horse.GutsBase + 1);
    horse.Power = roundToInteger(raceClass / 2.0 + horse.Power + 1);
    horse.Mood = checked(horse.Mood + 5);
  } else {
    // Place 5 costs 10 Mood and 0.5 Affection; the early return means an unplaced run brings no
    // surface or grade gains.
    horse.Unplaced = checked(horse.Unplaced + 1);
    horse.GutsBase = roundToInteger(horse.GutsBase - quarter);
    horse.Power = roundToInteger(horse.Power - quarter);
    horse.Mood = checked(horse.Mood - checked(2 * place));
    horse.Affection = horse.Affection - Number::ofDouble(0.1 * place);
    return;
  }
  if (place <= 2) {
    horse.StaminaPotential = checked(horse.StaminaPotential + 1);
    horse.SpeedPotential = checked(horse.SpeedPotential + 1);
    horse.GutsPotential = checked(horse.GutsPotential + 1);
    horse.TrainerEffectBase[2] = checked(horse.TrainerEffectBase[2] + 1);  // guts growth
  }
  const Integer surfaceGain = place == 1 ? 10 : place == 2 ? 5 : 2;
  if (onDirt(surface)) horse.HeavyTrackBase = checked(horse.HeavyTrackBase + surfaceGain);
  if (overJumps(surface)) horse.Hurdle = checked(horse.Hurdle + surfaceGain);
  if (raceClass >= kFirstG1Class) {
    // Class 7 adds 1 and class 11 adds 5. A class 9 win on dirt gives HeavyTrackBase 10 + 3 = 13,
    // and kJumpDirt counts as both dirt and jumps, so it raises both stats.
    const Integer gradeGain = checked(raceClass - 6);
    if (onDirt(surface)) horse.HeavyTrackBase = checked(horse.HeavyTrackBase + gradeGain);
    if (overJumps(surface)) horse.Hurdle = checked(horse.Hurdle + gradeGain);
    if (place == 1) horse.G1Wins = checked(horse.G1Wins + 1);
  }
}

// Every race takes its toll, whatever the place.
void applyToll(ZekraRecord& horse, Rng& rng) {
  // The toll is taken after applyResult, so the Power and Mood a result brings are then worn down
  // with the rest.
  horse.Fatigue = checked(horse.Fatigue + 50);
  horse.Vitality = checked(horse.Vitality - 35);
  horse.Mood = checked(horse.Mood - 35);
  horse.Stamina = roundToInteger(checked(9 * horse.Stamina) / 10.0);
  horse.Speed = roundToInteger(checked(9 * horse.Speed) / 10.0);
  horse.HeavyTrack = roundToInteger(horse.HeavyTrack * 9.5 / 10);
  horse.Hurdle = roundToInteger(horse.Hurdle * 9.5 / 10);
  // Only values over 100 are clamped, after the +50 has been added.
  if (horse.Fatigue > 100) horse.Fatigue = 100;
  const auto loss = static_cast<Integer>(std::floor(5 * static_cast<double>(rng.next())));
  horse.Weight = checked(checked(horse.Weight - 6) - loss);
}

// Steps 1 to 14 up to the level-up: everything the race writes into the
// horse and the ranch.
void settleIntoRecord(Game& game, const RaceState& race) {
  ZekraRecord& horse = game.MyZekra;
  const RaceData& def = race.RaceDef;
  const Integer raceClass = def.RaceClass;
  const ZekraRecord& ran = race.Entrants.at(static_cast<std::size_t>(race.PlayerGate));
  const Integer place = ran.RecentPlaces[0];

  horse.EntryWeek = -1;
  horse.RecentPlaces[0] = place;
  if (place == 1) horse.CrownProgress = ran.CrownProgress;
  // The money as the labels show it: the total rounded down; the prize
  // money goes to the record by the table.
  horse.Money = horse.Money + Number::ofDouble(std::floor(NumberShown(race.view.LTotalMoney)));
  if (place >= 1 && place <= 3)
    horse.Prize = horse.Prize + Number::ofLong(PrizeMoney(raceClass, place));
  if (horse.Class == 0) horse.Class = 1;
  if (horse.Class < kFirstGradedClass) horse.Class = RankCheck(horse.Prize);
  // Below class 5 the class follows the prize total through RankCheck; a graded win then lifts it
  // to raceClass + 1 unless the horse already stands higher. A class 6 horse winning a class 7
  // race becomes class 8.
  if (raceClass >= kFirstGradedClass && place == 1 && raceClass + 1 >= horse.Class) {
    horse.Class = checked(raceClass + 1);
  }
  horse.RaceLog = raceLogEntry(horse, race, place) + horse.RaceLog;
  applyResult(horse, raceClass, def.Surface, place);
  if (const int row = gradeRow(raceClass); row >= 0) {
    // Places 1 to 3 use columns 0 to 2; anything else, place 0 included, counts in column 3.
    const std::size_t column = place >= 1 && place <= 3 ? static_cast<std::size_t>(place - 1) : 3;
    Integer& cell = horse.GradeRecord[static_cast<std::size_t>(row)][column];
    cell = checked(cell + 1);
  }
  applyToll(horse, game.rng);
  // WeeksLeft is derived from the new GameTime, and the view follows the horse's week.
  horse.GameTime = checked(horse.GameTime + 1);
  horse.WeeksLeft = checked(kCareerWeeks - horse.GameTime);
  game.ViewWeek = horse.GameTime;
  if (place == 1) {
    horse.Affection = horse.Affection + Number::ofDouble(0.5 * raceClass);
    // "温泉", and "ケーキ" or "シャンパン" after a graded win.
    OfferRaceWinRewards(game, raceClass);
    if (raceClass >= kFirstFacilityClass) OfferFacilities(game, raceClass);
  }
  game.LastRace = def;
  LoadAbilitiesScreen(game);
  LevelUpCommand(game, LevelUpPoints(raceClass, place));
}

void returnToRanch(Game& game) {
  Host& host = game.host;
  host.unloadScreen(Screen::FormRace);
  host.showScreen(Screen::FormRaceMap, ShowMode::Modeless);
  host.showScreen(Screen::Form1, ShowMode::Modeless);
  MainShow(game);
  host.processEvents();
  host.bringToFront(Screen::Form1);
}

}  // namespace

Integer LevelUpPoints(Integer raceClass, Integer place) {
  // Integer division: class 8 gives 9 points for a win, 4 for second and 3 for third; place 0 or
  // below gives none.
  return place > 0 ? checked(checked(raceClass + 1) / place) : Integer{0};
}

Integer RankCheck(const Number& prize) {
  const double total = prize.value();
  // Each bound belongs to the lower band: 500 gives 2 and 500.5 gives 3. A NaN fails every
  // comparison and reaches 0.
  if (total < 200) return 1;
  if (total <= 500) return 2;
  if (total <= 1000) return 3;
  if (total <= 1600) return 4;
  if (total > 1600) return 5;
  return 0;
}

void SettleRace(Game& game) {
  // With no race, or the button already hidden, nothing runs, not even the return to the ranch.
  if (!game.Race || !game.Race->view.Command1Visible) return;
  // Hiding the button before any write makes a second press return at the guard above.
  game.Race->view.Command1Visible = false;
  try {
    settleIntoRecord(game, *game.Race);
  } catch (const OverflowError& failure) {
    game.Race->SettlementFailure = failure.what();
    game.host.messageBox(
        std::string(
            "この馬の記録は壊れているため、レースの結果を最後まで書き込めませんでした。\r\n(") +
            failure.what() + ")",
        kTitle);
  }
  // The ranch comes back whether or not the settlement finished.
  returnToRanch(game);
}

}  // namespace zekra
