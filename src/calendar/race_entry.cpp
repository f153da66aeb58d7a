/*
 * Fills the entry screen for the week the race table picked and handles the screen's two buttons.
 * LoadEntry reads game.PickedWeek, which PickRace sets before calling it, and writes Entry.Text
 * line by line with CR LF endings. RegisterEntry stores that week as the horse's EntryWeek; both
 * buttons unload the screen and redraw the main screen.
 */
#include "calendar/race_entry.h"

#include <string>

#include "calendar/race_calendar.h"
#include "game/game.h"
#include "ranch/main_show.h"
#include "state/number.h"

namespace zekra {

namespace {

constexpr const char* kLineEnd = "\r\n";

}  // namespace

void LoadEntry(Game& game) {
  const RaceData race = GetRaceOfWeek(game, game.PickedWeek);
  const auto prize = [&race](Integer place) { return Str(PrizeMoney(race.RaceClass, place)); };
  std::string& text = game.Entry.Text;
  // Cleared first so that loading again replaces the text instead of appending to it.
  text.clear();
  text += "--" + race.RaceName + "--" + kLineEnd;
  text += "グレード　" + ClassLabel(race.RaceClass) + kLineEnd;
  text += "距離　　　" + SurfaceName(race.Surface) + Str(race.Distance) + "Ｍ " + kLineEnd;
  text += "馬場　　　" + CourseName(race.Course) + kLineEnd;
  text += "出頭数　　" + std::to_string(race.Runners) + "　頭" + kLineEnd;
  text += std::string("--賞金額--") + kLineEnd;
  text += "１位賞金　" + prize(1) + "　GP" + kLineEnd;
  text += "２位賞金　" + prize(2) + "　GP" + kLineEnd;
  text += "３位賞金　" + prize(3) + "　GP" + kLineEnd;
  // Place 4 gives the last prize entry, because PrizeMoney clamps every later place to it.
  text += "着外賞金　" + prize(4) + "　GP" + kLineEnd;
}

void RegisterEntry(Game& game) {
  game.MyZekra.EntryWeek = game.PickedWeek;
  game.host.unloadScreen(Screen::Entry);
  MainShow(game);
}

void CancelEntry(Game& game) {
  game.host.unloadScreen(Screen::Entry);
  MainShow(game);
}

}  // namespace zekra
