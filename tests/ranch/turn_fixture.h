#pragma once

#include <utility>
#include <vector>

#include "game/game.h"
#include "state/headless_host.h"
#include "support/temporary_folder.h"

namespace zekra::testing {

// A game in a data root of its own (without a Data folder), its generator
// scripted with exactly the given draws, its music logged relative to /snd.
struct TurnGame {
  explicit TurnGame(std::vector<float> draws = {})
      : rng(std::move(draws)), game(rng, host, GamePaths{folder.path(), "/snd"}) {
    host.showMusicRelativeTo("/snd");
  }

  TemporaryFolder folder;
  ScriptedRng rng;
  HeadlessHost host;
  Game game;
  ZekraRecord& horse() { return game.MyZekra; }
};

// The draws of a week of 休養 with にんじん 普通: the rest (nine draws), then
// the carrots' outcome e = R(5.625) = 6.
inline std::vector<float> restWeekDraws() {
  return {0.625F, 0.5F, 0.75F, 0.875F, 0.25F, 0.5F, 0.375F, 0.625F, 0.875F, 0.1875F};
}

}  // namespace zekra::testing
