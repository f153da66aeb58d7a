/*
 * Provides the shared do-nothing RaceCalls that a race starts with.
 */
#include "race/race_state.h"

namespace zekra {

// One static instance serves every race, so `calls` never has to be null-checked.
RaceCalls& RaceCalls::none() {
  static RaceCalls silent;
  return silent;
}

}  // namespace zekra
