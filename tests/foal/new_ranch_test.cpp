/*
 * Tests the three ranch transitions on a Game built with a scripted RNG and a headless host whose
 * recorded calls are compared in order. Starting a new ranch replaces the horse with a fresh foal
 * and opens the foal screen. Continuing keeps the horse and goes back to the main screens. Handing
 * a finished foal over refreshes the main screen from its record.
 */
#include "foal/new_ranch.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foal/foal_creation.h"
#include "game/game.h"
#include "state/headless_host.h"

namespace zekra {
namespace {

using Calls = std::vector<std::string>;

TEST(NewRanch, CreateStartsAFreshFoalInPlaceOfTheRanch) {
  ScriptedRng rng({0.15F});  // ⌊0.15·21⌋ = 3, "マロン"
  HeadlessHost host;
  Game game(rng, host, GamePaths{});
  // Gives the old horse and the foal screen some state, so that the assertions below can show it
  // was cleared.
  game.MyZekra.Name = "アメニモマケズ";
  game.MyZekra.GameTime = 120;
  game.Form3.QuestionNo = 10;
  game.Form3.Scores.ScoreMoodPotential = 30;

  CreateNewRanch(game);
  // The player is cleared before the foal screen's load plays the title.
  EXPECT_EQ(host.calls(),
            (Calls{"unload FormNewGame", "ranch url", "load Form3", "ranch url spring02.mid",
                   "hide Form1", "hide FormRaceMap", "show Form3 modeless"}));
  EXPECT_EQ(game.MyZekra.Name, "マロン");
  EXPECT_EQ(game.MyZekra.GameTime, 0);
  EXPECT_EQ(game.Form3.QuestionNo, 0);
  // The scores are reset completely, including the mood potential score set above.
  EXPECT_EQ(game.Form3.Scores, FoalScores{});
  EXPECT_TRUE(game.Form3.Picture2Visible);
  // The only draw is used by the foal's name.
  EXPECT_EQ(rng.drawsLeft(), 0U);
}

TEST(NewRanch, ContinueKeepsTheRanch) {
  ScriptedRng rng({});
  HeadlessHost host;
  Game game(rng, host, GamePaths{});
  game.MyZekra.Name = "マロン";
  game.Form1.TMain = "引退させますか";
  ContinueRanch(game);
  EXPECT_EQ(game.Form1.TMain, "");
  EXPECT_EQ(host.calls(),
            (Calls{"unload FormNewGame", "show Form1 modeless", "show FormRaceMap modeless"}));
  EXPECT_EQ(game.MyZekra.Name, "マロン");
}

TEST(NewRanch, TheFoalHandsOverToTheRanch) {
  ScriptedRng rng({});
  HeadlessHost host;
  Game game(rng, host, GamePaths{});
  game.MyZekra.Name = "マロン";
  game.MyZekra.WeeksLeft = 200;
  game.Form1.TMain = "前の馬の話";
  HandOverToRanch(game);
  // The refresh restarts the ranch theme, which the hand-over then sets again.
  EXPECT_EQ(host.calls(),
            (Calls{"show Form1 modeless", "ranch url bgm1.mid", "ranch play", "ranch url bgm1.mid",
                   "show FormRaceMap modeless", "unload Form3"}));
  EXPECT_EQ(game.Form1.lName, "マロン");
  // LNokori shows WeeksLeft as text.
  EXPECT_EQ(game.Form1.LNokori, "200");
}

}  // namespace
}  // namespace zekra
