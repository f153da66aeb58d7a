#include "records/hall_of_fame.h"

#include "game/game.h"

namespace zekra {

std::optional<std::size_t> InsertLegend(Game&, const ZekraRecord&) { return std::nullopt; }
std::optional<std::size_t> AddMyHorse(Game& game) { return InsertLegend(game, game.MyZekra); }
void LegWriteMe(Game&, std::size_t) {}
void LoadHallOfFame(Game&) {}
void HallOfFameFaceTick(Game&) {}

}  // namespace zekra
