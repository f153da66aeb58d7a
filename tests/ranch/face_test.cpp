#include "ranch/face.h"

#include <vector>

#include <gtest/gtest.h>

#include "training/care_fixture.h"

namespace zekra {
namespace {

using testing::ScriptedGame;

// The pictures the next `ticks` ticks of the face timer show.
std::vector<Integer> showTicks(Game& game, int ticks) {
  std::vector<Integer> pictures;
  for (int i = 0; i < ticks; ++i) {
    FaceTimerTick(game);
    pictures.push_back(game.Form1.FacePicture);
  }
  return pictures;
}

TEST(Face, EachMoodCyclesThroughItsThreePictures) {
  struct Case {
    Integer mood, faceState;
  };
  for (const Case& c : std::vector<Case>{{90, 0}, {60, 3}, {20, 6}}) {
    ScriptedGame t;
    t.horse().Mood = c.mood;
    t.horse().FaceState = c.faceState;
    std::vector<Integer> twoCycles;
    for (const int offset : {1, 2, 3, 2, 1, 2, 3, 2}) {
      twoCycles.push_back(static_cast<Integer>(c.faceState + offset));
    }
    EXPECT_EQ(showTicks(t.game, 8), twoCycles) << "mood " << c.mood;
    EXPECT_EQ(t.horse().FaceState, c.faceState);
  }
}

TEST(Face, AMoodChangeIsReadAfterTheTickAndShowsFromTheNext) {
  ScriptedGame t;
  t.horse().Mood = 90;
  t.horse().FaceState = 0;
  EXPECT_EQ(showTicks(t.game, 2), (std::vector<Integer>{1, 2}));

  // The horse sulks between two ticks: the tick that follows still shows the
  // cheerful set, reads the mood, and the gloomy set takes over from there
  // without restarting the cycle.
  t.horse().Mood = 20;
  EXPECT_EQ(showTicks(t.game, 1), std::vector<Integer>{3});
  EXPECT_EQ(t.horse().FaceState, 6);
  EXPECT_EQ(showTicks(t.game, 3), (std::vector<Integer>{8, 7, 8}));
}

TEST(Face, AStaleFaceStateIsCorrectedByTheFirstTick) {
  // A loaded horse's face state is whatever its file held.
  ScriptedGame t;
  t.horse().Mood = 85;
  t.horse().FaceState = 6;
  EXPECT_EQ(showTicks(t.game, 3), (std::vector<Integer>{7, 2, 3}));
}

TEST(Face, TouchingTheFaceReadsTheMoodWithoutMovingTheCycle) {
  struct Case {
    Integer mood, faceState;
  };
  const std::vector<Case> cases = {
      {32767, 0}, {80, 0}, {79, 3}, {40, 3}, {39, 6}, {0, 6}, {-32768, 6},
  };
  for (const Case& c : cases) {
    ScriptedGame t;
    t.horse().Mood = c.mood;
    t.horse().FaceState = c.faceState == 3 ? 0 : 3;
    t.game.Form1.FacePicture = 5;
    t.game.Form1.FaceStep = 2;
    TouchFace(t.game);
    EXPECT_EQ(t.horse().FaceState, c.faceState) << "mood " << c.mood;
    EXPECT_EQ(t.game.Form1.FacePicture, 5);
    EXPECT_EQ(t.game.Form1.FaceStep, 2);
  }
}

}  // namespace
}  // namespace zekra
