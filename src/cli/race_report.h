#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "race/race_state.h"
#include "state/integer_math.h"
#include "state/zekra_record.h"

namespace zekra {
class Game;
class HeadlessHost;
}  // namespace zekra

namespace zekra::cli {

// The winner's time as the race screen shows it after its caption; empty
// while no one has finished.
std::string WinnerTime(const RaceView& view);

// The generator's count where each phase of a race begins and ends.
struct RaceDrawMarks {
  std::size_t setUpStart = 0;
  std::size_t commentsStart = 0;
  std::size_t oddsStart = 0;
  std::size_t oddsEnd = 0;
  std::size_t setUpEnd = 0;
  std::size_t raceStart = 0;
  std::size_t raceEnd = 0;
  std::size_t levelUpStart = 0;
  std::size_t end = 0;
};

// Put between a race and the game's own race calls: the same calls, with the
// draw count noted where the comments, the odds and the race's end come.
class ReportingRaceCalls final : public RaceCalls {
 public:
  ReportingRaceCalls(Game& game, RaceDrawMarks& marks);

  void playTrack(Integer track) override;
  void writeCommentsAndOdds(RaceState& race) override;
  void startComment(RaceState& race, std::int32_t tick) override;
  void announceWinner(RaceState& race, Integer gate) override;
  void announceSecond(RaceState& race, Integer gate) override;
  void showMoney(RaceState& race) override;

 private:
  Game& game_;
  RaceDrawMarks& marks_;
};

// Watches a game's race from its set-up to its level-up: its calls go
// through ReportingRaceCalls, the host tells where the set-up begins and
// ends (the race screen loaded, then shown) and where the level-up begins
// (the special abilities' screen loaded), and the horse is kept as the
// set-up found it.
class RaceWatch {
 public:
  RaceWatch(Game& game, HeadlessHost& host);
  ~RaceWatch();
  RaceWatch(const RaceWatch&) = delete;
  RaceWatch& operator=(const RaceWatch&) = delete;

  // The race of `raceOfWeek` set up for the horse in care, outside the
  // weekly turn: the main screen refreshed once first, as the offers are
  // reported from it. Returns the entrants as the set-up left them.
  nlohmann::ordered_json setUpRace(const RaceData& raceOfWeek);
  // "出走": the weekly turn goes on after the set-up (its advice), so the
  // race's own draws start here.
  void raceBegins();
  void settled();

  RaceDrawMarks marks;
  ZekraRecord horse;  // as the set-up found it

 private:
  void setUpBegins(const ZekraRecord& horseBefore);
  void setUpEnds();

  Game& game_;
  HeadlessHost& host_;
  ReportingRaceCalls calls_;
};

// The settlement reports a damaged horse's overflow and goes on; a report
// refuses the horse instead (BadInput).
void throwOnSettlementFailure(const RaceState& race);

// Each gate as the set-up left it, with its race card.
nlohmann::ordered_json entrantsJson(const RaceState& race);

// The race definition as the set-up drew it, with the field's ratings.
nlohmann::ordered_json raceJson(Integer week, const RaceData& race);

nlohmann::ordered_json drawsUsedByJson(const RaceDrawMarks& marks);
nlohmann::ordered_json moneyLabelsJson(const RaceView& view);
nlohmann::ordered_json levelUpJson(const Game& game, const RaceState& race);
// The main screen's offers as the settlement left them.
nlohmann::ordered_json offersJson(const Game& game);

// What the race object of `zekra-cli race` holds after its Seed, for a race
// run to its end and settled: `drawsUsed` is printed after Ticks when given.
nlohmann::ordered_json raceReportJson(const Game& game, Integer week, const RaceWatch& watch,
                                      const nlohmann::ordered_json& entrants,
                                      const RaceState& finished,
                                      std::optional<std::size_t> drawsUsed);

}  // namespace zekra::cli
