/*
 * Observes a headless race and turns it into the race command's report. ReportingRaceCalls passes
 * each race call on to the game's own calls. Around comments, odds and the first money display it
 * also records the generator's draw count. RaceWatch installs those calls, listens to screen
 * changes for set-up and level-up, and restores the game's calls when destroyed. The Json
 * functions then read the finished race, the watch's marks and horse copy, and the game's screens
 * into one ordered object that includes the draws each stage took.
 */
#include "cli/race_report.h"

#include <string>

#include "cli/calendar_command.h"
#include "cli/cli_error.h"
#include "cli/json_numbers.h"
#include "cli/race_horse.h"
#include "cli/record_json.h"
#include "game/game.h"
#include "race/comments.h"
#include "race/odds.h"
#include "race/settlement.h"
#include "state/headless_host.h"

namespace zekra::cli {

std::string WinnerTime(const RaceView& view) {
  // The label of a default RaceView is taken as the caption alone; cutting that many characters
  // from the shown label leaves the time.
  const std::string caption = RaceView{}.LTimeFast;
  return view.LTimeFast.substr(caption.size());
}

namespace {

using Json = nlohmann::ordered_json;

template <std::size_t N>
Json shown(const OptionGroup<N>& group) {
  Json list = Json::array();
  // One bool per option, in the group's order.
  for (const bool visible : group.visible) list.push_back(visible);
  return list;
}

}  // namespace

ReportingRaceCalls::ReportingRaceCalls(Game& game, RaceDrawMarks& marks)
    : game_(game), marks_(marks) {}

void ReportingRaceCalls::playTrack(Integer track) { game_.ownRaceCalls.playTrack(track); }

void ReportingRaceCalls::writeCommentsAndOdds(RaceState& race) {
  // Three marks split this call's draws: comments take those up to oddsStart, odds those up to
  // oddsEnd.
  marks_.commentsStart = game_.rng.drawsUsed();
  WriteComment(race, game_.rng);
  marks_.oddsStart = game_.rng.drawsUsed();
  WriteOze(race, game_.rng);
  marks_.oddsEnd = game_.rng.drawsUsed();
}

void ReportingRaceCalls::startComment(RaceState& race, std::int32_t tick) {
  game_.ownRaceCalls.startComment(race, tick);
}

void ReportingRaceCalls::announceWinner(RaceState& race, Integer gate) {
  game_.ownRaceCalls.announceWinner(race, gate);
}

void ReportingRaceCalls::announceSecond(RaceState& race, Integer gate) {
  game_.ownRaceCalls.announceSecond(race, gate);
}

void ReportingRaceCalls::showMoney(RaceState& race) {
  // The race's end is marked only while MoneyShown is still false, so a later call does not move
  // it.
  if (!race.MoneyShown) marks_.raceEnd = game_.rng.drawsUsed();
  game_.ownRaceCalls.showMoney(race);
}

RaceWatch::RaceWatch(Game& game, HeadlessHost& host)
    : game_(game), host_(host), calls_(game, marks) {
  // From here the race code reaches calls_ through game_.raceCalls; the watch must not outlive the
  // game, whose calls it restores.
  game_.raceCalls = &calls_;
  // In the turn, hiding the race form starts the set-up and showing it ends it. Hiding the options
  // form marks the start of the level-up draws.
  host_.observeScreens([this](Screen screen, bool shown) {
    if (screen == Screen::FormRace && !shown) setUpBegins(game_.MyZekra);
    if (screen == Screen::FormRace && shown) setUpEnds();
    if (screen == Screen::frmOptions && !shown) marks.levelUpStart = game_.rng.drawsUsed();
  });
}

RaceWatch::~RaceWatch() {
  game_.raceCalls = &game_.ownRaceCalls;
  host_.observeScreens(nullptr);
}

Json RaceWatch::setUpRace(const RaceData& raceOfWeek) {
  // The main screen's refresh draws nothing and leaves the horse as it is.
  setUpBegins(game_.MyZekra);
  // The marks are set by hand around the set-up, as the screen observer sets them in the turn.
  SetUpRaceOfWeek(game_, raceOfWeek);
  setUpEnds();
  return entrantsJson(*game_.Race);
}

void RaceWatch::setUpBegins(const ZekraRecord& horseBefore) {
  // A copy taken before the race changes the horse; the report prints it as Horse.
  horse = horseBefore;
  marks.setUpStart = game_.rng.drawsUsed();
}

void RaceWatch::setUpEnds() { marks.setUpEnd = game_.rng.drawsUsed(); }

void RaceWatch::raceBegins() { marks.raceStart = game_.rng.drawsUsed(); }

void RaceWatch::settled() { marks.end = game_.rng.drawsUsed(); }

void throwOnSettlementFailure(const RaceState& race) {
  if (!race.SettlementFailure.empty()) {
    throw BadInput("the settlement stopped: " + race.SettlementFailure);
  }
}

Json raceJson(Integer week, const RaceData& race) {
  // Week is erased because the report already holds it at the top level.
  Json json = raceToJson(week, race);
  json.erase("Week");
  json["Rating"] = race.Rating;
  json["RatingMean"] = realToJson(race.RatingMean);
  json["RatingMax"] = race.RatingMax;
  json["RatingMin"] = race.RatingMin;
  return json;
}

Json entrantsJson(const RaceState& race) {
  Json entrants = Json::array();
  for (std::size_t gate = 1; gate <= static_cast<std::size_t>(race.runners()); ++gate) {
    const ZekraRecord& horse = race.Entrants[gate];
    Json entrant;
    entrant["Gate"] = gate;
    entrant["Name"] = horse.Name;
    entrant["Sex"] = horse.Sex;
    entrant["RunningStyle"] = horse.RunningStyle;
    entrant["Speed"] = horse.Speed;
    entrant["Stamina"] = horse.Stamina;
    entrant["Power"] = horse.Power;
    entrant["Guts"] = horse.Guts;
    entrant["Rating"] = race.RaceDef.Rating[gate];
    entrant["StartDelay"] = realToJson(race.StartDelay[gate]);
    entrant["StaminaFull"] = realToJson(race.StaminaFull[gate]);
    entrant["PushPower"] = realToJson(race.PushPower[gate]);
    entrant["BaseSpeed"] = realToJson(race.BaseSpeed[gate]);
    // The card: the last three places as the comments read them, the
    // abilities the odds read, and what the two columns show.
    entrant["RecentPlaces"] = {horse.RecentPlaces[0], horse.RecentPlaces[1], horse.RecentPlaces[2]};
    entrant["AbilityBlock"] = recordToJson(horse)["AbilityBlock"];
    const RaceCardRow& row = race.view.rows[gate];
    entrant["CommentTopic"] = row.figures.topic;
    entrant["CommentBand"] = row.figures.band;
    entrant["Comment"] = row.LTanhyou;
    entrant["Strength"] = realToJson(row.figures.strength);
    // Null when the row has no raw odds.
    entrant["RawOdds"] = row.figures.rawOdds ? realToJson(*row.figures.rawOdds) : Json();
    entrant["Odds"] = row.Label8;
    entrants.push_back(std::move(entrant));
  }
  return entrants;
}

Json drawsUsedByJson(const RaceDrawMarks& marks) {
  Json json;
  // Comments and odds run inside the set-up, so SetUp is what came before commentsStart plus what
  // came after oddsEnd. Example: setUpStart 0, commentsStart 3, oddsStart 10, oddsEnd 14 and
  // setUpEnd 15 give SetUp 3 + 1 = 4, Comments 7 and Odds 4.
  json["SetUp"] = (marks.commentsStart - marks.setUpStart) + (marks.setUpEnd - marks.oddsEnd);
  json["Comments"] = marks.oddsStart - marks.commentsStart;
  json["Odds"] = marks.oddsEnd - marks.oddsStart;
  json["Race"] = marks.raceEnd - marks.raceStart;
  // Settlement covers the draws from the race's end to the start of the level-up, which are taken
  // in that order.
  json["Settlement"] = marks.levelUpStart - marks.raceEnd;
  json["LevelUp"] = marks.end - marks.levelUpStart;
  return json;
}

Json moneyLabelsJson(const RaceView& view) {
  Json json;
  json["LGetMoney"] = view.LGetMoney;
  json["LRaceMoney"] = view.LRaceMoney;
  json["LTotalMoney"] = view.LTotalMoney;
  return json;
}

Json levelUpJson(const Game& game, const RaceState& race) {
  // Points come from the race class and the player's place; Passes is one more.
  const Integer points =
      LevelUpPoints(race.RaceDef.RaceClass, race.place(static_cast<std::size_t>(race.PlayerGate)));
  Json json;
  json["LevelUpPoints"] = points;
  json["Passes"] = points + 1;
  json["ChangeMark"] = game.frmOptions.ChangeMark;
  return json;
}

Json offersJson(const Game& game) {
  const MainScreen& screen = game.Form1;
  Json json;
  json["Option1"] = shown(screen.Option1);
  json["Option2"] = shown(screen.Option2);
  json["ComBuild"] = screen.ComBuild;
  return json;
}

Json raceReportJson(const Game& game, Integer week, const RaceWatch& watch, const Json& entrants,
                    const RaceState& finished, std::optional<std::size_t> drawsUsed) {
  Json json;
  json["Week"] = week;
  json["Race"] = raceJson(week, finished.RaceDef);
  json["PlayerGate"] = finished.PlayerGate;
  json["Entrants"] = entrants;
  Json places = Json::array();
  // Scans every gate for each place, so Places lists gates from first to last. A place no gate
  // holds is skipped, and gates sharing a place appear in gate order.
  for (Integer place = 1; place <= finished.runners(); ++place) {
    for (std::size_t gate = 1; gate <= static_cast<std::size_t>(finished.runners()); ++gate) {
      if (finished.place(gate) == place) places.push_back(gate);
    }
  }
  json["Places"] = std::move(places);
  json["WinnerTime"] = WinnerTime(finished.view);
  json["Ticks"] = finished.Tick;
  if (drawsUsed) json["DrawsUsed"] = *drawsUsed;
  // Horse is the record from before the race; Settled, further down, is the game's record after
  // settlement.
  json["Horse"] = recordToJson(watch.horse);
  Json commentary = Json::array();
  for (const CommentaryWrite& write : finished.CommentaryLog) {
    Json line;
    line["Tick"] = write.tick;
    line["Op"] = write.op == CommentaryOp::Replace ? "replace" : "append";
    line["Text"] = write.text;
    commentary.push_back(std::move(line));
  }
  json["Commentary"] = std::move(commentary);
  json["CommentaryText"] = finished.view.TMain;
  json["CrownBonus"] = finished.CrownBonus;
  json["MoneyLabels"] = moneyLabelsJson(finished.view);
  json["LevelUp"] = levelUpJson(game, finished);
  json["Offers"] = offersJson(game);
  json["ViewWeek"] = game.ViewWeek;
  json["Settled"] = recordToJson(game.MyZekra);
  json["DrawsUsedBy"] = drawsUsedByJson(watch.marks);
  return json;
}

}  // namespace zekra::cli
