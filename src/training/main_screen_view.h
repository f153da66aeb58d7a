#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "state/number.h"
#include "training/care_catalogue.h"
#include "training/care_costs.h"
#include "training/facility_catalogue.h"

namespace zekra {

// Which options of one option group the main screen offers. The checked
// option is the matching `CareSelection` field.
template <std::size_t N>
struct OptionGroup {
  std::array<bool, N> visible{};

  bool offers(Integer index) const {
    return index >= 0 && static_cast<std::size_t>(index) < N &&
           visible[static_cast<std::size_t>(index)];
  }
  void show(Integer index, bool shown) {
    if (index >= 0 && static_cast<std::size_t>(index) < N) {
      visible[static_cast<std::size_t>(index)] = shown;
    }
  }

  friend bool operator==(const OptionGroup&, const OptionGroup&) = default;
};

// The main screen's controls that the care and facility rules write, as the
// screen shows them when the game starts: the five care option groups with
// their description boxes and total cost, the facility buttons and labels,
// the record buttons, and the report box and money labels they write to.
struct MainScreenView {
  // "集中特訓", "温泉" and "プール" wait for the rules that offer them.
  OptionGroup<kTrainingMenus> Option1{{true, true, true, true, true, false, false, true, false}};
  OptionGroup<kIntensities> OpTyoukyouRyou{{true, true, true}};
  // "ケーキ" and "シャンパン" are rewards of a won race.
  OptionGroup<kFeeds> Option2{
      {true, true, true, true, true, true, true, true, true, true, false, false}};
  OptionGroup<kFeedAmounts> OpEsaRyou{{true, true, true}};
  // The trainers other than "Self" wait for `RefreshTrainers`.
  OptionGroup<kTrainers> OpTrainer{{true, false, false, false, false, false}};

  std::string LTSetumei = TrainingDescription(kWoodChips);
  std::string LKaibaSetumei = FeedDescription(kCarrot);
  std::string LTrainerSetumei = TrainerDescription(kSelf);
  std::string LCost = Str(CareCost(kWoodChips, kCarrot, kSelf));

  // Only record keeping is offered until a race win offers the others.
  std::array<bool, kFacilities> ComBuild{false, false, false, false, false, false, false, true};
  bool Command5RaceLogEnabled = false;  // "出走記録"
  bool CommandLogEnabled = false;       // "調教記録"
  std::string LabelStable;
  std::string LabelPool;
  std::string LabelSpeciallyTraining;
  std::string LabelObstacleEquipment;
  std::string LabelRecreationEquipment;
  std::string LabelHotSpringEquipment;
  std::string LabelBreedingStaff;
  std::string LabelRecorder;

  std::string TMain;     // the report and advice box
  std::string LMyMoney;  // the ranch's funds
  std::string LMoney;    // the prize money won

  friend bool operator==(const MainScreenView&, const MainScreenView&) = default;
};

}  // namespace zekra
