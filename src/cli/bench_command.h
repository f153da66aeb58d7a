#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "calendar/race_data.h"
#include "state/zekra_record.h"

namespace zekra::cli {

// The fixed race of the benchmarks: 16 runners over 2400 m of turf,
// left-handed, a class-8 ＧⅠ.
RaceData benchRace();

// The player's horse of the benchmarks.
ZekraRecord benchHorse();

// zekra-cli bench: a fixed seeded workload, one figure per line as
// "name: value".
void benchCommand(const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace zekra::cli
