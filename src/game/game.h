#pragma once

#include <optional>
#include <utility>

#include "calendar/race_data.h"
#include "calendar/race_table_screen.h"
#include "foal/foal_screen.h"
#include "race/game_race_calls.h"
#include "race/race_state.h"
#include "ranch/main_screen.h"
#include "ranch/slot_screen.h"
#include "ranch/week_outcome.h"
#include "records/hall_of_fame_screen.h"
#include "records/race_record_screen.h"
#include "state/game_paths.h"
#include "state/host.h"
#include "state/integer_math.h"
#include "state/rng.h"
#include "state/zekra_record.h"
#include "training/abilities_screen.h"
#include "training/care_selection.h"
#include "training/training_record_screen.h"

namespace zekra {

// Everything the running game holds: the horse in care, its companion values,
// the screens' models, the race in progress, the generator, the host and the
// folders. One per process in the app, one per test in tests; the rules are
// functions that take it.
class Game {
 public:
  Game(Rng& generator, Host& platform, GamePaths folders);

  ZekraRecord MyZekra;
  Integer ViewWeek = 0;  // the first week the race table shows
  Integer MusicOn = -1;  // -1 music on, 0 off

  // The week whose race was picked last on the race table, and the race run
  // last (settlement keeps it for the special abilities' level-up).
  Integer PickedWeek = 0;
  RaceData LastRace;
  zekra::CareSelection CareSelection;  // the week's care choices, never saved

  // The screens' state and controls.
  MainScreen Form1;
  FoalScreen Form3;
  RaceTableScreen FormRaceMap;
  EntryScreen Entry;
  HallOfFameScreen FormLegendry;
  SlotScreen FormSave;
  SlotScreen FormLoad;
  AbilitiesScreen frmOptions;
  // What the slot screens report back once they close: -1 when a horse was
  // saved or loaded, 0 from each load of the screen on.
  Integer SlotSaved = 0;
  Integer SlotLoaded = 0;
  // The race record screen, which may stay open beside the main screen.
  RaceRecordScreen FormRaceLog;
  // The training record window, which may stay open beside the main screen.
  TrainingRecordScreen Dialog;
  // The race of this week, from its set-up in the weekly turn until the race
  // screen closes.
  std::optional<RaceState> Race;

  // What the last weekly advance did.
  WeekOutcome LastWeek;

  // Set once the game is shutting down: every pause returns at once and the
  // handler waiting in it stops.
  bool Ending = false;

  Rng& rng;
  Host& host;
  GamePaths paths;
  // What a race set up for this game calls: its music, comments and
  // commentary. A report may put its own in between.
  GameRaceCalls ownRaceCalls{*this};
  RaceCalls* raceCalls = &ownRaceCalls;
};

// Clears the horse in care to the all-zero record, and the race table view
// with it.
void ResetMyZekra(Game& game);

}  // namespace zekra
