#pragma once

#include "calendar/race_table_screen.h"
#include "state/integer_math.h"
#include "state/zekra_record.h"

namespace zekra {

// Whether `horse` may be registered for the race of `week`, or is so already.
// A registration stands alone: every other week is not allowed. Otherwise the
// race must lie ahead (at most six weeks), suit the horse's class and sex, and
// be a race at all.
EntryState EntryStateOf(const ZekraRecord& horse, Integer week);

}  // namespace zekra
