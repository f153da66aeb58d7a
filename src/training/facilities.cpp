/*
 * Buys and shows the ranch facilities. BuildFacility sends a ComBuild click to build for
 * facilities 0 to 6 or to keepRecords for facility 7, then refreshes the record buttons and the
 * prize label. levelOf and labelOf map one ComBuild index to the matching Facilities field and
 * MainScreen label, which keeps levels and labels in step. OfferFacilities and
 * WithdrawFacilityOffers toggle which build buttons show around race wins.
 */
#include "training/facilities.h"

#include "training/care_catalogue.h"
#include "training/facility_catalogue.h"

namespace zekra {

namespace {

constexpr const char* kCannotAfford = "お金が足りないので今回は見送りました。";
// A purchase must leave strictly more than this. For example, a price of 2000 needs Money above
// 3000.
constexpr long long kReserve = 1000;  // what the ranch must keep after building
constexpr long long kRecordKeepingPrice = 1000;
// Record keeping costs kRecordKeepingPrice, but requires this amount on hand before the purchase.
constexpr long long kRecordKeepingFunds = 2000;

// A template, so the same switch serves const levels (FacilityLevel) and mutable ones (build).
// Every index other than 0 to 6, including a negative one, maps to Recorder.
template <class Levels>
auto& levelOf(Levels& facilities, Integer facility) {
  switch (facility) {
    case 0: return facilities.Stable;
    case 1: return facilities.Pool;
    case 2: return facilities.SpecialTraining;
    case 3: return facilities.ObstacleEquipment;
    case 4: return facilities.RecreationEquipment;
    case 5: return facilities.HotSpringEquipment;
    case 6: return facilities.BreedingStaff;
    default: return facilities.Recorder;
  }
}

// Uses the same index order as levelOf, so a facility's level and label always pair up.
std::string& labelOf(MainScreen& screen, Integer facility) {
  switch (facility) {
    case 0: return screen.LabelStable;
    case 1: return screen.LabelPool;
    case 2: return screen.LabelSpeciallyTraining;
    case 3: return screen.LabelObstacleEquipment;
    case 4: return screen.LabelRecreationEquipment;
    case 5: return screen.LabelHotSpringEquipment;
    case 6: return screen.LabelBreedingStaff;
    default: return screen.LabelRecorder;
  }
}

void showBuildButton(Game& game, Integer facility, bool shown) {
  game.Form1.ComBuild[static_cast<std::size_t>(facility)] = shown;
}

void build(Game& game, Integer facility) {
  ZekraRecord& horse = game.MyZekra;
  MainScreen& screen = game.Form1;
  Integer& level = levelOf(horse.Facilities, facility);
  // The price is read before the level rises, so it is the price of the next level. For example, a
  // stable at level 2 costs 3 × 3 × 1000 = 9000.
  const long long price = FacilityPrice(facility, level);
  if (FacilityAffordable(horse, facility)) {
    level = checked(level + 1);
    horse.Money -= Number::ofWhole(price);
    screen.LMyMoney = plainText(horse.Money);
    labelOf(screen, facility) = FacilityLevelName(facility, level);
    screen.TMain =
        Str(price) + std::string(kFacilityBuiltTexts[static_cast<std::size_t>(facility)]);
    // The first pool or special-training level shows the matching training option at once, without
    // waiting for RefreshCareOptions.
    if (facility == kPoolFacility) screen.Option1.show(kPool, true);
    if (facility == kSpecialTrainingFacility) screen.Option1.show(kSpecialTraining, true);
  } else {
    screen.TMain = kCannotAfford;
  }
  // The button is hidden whether or not the purchase went through, so a click the ranch cannot
  // afford also uses up the offer.
  showBuildButton(game, facility, false);
}

void keepRecords(Game& game) {
  ZekraRecord& horse = game.MyZekra;
  MainScreen& screen = game.Form1;
  Integer& recorder = horse.Facilities.Recorder;
  // At level 2 or above nothing is charged, and a higher level is pulled back to 2.
  if (recorder >= 2) {
    screen.TMain = "すでに調教記録は整理済みです。";
    recorder = 2;
  } else if (FacilityAffordable(horse, kRecorderFacility)) {
    horse.Money -= Number::ofWhole(kRecordKeepingPrice);
    screen.LMyMoney = plainText(horse.Money);
    recorder = checked(recorder + 1);
    screen.TMain = Str(kRecordKeepingPrice) + "GPかけて馬の記録を整理しました。";
    screen.LabelRecorder = FacilityLevelName(kRecorderFacility, recorder);
  } else {
    screen.TMain = kCannotAfford;
  }
}

}  // namespace

std::string FacilityLevelName(Integer facility, Integer level) {
  // Pool-type rows fill only four of their six slots, so levels 4 and 5 read empty slots and give
  // empty text. Level 6 and above return here.
  if (facility < 0 || static_cast<std::size_t>(facility) >= kFacilities) return {};
  const auto& names = kFacilityLevelNames[static_cast<std::size_t>(facility)];
  if (level < 0 || static_cast<std::size_t>(level) >= names.size()) return {};
  return std::string(names[static_cast<std::size_t>(level)]);
}

Integer FacilityLevel(const Facilities& levels, Integer facility) {
  return levelOf(levels, facility);
}

bool FacilityAffordable(const ZekraRecord& horse, Integer facility) {
  if (facility == kRecorderFacility) {
    // For record keeping, Money equal to 2000 is enough, whereas other facilities need strictly
    // more than price plus reserve.
    return horse.Facilities.Recorder < 2 && horse.Money >= static_cast<double>(kRecordKeepingFunds);
  }
  const long long price = FacilityPrice(facility, FacilityLevel(horse.Facilities, facility));
  // For example, a pool at level 0 costs 1000 and needs Money above 2000.
  return horse.Money > static_cast<double>(price + kReserve);
}

long long FacilityPrice(Integer facility, Integer level) {
  // Level L buys level L + 1. The stable costs the square: 1000 at level 0, 4000 at level 1, 25000
  // at level 4. Other facilities grow linearly, so level 2 costs 3000.
  const long long next = level + 1LL;
  if (facility == kStableFacility) return next * next * 1000;
  if (facility == kRecorderFacility) return kRecordKeepingPrice;
  return next * 1000;
}

void BuildFacility(Game& game, Integer facility) {
  if (facility < 0 || static_cast<std::size_t>(facility) >= kFacilities) return;
  if (!game.Form1.ComBuildEnabled) return;  // the weekly turn is waiting in a pause
  if (facility == kRecorderFacility) {
    keepRecords(game);
  } else {
    build(game, facility);
  }
  // Runs after either branch, so the record buttons follow any Recorder change. LMoney shows
  // Prize, not Money.
  RefreshRecordButtons(game);
  game.Form1.LMoney = plainText(game.MyZekra.Prize);
}

void RefreshRecordButtons(Game& game) {
  MainScreen& screen = game.Form1;
  // A Recorder level outside 0..2 leaves the buttons as they are.
  switch (game.MyZekra.Facilities.Recorder) {
    case 0:
      screen.Command5RaceLogEnabled = false;
      screen.CommandLogEnabled = false;
      showBuildButton(game, kRecorderFacility, true);
      break;
    case 1:
      screen.Command5RaceLogEnabled = true;
      screen.CommandLogEnabled = false;
      showBuildButton(game, kRecorderFacility, true);
      break;
    case 2:
      screen.Command5RaceLogEnabled = true;
      screen.CommandLogEnabled = true;
      showBuildButton(game, kRecorderFacility, false);
      break;
    default: break;
  }
}

// The conditions only show buttons and add up with class. A win of class 4 to 6 offers the stable
// below level 2 and facilities 1 to 6 below level 3. Class 7 or above also offers the stable below
// 4, and class 10 or above offers it below 5. For example, a class 8 win with the stable at 3
// offers it through the second test only.
void OfferFacilities(Game& game, Integer raceClass) {
  const Facilities& levels = game.MyZekra.Facilities;
  if (raceClass > 3) {
    if (levels.Stable < 2) showBuildButton(game, kStableFacility, true);
    // Record keeping is left out here. Facilities 1 to 6 stop being offered at level 3, 大規模.
    for (Integer facility = 1; facility <= 6; ++facility) {
      if (levelOf(levels, facility) < 3) showBuildButton(game, facility, true);
    }
  }
  if (raceClass > 6 && levels.Stable < 4) showBuildButton(game, kStableFacility, true);
  if (raceClass > 9 && levels.Stable < 5) showBuildButton(game, kStableFacility, true);
}

void WithdrawFacilityOffers(Game& game) {
  // Hides buttons 0 to 6 and shows record keeping. RefreshRecordButtons then hides it again when
  // Recorder is 2.
  for (Integer facility = 0; facility < kRecorderFacility; ++facility) {
    showBuildButton(game, facility, false);
  }
  showBuildButton(game, kRecorderFacility, true);
  RefreshRecordButtons(game);
}

void ShowFacilityLabels(Game& game) {
  // Covers all eight labels, including the recorder. A level with no name gives an empty label.
  for (Integer facility = 0; facility < static_cast<Integer>(kFacilities); ++facility) {
    labelOf(game.Form1, facility) =
        FacilityLevelName(facility, levelOf(game.MyZekra.Facilities, facility));
  }
}

}  // namespace zekra
