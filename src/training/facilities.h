#pragma once

#include <string>

#include "game/game.h"

namespace zekra {

// The name of a facility's level as its label shows it; empty past the list.
std::string FacilityLevelName(Integer facility, Integer level);

// The level of a facility by its `ComBuild` index.
Integer FacilityLevel(const Facilities& levels, Integer facility);

// The price in GP of a facility's next level.
long long FacilityPrice(Integer facility, Integer level);

// Whether a click on `ComBuild`(facility) would buy its next level now: the
// ranch keeps more than 1000 GP after it (record keeping: has 2000 GP and is
// not complete).
bool FacilityAffordable(const ZekraRecord& horse, Integer facility);

// The click on `ComBuild`(facility): buys the next level if the ranch can
// afford it and keep more than 1000 GP (record keeping: if it has 2000 GP),
// and reports in `TMain` either way. A building's offer is used up by the
// click; record keeping stays on offer until it is complete.
void BuildFacility(Game& game, Integer facility);

// The record buttons and the record-keeping offer, by the `Recorder` level.
void RefreshRecordButtons(Game& game);

// The facility offers of a race win of class `raceClass`: every building below
// its cap after a win above class 3, the stable's upgrades past the second
// only after wins above class 6 and past the fourth above class 9.
void OfferFacilities(Game& game, Integer raceClass);

// Only record keeping on offer, as at start-up, after loading a horse and in
// the career's first and last week.
void WithdrawFacilityOffers(Game& game);

// The eight facility labels from the levels.
void ShowFacilityLabels(Game& game);

}  // namespace zekra
