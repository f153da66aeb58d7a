#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calendar/race_data.h"

namespace zekra::cli {

// One race as zekra-cli calendar prints it, under the week asked for.
nlohmann::ordered_json raceToJson(Integer week, const RaceData& race);

// zekra-cli calendar [--class C] [WEEK …]: the races of the weeks asked (0..200
// when none is given) for a horse of class C (default 0), as a JSON array.
// Throws BadInput for anything it refuses.
void calendarCommand(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace zekra::cli
