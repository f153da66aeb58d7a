#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "race/race_state.h"

class QLabel;

namespace zekra::ui {

// The race card: a heading and one row per gate with the runner's name, sex,
// running style, weight, comment, odds and its stamina and speed bars. Rows
// above the field are hidden. A render touches only what changed.
class RaceCardView final : public QWidget {
 public:
  explicit RaceCardView(QWidget* parent);
  void render(const RaceState& race);

  // For tests: the name label of a gate.
  const QLabel& nameLabel(std::size_t gate) const { return *rows_[gate].LBamei; }
  bool rowShown(std::size_t gate) const;

 private:
  struct Row {
    QLabel* LZekraNo = nullptr;
    QLabel* LBamei = nullptr;
    QLabel* LOsu = nullptr;
    QLabel* LMesu = nullptr;
    std::array<QLabel*, 4> styleBoxes{};  // PNige, PSenkou, PSasi, POi
    QLabel* Label6 = nullptr;
    QLabel* LTanhyou = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* LSTCheck = nullptr;
    QLabel* LSPCheck = nullptr;
    QWidget* STSP = nullptr;
    QWidget* LST = nullptr;
    QWidget* LSpeed = nullptr;
    QLabel* LZekraIti = nullptr;

    // What the row shows now.
    bool shown = true;
    RaceCardRow card;
    bool cardKnown = false;
    int stamina = -1;
    SpeedBar speed{-1, 0};
  };

  void buildRow(std::size_t gate, int top);
  void showRow(Row& row, bool shown);
  void renderCard(Row& row, const RaceCardRow& card);

  std::array<Row, kCardRows> rows_{};
};

}  // namespace zekra::ui
