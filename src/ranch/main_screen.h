#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "state/colour.h"
#include "state/integer_math.h"

namespace zekra {

// How many options each care group has, and how many facility buttons.
inline constexpr std::size_t kTrainingMenus = 9;
inline constexpr std::size_t kIntensities = 3;
inline constexpr std::size_t kFeeds = 12;
inline constexpr std::size_t kFeedAmounts = 3;
inline constexpr std::size_t kTrainers = 6;
inline constexpr std::size_t kFacilities = 8;
inline constexpr std::size_t kRunningStyleBoxes = 4;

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

// The ranch screen Form1: every control whose state the rules write. A fresh
// one (`MakeMainScreen`) is the screen as it stands when the game starts.
struct MainScreen {
  // The care option groups. "集中特訓", "温泉" and "プール" wait for the rules
  // that offer them; "ケーキ" and "シャンパン" are rewards of a won race; the
  // trainers other than "Self" wait for `RefreshTrainers`.
  OptionGroup<kTrainingMenus> Option1{{true, true, true, true, true, false, false, true, false}};
  OptionGroup<kIntensities> OpTyoukyouRyou{{true, true, true}};
  OptionGroup<kFeeds> Option2{
      {true, true, true, true, true, true, true, true, true, true, false, false}};
  OptionGroup<kFeedAmounts> OpEsaRyou{{true, true, true}};
  OptionGroup<kTrainers> OpTrainer{{true, false, false, false, false, false}};

  // The description boxes and the week's total cost.
  std::string LTSetumei;
  std::string LKaibaSetumei;
  std::string LTrainerSetumei;
  std::string LCost;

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

  // The horse's state, as the refresh writes it.
  std::string lName;
  std::string LRank;
  std::string LLevel;
  std::string LSeiseki;  // LSeiseki(0): the career record
  std::string LRentai;
  std::string LMoney;  // the prize money won
  std::string LTaijyuu;
  std::string LNokori;
  std::string LST;
  std::string LSP;
  std::string LJyuuba;
  std::string LSyougai;
  std::string LKigen;
  std::string LMyMoney;        // the ranch's funds
  std::string SexMark = "牡";  // LMesu(0) "牝" or LOsu(0) "牡", whichever is shown
  // The running-style boxes 逃げ, 先行, 差し, 追い; none is the button face.
  std::array<std::optional<Colour>, kRunningStyleBoxes> Picture7{};
  // PFace(0) shows the picture of PFace(FacePicture); FaceStep is the step
  // of the four-step cycle that the next tick of the face timer shows.
  Integer FacePicture = 4;
  Integer FaceStep = 0;

  std::string TMain;  // the report and advice box

  // The weekly turn: "決定" while choosing, "OK" once the week is decided.
  bool Command3Visible = true;
  bool Command1Visible = false;
  Integer AutoAdvance = 0;  // -1 while a decided week waits for its advance

  // The buttons that must not run while the weekly turn waits in a pause:
  // "SAVE", "LOAD", "リセット", "引退", "新規牧場", the facility buttons and
  // "特殊能力".
  bool Command6Enabled = true;
  bool Command7Enabled = true;
  bool Command5Enabled = true;
  bool Command2Enabled = true;
  bool mnuBokujyouCreateEnabled = true;
  bool ComBuildEnabled = true;
  bool Command8Enabled = true;

  friend bool operator==(const MainScreen&, const MainScreen&) = default;
};

}  // namespace zekra
