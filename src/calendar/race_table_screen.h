#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "state/colour.h"

namespace zekra {

inline constexpr std::size_t kRaceTableSlots = 4;  // slot 0 this view's first week
inline constexpr std::size_t kEntrySlots = 3;      // slots 1..3 may offer entry

// Whether a race of the table can be entered: "登録可能" (Command3),
// "登録済み" (Command1, which does nothing) or neither, leaving the slot's
// fixed text "出走不可".
enum class EntryState { NotAllowed, Registrable, Registered };

// One slot of the race table: its frame and the race's labels.
struct RaceSlot {
  std::string FRaceCaption;  // the frame's caption
  Colour FRaceBackground{224, 224, 224};
  std::string LRaceName;
  std::string LRaceClass;
  std::string LHowM;      // metres
  std::string LSyurui;    // surface
  std::string LHowHorse;  // runners
  std::string LHowMuch;   // the winner's prize in GP
  std::string LJyouken = "――-";

  friend bool operator==(const RaceSlot&, const RaceSlot&) = default;
};

// The race table FormRaceMap ("レース表"): four consecutive weeks.
struct RaceTableScreen {
  std::array<RaceSlot, kRaceTableSlots> Slots;
  // The entry states of slots 1..3, indexed like Command3 and Command1 (i − 1).
  std::array<EntryState, kEntrySlots> EntryStates{};
};

// The paging buttons Command4(0..4).
inline constexpr std::array<const char*, 5> kPagingCaptions = {"1週後", "1週前", "3週後", "3週前",
                                                               "現在"};

// The entry screen Entry ("レース登録").
struct EntryScreen {
  std::string Text;  // the race's details and prizes, lines ending in CR LF
};

}  // namespace zekra
