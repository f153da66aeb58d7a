/*
 * Checks HeadlessHost, a host that logs each call as a text line and answers yes/no questions from
 * the script passed to its constructor. It tracks loaded screens in load order and keeps one URL
 * per media player, logging URLs relative to a chosen sound folder. It runs the pause action only
 * in pauses that process input, until the action returns true, and it calls the modal action for
 * screens shown modally.
 */
#include "state/headless_host.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zekra {
namespace {

using Calls = std::vector<std::string>;

TEST(HeadlessHost, RecordsCallsAndAnswersFromItsScript) {
  // The script holds one answer. Once it is used up, the next question throws logic_error.
  HeadlessHost host({true});
  host.pause(2.0F, true);
  EXPECT_TRUE(host.askYesNo("続けますか？", "", false));
  host.loadScreen(Screen::FormRace);
  host.showScreen(Screen::Form3, ShowMode::Modeless);
  host.processEvents();
  host.bringToFront(Screen::Form1);
  // A pause that processes input is logged with "events", and 2.0F is logged as "2".
  EXPECT_EQ(host.calls(), (Calls{"pause 2 events", "ask 続けますか？ -> yes", "load FormRace",
                                 "show Form3 modeless", "process events", "front Form1"}));
  EXPECT_THROW(host.askYesNo("もう一度？", "", true), std::logic_error);
}

TEST(HeadlessHost, KnowsWhichScreensAreLoadedInTheOrderTheyLoaded) {
  HeadlessHost host;
  // Form1 is loaded from the start.
  EXPECT_EQ(host.loadedScreens(), std::vector<Screen>{Screen::Form1});
  host.loadScreen(Screen::Form3);
  host.showScreen(Screen::FormRaceMap, ShowMode::Modeless);
  host.showScreen(Screen::Form3, ShowMode::Modeless);  // already loaded: stays where it was
  host.hideScreen(Screen::Form1);                      // hidden is still loaded
  host.loadScreen(Screen::FormRace);
  host.unloadScreen(Screen::FormRaceMap);
  host.unloadScreen(Screen::Dialog);  // never loaded: nothing changes
  EXPECT_EQ(host.loadedScreens(),
            (std::vector<Screen>{Screen::Form1, Screen::Form3, Screen::FormRace}));
}

TEST(HeadlessHost, KeepsEachPlayersUrlAndLogsItRelativeToTheSoundFolder) {
  HeadlessHost host;
  host.showMusicRelativeTo("/usr/share/zekra/Sound");
  host.mediaPlayer(Player::Ranch).setUrl("/usr/share/zekra/Sound/bgm1.mid");
  // A URL outside the sound folder is logged with its full path.
  host.mediaPlayer(Player::Race).setUrl("/elsewhere/samba.mid");
  host.mediaPlayer(Player::Race).fastReverse();
  // The empty URL is logged with nothing after "url", but the call is still recorded.
  host.mediaPlayer(Player::Ranch).setUrl("");
  host.mediaPlayer(Player::Ranch).play();
  host.mediaPlayer(Player::Race).stop();
  EXPECT_EQ(host.mediaPlayer(Player::Ranch).url(), "");
  EXPECT_EQ(host.mediaPlayer(Player::Race).url(), "/elsewhere/samba.mid");
  EXPECT_EQ(host.calls(), (Calls{"ranch url bgm1.mid", "race url /elsewhere/samba.mid",
                                 "race fast reverse", "ranch url", "ranch play", "race stop"}));
}

TEST(HeadlessHost, ThePauseActionRunsOnlyInPausesWithInputUntilItIsDone) {
  HeadlessHost host;
  int runs = 0;
  // The action returns true on its second run, and after that it is no longer called.
  host.duringPauses([&runs] { return ++runs == 2; });
  host.pause(0.5F, false);  // no input: the action waits
  host.pause(1.0F, true);
  host.pause(10.0F, true);
  host.pause(2.0F, true);  // done after the second run
  EXPECT_EQ(runs, 2);
  // The pause log is the same whether or not the action ran.
  EXPECT_EQ(host.calls(),
            (Calls{"pause 0.5", "pause 1 events", "pause 10 events", "pause 2 events"}));
}

TEST(HeadlessHost, TheModalActionClicksInsideModalScreensOnly) {
  HeadlessHost host;
  std::vector<Screen> clicked;
  host.whileModal([&clicked](Screen screen) { clicked.push_back(screen); });
  // A modeless screen never reaches the modal action.
  host.showScreen(Screen::FormRaceMap, ShowMode::Modeless);
  host.showScreen(Screen::FormLegendry, ShowMode::Modal);
  EXPECT_EQ(clicked, std::vector<Screen>{Screen::FormLegendry});
}

}  // namespace
}  // namespace zekra
