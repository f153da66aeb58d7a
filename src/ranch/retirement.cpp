#include "ranch/retirement.h"

#include "foal/new_ranch.h"
#include "game/failure_text.h"
#include "game/game.h"
#include "game/pause.h"
#include "ranch/main_show.h"
#include "records/hall_of_fame.h"
#include "sound/music.h"
#include "state/record_file.h"

namespace zekra {

std::optional<std::size_t> RetireHorse(Game& game) {
  ZekraRecord& horse = game.MyZekra;
  MainScreen& screen = game.Form1;
  MainShow(game);
  // Rested for the farewell, and so into the hall of fame.
  horse.Mood = horse.MoodPotential;
  horse.Weight = horse.IdealWeight;
  horse.Vitality = horse.VitalityPotential;
  horse.Fatigue = 0;
  PlayTrack(game, track::kFarewell);
  screen.TMain = "今日で" + horse.Name + "は引退する事になりました。\r\n";
  if (!Pause(game, 2.0F, true)) return std::nullopt;
  screen.TMain += "お疲れ様でした。";
  if (!Pause(game, 2.0F, true)) return std::nullopt;

  game.host.loadScreen(Screen::FormLegendry);
  std::optional<std::size_t> rank;
  try {
    LoadHallOfFame(game);
    rank = AddMyHorse(game);
    game.host.showScreen(Screen::FormLegendry, ShowMode::Modal);
  } catch (const RecordFileError& failure) {
    // The career is over all the same: without this the next advance would
    // retire the same horse again and fail the same way.
    game.host.unloadScreen(Screen::FormLegendry);
    game.host.messageBox(FailureMessage("殿堂入りの記録を書き込めませんでした。", failure),
                         "Zekra");
  }
  if (game.Ending) return rank;

  NewFoal(game);
  MainShow(game);
  PlayTrack(game, track::kTitle);
  game.host.mediaPlayer(Player::Ranch).fastReverse();
  return rank;
}

void OfferRetirement(Game& game) {
  if (!game.Form1.Command2Enabled) return;
  game.host.loadScreen(Screen::FormNewGame);
  game.host.showScreen(Screen::FormNewGame, ShowMode::Modal);
}

}  // namespace zekra
