#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/race_data.h"
#include "state/integer_math.h"
#include "state/zekra_record.h"

namespace zekra {

// Slot 0 carries only the player's horse name; gates 1..16 are the runners.
inline constexpr std::size_t kRaceSlots = 21;
inline constexpr std::size_t kCardRows = 17;  // race card rows 1..16; row 0 unused

using RunnerValues = std::array<double, kRaceSlots>;
using RaceEntrants = std::array<ZekraRecord, kRaceSlots>;

// Colours are written as the game writes them, &HBBGGRR.
using RaceColour = std::uint32_t;
// Not a colour of its own: the system's button-face colour.
inline constexpr RaceColour kButtonFace = 0x8000000F;

struct SpeedBar {
  int width = 0;  // twips, 0..2175
  RaceColour colour = 0;

  friend bool operator==(const SpeedBar&, const SpeedBar&) = default;
};

// What lies behind a row's comment and odds, for a report without a screen.
struct CardFigures {
  Integer topic = 0;    // 0 Power, 1 Guts, 2 Speed, 3 Stamina, 4 the last three places
  Integer band = 0;     // the runner's standing in the field by rating, 0..5
  double strength = 0;  // the odds' strength S, before the field's floor and spread
  // 100/Q before the odds are compressed; none when the runner's share is 0.
  std::optional<double> rawOdds;

  friend bool operator==(const CardFigures&, const CardFigures&) = default;
};

// One row of the race card.
struct RaceCardRow {
  bool visible = true;
  std::string LBamei;                      // the runner's name
  bool playerHighlight = false;            // background &HC0FFFF on the player's row
  bool LMesu = false;                      // "牝" shown over "牡"
  std::array<RaceColour, 4> styleBoxes{};  // 逃げ, 先行, 差し, 追い
  std::string LTanhyou;                    // 短評, the comment
  std::string Label8;                      // 単勝, the win odds
  std::string Label6;                      // weight
  CardFigures figures;
};

inline constexpr double kStripWidth = 9870;  // PCosu, twips
inline constexpr double kStripTwipsPerPixel = 15;
// Where the strip shows metre 0 while the field is in its first 50 m.
inline constexpr double kStripStart = 120;

// The course strip: 100 m of course around the field, in twips. Until the
// field has run, everything stands where the first 100 m put it: the runners
// at metre 0, the start line there, the distance post out of view.
struct CourseStrip {
  RaceColour PCosu = 0x8000;  // turf green
  // The distance post's line and caption; empty keeps their design colours.
  std::optional<RaceColour> LineMColour;
  std::optional<RaceColour> LabelMColour;
  std::array<double, kCardRows> markerLeft = filled(kStripStart);  // IMark(i)
  // Its left edge in whole pixels.
  std::array<double, kCardRows> markerPixel = filled(kStripStart / kStripTwipsPerPixel);
  std::array<double, kCardRows> markerTop{};
  std::array<bool, kCardRows> markerVisible{};
  double startLineLeft = kStripStart;  // Line1(0)
  bool distancePostVisible = true;     // LineM with its caption LabelM
  double distancePostLeft = kStripWidth / 100 * 1000 + kStripStart;
  double distancePostMetre = 1000;
  double labelledPost = -1;  // the post LabelM was last written for
  std::string LabelM = "100M";
  bool finishLineVisible = false;  // Line1(1), at metre D; the screen adds the
  double finishLineLeft = 0;       // width of the overview marker
  double fieldMarkerLeft = 220;    // IMark(0) on the course overview

