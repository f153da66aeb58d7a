#pragma once

#include "state/integer_math.h"
#include "state/rng.h"
#include "state/zekra_record.h"

namespace zekra {

// A new rival for a race of class `raceClass`: its stats grow with the class,
// and its archetype shifts them. Every field not drawn here is zero or empty.
ZekraRecord MakeRival(Rng& rng, Integer raceClass);

}  // namespace zekra
