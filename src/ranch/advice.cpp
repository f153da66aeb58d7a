#include "ranch/advice.h"

#include "game/game.h"

namespace zekra {

std::string ConditionText(const ZekraRecord&) { return {}; }
std::string AffectionText(const ZekraRecord&, Integer) { return {}; }
std::string MoodText(const ZekraRecord&, Integer) { return {}; }
std::string GutsText(const ZekraRecord&, Integer) { return {}; }
std::string PersonalityText(const ZekraRecord&) { return {}; }
void WeekMes(Game&, Integer) {}

}  // namespace zekra
