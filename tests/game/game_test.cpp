/*
 * Checks that ResetMyZekra puts every field of the player's horse back to a default ZekraRecord
 * and zeroes the viewed week, while the music switch, which is not part of the horse, keeps its
 * value.
 */
#include "game/game.h"

#include <gtest/gtest.h>

#include "state/headless_host.h"

namespace zekra {
namespace {

TEST(ResetMyZekra, ClearsTheHorseAndTheRaceTableView) {
  ScriptedRng rng({});
  HeadlessHost host;
  Game game(rng, host, GamePaths{"/tmp/zekra-test", "/tmp/zekra-test/Sound"});
  // Each field gets a non-default value, so the whole-record comparison below fails if any one is
  // left behind.
  game.MyZekra.Name = "マロン";
  game.MyZekra.Money = Number::ofWhole(1000);
  game.MyZekra.EntryWeek = -1;
  game.MyZekra.RecentRaceNames[2] = "有馬記念";
  game.MyZekra.GameTime = 150;
  game.ViewWeek = 150;
  game.MusicOn = 0;

  ResetMyZekra(game);
  EXPECT_EQ(game.MyZekra, ZekraRecord{});
  EXPECT_TRUE(game.MyZekra.Money.isEmpty());
  EXPECT_EQ(game.MyZekra.EntryWeek, 0);  // foal creation sets -1, not the reset
  EXPECT_EQ(game.ViewWeek, 0);
  EXPECT_EQ(game.MusicOn, 0);  // not part of the horse
}

}  // namespace
}  // namespace zekra