 private:
  static constexpr std::array<double, kCardRows> filled(double value) {
    std::array<double, kCardRows> values{};
    values.fill(value);
    return values;
  }
};

// What the race screen shows. The race writes it; the screen only paints it.
struct RaceView {
  std::array<std::string, 3> LDat;  // surface, distance with "M", race name
  std::string LBaba;                // going
  std::string LHalfM, LGoalM;       // overview captions
  std::array<RaceCardRow, kCardRows> rows;
  std::string LTime = "00:00:00";
  std::string Label1000m;
  std::string LTimeFast = "一着タイム";
  std::string LRaceKekka = "0-0-0-0-0";
  std::string TAna;
  std::array<int, kCardRows> LST{};  // stamina bar widths, twips
  std::array<SpeedBar, kCardRows> LSpeed{};
  CourseStrip course;
  bool Timer1 = false;  // the tick
  bool Timer3 = false;  // live order
  bool Timer4 = false;  // result timer

  std::string TMain;  // the commentary, "実況": lines joined by CR LF
  // The money of the race's end; design texts until every runner is placed.
  std::string LGetMoney = "賞金";
  std::string LRaceMoney = "出走料・ボーナス";
  std::string LTotalMoney = "合計";
  bool Command2Visible = true;   // "出走", until pressed
  bool Command1Visible = false;  // "牧場へ", once the money is shown
};

// How a sentence goes into the commentary: in place of what it said, or on a
// line of its own below it.
enum class CommentaryOp { Replace, Append };

// One write into the commentary, kept so a headless race can report them.
struct CommentaryWrite {
  std::int32_t tick = 0;  // 0 for the introduction, else the tick running
  CommentaryOp op = CommentaryOp::Replace;
  std::string text;

  friend bool operator==(const CommentaryWrite&, const CommentaryWrite&) = default;
};

struct RaceState;

// Where the race hands over to the parts that sit beside it: the music, the
// race card's comments and odds, and the commentary. Each does nothing until
// its owner overrides it.
class RaceCalls {
 public:
  virtual ~RaceCalls() = default;
  virtual void playTrack(Integer /*track*/) {}
  // WriteComment, then WriteOze, while the race card is drawn.
  virtual void writeCommentsAndOdds(RaceState& /*race*/) {}
  // At the start of ticks 80 and 100, before anyone moves.
  virtual void startComment(RaceState& /*race*/, std::int32_t /*tick*/) {}
  // The winner's time is already in LTimeFast when this runs.
  virtual void announceWinner(RaceState& /*race*/, Integer /*gate*/) {}
  virtual void announceSecond(RaceState& /*race*/, Integer /*gate*/) {}
  // Every runner has its place: the money labels.
  virtual void showMoney(RaceState& /*race*/) {}

  static RaceCalls& none();
};

// One race as the race screen holds it, from set-up to the last place.
struct RaceState {
  RaceData RaceDef;
  RaceEntrants Entrants;
  Integer PlayerGate = 0;
  double PaceFactor = 0;
  std::int32_t Tick = 0;  // tenths of a second of race time
  Integer PlacesGiven = 0;
  double FieldCentre = 0;
  Integer EndFlag = 0;  // -1 when the player quit the game from the race screen

  RunnerValues Position{};  // metres from the start line
  RunnerValues Velocity{};  // metres per tick
  RunnerValues StaminaLeft{};
  RunnerValues StaminaFull{};
  RunnerValues Lane{};  // 0 = the inner rail
  RunnerValues PushPower{};
  RunnerValues BaseSpeed{};
  RunnerValues StartDelay{};  // ticks in the gate
  std::array<Integer, kRaceSlots> Excitement{};

  RaceView view;
  RaceCalls* calls = &RaceCalls::none();
  std::vector<CommentaryWrite> CommentaryLog;
  // What the crown check at the race's end paid; it runs once, when the
  // money is first shown.
  std::int32_t CrownBonus = 0;
  bool MoneyShown = false;
  // What stopped the settlement part-way (a damaged horse); empty when it
  // went through.
  std::string SettlementFailure;

  // The split caption of this race's distance, made once at set-up so the
  // tick only appends the clock.
  double splitPoint = 0;
  std::string splitCaption;

  Integer runners() const { return RaceDef.Runners; }
  // The finishing place of a gate in this race; 0 while it runs.
  Integer place(std::size_t gate) const { return Entrants[gate].RecentPlaces[0]; }
};

}  // namespace zekra
