#include "training/special_abilities.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "game/game.h"
#include "state/shared_helpers.h"
#include "training/ability_table.h"

namespace zekra {

namespace {

// The order of a pass's tries: distance, surface, 出走, 雨, Ｇ１, then the
// rest from 競り合い to 愛情. 天性 comes before センス, so its fall already
// lowers the chances of the last five.
constexpr std::array<std::size_t, 30> kPassOrder = {0,  1,  2,  3,  4,  5,  6,  7,  15, 8,
                                                    9,  10, 11, 12, 13, 16, 18, 19, 20, 21,
                                                    22, 23, 24, 25, 27, 28, 29, 30, 31, 32};

constexpr Colour kRaisedColour{255, 224, 192};
constexpr Colour kLoweredColour{128, 255, 255};

std::size_t abilityIndex(Integer k) {
  if (k < 0 || static_cast<std::size_t>(k) >= kAbilityCount) {
    throw std::out_of_range("special ability " + std::to_string(k));
  }
  return static_cast<std::size_t>(k);
}

Integer limitLevel(Integer level) {
  return std::clamp(level, kLowestAbilityLevel, kTopAbilityLevel);
}

// The glow colours at phase p.
Colour raisedGlow(int p) { return {255, 223 - p, 223 - p}; }
Colour loweredGlow(int p) { return {p + 50, p + 50, 220}; }

}  // namespace

void LevelUpCommand(Game& game, Integer n) {
  if (n < 0) throw std::invalid_argument("a level-up runs n + 1 passes, n " + std::to_string(n));
  const AbilityBlock before = game.MyZekra.AbilityBlock;
  for (int pass = 0; pass <= n; ++pass) LevelUpPass(game);
  RefreshAbilities(game);

  const auto& now = game.MyZekra.AbilityBlock.Abilities;
  AbilitiesScreen& screen = game.frmOptions;
  for (std::size_t k = 0; k < kAbilityCount; ++k) {
    if (now[k] > before.Abilities[k]) {
      screen.ComShortColour[k] = kRaisedColour;
      screen.ChangeMark[k] = 1;
    } else if (now[k] < before.Abilities[k]) {
      screen.ComShortColour[k] = kLoweredColour;
      screen.ChangeMark[k] = -1;
    } else {
      screen.ChangeMark[k] = 0;
    }
  }
}

void LevelUpPass(Game& game) {
  for (const std::size_t k : kPassOrder) {
    if (IsTriedAfter(kAbilityTable[k].Tried, game.LastRace)) {
      TryLevelUp(game, static_cast<Integer>(k));
    }
  }

  ZekraRecord& horse = game.MyZekra;
  auto& abilities = horse.AbilityBlock.Abilities;
  // Without a finishing place there is nothing to be proud of: プライド keeps
  // its value.
  const Integer place = horse.RecentPlaces[0];
  Integer& pride = abilities[kPrideAbility];
  if (place != 0) {
    pride = roundToInteger(static_cast<double>(horse.RecentRaceClass[0]) / 3.0 / place +
                           3.0 * pride / 4.0);
  }
  pride = limitLevel(pride);

  abilities[kDignityAbility] = limitLevel(roundToInteger(
      horse.Seconds / 4.0 + horse.Firsts / 2.0 + horse.Thirds / 8.0 + horse.Unplaced / 16.0));
}

void TryLevelUp(Game& game, Integer k) {
  const std::size_t i = abilityIndex(k);
  const AbilityRow& row = kAbilityTable[i];
  if (!row.Weight)
    throw std::invalid_argument("special ability " + std::to_string(k) + " has no chance");
  const float f = game.rng.next() * 100.0F;
  const auto& abilities = game.MyZekra.AbilityBlock.Abilities;
  const Integer talentAndWeight = checked(abilities[kTalentAbility] + *row.Weight);
  const auto h = static_cast<float>(talentAndWeight - abilities[i] / 3.0);
  if (h > f) RaiseLevel(game, k);
}

void RaiseLevel(Game& game, Integer k) {
  const std::size_t i = abilityIndex(k);
  auto& abilities = game.MyZekra.AbilityBlock.Abilities;
  Integer& talent = abilities[kTalentAbility];
  if (i == kTalentAbility) {
    if (game.rng.next() < 0.5F) talent = checked(talent - 1);
  } else if (abilities[i] < kTopAbilityLevel) {
    // A damaged file can hold a level above the top: it is not raised either.
    abilities[i] = checked(abilities[i] + 1);
  }
  talent = std::max(talent, kLowestAbilityLevel);
}

void RefreshAbilities(Game& game) {
  AbilityBlock& block = game.MyZekra.AbilityBlock;
  block.Points = AbilityTotal(block);
  AbilitiesScreen& screen = game.frmOptions;
  screen.LabelPoints = std::to_string(block.Points);
  for (std::size_t k = 0; k < kAbilityCount; ++k) {
    const LevelLook& look = LevelLookOf(block.Abilities[k]);
    screen.ComShortEnabled[k] = true;
    screen.ComShortCaption[k] = std::string(kAbilityTable[k].NameText) + std::string(look.Symbol);
    screen.ComShortColour[k] = look.ButtonColour;
  }
}

void LoadAbilitiesScreen(Game& game) {
  AbilitiesScreen& screen = game.frmOptions;
  if (screen.Loaded) return;
  game.host.loadScreen(Screen::frmOptions);
  // The controls start from their design; the marks and the phase outlive
  // the window.
  AbilitiesScreen loaded;
  loaded.ChangeMark = screen.ChangeMark;
  loaded.GlowPhase = screen.GlowPhase;
  loaded.GlowRising = true;
  loaded.Loaded = true;
  screen = loaded;
  RefreshAbilities(game);
}

void OpenSpecialAbilities(Game& game) {
  if (!game.Form1.Command8Enabled) return;
  // The race table paged back before the current week restarts the horse's
  // calendar at the next week advance.
  if (game.ViewWeek < game.MyZekra.GameTime) game.MyZekra.GameTime = -1;
  ShowSpecialAbilities(game);
}

void ShowSpecialAbilities(Game& game) {
  LoadAbilitiesScreen(game);
  // A window a race's level-up left loaded may still show an earlier horse,
  // one since loaded or born.
  RefreshAbilities(game);
  game.host.showScreen(Screen::frmOptions, ShowMode::Modal);
}

void CloseAbilitiesScreen(Game& game) {
  AbilitiesScreen& screen = game.frmOptions;
  if (!screen.Loaded) return;
  screen.Loaded = false;
  game.host.unloadScreen(Screen::frmOptions);
}

void AbilitiesGlowTick(Game& game) {
  AbilitiesScreen& screen = game.frmOptions;
  if (!screen.Loaded) return;
  Integer& phase = screen.GlowPhase;
  if (screen.GlowRising) {
    phase = checked(phase + 10);
    if (phase >= 100) screen.GlowRising = false;
  } else {
    phase = checked(phase - 10);
    if (phase <= 0) screen.GlowRising = true;
  }
  if (phase < 1) phase = 0;

  const int p = phase;
  screen.LabelPointsColour = Colour{p, p + 50, p / 2};
  for (std::size_t k = 0; k < kAbilityCount; ++k) {
    if (screen.ChangeMark[k] < 0) {
      screen.ComShortColour[k] = loweredGlow(p);
    } else if (screen.ChangeMark[k] >= 1) {
      screen.ComShortColour[k] = raisedGlow(p);
    }
  }
  screen.Command2Colour = raisedGlow(p);
  screen.Command3Colour = loweredGlow(p);
}

void HoverAbility(Game& game, Integer k) {
  game.frmOptions.Text1 = std::string(kAbilityTable[abilityIndex(k)].Explanation);
}

void HoverAbilityFrame(Game& game) { game.frmOptions.Text1 = "解説"; }

}  // namespace zekra
