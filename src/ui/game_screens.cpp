/*
 * Gives the host one factory for each screen that has a window. The host calls a factory each time
 * it loads that screen, so every load builds a fresh window. The lambdas capture the game and the
 * host by reference, so both must outlive the host's use of the factories.
 */
#include "ui/game_screens.h"

#include <memory>

#include "ui/form_entry.h"
#include "ui/form_foal.h"
#include "ui/form_legendry.h"
#include "ui/form_main.h"
#include "ui/form_new_game.h"
#include "ui/form_options.h"
#include "ui/form_race.h"
#include "ui/form_race_log.h"
#include "ui/form_race_map.h"
#include "ui/form_slots.h"
#include "ui/qt_host.h"
#include "ui/training_record_dialog.h"

namespace zekra::ui {

void RegisterGameScreens(QtHost& host, Game& game) {
  // Form1 is already loaded when the host starts, so registering it makes the main window at once,
  // not at a later load.
  host.registerScreen(Screen::Form1,
                      [&game, &host] { return std::make_unique<FormMain>(game, host); });
  host.registerScreen(Screen::FormRaceMap,
                      [&game, &host] { return std::make_unique<FormRaceMap>(game, host); });
  host.registerScreen(Screen::Entry,
                      [&game, &host] { return std::make_unique<FormEntry>(game, host); });
  // The race screen is built from the game alone and gets no host.
  host.registerScreen(Screen::FormRace, [&game] { return std::make_unique<FormRace>(game); });
  host.registerScreen(Screen::Form3,
                      [&game, &host] { return std::make_unique<FormFoal>(game, host); });
  host.registerScreen(Screen::FormNewGame,
                      [&game, &host] { return std::make_unique<FormNewGame>(game, host); });
  host.registerScreen(Screen::frmOptions,
                      [&game, &host] { return std::make_unique<FormOptions>(game, host); });
  // Save and load share one class; the Screen value passed in decides which model the window
  // shows.
  host.registerScreen(Screen::FormSave, [&game, &host] {
    return std::make_unique<FormSlots>(game, host, Screen::FormSave);
  });
  host.registerScreen(Screen::FormLoad, [&game, &host] {
    return std::make_unique<FormSlots>(game, host, Screen::FormLoad);
  });
  host.registerScreen(Screen::Dialog, [&game, &host] {
    return std::make_unique<TrainingRecordDialog>(game, host);
  });
  host.registerScreen(Screen::FormRaceLog,
                      [&game, &host] { return std::make_unique<FormRaceLog>(game, host); });
  host.registerScreen(Screen::FormLegendry,
                      [&game, &host] { return std::make_unique<FormLegendry>(game, host); });
}

}  // namespace zekra::ui
