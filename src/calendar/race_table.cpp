/*
 * Draws the four-week race table and handles its paging and pick buttons. ViewWeek holds the
 * table's first week. WriteSchedule walks slots 0..3, sending each to WriteRaceFrame or
 * WriteEmptyFrame, which both end in WriteRaceLabels, and stores the entry states of slots 1..3.
 * PickRace sets PickedWeek, loads and shows the entry screen modally, then resets ViewWeek to the
 * horse's GameTime and redraws.
 */
#include "calendar/race_table.h"

#include <algorithm>
#include <array>
#include <string>

#include "calendar/entry_rules.h"
#include "calendar/race_calendar.h"
#include "calendar/race_entry.h"
#include "game/game.h"
#include "state/number.h"

namespace zekra {

namespace {

// 196 + 3 = 199, so the last page's fourth slot is kLastRaceWeek.
constexpr Integer kLastViewWeek = 196;  // the table never pages past week 199

struct FrameLook {
  const char* caption;
  Colour background;
};

// By the number of weeks until the race: this week and the next three.
constexpr std::array<FrameLook, 4> kNearFrames = {{
    {"今週のレース", {221, 234, 255}},
    {"１週後のレース", {205, 218, 252}},
    {"２週後のレース", {189, 202, 252}},
    {"３週後のレース", {173, 186, 252}},
}};
constexpr Colour kFarFrame{224, 224, 224};
constexpr Colour kFirstWeekFrame{147, 196, 240};

// The sum is formed in long long and passed through checked before it becomes an Integer.
Integer weekOfSlot(Integer startWeek, std::size_t i) {
  return checked(startWeek + static_cast<long long>(i));
}

}  // namespace

void WriteSchedule(Game& game, Integer startWeek) {
  for (std::size_t i = 0; i < kRaceTableSlots; ++i) {
    const Integer week = weekOfSlot(startWeek, i);
    if (week >= kFirstRaceWeek && week <= kLastRaceWeek) {
      WriteRaceFrame(game, startWeek, i);
    } else {
      WriteEmptyFrame(game, startWeek, i);
    }
    // Slot 0 has no entry state; slot i is stored at i − 1, the index PickRace adds 1 back to.
    if (i >= 1) game.FormRaceMap.EntryStates[i - 1] = EntryStateOf(game.MyZekra, week);
  }
}

void WriteRaceFrame(Game& game, Integer startWeek, std::size_t i) {
  const Integer week = weekOfSlot(startWeek, i);
  const RaceData race = GetRaceOfWeek(game, week);
  RaceSlot& slot = game.FormRaceMap.Slots.at(i);
  // For example, GameTime 10 and week 12 give 2, so the caption is "２週後のレース" followed by "No. 12".
  // A past week, or one 4 or more weeks ahead, takes the grey far frame.
  const int weeksAhead = week - game.MyZekra.GameTime;
  if (weeksAhead >= 0 && weeksAhead < static_cast<int>(kNearFrames.size())) {
    const FrameLook& look = kNearFrames[static_cast<std::size_t>(weeksAhead)];
    slot.FRaceCaption = look.caption + race.RaceNo;
    slot.FRaceBackground = look.background;
  } else {
    slot.FRaceCaption = race.RaceNo;
    slot.FRaceBackground = kFarFrame;
  }
  WriteRaceLabels(game.FormRaceMap, race, i);
}

void WriteEmptyFrame(Game& game, Integer startWeek, std::size_t i) {
  const Integer week = weekOfSlot(startWeek, i);
  // Only week 0 in the horse's first week gets a caption and colour. Any other week outside the
  // calendar keeps the frame a previous draw left in the slot.
  if (week == 0 && game.MyZekra.GameTime == 0) {
    RaceSlot& slot = game.FormRaceMap.Slots.at(i);
    slot.FRaceCaption = "今週のレースNo.0";
    slot.FRaceBackground = kFirstWeekFrame;
  }
  WriteRaceLabels(game.FormRaceMap, GetRaceOfWeek(game, week), i);
}

void WriteRaceLabels(RaceTableScreen& screen, const RaceData& race, std::size_t i) {
  RaceSlot& slot = screen.Slots.at(i);
  slot.LRaceName = race.RaceName;
  slot.LRaceClass = ClassLabel(race.RaceClass);
  slot.LHowM = Str(race.Distance);
  slot.LSyurui = SurfaceName(race.Surface);
  slot.LHowHorse = std::to_string(race.Runners);
  // The winner's prize; the empty race's class -1 shows 0.
  slot.LHowMuch = Str(PrizeMoney(race.RaceClass, 1));
}

void ShowRaceTable(Game& game) { WriteSchedule(game, game.ViewWeek); }

// Index 0..4 moves by 1 or 3 within 0..kLastViewWeek, or jumps to GameTime. For example, view 195
// with "3週後" gives min(198, 196) = 196. Any other index returns without redrawing.
void PageRaceTable(Game& game, std::size_t index) {
  Integer& view = game.ViewWeek;
  switch (index) {
    case 0: view = std::min(checked(view + 1), kLastViewWeek); break;
    case 1: view = std::max(checked(view - 1), Integer{0}); break;
    case 2: view = std::min(checked(view + 3), kLastViewWeek); break;
    case 3: view = std::max(checked(view - 3), Integer{0}); break;
    case 4: view = game.MyZekra.GameTime; break;
    default: return;
  }
  WriteSchedule(game, view);
}

void PickRace(Game& game, std::size_t index) {
  // Slot index + 1 holds the week ViewWeek + index + 1; e.g. ViewWeek 20 and index 0 pick week 21.
  game.PickedWeek = checked(game.ViewWeek + static_cast<long long>(index) + 1);
  game.host.loadScreen(Screen::Entry);
  LoadEntry(game);
  game.host.showScreen(Screen::Entry, ShowMode::Modal);
  // Runs after the modal show, so the table comes back on the current week whatever page was open.
  game.ViewWeek = game.MyZekra.GameTime;
  WriteSchedule(game, game.ViewWeek);
}

// ViewWeek is left as it is, so showing the table again keeps the page it was on.
void CloseRaceTable(Game& game) { game.host.hideScreen(Screen::FormRaceMap); }

}  // namespace zekra
