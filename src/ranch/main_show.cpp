/*
 * Fills the ranch screen model from the horse in care. MakeMainScreen gives the starting screen,
 * with the descriptions and cost of wood chips, carrot and self-training. MainShow sets the ranch
 * theme, writes the status, schedule, facility and care-option labels, the sex mark and the
 * running-style boxes, and refreshes the record buttons. It plays the ranch music only while
 * MusicOn is nonzero.
 */
#include "ranch/main_show.h"

#include <cmath>

#include "calendar/race_calendar.h"
#include "calendar/race_table.h"
#include "game/game.h"
#include "ranch/advice.h"
#include "records/race_record.h"
#include "sound/music.h"
#include "state/shared_helpers.h"
#include "training/care_catalogue.h"
#include "training/care_costs.h"
#include "training/care_menus.h"
#include "training/facilities.h"
#include "training/facility_catalogue.h"

namespace zekra {

namespace {

constexpr Colour kLightGreen{192, 255, 192};
constexpr Colour kRed{255, 0, 0};

void ShowStatusLabels(Game& game) {
  const ZekraRecord& horse = game.MyZekra;
  MainScreen& screen = game.Form1;
  screen.lName = horse.Name;
  // Every class past kLastConditionalClass reads "オープン" in the rank label, while LLevel below
  // keeps the class's own name.
  screen.LRank = horse.Class > kLastConditionalClass ? "オープン" : HorseClassName(horse.Class);
  screen.LSeiseki = Str(horse.Firsts) + "-" + Str(horse.Seconds) + "-" + Str(horse.Thirds) + "-" +
                    Str(horse.Unplaced);
  screen.LRentai = TopTwoRate(horse);
  screen.LMoney = plainText(horse.Prize);
  screen.LTaijyuu = std::to_string(horse.Weight);
  // A negative count of weeks left is shown as "0".
  screen.LNokori = horse.WeeksLeft < 1 ? "0" : std::to_string(horse.WeeksLeft);
  screen.LST = GradeLetter(horse.Stamina);
  screen.LSP = GradeLetter(horse.Speed);
  screen.LLevel = HorseClassName(horse.Class);
  screen.LJyuuba = GradeLetter(horse.HeavyTrack);
  screen.LSyougai = GradeLetter(horse.Hurdle);
  screen.LKigen = ConditionText(horse);
  screen.LMyMoney = Str(horse.Money);
}

}  // namespace

MainScreen MakeMainScreen() {
  MainScreen screen;
  screen.LTSetumei = TrainingDescription(kWoodChips);
  screen.LKaibaSetumei = FeedDescription(kCarrot);
  screen.LTrainerSetumei = TrainerDescription(kSelf);
  screen.LCost = Str(CareCost(kWoodChips, kCarrot, kSelf));
  return screen;
}

std::array<std::optional<Colour>, kRunningStyleBoxes> RunningStyleBoxes(Integer runningStyle) {
  std::array<std::optional<Colour>, kRunningStyleBoxes> boxes{};
  if (runningStyle == 4) {
    boxes[3] = kLightGreen;
  } else if (runningStyle == -1) {
    boxes[0] = kLightGreen;
  } else if (runningStyle >= 0 && runningStyle <= 3) {
    boxes[static_cast<std::size_t>(runningStyle)] = kRed;
  }
  return boxes;
}

void MainShow(Game& game) {
  const ZekraRecord& horse = game.MyZekra;
  MainScreen& screen = game.Form1;
  MediaPlayer& player = game.host.mediaPlayer(Player::Ranch);

  // The theme is set only when the player holds another URL, so an unchanged theme is not set
  // again.
  if (const std::string theme = MusicPath(game, track::kRanch); player.url() != theme) {
    player.setUrl(theme);
  }
  ShowStatusLabels(game);
  WriteSchedule(game, horse.GameTime);
  ShowFacilityLabels(game);
  // The cost, the rewards hidden in the career's first and last week, the
  // pool and the special training, and the trainers.
  RefreshCareOptions(game);
  screen.SexMark = horse.Sex == 1 ? "牝" : "牡";
  screen.Picture7 = RunningStyleBoxes(horse.RunningStyle);
  // This runs after RefreshCareOptions, and only when WeeksLeft is exactly 0 or kCareerWeeks.
  if (horse.WeeksLeft == 0 || horse.WeeksLeft == kCareerWeeks) WithdrawFacilityOffers(game);
  RefreshRecordButtons(game);
  // The stable label is written here, after ShowFacilityLabels has run.
  screen.LabelStable = FacilityLevelName(kStableFacility, horse.Facilities.Stable);
  // Playback starts only after every label and option has been written.
  if (game.MusicOn != 0) player.play();
}

}  // namespace zekra
