/*
 * Draws the going and writes the surface, distance, name and going labels. It also turns a stored
 * going back into the weather opening. SetGoing adds kDirtGoingShift on dirt and WeatherPhrase
 * takes it off again, so the two must use the same shift.
 */
#include "race/going.h"

#include <array>
#include <cmath>

#include "calendar/race_calendar.h"

namespace zekra {

namespace {

constexpr Integer kDirtGoingShift = 3;

// Indexed by the going 0 to 5, before the dirt shift.
const std::array<const char*, 6> kWeatherPhrases = {
    "雲ひとつない空の下、",         "よく晴れた青空のもと、", "日の光をさえぎる雲に包まれて、",
    "あいにくの霧がかった雨の中、", "あいにくの雨の中、",     "波乱を感じさせる強風雨の下、",
};

}  // namespace

void SetGoing(RaceState& race, Rng& rng) {
  RaceData& def = race.RaceDef;
  race.view.LDat[0] = SurfaceName(def.Surface);
  race.view.LDat[1] = std::to_string(def.Distance) + "M";
  race.view.LDat[2] = def.RaceName;

  const auto r1 = static_cast<double>(rng.next());
  const auto r2 = static_cast<double>(rng.next());
  // One product of two draws makes the light goings far likelier than the heavy.
  const double drawn = std::floor(r1 * 6 * r2 * 6) / 6 + def.Going;
  def.Going = checked(roundToInteger(drawn) % 6);
  // The label is set before the dirt shift, since GoingLabel returns an empty string for 6 and
  // above.
  race.view.LBaba = GoingLabel(def.Going);
  if (def.Surface == surface::kDirt) def.Going = checked(def.Going + kDirtGoingShift);
}

std::string GoingLabel(Integer going) {
  switch (going) {
    case 0:
    case 1: return "良";
    case 2:
    case 3: return "稍重";
    case 4: return "重";
    case 5: return "不良";
    default: return "";
  }
}

std::string WeatherPhrase(const RaceData& race) {
  // On dirt, the shift added by SetGoing is taken off first.
  const int weather = race.Surface == surface::kDirt ? race.Going - kDirtGoingShift : race.Going;
  if (weather < 0 || weather >= static_cast<int>(kWeatherPhrases.size())) return "";
  return std::string(kWeatherPhrases[static_cast<std::size_t>(weather)]) + "\r\n";
}

}  // namespace zekra
