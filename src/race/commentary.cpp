/*
 * Builds and plays the race commentary: the introduction before the start, the start-quality
 * remarks, the first and second places, and the money shown at the end. StartRaceScript turns the
 * introduction into a list of StartStep values, and StartRace carries them out against game.Race
 * one by one. Every sentence goes through WriteCommentary, which replaces or extends the view's
 * TMain box and logs the write with its tick. CrownCheck is run on a copy by the script, to choose
 * the crown opening, and on the player's own record by ShowMoney after a win; the MoneyShown flag
 * makes that second call happen once per race.
 */
#include "race/commentary.h"

#include <string_view>

#include "calendar/crown_series.h"
#include "calendar/race_calendar.h"
#include "game/game.h"
#include "game/pause.h"
#include "race/going.h"

namespace zekra {

namespace {

// Index of the completed flag in a series row, just past the leg counters at 0 to kCrownLegs−1.
constexpr std::size_t kCompletedFlag = kCrownLegs;  // the entry after the three legs
// Only this tick writes the first start sentence; StartComment appends the second sentence at any
// other tick.
constexpr std::int32_t kFirstStartComment = 80;
// Seconds paused around the winner and second-place lines.
constexpr float kAnnouncementPause = 0.5F;

// The slowest starter and its delay rounded. The comparison is with the
// rounded delay so far, so a later gate only slightly slower takes the
// runner over without raising the quality.
struct StartQuality {
  // The slowest starter's delay, rounded; stays 0 when no delay is above 0.
  Integer quality = 0;
  // The gate of that starter; stays 0 when no delay is above 0.
  std::size_t lateRunner = 0;
};

// Gates run from 1 to runners(). Example: delays 5.2 then 5.3 give quality 5 at gate 1, then gate
// 2 with quality still 5, because 5.3 is compared with 5 and not with 5.2.
StartQuality slowestStarter(const RaceState& race) {
  StartQuality start;
  for (std::size_t gate = 1; gate <= static_cast<std::size_t>(race.runners()); ++gate) {
    if (race.StartDelay[gate] > start.quality) {
      start.quality = roundToInteger(race.StartDelay[gate]);
      start.lateRunner = gate;
    }
  }
  return start;
}

// Quality up to 5 names nobody; 6–8, 9–11 and 12 or more name the late runner in stronger terms.
std::string firstStartSentence(Integer quality, const std::string& name) {
  if (quality <= 5) return "各馬絶好のスタートをきりました。";
  if (quality <= 8) return name + "はちょっと息が合いませんでした。";
  if (quality <= 11) return "やや気遅れしたのでしょうか" + name + "。";
  return "これはあとあとしんどいぞ、" + name + "。";
}

// Only qualities 7 and 8 depend on the late runner's running style; 9 or more gets the same
// sentence for every style.
std::string_view secondStartSentence(Integer quality, Integer runningStyle) {
  if (quality <= 5) return "これは好勝負が期待できそうですね。";
  if (quality == 6) return "たいしたことはないようです。";
  if (quality <= 8) {
    if (runningStyle <= 0) return "何とか挽回したいところ。";
    if (runningStyle == 1) return "ここから挽回しようというところ。";
    if (runningStyle == 2) return "ここは後ろから様子を伺うか。";
    return "追い馬なので、特に大したことはありません。";
  }
  return "これは大きなハンデを背負ってしまったか。";
}

// Fields a kind does not use keep their defaults, so the defaulted operator== compares two steps
// by the fields that matter.
StartStep step(StartStep::Kind kind) { return {kind, CommentaryOp::Replace, {}, 0, 0}; }
StartStep say(CommentaryOp op, std::string text) {
  return {StartStep::Kind::Say, op, std::move(text), 0, 0};
}
StartStep pause(float seconds) {
  return {StartStep::Kind::Pause, CommentaryOp::Replace, {}, 0, seconds};
}
StartStep playTrack(Integer track) {
  return {StartStep::Kind::PlayTrack, CommentaryOp::Replace, {}, track, 0};
}

}  // namespace

// Each series row is updated only while its completed flag is 0. Its first kCrownLegs counters
// take the legs at s × kPlacingColumns + k. Counters 0 to 2 all above 0 set the flag and add that
// series' bonus. Example: colts' progress {1,1,0} with legs {0,0,1} becomes {1,1,1}, sets the flag
// and returns 40000.
std::int32_t CrownCheck(CrownTable& progress, const std::array<Integer, kCrownLegEntries>& legs) {
  std::int32_t bonus = 0;
  for (std::size_t s = 0; s < kCrownSeries; ++s) {
    auto& series = progress[s];
    if (series[kCompletedFlag] != 0) continue;
    for (std::size_t k = 0; k < kCrownLegs; ++k) {
      series[k] = checked(series[k] + legs[s * kPlacingColumns + k]);
    }
    if (series[0] > 0 && series[1] > 0 && series[2] > 0) {
      series[kCompletedFlag] = 1;
      bonus += kCrownBonus[s];
    }
  }
  return bonus;
}

// Append puts CR LF before the text, and Replace drops what was there; the log keeps every write
// with its op.
void WriteCommentary(RaceState& race, CommentaryOp op, const std::string& text, std::int32_t tick) {
  std::string& box = race.view.TMain;
  if (op == CommentaryOp::Replace) {
    box = text;
  } else {
    box += "\r\n";
    box += text;
  }
  race.CommentaryLog.push_back({tick, op, text});
}

std::vector<StartStep> StartRaceScript(const ZekraRecord& myZekra, const RaceState& race) {
  using Kind = StartStep::Kind;
  constexpr auto kReplace = CommentaryOp::Replace;
  constexpr auto kAppend = CommentaryOp::Append;
  std::vector<StartStep> script{step(Kind::HideStartButton)};

  // A copy, so this check changes neither the record's progress nor what ShowMoney pays later.
  CrownTable progress = myZekra.CrownProgress;
  if (CrownCheck(progress, race.RaceDef.CrownLeg) > 0) {
    script.push_back(say(kReplace, "今日は" + myZekra.Name + "が主役です。"));
    script.push_back(pause(3));
    script.push_back(say(kAppend, "歴史的な瞬間をひと目見ようと場内は超満員です。"));
    script.push_back(pause(3));
    script.push_back(say(kAppend, "果たして三冠達成なるのでしょうか。"));
    script.push_back(pause(3));
  }
  const RaceView& view = race.view;
  // LDat[0] and LDat[1] hold the surface name and the distance with "M", as SetGoing writes them.
  script.push_back(playTrack(10));
  script.push_back(say(kReplace, view.LDat[0] + view.LDat[1] + "を一気に走破する、" +
                                     std::to_string(race.runners()) + "頭。"));
  script.push_back(pause(3));
  // WeatherPhrase ends with CR LF, so the question starts a new line inside the same appended
  // text.
  script.push_back(say(kAppend, WeatherPhrase(race.RaceDef) + "勝つのはどの馬なのでしょうか。"));
  script.push_back(pause(3));
  script.push_back(say(kAppend, race.RaceDef.RaceName + "いよいよスタートです。"));
  script.push_back(pause(4));
  script.push_back(playTrack(11));
  // From here the timers run, so the pause after the next sentence already lets the race go on.
  script.push_back(step(Kind::StartTimers));
  script.push_back(say(kReplace, "各馬スタートしました。"));
  script.push_back(pause(1));
  script.push_back(playTrack(9));
  return script;
}

bool StartRace(Game& game) {
  // A hidden start button means the introduction has already been played, so a second call does
  // nothing.
  if (!game.Race || !game.Race->view.Command2Visible) return true;
  const std::vector<StartStep> script = StartRaceScript(game.MyZekra, *game.Race);
  for (const StartStep& step : script) {
    // Looked up afresh: the game may end and drop the race in a pause.
    if (!game.Race) return false;
    RaceState& race = *game.Race;
    switch (step.kind) {
      case StartStep::Kind::HideStartButton: race.view.Command2Visible = false; break;
      case StartStep::Kind::Say: WriteCommentary(race, step.op, step.text, 0); break;
      case StartStep::Kind::PlayTrack: race.calls->playTrack(step.track); break;
      case StartStep::Kind::StartTimers:
        race.view.Timer1 = true;
        race.view.Timer3 = true;
        break;
      case StartStep::Kind::Pause:
        // Pause returns false when the game ended while it waited, and the rest of the script is
        // then dropped.
        if (!Pause(game, step.seconds, true)) return false;
        break;
    }
  }
  return true;
}

void StartComment(RaceState& race, std::int32_t tick) {
  const StartQuality start = slowestStarter(race);
  const ZekraRecord& late = race.Entrants[start.lateRunner];
  // The slowest starter is worked out again at each call, from the current StartDelay values.
  if (tick == kFirstStartComment) {
    WriteCommentary(race, CommentaryOp::Replace, firstStartSentence(start.quality, late.Name),
                    tick);
  } else {
    WriteCommentary(race, CommentaryOp::Append,
                    std::string(secondStartSentence(start.quality, late.RunningStyle)), tick);
  }
}

void AnnounceWinner(Game& game, RaceState& race, Integer gate) {
  const ZekraRecord& winner = race.Entrants.at(static_cast<std::size_t>(gate));
  WriteCommentary(race, CommentaryOp::Replace,
                  "勝ったのは、" + std::to_string(gate) + "番" + winner.Name + "！！", race.Tick);
  // The winner's pause comes after its line and the second's pause before its own, so the two
  // lines are separated by both pauses.
  Pause(game, kAnnouncementPause, false);
}

void AnnounceSecond(Game& game, RaceState& race, Integer gate) {
  Pause(game, kAnnouncementPause, false);
  const ZekraRecord& second = race.Entrants.at(static_cast<std::size_t>(gate));
  WriteCommentary(race, CommentaryOp::Append,
                  "2着は、" + std::to_string(gate) + "番" + second.Name + "！", race.Tick);
}

void ShowMoney(RaceState& race) {
  // The flag is set before the money is worked out, so a later call returns straight away.
  if (race.MoneyShown) return;
  race.MoneyShown = true;
  const Integer raceClass = race.RaceDef.RaceClass;
  ZekraRecord& player = race.Entrants.at(static_cast<std::size_t>(race.PlayerGate));
  const Integer place = race.place(static_cast<std::size_t>(race.PlayerGate));
  // Only places 1 to 3 win prize money.
  const std::int32_t prize = place >= 1 && place <= 3 ? PrizeMoney(raceClass, place) : 0;
  race.CrownBonus = place == 1 ? CrownCheck(player.CrownProgress, race.RaceDef.CrownLeg) : 0;
  // PrizeMoney's place 4 is the appearance money, paid whatever the place; a win that completes
  // the colts' series adds 40000 to it.
  const std::int32_t appearance = PrizeMoney(raceClass, 4) + race.CrownBonus;
  RaceView& view = race.view;
  view.LGetMoney = std::to_string(prize);
  view.LRaceMoney = std::to_string(appearance);
  // The sum is taken in long long, so adding the two 32-bit amounts cannot overflow.
  view.LTotalMoney = std::to_string(static_cast<long long>(prize) + appearance);
  view.Command1Visible = true;
}

}  // namespace zekra
