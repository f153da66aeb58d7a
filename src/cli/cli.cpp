/*
 * Dispatches zekra-cli's first argument to the matching command function, passing it the remaining
 * arguments. It also turns the exceptions they throw into messages on err and exit codes. "--help"
 * or "-h" as the first argument prints the usage to out and succeeds. BadInput and DrawsExhausted
 * give kBadInput; RunFailure and any other std::exception give kFailure.
 */
#include "cli/cli.h"

#include <exception>
#include <ostream>

#include "cli/bench_command.h"
#include "cli/calendar_command.h"
#include "cli/care_command.h"
#include "cli/career_command.h"
#include "cli/cli_error.h"
#include "cli/foal_command.h"
#include "cli/race_command.h"
#include "cli/record_command.h"
#include "cli/settle_command.h"
#include "cli/week_command.h"
#include "state/rng.h"

namespace zekra::cli {

namespace {

// Printed to out for help, and to err only after "no command given".
constexpr const char* kUsage =
    "usage: zekra-cli COMMAND ...\n"
    "  record dump FILE               print a record file as JSON\n"
    "  record write JSON_FILE OUT     write a record file from such JSON (- reads stdin)\n"
    "  calendar [--class C] [WEEK ...] the races of the weeks (default 0..200) as JSON\n"
    "  foal [--name NAME] [--answers LIST] (--seed N | --draws LIST) [--out FILE]\n"
    "                                 create a foal headless and print it\n"
    "  care --horse FILE [--training T] [--intensity I] [--feed F] [--amount A]\n"
    "       [--trainer R] [--won-class C] (--seed N | --draws LIST)\n"
    "                                 one week of care for a horse, as JSON\n"
    "  week --horse FILE [care options as for care] [--ok-during-pause]\n"
    "       (--seed N | --draws LIST) [--data DIR] [--out FILE]\n"
    "                                 one weekly turn on the main screen, as JSON\n"
    "  race --seed N --week W [--class C] [--horse FILE] [--draws-file FILE] [--trace FILE]\n"
    "                                 run one race headless, settle it and print it\n"
    "  settle --horse FILE --week W --place P (--seed N | --draws LIST) [--out FILE]\n"
    "                                 settle a race of week W finished in place P\n"
    "  career --seed N [--policy NAME] [--data DIR] [--out FILE] [--log FILE]\n"
    "                                 a whole career played by a policy (balanced, random)\n"
    "  bench                          race engine and career figures on a fixed workload\n";

}  // namespace

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // Help is recognised only in the first position; after a command name it goes to that command's
  // own parser.
  if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
    out << kUsage;
    return kSuccess;
  }
  try {
    // Thrown inside the try so that the BadInput handler below prints the message and the usage.
    if (arguments.empty()) throw BadInput("no command given");
    // The command name is dropped, so each command parses only its own flags.
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (arguments[0] == "record") {
      recordCommand(rest, out);
    } else if (arguments[0] == "calendar") {
      calendarCommand(rest, out);
    } else if (arguments[0] == "foal") {
      foalCommand(rest, out);
    } else if (arguments[0] == "care") {
      careCommand(rest, out);
    } else if (arguments[0] == "week") {
      weekCommand(rest, out);
    } else if (arguments[0] == "race") {
      raceCommand(rest, out);
    } else if (arguments[0] == "settle") {
      settleCommand(rest, out);
    } else if (arguments[0] == "career") {
      careerCommand(rest, out);
    } else if (arguments[0] == "bench") {
      benchCommand(rest, out);
    } else {
      throw BadInput("unknown command '" + arguments[0] + "'");
    }
    return kSuccess;
  } catch (const BadInput& failure) {
    err << "zekra-cli: " << failure.what() << '\n';
    // Only an empty command line gets the full usage. Other input errors carry their command's own
    // usage in the message when the command adds it.
    if (arguments.empty()) err << kUsage;
    return kBadInput;
  } catch (const DrawsExhausted& failure) {
    // Running out of the draws given with --draws is the caller's input error, so it also returns
    // kBadInput.
    err << "zekra-cli: too few draws: all " << failure.drawsGiven()
        << " given were used and another was needed\n";
    return kBadInput;
  } catch (const RunFailure& failure) {
    err << "zekra-cli: " << failure.what() << '\n';
    return kFailure;
  } catch (const std::exception& failure) {
    err << "zekra-cli: internal error: " << failure.what() << '\n';
    return kFailure;
  }
}

}  // namespace zekra::cli
