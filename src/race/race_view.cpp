/*
 * Turns a race state into what the race screen paints: the card at set-up, then the clock, split
 * label, bars, course strip and running order while the race runs, and the result line at the end.
 * DrawRaceCard runs once. It calls PrepareRaceTexts so that later writes through writeClock and
 * appendNumber refill already reserved strings in place. It then rates the field, hands off to the
 * writeCommentsAndOdds hook and draws the first bars. DrawCourse keeps its own state in
 * CourseStrip (each marker's last pixel and the last labelled distance post), so each call builds
 * on the one before. AddToResultLine records places 1 to 5, and ResultTimer appends places 6
 * onward before finishing the race.
 */
#include "race/race_view.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "race/interactions.h"
#include "race/set_up.h"
#include "race/tick.h"
#include "race/tick_arithmetic.h"

namespace zekra {

namespace {

constexpr RaceColour kStyleBoxDesign = 0xFF;
constexpr RaceColour kStyleBoxPale = 0xC0C0FF;
constexpr RaceColour kStyleBoxExtreme = 0xC0FFC0;
constexpr RaceColour kSand = 6982854;
constexpr double kTwipsPerPixel = kStripTwipsPerPixel;
constexpr std::array<RaceColour, 7> kFlashColours = {0xFF8080, 0xFFFF80, 0x80FF80, 0x80FFFF,
                                                     0x80C0FF, 0x8080FF, 0xFF80FF};

// Red goes in the low byte and blue in the high byte, matching &HBBGGRR; rgb(40, 60, 40) is
// 0x283C28.
constexpr RaceColour rgb(RaceColour red, RaceColour green, RaceColour blue) {
  return red | green << 8 | blue << 16;
}

// A number as the game writes it into a caption: whole numbers without a
// point, others in their shortest form.
std::string decimalText(double value) {
  // to_chars with no format gives the shortest text that reads back to the same double, so 800.0
  // becomes "800" and 1200.5 becomes "1200.5".
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(buffer.data(), end);
}

void appendNumber(std::string& text, long long value) {
  std::array<char, 24> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  text.append(buffer.data(), end);
}

// The clock into `text` in place; its few characters never need the heap.
void writeClock(std::string& text, std::int32_t tick) {
  // The fields are not zero-padded. Tick 605 gives 605/600 = 1 minute, (605%600)/10 = 0 seconds
  // and 605%10 = 5 tenths, so "1:0:5".
  text.clear();
  appendNumber(text, tick / 600);
  text.push_back(':');
  appendNumber(text, (tick % 600) / 10);
  text.push_back(':');
  appendNumber(text, tick % 10);
}

// The whole twips of a bar that is not negative: below a billion, rounding
// toward zero is the floor.
int wholeTwips(double width) { return width < 1.0e9 ? static_cast<int>(width) : 1000000000; }

// The box whose index equals the style (0 to 3) gets the design colour and the rest are pale.
// Styles -1 and 4 match no box, so they instead give the outer box (0 or 3) the extreme colour.
void paintStyleBoxes(RaceCardRow& row, Integer style) {
  for (std::size_t box = 0; box < row.styleBoxes.size(); ++box) {
    row.styleBoxes[box] = static_cast<Integer>(box) == style ? kStyleBoxDesign : kStyleBoxPale;
  }
  if (style == -1) row.styleBoxes[0] = kStyleBoxExtreme;
  if (style == 4) row.styleBoxes[3] = kStyleBoxExtreme;
}

}  // namespace

void PrepareRaceTexts(RaceState& race) {
  const Integer distance = race.RaceDef.Distance;
  // A 1600 m race splits at 800 m; a race of 2000 m or more always splits at 1000 m.
  race.splitPoint = distance < 2000 ? distance / 2.0 : 1000.0;
  race.splitCaption = decimalText(race.splitPoint) + "M通過タイム　";
  // The 32 spare characters cover the clock digits, so ShowSplitTime's assign and append and
  // writeClock stay within the reserved capacity.
  race.view.Label1000m.reserve(race.splitCaption.size() + 32);
  race.view.LTimeFast.reserve(RaceView{}.LTimeFast.size() + 32);
  race.view.LTime.reserve(32);
}

std::string RaceClockText(std::int32_t tick) {
  std::string text;
  writeClock(text, tick);
  return text;
}

void ShowRunnerName(RaceState& race, std::size_t gate) {
  RaceCardRow& row = race.view.rows[gate];
  const ZekraRecord& runner = race.Entrants[gate];
  row.LBamei = runner.Name;
  // This is recomputed on every call, so it follows any change of PlayerGate.
  row.playerHighlight = static_cast<Integer>(gate) == race.PlayerGate;
  row.LMesu = runner.Sex == 1;
}

void DrawRaceCard(RaceState& race, Rng& rng) {
  RaceView& view = race.view;
  const RaceData& def = race.RaceDef;
  // A negative runner count is treated as an empty field.
  const auto runners = static_cast<std::size_t>(std::max<Integer>(def.Runners, 0));
  view.LHalfM = decimalText(def.Distance / 2.0);
  view.LGoalM = std::to_string(def.Distance);
  // Class 11 is checked after the surface and overrides all three colours, whatever the surface.
  if (def.Surface == 1 || def.Surface == 3) {
    view.course.LineMColour = kButtonFace;
    view.course.LabelMColour = kButtonFace;
    view.course.PCosu = kSand;
  }
  if (def.RaceClass == 11) {  // the championship's night course
    view.course.LineMColour = rgb(200, 200, 200);
    view.course.LabelMColour = rgb(160, 160, 160);
    view.course.PCosu = rgb(40, 60, 40);
  }
  PrepareRaceTexts(race);
  RateField(race, rng);
  for (std::size_t gate = 1; gate <= runners; ++gate) {
    paintStyleBoxes(view.rows[gate], race.Entrants[gate].RunningStyle);
  }
  // Rows past the field are hidden together with their strip markers. Row 0 is never touched here.
  for (std::size_t gate = runners + 1; gate < kCardRows; ++gate) {
    view.rows[gate].visible = false;
    view.course.markerVisible[gate] = false;
  }
  // Each runner's marker starts at its lane height and becomes visible; its left edge keeps the
  // CourseStrip default of metre 0.
  for (std::size_t gate = 1; gate <= runners && gate < kCardRows; ++gate) {
    view.course.markerTop[gate] = MarkerTop(def, race.Lane[gate]);
    view.course.markerVisible[gate] = true;
  }
  race.calls->writeCommentsAndOdds(race);
  for (std::size_t gate = 1; gate <= runners; ++gate) {
    view.rows[gate].Label6 = std::to_string(race.Entrants[gate].Weight);
  }
  DrawBars(race);
}

// Lane 0 is at 120 twips on an ordinary course. On Course 1 it is at (15 - 0) * 120 + 120 = 1920,
// and lane 15 comes up to 120.
double MarkerTop(const RaceData& race, double lane) {
  return race.Course == 1 ? (15 - lane) * 120 + 120 : lane * 120 + 120;
}

void DrawCourse(RaceState& race) {
  CourseStrip& strip = race.view.course;
  const auto n = static_cast<std::size_t>(std::max<Integer>(race.RaceDef.Runners, 0));
  const double centre = race.FieldCentre;
  const double distance = race.RaceDef.Distance;
  const double metre = kStripWidth / 100;
  // Until the centre passes 50 m the strip stays put, with metre 0 at 120 twips and 98.7 twips per
  // metre. After that the centre is drawn at `following`.
  const bool atTheStart = centre < 50;
  const bool lastFifty = distance - centre < 50;
  // The strip follows the centre, which drifts left of the middle as the race goes on.
  const double following = 120 - centre / distance * 520 + kStripWidth / 2;
  // For a 2000 m race with the centre at 1000, following = 120 - 260 + 4935 = 4795, so a runner 5
  // m ahead of the centre sits at 4795 + 493.5 = 5288.5 twips.
  const auto leftOf = [&](double position) {
    return atTheStart ? metre * position + 120 : (position - centre) * metre + following;
  };
  for (std::size_t i = 1; i <= n && i < kCardRows; ++i) {
    const double x = leftOf(race.Position[i]);
    // Moved only to another whole pixel; finished runners stay at the right edge.
    const double pixel = tick_arithmetic::nearestWhole(x / kTwipsPerPixel);
    // The comparison is on whole pixels, not twips, so drift within one pixel never moves a
    // marker.
    if (pixel != strip.markerPixel[i] && !(lastFifty && x > kStripWidth)) {
      strip.markerLeft[i] = x;
      strip.markerPixel[i] = pixel;
    }
    strip.markerTop[i] = MarkerTop(race.RaceDef, race.Lane[i]);
    strip.markerVisible[i] = true;
  }
  // The lines go with the first runner's turn, once the strip follows the field.
  if (n >= 1 && !atTheStart) {
    if (!lastFifty) {
      strip.startLineLeft = leftOf(0);
      if (centre > 100) {
        // The post is the multiple of 200 nearest the centre, rounding up past 100. A centre of
        // 350 gives 350 % 200 = 150 > 100, so post 400; a centre of 290 gives 200.
        double post = std::floor(centre / 200) * 200;
        if (static_cast<long long>(tick_arithmetic::nearestWhole(centre)) % 200 > 100) post += 200;
        strip.distancePostMetre = post;
        // LabelM is rebuilt only when the post changes and shows the metres left: in a 2000 m
        // race, post 400 reads "1600M".
        if (post != strip.labelledPost) {
          strip.labelledPost = post;
          strip.LabelM.clear();
          appendNumber(strip.LabelM, static_cast<long long>(distance - post));
          strip.LabelM.push_back('M');
        }
      } else {
        strip.distancePostMetre = 1000;  // out of view; the caption stays
      }
      strip.distancePostLeft = leftOf(strip.distancePostMetre);
      strip.distancePostVisible = true;
    } else {
      strip.distancePostVisible = false;
      strip.finishLineVisible = true;
      strip.finishLineLeft = leftOf(distance);
    }
  }
  // The overview marker crosses 9000 twips over the whole distance; a centre of 1000 in a 2000 m
  // race puts it at 4720.
  strip.fieldMarkerLeft = 9000 / distance * centre + 220;
}

void ShowSplitTime(RaceState& race, std::size_t gate) {
  const double position = race.Position[gate];
  const double split = race.splitPoint;
  std::string& label = race.view.Label1000m;
  // Once a runner called here is inside [split, split + 200] and the label is empty, it fixes the
  // time shown. The label then stays until a runner called here reaches split + 300.
  if (split <= position && position <= split + 200 && label.empty()) {
    label.assign(race.splitCaption).append(race.view.LTime);
  } else if (position >= split + 300) {
    label.clear();
  }
}

void ShowRaceClock(RaceState& race) { writeClock(race.view.LTime, race.Tick); }

void DrawBars(RaceState& race) {
  const auto runners = static_cast<std::size_t>(std::max<Integer>(race.RaceDef.Runners, 0));
  for (std::size_t i = 1; i <= runners && i < kCardRows; ++i) {
    race.view.LSpeed[i] = SpeedBarOf(race.Velocity[i], race.Tick);
  }
  for (std::size_t i = 1; i <= runners && i < kCardRows; ++i) {
    race.view.LST[i] = StaminaBarWidth(race.StaminaLeft[i], race.StaminaFull[i]);
  }
}

int StaminaBarWidth(double staminaLeft, double staminaFull) {
  // Full stamina gives 2175. A negative result, or NaN from 0/0, fails `width >= 0` and draws an
  // empty bar.
  const double width = staminaLeft / staminaFull * kBarWidth;
  if (!(width >= 0)) return 0;
  return wholeTwips(width);
}

SpeedBar SpeedBarOf(double velocity, std::int32_t tick) {
  // A velocity of 1 metre per tick or less draws nothing. A velocity of 1.5 gives 1087.5,
  // truncated to 1087, which falls in the 0xFF00 band. Widths from 2101 to 2200 are drawn at the
  // full 2175.
  const double exact = (velocity - 1) * kBarWidth;
  if (!(exact >= 0)) return {0, 0xFF8080};
  const int width = wholeTwips(exact);
  if (width <= 450) return {width, 0xFF0000};
  if (width <= 900) return {width, 0xFFFF00};
  if (width <= 1350) return {width, 0xFF00};
  if (width <= 1800) return {width, 0xFFFF};
  if (width <= 2100) return {width, 0x80FF};
  if (width <= 2200) return {kBarWidth, 0xFF};
  // Flat out: the full bar flashes through seven colours, one per tick.
  return {kBarWidth, kFlashColours[static_cast<std::size_t>(tick % 7)]};
}

void AddToResultLine(RaceView& view, Integer place, Integer gate) {
  // Place 1 clears the design text "0-0-0-0-0" and starts the line, and places 2 to 5 append to
  // it, so places must arrive from 1 upward. Later places are ignored here and added by
  // ResultTimer.
  if (place == 1) {
    view.LRaceKekka.clear();
    appendNumber(view.LRaceKekka, gate);
  } else if (place >= 2 && place <= 5) {
    view.LRaceKekka.push_back('-');
    appendNumber(view.LRaceKekka, gate);
  }
}

void LiveOrder(RaceState& race) {
  const auto n = static_cast<std::size_t>(std::max<Integer>(race.RaceDef.Runners, 0));
  // Unfilled slots hold 0, so they compare as gate 0's position. A runner goes before the first
  // entry it is strictly ahead of, and the tail shifts down one. With Position[0] at 0 and gates
  // at 10, 30 and 20 m, the steps give [1], then [2,1], then [2,3,1], which reads "2-3-1".
  std::array<std::size_t, kRaceSlots> order{};
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (race.Position[i] > race.Position[order[j]]) {
        for (std::size_t k = n - 1; k > j; --k) order[k] = order[k - 1];
        order[j] = i;
        break;
      }
    }
  }
  std::string text;
  for (std::size_t j = 0; j < n; ++j) {
    if (j > 0) text.push_back('-');
    appendNumber(text, static_cast<long long>(order[j]));
  }
  race.view.TAna = std::move(text);
}

void ResultTimer(RaceState& race) {
  const auto n = static_cast<std::size_t>(std::max<Integer>(race.RaceDef.Runners, 0));
  // The first five come from LRaceKekka. For each place from 6 to PlacesGiven, every gate holding
  // that place is appended, in gate order.
  std::string order = race.view.LRaceKekka;
  for (Integer place = 6; place <= race.PlacesGiven; ++place) {
    for (std::size_t gate = 1; gate <= n; ++gate) {
      if (race.place(gate) == place) {
        order.push_back('-');
        appendNumber(order, static_cast<long long>(gate));
      }
    }
  }
  race.view.TAna = std::move(order);
  FinishRace(race);
  ShowRaceClock(race);
}

std::vector<int> TurnMarks(const RaceData& race) {
  std::vector<int> marks;
  // Points below the distance are tested every 100 m, so a 1600 m race checks 0 to 1500.
  for (int x = 0; x <= race.Distance - 1; x += 100) {
    if (TurnLoss(race, x, 10) != 0) marks.push_back(x);
  }
  return marks;
}

}  // namespace zekra
