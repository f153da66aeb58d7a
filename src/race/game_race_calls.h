#pragma once

#include "race/race_state.h"

namespace zekra {

class Game;

// The race's calls into the game around it: the race screen's music, the
// race card's comments and odds, and the commentary, with their pauses going
// through the game's host.
class GameRaceCalls final : public RaceCalls {
 public:
  explicit GameRaceCalls(Game& game) : game_(game) {}

  void playTrack(Integer track) override;
  void writeCommentsAndOdds(RaceState& race) override;
  void startComment(RaceState& race, std::int32_t tick) override;
  void announceWinner(RaceState& race, Integer gate) override;
  void announceSecond(RaceState& race, Integer gate) override;
  void showMoney(RaceState& race) override;

 private:
  Game& game_;
};

}  // namespace zekra
