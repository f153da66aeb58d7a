/*
 * Implements zekra-cli calendar: reads an optional horse class and any number of weeks, asks
 * GetRaceOfWeek for each week and prints the races as a JSON array indented by 2. Weeks keep the
 * order given, duplicates included. With no week given it lists 0..200, so both ends show the
 * empty race.
 */
#include "cli/calendar_command.h"

#include <cctype>
#include <optional>
#include <ostream>

#include "calendar/race_calendar.h"
#include "cli/cli_error.h"
#include "cli/json_numbers.h"
#include "cli/options.h"

namespace zekra::cli {

namespace {

constexpr Integer kFirstWeekShown = 0;
constexpr Integer kLastWeekShown = 200;

// "-3" is a week (an empty race, as the game gives it); "-x" is an option.
bool looksLikeOption(const std::string& argument) {
  // Examples: "-3" has a digit after the dash and is a week, "-x" is an option, and a lone "-" is
  // too short to be an option, so it goes to parseInteger as a week.
  return argument.size() > 1 && argument[0] == '-' &&
         std::isdigit(static_cast<unsigned char>(argument[1])) == 0;
}

}  // namespace

// Week is the week asked for; RaceNo can differ from it, because the empty race leaves RaceNo at
// its default.
nlohmann::ordered_json raceToJson(Integer week, const RaceData& race) {
  nlohmann::ordered_json json;
  json["Week"] = week;
  json["RaceNo"] = race.RaceNo;
  json["RaceName"] = race.RaceName;
  json["RaceClass"] = race.RaceClass;
  json["Distance"] = race.Distance;
  json["Surface"] = race.Surface;
  json["FemaleOnly"] = race.FemaleOnly;
  json["Runners"] = race.Runners;
  json["Going"] = race.Going;
  json["Course"] = race.Course;
  json["DistanceType"] = race.DistanceType;
  json["CrownLeg"] = race.CrownLeg;
  return json;
}

void calendarCommand(const std::vector<std::string>& arguments, std::ostream& out) {
  std::optional<Integer> horseClass;
  std::vector<Integer> weeks;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--class") {
      if (horseClass) throw BadInput("--class is given twice");
      if (i + 1 == arguments.size()) throw BadInput("--class needs a class (-1..12)");
      // ++i consumes the value, so it is not read again as a week.
      horseClass = static_cast<Integer>(parseInteger(arguments[++i], "class", -1, 12));
    } else if (looksLikeOption(argument)) {
      throw BadInput("unknown option '" + argument +
                     "' (usage: zekra-cli calendar [--class C] [WEEK ...])");
    } else {
      // Weeks are limited to -32768..32767, far wider than the calendar; weeks outside the
      // calendar print the empty race.
      weeks.push_back(static_cast<Integer>(parseInteger(argument, "week", -32768, 32767)));
    }
  }
  if (weeks.empty()) {
    for (Integer week = kFirstWeekShown; week <= kLastWeekShown; ++week) weeks.push_back(week);
  }

  auto races = nlohmann::ordered_json::array();
  for (const Integer week : weeks) {
    // Class 0 is at most kLastConditionalClass, so without --class the conditional rotation is
    // shown.
    races.push_back(raceToJson(week, GetRaceOfWeek(week, horseClass.value_or(0))));
  }
  out << dumpShortest(races, 2) << '\n';
}

}  // namespace zekra::cli
