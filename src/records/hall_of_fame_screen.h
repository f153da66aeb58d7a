#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "state/integer_math.h"

namespace zekra {

inline constexpr std::size_t kHallOfFameRanks = 9;

// One row of the hall of fame screen, with its design captions: a row that
// has never shown a horse keeps them.
struct LegendRow {
  std::string Label1;  // "歴代1位" … "歴代9位"
  std::string lName;
  std::string LRank = "ランク";
  std::string LSeiseki = "生涯成績　　";
  std::string LG1No = "（G1　";
  std::string LWinMoney = "獲得賞金　";
  std::string LLastClass = "最終クラス　";
  std::string LSP = "スピード";
  std::string LST = "スタミナ";
  std::string LPW = "パワー　";
  std::string LJump = "ジャンプ";
  std::string Label6 = "潜在能力";
  // Row 0 only shows these.
  std::string Label4 = "ダッシュ";
  std::string Label5 = "根性";
  std::string Label7 = "？？";
  std::string Label8 = "？？";

  friend bool operator==(const LegendRow&, const LegendRow&) = default;
};

inline std::array<LegendRow, kHallOfFameRanks> freshLegendRows() {
  std::array<LegendRow, kHallOfFameRanks> rows;
  for (std::size_t i = 0; i < kHallOfFameRanks; ++i) {
    rows[i].Label1 = "歴代" + std::to_string(i + 1) + "位";
  }
  return rows;
}

// The hall of fame screen FormLegendry ("殿堂馬"): nine rows, rank 1 first,
// and the face that cycles through the pictures 1, 2, 3, 2.
struct HallOfFameScreen {
  std::array<LegendRow, kHallOfFameRanks> rows = freshLegendRows();
  Integer FacePicture = 1;  // PFace(0) shows PFace(FacePicture)
  Integer FaceStep = 0;     // Timer1's frame counter, 0..3

  friend bool operator==(const HallOfFameScreen&, const HallOfFameScreen&) = default;
};

}  // namespace zekra
