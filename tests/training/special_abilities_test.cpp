#include "training/special_abilities.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "training/care_fixture.h"

namespace zekra {
namespace {

using testing::ScriptedGame;

// f = 99 is above every chance the game's levels give; f = 0 is below every
// positive one.
constexpr float kMiss = 0.99F;
constexpr float kHit = 0.0F;

constexpr Colour kRaised{255, 224, 192};
constexpr Colour kLowered{128, 255, 255};

using Levels = std::array<Integer, kAbilityCount>;

RaceData lastRace(Integer distance, Integer surface, Integer going, Integer raceClass) {
  RaceData race;
  race.Distance = distance;
  race.Surface = surface;
  race.Going = going;
  race.RaceClass = raceClass;
  return race;
}

// A race that calls for every try a pass can make: 短距離, 芝, 雨 and Ｇ１.
RaceData everyTryRace() { return lastRace(1200, 0, 3, 7); }

// The tries of a pass after that race, in their order.
const std::vector<int> kEveryTryOrder = {0,  3,  6,  7,  15, 8,  9,  10, 11, 12, 13, 16, 18,
                                         19, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32};
// The tries that come with every pass, whatever the race.
const std::vector<int> kAlwaysTried = {6,  8,  9,  10, 11, 12, 13, 16, 18, 19, 20,
                                       21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32};

// The draws of one pass whose tries come in `order`: every try misses except
// those in `hits`, which take the draws given (a hit on 天性 takes a second
// draw, the one that may lower it).
std::vector<float> passDraws(const std::vector<int>& order,
                             const std::map<int, std::vector<float>>& hits = {}) {
  std::vector<float> draws;
  for (const int k : order) {
    const auto hit = hits.find(k);
    if (hit == hits.end()) {
      draws.push_back(kMiss);
    } else {
      draws.insert(draws.end(), hit->second.begin(), hit->second.end());
    }
  }
  return draws;
}

std::vector<float> joined(std::vector<std::vector<float>> passes) {
  std::vector<float> draws;
  for (const auto& pass : passes) draws.insert(draws.end(), pass.begin(), pass.end());
  return draws;
}

Levels& levels(ScriptedGame& t) { return t.horse().AbilityBlock.Abilities; }

TEST(LevelUpPass, TriesComeInTheirOrder) {
  // One hit at each position of the pass in turn: exactly the ability of that
  // position changes, and the pass uses one draw per try (two for 天性's).
  for (std::size_t position = 0; position < kEveryTryOrder.size(); ++position) {
    const int k = kEveryTryOrder[position];
    const std::vector<float> hit = k == 27 ? std::vector<float>{kHit, 0.25F} : std::vector{kHit};
    ScriptedGame t(passDraws(kEveryTryOrder, {{k, hit}}));
    t.game.LastRace = everyTryRace();
    levels(t)[27] = 2;
    Levels expected = levels(t);
    Integer& changed = expected[static_cast<std::size_t>(k)];
    changed = static_cast<Integer>(changed + (k == 27 ? -1 : 1));

    LevelUpPass(t.game);
    EXPECT_EQ(levels(t), expected) << "hit at position " << position << ", ability " << k;
    EXPECT_EQ(t.rng.drawsLeft(), 0U) << "hit at position " << position;
  }
}

TEST(LevelUpPass, TheLastRaceChoosesTheConditionalTries) {
  struct Case {
    Integer distance, surface, going, raceClass;
    std::vector<int> tried;  // besides those of every pass
  };
  const std::vector<Case> cases = {
      {1700, 0, 1, 3, {0, 3}},     // exactly 1700 m is a short race
      {2300, 1, 3, 6, {1, 4, 7}},  // a dirt race's going always brings 雨
      {2301, 2, 2, 6, {2, 5}},     // 障害, not 芝; going 2 is not wet
      {1000, 3, 1, 7, {0, 15}},    // the lowest ＧⅠ class
      {3600, 4, 5, 11, {2, 7, 15}},
  };
  for (const Case& c : cases) {
    // Every draw hits; 天性's hit falls once, from 3 to 2, which leaves every
    // other chance above 0.
    const std::size_t draws = c.tried.size() + kAlwaysTried.size() + 1;
    ScriptedGame t(std::vector<float>(draws, kHit));
    t.game.LastRace = lastRace(c.distance, c.surface, c.going, c.raceClass);
    levels(t)[27] = 3;
    levels(t)[17] = 3;  // 人気 is set at birth only
    Levels expected{};
    for (const int k : kAlwaysTried) expected[static_cast<std::size_t>(k)] = 1;
    for (const int k : c.tried) expected[static_cast<std::size_t>(k)] = 1;
    expected[27] = 2;
    expected[17] = 3;

    LevelUpPass(t.game);
    EXPECT_EQ(levels(t), expected) << c.distance << " m, surface " << c.surface << ", going "
                                   << c.going << ", class " << c.raceClass;
    EXPECT_EQ(t.rng.drawsLeft(), 0U) << c.distance << " m, class " << c.raceClass;
  }
}

TEST(LevelUpPass, AFallOfTalentCountsForTheTriesAfterIt) {
  // With 天性 1 a weight-1 ability at level 0 rises below f = 2; after 天性
  // falls to 0, only below f = 1. The same draw, f = 1.5, raises 信頼感
  // (tried before 天性) and not センス (tried after).
  const float between = 0.015F;
  ScriptedGame t(
      passDraws(kEveryTryOrder, {{25, {between}}, {27, {kHit, 0.25F}}, {28, {between}}}));
  t.game.LastRace = everyTryRace();
  levels(t)[27] = 1;

  LevelUpPass(t.game);
  EXPECT_EQ(levels(t)[25], 1);
  EXPECT_EQ(levels(t)[27], 0);
  EXPECT_EQ(levels(t)[28], 0);
  EXPECT_EQ(t.rng.drawsLeft(), 0U);
}

TEST(LevelUpPass, PrideFollowsTheLastRace) {
  struct Case {
    Integer raceClass, place, before, after;
  };
  const std::vector<Case> cases = {
      {8, 1, 0, 3},    // R(8/3)
      {8, 1, 3, 5},    // R(4.92)
      {8, 1, 6, 6},    // R(7.17) = 7, cut to 6
      {11, 1, 1, 4},   // R(4.42)
      {2, 10, 0, 0},   // R(0.07)
      {3, 2, 0, 0},    // R(0.5): halves go to the even neighbour
      {0, 3, -5, -1},  // R(-3.75) = -4, raised to -1
      {5, 0, 4, 4},    // no place recorded: kept
      {5, 0, 9, 6},    // kept, but still limited
  };
  for (const Case& c : cases) {
    ScriptedGame t(passDraws(kEveryTryOrder));
    t.game.LastRace = everyTryRace();
    t.horse().RecentRaceClass[0] = c.raceClass;
    t.horse().RecentPlaces[0] = c.place;
    levels(t)[26] = c.before;
    LevelUpPass(t.game);
    EXPECT_EQ(levels(t)[26], c.after)
        << "class " << c.raceClass << ", place " << c.place << ", from " << c.before;
  }
}

TEST(LevelUpPass, DignityFollowsTheWholeRecord) {
  struct Case {
    Integer firsts, seconds, thirds, unplaced, before, after;
  };
  const std::vector<Case> cases = {
      {1, 0, 0, 0, 3, 0},   // R(0.5) = 0: recomputed, not raised
      {3, 2, 0, 4, 0, 2},   // R(0.5 + 1.5 + 0.25)
      {5, 0, 0, 0, 0, 2},   // R(2.5)
      {0, 3, 3, 3, 0, 1},   // R(0.75 + 0.375 + 0.1875)
      {20, 0, 0, 0, 0, 6},  // R(10), limited
      {0, 0, 0, 0, -4, 0},
  };
  for (const Case& c : cases) {
    ScriptedGame t(passDraws(kEveryTryOrder));
    t.game.LastRace = everyTryRace();
    t.horse().Firsts = c.firsts;
    t.horse().Seconds = c.seconds;
    t.horse().Thirds = c.thirds;
    t.horse().Unplaced = c.unplaced;
    levels(t)[14] = c.before;
    LevelUpPass(t.game);
    EXPECT_EQ(levels(t)[14], c.after)
        << c.firsts << "-" << c.seconds << "-" << c.thirds << "-" << c.unplaced;
  }
}

TEST(TryLevelUp, ChanceAndLimits) {
  struct Case {
    const char* what;
    int k;
    Integer level, talent;  // for 天性 itself the two are the same
    std::vector<float> draws;
    Integer levelAfter, talentAfter;
  };
  const std::vector<Case> cases = {
      {"a weight-5 ability with 天性 6 rises below f = 11", 0, 0, 6, {0.109F}, 1, 6},
      {"and not at f = 11.1", 0, 0, 6, {0.111F}, 0, 6},
      {"h = 25 equals f = 25: no rise", 6, 0, 22, {0.25F}, 0, 22},
      {"just below: a rise", 6, 0, 22, {0.2499F}, 1, 22},
      // 3 − 2/3 = 2.333…: a whole-number division would give 3.
      {"the level divides as a real number", 6, 2, 0, {0.025F}, 2, 0},
      // h = 2.333… held in single precision equals this f exactly.
      {"h is held in single precision", 6, 2, 0, {0x1.7e4b16p-6F}, 2, 0},
      {"one step lower, a rise", 6, 2, 0, {0x1.7e4b14p-6F}, 3, 0},
      {"level 6 stays", 6, 6, 2, {kHit}, 6, 2},
      {"a damaged level 7 stays", 6, 7, 2, {kHit}, 7, 2},
      {"a damaged 天性 of -2 is raised to -1 after any rise", 6, 0, -2, {kHit}, 1, -1},
      {"天性 at 6 falls", 27, 6, 6, {kHit, 0.25F}, 5, 5},
      {"天性 falls only below 0.5", 27, 6, 6, {kHit, 0.5F}, 6, 6},
      {"天性 at -1 stays", 27, -1, -1, {kHit, 0.25F}, -1, -1},
  };
  for (const Case& c : cases) {
    ScriptedGame t(c.draws);
    const auto k = static_cast<std::size_t>(c.k);
    levels(t)[k] = c.level;
    levels(t)[27] = c.talent;
    TryLevelUp(t.game, static_cast<Integer>(c.k));
    EXPECT_EQ(levels(t)[k], c.levelAfter) << c.what;
    EXPECT_EQ(levels(t)[27], c.talentAfter) << c.what;
    EXPECT_EQ(t.rng.drawsLeft(), 0U) << c.what;
  }
}

TEST(LevelUpCommand, AWinInAClass8RaceRunsTenPasses) {
  // 中距離 on 芝 at class 8: 25 tries a pass. Ｇ１ hits in the first pass and
  // 中距離 in the last; every other try misses, and the 250 draws are used up
  // exactly.
  const std::vector<int> order = {1,  3,  6,  15, 8,  9,  10, 11, 12, 13, 16, 18, 19,
                                  20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32};
  std::vector<std::vector<float>> passes(10, passDraws(order));
  passes.front() = passDraws(order, {{15, {kHit}}});
  passes.back() = passDraws(order, {{1, {kHit}}});
  ScriptedGame t(joined(passes));
  t.game.LastRace = lastRace(2000, 0, 1, 8);
  t.horse().RecentRaceClass[0] = 8;
  t.horse().RecentPlaces[0] = 1;
  t.horse().Firsts = 1;
  LoadAbilitiesScreen(t.game);

  LevelUpCommand(t.game, 9);
  EXPECT_EQ(t.rng.drawsLeft(), 0U);
  Levels expected{};
  expected[1] = 1;
  expected[15] = 1;
  expected[26] = 6;  // プライド 0, 3, 5, 6, then 7 cut to 6 on every pass
  EXPECT_EQ(levels(t), expected);
  EXPECT_EQ(t.horse().AbilityBlock.Points, 8);
  EXPECT_EQ(t.game.frmOptions.LabelPoints, "8");

  Levels marks{};
  marks[1] = marks[15] = marks[26] = 1;
  EXPECT_EQ(t.game.frmOptions.ChangeMark, marks);
  EXPECT_EQ(t.game.frmOptions.ComShortColour[26], kRaised);
  EXPECT_EQ(t.game.frmOptions.ComShortColour[0], (Colour{80, 187, 80}));
}

TEST(LevelUpCommand, TenthInAClass2RaceRunsOnePass) {
  // 短距離 on ダート (going 3, so 雨 too): 25 tries. 天性 hits and falls, and
  // 愛情, the last try, rises.
  const std::vector<int> order = {0,  4,  6,  7,  8,  9,  10, 11, 12, 13, 16, 18, 19,
                                  20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32};
  ScriptedGame t(passDraws(order, {{27, {kHit, 0.25F}}, {32, {kHit}}}));
  t.game.LastRace = lastRace(1200, 1, 3, 2);
  t.horse().RecentRaceClass[0] = 2;
  t.horse().RecentPlaces[0] = 10;
  t.horse().Unplaced = 1;
  levels(t)[27] = 2;
  levels(t)[26] = -1;
  levels(t)[5] = 4;
  LoadAbilitiesScreen(t.game);

  LevelUpCommand(t.game, 0);
  EXPECT_EQ(t.rng.drawsLeft(), 0U);
  EXPECT_EQ(levels(t)[27], 1);
  EXPECT_EQ(levels(t)[32], 1);
  EXPECT_EQ(levels(t)[26], -1);  // R(2/3/10 − 0.75)

  const AbilitiesScreen& screen = t.game.frmOptions;
  Levels marks{};
  marks[27] = -1;
  marks[32] = 1;
  EXPECT_EQ(screen.ChangeMark, marks);
  EXPECT_EQ(screen.ComShortColour[27], kLowered);
  EXPECT_EQ(screen.ComShortColour[32], kRaised);
  EXPECT_EQ(screen.ComShortColour[5], (Colour{144, 255, 144}));  // unchanged: its level's colour
}

TEST(LevelUpCommand, NothingChangedClearsTheMarksButThePointsStillGlow) {
  const std::vector<int> order = {0,  6,  8,  9,  10, 11, 12, 13, 16, 18, 19, 20,
                                  21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32};
  ScriptedGame t(joined({passDraws(order, {{12, {kHit}}}), passDraws(order)}));
  t.game.LastRace = lastRace(1200, 3, 1, 2);
  LoadAbilitiesScreen(t.game);
  LevelUpCommand(t.game, 0);
  EXPECT_EQ(t.game.frmOptions.ChangeMark[12], 1);

  LevelUpCommand(t.game, 0);
  EXPECT_EQ(t.rng.drawsLeft(), 0U);
  const AbilitiesScreen& screen = t.game.frmOptions;
  EXPECT_EQ(screen.ChangeMark, Levels{});
  const auto unlit = screen.ComShortColour;
  EXPECT_EQ(unlit[12], (Colour{96, 204, 96}));

  AbilitiesGlowTick(t.game);
  EXPECT_EQ(screen.ComShortColour, unlit);
  EXPECT_EQ(screen.LabelPointsColour, (Colour{10, 60, 5}));
  EXPECT_EQ(screen.Command2Colour, (Colour{255, 213, 213}));
  EXPECT_EQ(screen.Command3Colour, (Colour{60, 60, 220}));
}

TEST(SpecialAbilities, BadArgumentsAndOverflow) {
  ScriptedGame t({kHit});
  EXPECT_THROW(LevelUpCommand(t.game, -1), std::invalid_argument);
  EXPECT_THROW(TryLevelUp(t.game, 14), std::invalid_argument);  // 貫禄 has no chance
  EXPECT_THROW(TryLevelUp(t.game, 33), std::out_of_range);
  EXPECT_THROW(RaiseLevel(t.game, -1), std::out_of_range);
  EXPECT_THROW(HoverAbility(t.game, 33), std::out_of_range);
  EXPECT_EQ(t.rng.drawsLeft(), 1U);

  // A damaged 天性 overflows the sum with the weight once its draw is taken.
  levels(t)[27] = 32767;
  EXPECT_THROW(TryLevelUp(t.game, 6), OverflowError);
  EXPECT_EQ(t.rng.drawsLeft(), 0U);
  EXPECT_EQ(levels(t)[6], 0);
}

TEST(RefreshAbilities, CaptionsColoursAndTotal) {
  struct Case {
    int k;
    Integer level;
    const char* caption;
    Colour colour;
  };
  const std::vector<Case> cases = {
      {0, 5, "短距離 ◎", {160, 255, 160}},
      {22, 0, "特殊走法…", {80, 187, 80}},
      {32, -1, "愛情―", {48, 153, 48}},
      {8, -5, "競り合い ―", {48, 153, 48}},
      {4, 1, "ダート ×", {96, 204, 96}},
      {5, 2, "障害 ▲", {112, 221, 112}},
      {6, 3, "出走 △", {128, 238, 128}},
      {7, 4, "雨 ○", {144, 255, 144}},
      {13, 6, "1番人気 ☆", {176, 255, 176}},
      {3, 7, "芝 ", {0, 0, 0}},  // a damaged level shows no symbol
  };
  ScriptedGame t;
  Integer total = 0;
  for (const Case& c : cases) {
    levels(t)[static_cast<std::size_t>(c.k)] = c.level;
    total = static_cast<Integer>(total + c.level);
  }
  t.horse().AbilityBlock.Points = 999;
  RefreshAbilities(t.game);

  const AbilitiesScreen& screen = t.game.frmOptions;
  for (const Case& c : cases) {
    const auto k = static_cast<std::size_t>(c.k);
    EXPECT_EQ(screen.ComShortCaption[k], c.caption) << "ability " << c.k;
    EXPECT_EQ(screen.ComShortColour[k], c.colour) << "ability " << c.k;
  }
  EXPECT_EQ(screen.ComShortCaption[1], "中距離 …");
  EXPECT_TRUE(std::all_of(screen.ComShortEnabled.begin(), screen.ComShortEnabled.end(),
                          [](bool enabled) { return enabled; }));
  EXPECT_EQ(t.horse().AbilityBlock.Points, total);
  EXPECT_EQ(screen.LabelPoints, std::to_string(total));

  levels(t).fill(-1);
  RefreshAbilities(t.game);
  EXPECT_EQ(screen.LabelPoints, "-33");
}

TEST(AbilitiesGlow, PhaseAndColoursOverTheTicks) {
  ScriptedGame t;
  t.game.frmOptions.ChangeMark[0] = 1;
  t.game.frmOptions.ChangeMark[5] = -1;
  LoadAbilitiesScreen(t.game);
  const AbilitiesScreen& screen = t.game.frmOptions;
  const Colour unchanged = screen.ComShortColour[1];

  std::vector<Integer> phases;
  for (int tick = 0; tick < 22; ++tick) {
    AbilitiesGlowTick(t.game);
    phases.push_back(screen.GlowPhase);
    const int p = screen.GlowPhase;
    EXPECT_EQ(screen.ComShortColour[0], (Colour{255, 223 - p, 223 - p})) << "phase " << p;
    EXPECT_EQ(screen.ComShortColour[5], (Colour{p + 50, p + 50, 220})) << "phase " << p;
    EXPECT_EQ(screen.ComShortColour[1], unchanged) << "phase " << p;
    EXPECT_EQ(screen.Command2Colour, screen.ComShortColour[0]) << "phase " << p;
    EXPECT_EQ(screen.Command3Colour, screen.ComShortColour[5]) << "phase " << p;
    EXPECT_EQ(screen.LabelPointsColour, (Colour{p, p + 50, p / 2})) << "phase " << p;
  }
  EXPECT_EQ(phases, (std::vector<Integer>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 90,
                                          80, 70, 60, 50, 40, 30, 20, 10, 0,  10,  20}));
  EXPECT_EQ(screen.ComShortColour[0], (Colour{255, 203, 203}));
  EXPECT_EQ(screen.ComShortColour[5], (Colour{70, 70, 220}));
  EXPECT_EQ(screen.LabelPointsColour, (Colour{20, 70, 10}));
}

TEST(AbilitiesGlow, APhaseBelowOneBecomesZeroAndTurns) {
  ScriptedGame t;
  LoadAbilitiesScreen(t.game);
  t.game.frmOptions.GlowPhase = 5;
  t.game.frmOptions.GlowRising = false;
  AbilitiesGlowTick(t.game);
  EXPECT_EQ(t.game.frmOptions.GlowPhase, 0);
  EXPECT_TRUE(t.game.frmOptions.GlowRising);
  AbilitiesGlowTick(t.game);
  EXPECT_EQ(t.game.frmOptions.GlowPhase, 10);
}

TEST(AbilitiesScreenWindow, LoadingTwiceLoadsOnce) {
  ScriptedGame t;
  LoadAbilitiesScreen(t.game);
  HoverAbility(t.game, 9);
  t.game.frmOptions.GlowRising = false;
  LoadAbilitiesScreen(t.game);
  EXPECT_EQ(t.host.calls(), std::vector<std::string>{"load frmOptions"});
  EXPECT_FALSE(t.game.frmOptions.GlowRising);
  EXPECT_EQ(t.game.frmOptions.Text1,
            "ゴール直前を認識し、有利な体勢を作ることの出来る確率を表します。");
}

TEST(AbilitiesScreenWindow, ClosingKeepsTheMarksAndThePhase) {
  ScriptedGame t;
  t.game.frmOptions.ChangeMark[3] = 1;
  OpenSpecialAbilities(t.game);
  for (int tick = 0; tick < 13; ++tick) AbilitiesGlowTick(t.game);  // falling, at 70
  HoverAbility(t.game, 32);
  EXPECT_EQ(t.game.frmOptions.Text1, "馬が持つ愛情を表します。");
  t.host.clearCalls();

  CloseAbilitiesScreen(t.game);
  EXPECT_EQ(t.host.calls(), std::vector<std::string>{"unload frmOptions"});
  const AbilitiesScreen closed = t.game.frmOptions;
  EXPECT_FALSE(closed.Loaded);
  AbilitiesGlowTick(t.game);  // the timer stops with the window
  EXPECT_EQ(t.game.frmOptions, closed);

  // Reopened: the controls are back to their design, the marks and the phase
  // are not, and the glow rises again from where it stood.
  OpenSpecialAbilities(t.game);
  const AbilitiesScreen& screen = t.game.frmOptions;
  EXPECT_EQ(screen.Text1, "解説");
  EXPECT_EQ(screen.LabelPointsColour, std::nullopt);
  EXPECT_EQ(screen.Command2Colour, std::nullopt);
  EXPECT_EQ(screen.ChangeMark[3], 1);
  EXPECT_EQ(screen.GlowPhase, 70);
  AbilitiesGlowTick(t.game);
  EXPECT_EQ(screen.GlowPhase, 80);
  EXPECT_EQ(screen.ComShortColour[3], (Colour{255, 143, 143}));

  HoverAbilityFrame(t.game);
  EXPECT_EQ(screen.Text1, "解説");
}

TEST(SpecialAbilitiesButton, PagedBackRestartsTheCalendar) {
  struct Case {
    bool enabled;
    Integer viewWeek, gameTime, gameTimeAfter;
  };
  const std::vector<Case> cases = {
      {true, 10, 12, -1},
      {true, 12, 12, 12},
      {true, 15, 12, 12},
      {false, 10, 12, 12},  // the weekly turn waits in a pause
  };
  for (const Case& c : cases) {
    ScriptedGame t;
    t.game.Form1.Command8Enabled = c.enabled;
    t.game.ViewWeek = c.viewWeek;
    t.horse().GameTime = c.gameTime;
    OpenSpecialAbilities(t.game);
    EXPECT_EQ(t.horse().GameTime, c.gameTimeAfter) << "view " << c.viewWeek;
    EXPECT_EQ(t.game.ViewWeek, c.viewWeek);
    EXPECT_EQ(t.game.frmOptions.Loaded, c.enabled);
    const std::vector<std::string> opened = {"load frmOptions", "show frmOptions modal"};
    EXPECT_EQ(t.host.calls(), c.enabled ? opened : std::vector<std::string>{})
        << "view " << c.viewWeek;
  }
}

TEST(SpecialAbilitiesButton, TheShortButtonOpensTheWindowAndLeavesTheCalendar) {
  ScriptedGame t;
  t.game.Form1.Command8Enabled = false;  // "特" is not among the buttons a waiting turn locks
  t.game.ViewWeek = 10;
  t.horse().GameTime = 12;
  ShowSpecialAbilities(t.game);
  EXPECT_EQ(t.horse().GameTime, 12);
  EXPECT_TRUE(t.game.frmOptions.Loaded);
  EXPECT_EQ(t.host.calls(), (std::vector<std::string>{"load frmOptions", "show frmOptions modal"}));
}

TEST(SpecialAbilitiesButton, ShowsTheHorseInCareEvenInAWindowLeftLoaded) {
  // A race leaves the window loaded and hidden with its level-up; then a
  // stabled horse comes into care.
  const std::vector<int> order = {0,  6,  8,  9,  10, 11, 12, 13, 16, 18, 19, 20,
                                  21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32};
  ScriptedGame t(passDraws(order, {{0, {kHit}}}));
  t.game.LastRace = lastRace(1200, 3, 1, 2);
  LoadAbilitiesScreen(t.game);
  LevelUpCommand(t.game, 0);

  ZekraRecord stabled;
  stabled.AbilityBlock.Abilities[0] = 5;
  stabled.AbilityBlock.Abilities[22] = -1;
  t.game.MyZekra = stabled;
  t.host.clearCalls();

  OpenSpecialAbilities(t.game);
  EXPECT_EQ(t.host.calls(), std::vector<std::string>{"show frmOptions modal"});
  const AbilitiesScreen& screen = t.game.frmOptions;
  EXPECT_EQ(screen.ComShortCaption[0], "短距離 ◎");
  EXPECT_EQ(screen.ComShortCaption[22], "特殊走法―");
  EXPECT_EQ(screen.LabelPoints, "4");
  EXPECT_EQ(t.horse().AbilityBlock.Points, 4);
  EXPECT_EQ(screen.ChangeMark[0], 1);  // the marks of the last level-up stay
  AbilitiesGlowTick(t.game);
  EXPECT_EQ(screen.ComShortColour[0], (Colour{255, 213, 213}));
}

}  // namespace
}  // namespace zekra
