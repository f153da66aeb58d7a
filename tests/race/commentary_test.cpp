/*
 * Drives the pre-race and post-race commentary through a headless host that logs every track,
 * pause and rewind as text. A RaceGame wires a scripted Game to a hand-made 菊花賞 card, so
 * StartRace, StartRaceScript and the announcements can be checked against that log and against the
 * race's CommentaryLog of Replace and Append writes. CrownCheck and ShowMoney are checked for
 * paying a completed crown series once. StartComment is checked for the sentences the slowest
 * starter picks, and the game's race calls for how they play and rewind a piece.
 */
#include "race/commentary.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "race/game_race_calls.h"
#include "state/headless_host.h"

namespace zekra {
namespace {

using Calls = std::vector<std::string>;
using Legs = std::array<Integer, kCrownLegEntries>;

// The legs of a race that counts for leg `leg` (0..2) of each series given.
Legs legsOf(std::initializer_list<std::pair<std::size_t, std::size_t>> seriesAndLeg) {
  // The index is series*4+leg, so series 1 leg 2 sets slot 6.
  Legs legs{};
  for (const auto& [series, leg] : seriesAndLeg) legs[series * 4 + leg] = 1;
  return legs;
}

// A series' fourth entry turns to 1 once its three legs are won. The bonus adds up over every
// series this race completes, e.g. 150000 when 英ダービー finishes series 2 and 3 together. Leg entries
// count wins, so a repeat raises 2 to 3 and completes nothing.
TEST(CrownCheck, PaysEverySeriesAWinCompletesAndNeverTwice) {
  struct Case {
    const char* what;
    CrownTable before;
    Legs legs;
    std::int32_t bonus;
    CrownTable after;
  };
  const std::vector<Case> cases = {
      {"菊花賞 after 皐月賞 and 日本ダービー",
       {{{}, {1, 1, 0, 0}, {}, {}}},
       legsOf({{1, 2}}),
       40000,
       {{{}, {1, 1, 1, 1}, {}, {}}}},
      {"a first leg", {}, legsOf({{0, 0}}), 0, {{{1, 0, 0, 0}, {}, {}, {}}}},
      {"英ダービー completes the British and the European crown",
       {{{}, {}, {1, 0, 1, 0}, {0, 1, 1, 0}}},
       legsOf({{2, 1}, {3, 0}}),
       150000,
       {{{}, {}, {1, 1, 1, 1}, {1, 1, 1, 1}}}},
      {"a completed series is skipped",
       {{{}, {1, 1, 1, 1}, {}, {}}},
       legsOf({{1, 2}}),
       0,
       {{{}, {1, 1, 1, 1}, {}, {}}}},
      {"a race that is no leg",
       {{{}, {1, 1, 0, 0}, {}, {}}},
       Legs{},
       0,
       {{{}, {1, 1, 0, 0}, {}, {}}}},
      // A leg won twice still counts once towards completing.
      {"a leg won again",
       {{{2, 0, 0, 0}, {}, {}, {}}},
       legsOf({{0, 0}}),
       0,
       {{{3, 0, 0, 0}, {}, {}, {}}}},
  };
  for (const Case& c : cases) {
    CrownTable progress = c.before;
    // CrownCheck both returns the bonus and updates the progress in place, so each case works on
    // its own copy.
    EXPECT_EQ(CrownCheck(progress, c.legs), c.bonus) << c.what;
    EXPECT_EQ(progress, c.after) << c.what;
  }
}

// A race as the set-up leaves it for the introduction: 芝 2000 m, ten
// runners, a clear sky.
RaceState racedCard() {
  RaceState race;
  race.RaceDef.RaceName = "菊花賞";
  race.RaceDef.Surface = 0;
  race.RaceDef.Distance = 2000;
  race.RaceDef.Runners = 10;
  race.RaceDef.Going = 0;
  race.RaceDef.CrownLeg = legsOf({{1, 2}});
  // LDat is filled as SetGoing would leave it; the expected first sentence repeats its 芝 and
  // 2000M.
  race.view.LDat = {"芝", "2000M", "菊花賞"};
  return race;
}

// The members are declared in the order rng, host, game, so both exist before game's constructor
// takes them; declaring game first would hand it unconstructed objects.
struct RaceGame {
  RaceGame() : game(rng, host, GamePaths{"/data", "/snd"}) {
    // Tells the host the music folder, so logged track urls read as bare names such as fan1.mid.
    host.showMusicRelativeTo("/snd");
    game.MyZekra.Name = "マロン";
    game.Race = racedCard();
    // The race gets the game's raceCalls, so its track plays reach the logging host through the
    // game.
    game.Race->calls = game.raceCalls;
  }
  ScriptedRng rng{{}};
  HeadlessHost host;
  Game game;
};

TEST(StartRace, TheIntroductionSaysFourLinesAndStartsTheRace) {
  RaceGame g;
  ASSERT_TRUE(StartRace(g.game));
  const RaceState& race = *g.game.Race;
  EXPECT_FALSE(race.view.Command2Visible);
  EXPECT_TRUE(race.view.Timer1);
  EXPECT_TRUE(race.view.Timer3);
  // The introduction plays fan1.mid, pauses 3, 3 and 4, plays start.mp3, pauses 1 and ends on
  // running.mid. Its first three sentences build one text with a Replace and two Appends, and the
  // start sentence then replaces that text.
  EXPECT_EQ(g.host.calls(),
            (Calls{"race url fan1.mid", "pause 3 events", "pause 3 events", "pause 4 events",
                   "race url start.mp3", "pause 1 events", "race url running.mid"}));
  const std::vector<CommentaryWrite> expected = {
      {0, CommentaryOp::Replace, "芝2000Mを一気に走破する、10頭。"},
      {0, CommentaryOp::Append, "雲ひとつない空の下、\r\n勝つのはどの馬なのでしょうか。"},
      {0, CommentaryOp::Append, "菊花賞いよいよスタートです。"},
      {0, CommentaryOp::Replace, "各馬スタートしました。"},
  };
  EXPECT_EQ(race.CommentaryLog, expected);
  // TMain keeps only the text of the last Replace.
  EXPECT_EQ(race.view.TMain, "各馬スタートしました。");

  // The button is gone: a second press plays nothing.
  g.host.clearCalls();
  EXPECT_TRUE(StartRace(g.game));
  EXPECT_TRUE(g.host.calls().empty());
}

TEST(StartRace, TheRaceStartsRunningAtTheScriptedStep) {
  RaceGame g;
  std::vector<std::pair<bool, std::string>> seen;  // timers on, and the commentary, per pause
  // The callback runs at each of the four pauses; returning false lets the introduction go on.
  g.host.duringPauses([&] {
    seen.emplace_back(g.game.Race->view.Timer1, g.game.Race->view.TMain);
    return false;
  });
  StartRace(g.game);
  ASSERT_EQ(seen.size(), 4U);
  // At the third pause the three sentences stand joined by \r\n and the timers are still off; by
  // the fourth, after start.mp3, Timer1 is on.
  EXPECT_FALSE(seen[2].first);
  EXPECT_EQ(seen[2].second,
            "芝2000Mを一気に走破する、10頭。\r\n雲ひとつない空の下、\r\n"
            "勝つのはどの馬なのでしょうか。\r\n菊花賞いよいよスタートです。");
  EXPECT_TRUE(seen[3].first);
}

TEST(StartRace, AWinThatWouldCompleteACrownOpensTheIntroduction) {
  RaceGame g;
  // With 皐月賞 and 日本ダービー won, a win in this 菊花賞 (series 1, leg 2) would complete series 1, so the
  // script opens with the crown lines.
  g.game.MyZekra.CrownProgress[1] = {1, 1, 0, 0};
  const CrownTable before = g.game.MyZekra.CrownProgress;
  // StartRaceScript only builds the steps: steps 1, 3 and 5 carry the crown sentences, step 6 is a
  // 3-second pause and step 7 the first PlayTrack.
  const std::vector<StartStep> script = StartRaceScript(g.game.MyZekra, *g.game.Race);
  ASSERT_GE(script.size(), 8U);
  EXPECT_EQ(script[1].text, "今日はマロンが主役です。");
  EXPECT_EQ(script[3].text, "歴史的な瞬間をひと目見ようと場内は超満員です。");
  EXPECT_EQ(script[5].text, "果たして三冠達成なるのでしょうか。");
  EXPECT_EQ(script[6].seconds, 3.0F);
  EXPECT_EQ(script[7].kind, StartStep::Kind::PlayTrack);
  EXPECT_EQ(g.game.MyZekra.CrownProgress, before);  // checked on a copy
  // The first race sentence lands at log index 3, so the opening wrote three entries before it.
  StartRace(g.game);
  // The crown opening's three pauses come first; the first race sentence
  // replaces it.
  EXPECT_EQ(g.host.calls().front(), "pause 3 events");
  EXPECT_EQ(g.game.Race->CommentaryLog[3].text, "芝2000Mを一気に走破する、10頭。");
  EXPECT_EQ(g.game.Race->CommentaryLog[3].op, CommentaryOp::Replace);

  // Another race, or a series already complete, has no opening.
  RaceState otherRace = racedCard();
  otherRace.RaceDef.CrownLeg = {};
  // Without a crown leg, step 1 is already the first track.
  EXPECT_EQ(StartRaceScript(g.game.MyZekra, otherRace)[1].kind, StartStep::Kind::PlayTrack);
  g.game.MyZekra.CrownProgress[1] = {1, 1, 1, 1};
  EXPECT_EQ(StartRaceScript(g.game.MyZekra, *g.game.Race)[1].kind, StartStep::Kind::PlayTrack);
}

TEST(StartRace, QuittingDuringTheIntroductionStopsIt) {
  RaceGame g;
  // Ending set at the first pause stops the introduction there: StartRace returns false, the
  // timers never start and only the first sentence is logged.
  g.host.duringPauses([&] {
    g.game.Ending = true;
    return true;
  });
  EXPECT_FALSE(StartRace(g.game));
  EXPECT_FALSE(g.game.Race->view.Timer1);
  EXPECT_EQ(g.game.Race->CommentaryLog.size(), 1U);
}

// A field whose gates left the stalls after `delays` ticks.
RaceState startedField(std::vector<double> delays, Integer lateStyle = 0) {
  // Gates count from 1, so delays[0] belongs to gate 1, and every runner gets the same running
  // style.
  RaceState race;
  race.RaceDef.Runners = static_cast<Integer>(delays.size());
  for (std::size_t gate = 1; gate <= delays.size(); ++gate) {
    race.StartDelay[gate] = delays[gate - 1];
    race.Entrants[gate].Name = "馬" + std::to_string(gate);
    race.Entrants[gate].RunningStyle = lateStyle;
  }
  return race;
}

TEST(StartComment, TheSlowestStarterSetsBothSentences) {
  struct Case {
    std::vector<double> delays;
    Integer style;
    const char* at80;
    const char* at100;
  };
  // The slowest raw delay names the horse. 4.5 still counts as a clean start while 5.5 names 馬2.
  // At 7 and 8 the second sentence follows the running style, 9 to 11.4 give the hesitant pair,
  // and 12 gives the hardest.
  const std::vector<Case> cases = {
      {{4.5, 1, 2}, 0, "各馬絶好のスタートをきりました。", "これは好勝負が期待できそうですね。"},
      {{0, 0, 0}, 0, "各馬絶好のスタートをきりました。", "これは好勝負が期待できそうですね。"},
      {{1, 5.5, 2}, 0, "馬2はちょっと息が合いませんでした。", "たいしたことはないようです。"},
      // 7.45 beats the rounded 7 of gate 1 and names gate 3; the quality stays 7.
      {{7.4, 3.0, 7.45}, 0, "馬3はちょっと息が合いませんでした。", "何とか挽回したいところ。"},
      {{7.4}, -1, "馬1はちょっと息が合いませんでした。", "何とか挽回したいところ。"},
      {{8}, 1, "馬1はちょっと息が合いませんでした。", "ここから挽回しようというところ。"},
      {{8}, 2, "馬1はちょっと息が合いませんでした。", "ここは後ろから様子を伺うか。"},
      {{7}, 3, "馬1はちょっと息が合いませんでした。", "追い馬なので、特に大したことはありません。"},
      {{9}, 3, "やや気遅れしたのでしょうか馬1。", "これは大きなハンデを背負ってしまったか。"},
      {{11.4}, 0, "やや気遅れしたのでしょうか馬1。", "これは大きなハンデを背負ってしまったか。"},
      {{2, 12}, 0, "これはあとあとしんどいぞ、馬2。", "これは大きなハンデを背負ってしまったか。"},
  };
  for (const Case& c : cases) {
    RaceState race = startedField(c.delays, c.style);
    race.view.TMain = "各馬スタートしました。";
    // At tick 80 the first sentence replaces the start line; at tick 100 the second is appended,
    // as CommentaryLog[1] records.
    StartComment(race, 80);
    EXPECT_EQ(race.view.TMain, c.at80) << c.delays.back();
    StartComment(race, 100);
    EXPECT_EQ(race.view.TMain, std::string(c.at80) + "\r\n" + c.at100) << c.delays.back();
    EXPECT_EQ(race.CommentaryLog[1].tick, 100);
  }
}

TEST(Announcements, WinnerAndRunnerUpStandHalfASecondEach) {
  RaceGame g;
  RaceState& race = *g.game.Race;
  race.Entrants[7].Name = "アメニモマケズ";
  race.Entrants[12].Name = "テスタメント";
  race.Tick = 1234;
  // Each announcement pauses half a second; the winner's line ends in ！！ and the runner-up's
  // follows after \r\n. The first log entry takes the race's Tick.
  AnnounceWinner(g.game, race, 7);
  AnnounceSecond(g.game, race, 12);
  EXPECT_EQ(race.view.TMain, "勝ったのは、7番アメニモマケズ！！\r\n2着は、12番テスタメント！");
  EXPECT_EQ(g.host.calls(), (Calls{"pause 0.5", "pause 0.5"}));
  EXPECT_EQ(race.CommentaryLog.front().tick, 1234);
}

TEST(ShowMoney, ThePlayersPlaceSetsTheLabelsAndTheCrownIsCheckedOnce) {
  struct Case {
    Integer place;
    const char* prize;
    const char* appearance;
    const char* total;
  };
  // 菊花賞 is class 8: 17000, 3500, 1500, then 250 for everyone.
  const std::vector<Case> cases = {{1, "17000", "40250", "57250"},
                                   {2, "3500", "250", "3750"},
                                   {3, "1500", "250", "1750"},
                                   {4, "0", "250", "250"},
                                   {10, "0", "250", "250"}};
  // For place 1, the prize is 17000 and the appearance label shows 250 plus the 40000 crown bonus,
  // 40250, for a total of 57250. Every other place adds 250 to its prize.
  for (const Case& c : cases) {
    RaceState race = racedCard();
    race.RaceDef.RaceClass = 8;
    race.PlayerGate = 3;
    race.Entrants[3].CrownProgress[1] = {1, 1, 0, 0};
    // RecentPlaces[0] holds this race's finish for the player's gate 3.
    race.Entrants[3].RecentPlaces[0] = c.place;
    EXPECT_EQ(race.view.LGetMoney, "賞金");
    ShowMoney(race);
    ShowMoney(race);  // the result timer fired again
    EXPECT_EQ(race.view.LGetMoney, c.prize) << c.place;
    EXPECT_EQ(race.view.LRaceMoney, c.appearance) << c.place;
    EXPECT_EQ(race.view.LTotalMoney, c.total) << c.place;
    EXPECT_TRUE(race.view.Command1Visible);
    // After the second call the bonus is still 40000 and the appearance 40250, so the crown is
    // paid only once.
    EXPECT_EQ(race.CrownBonus, c.place == 1 ? 40000 : 0);
    EXPECT_EQ(race.Entrants[3].CrownProgress[1][3], c.place == 1 ? 1 : 0);
  }
}

TEST(GameRaceCalls, TheSetUpsPieceStartsFromItsBeginningAndSilenceStaysSilent) {
  RaceGame g;
  // Track 4 logs samba.mid and then a rewind; track 9 logs running.mid with no rewind. With
  // MusicOn 0, track 4 logs an empty url and still rewinds.
  g.game.raceCalls->playTrack(4);
  g.game.raceCalls->playTrack(9);
  g.game.MusicOn = 0;
  g.game.raceCalls->playTrack(4);
  EXPECT_EQ(g.host.calls(), (Calls{"race url samba.mid", "race fast reverse",
                                   "race url running.mid", "race url", "race fast reverse"}));
}

}  // namespace
}  // namespace zekra
