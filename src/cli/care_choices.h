#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/game.h"

namespace zekra::cli {

// The care options of `care` and `week`: the clicks on the main screen's
// option groups, and the race class whose win offers the one-week rewards.
struct CareChoices {
  std::optional<Integer> training, intensity, feed, amount, trainer, wonClass;
};

// Takes `--training`, `--intensity`, `--feed`, `--amount`, `--trainer` and
// `--won-class` with their value; false for any other flag. Throws BadInput
// for a value outside its menu or a flag given twice.
bool parseCareChoice(const std::string& flag, const std::string& value, CareChoices& choices);

// Clicks the options given, in the main screen's order, each only if the
// screen offers it at that moment; one that is not offered is BadInput.
void clickChoices(Game& game, const CareChoices& choices);

// The five choices, keys in the order of `CareSelection`.
nlohmann::ordered_json choicesToJson(const CareSelection& care);

}  // namespace zekra::cli
