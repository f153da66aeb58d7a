/*
 * Builds the race card as a grid of absolutely placed labels and bar widgets, one row for each
 * gate from 1 to kCardRows - 1, and then keeps it in step with each race state. The constructor
 * draws the heading and calls buildRow for every gate, which creates that row's widgets at its
 * pixel top and keeps pointers to them in rows_. On each call, render compares every gate's card
 * data with what the row last showed. It toggles visibility through showRow, repaints text and
 * fills through renderCard only when a field differs, and resizes the stamina and speed bars only
 * when their widths change. Index 0 of rows_ is never built or rendered.
 */
#include "ui/race_card_view.h"

#include <QLabel>
#include <QPalette>

#include "race/race_view.h"
#include "ui/race_pictures.h"
#include "ui/twips.h"
#include "ui/widget_colours.h"

namespace zekra::ui {

namespace {

// Gate rows start right under the heading, so gate g's top is 16 + 16 * (g - 1); gate 3, for
// example, sits at 48.
constexpr int kHeadingHeight = 16;
constexpr int kRowPitch = 16;  // 240 twips
// Rows are 15 pixels tall on a 16-pixel pitch, which leaves a one-pixel gap between gates.
constexpr int kRowHeight = 15;

// Columns, in pixels from the card's left.
struct Column {
  int left;
  int width;
};
constexpr Column kNumber{4, 20};
constexpr Column kName{26, 140};
constexpr Column kSex{168, 16};
// The four style boxes are not a Column: box k starts at 186 + 25 * k and is 24 wide, so the last
// one ends at 186 + 75 + 24 = 285, just before the weight column at 288.
constexpr int kStyleLeft = 186;
constexpr int kStylePitch = 25;
constexpr int kStyleWidth = 24;
constexpr Column kWeight{288, 32};
constexpr Column kComment{322, 56};
constexpr Column kOdds{380, 44};
constexpr Column kBarCaption{428, 14};
constexpr Column kBars{444, 145};  // 2175 twips
constexpr Column kPosition{594, 40};

const QColor kStaminaColour(200, 60, 160);
const QColor kNameBackground(255, 255, 255);
const QColor kMaleBackground(205, 225, 255);
const QColor kFemaleBackground(255, 190, 215);

// Each label is a child of parent, which owns and deletes it, so callers keep only the raw
// pointer; every label is kRowHeight tall unless resized afterwards.
QLabel* label(QWidget* parent, const QString& text, Column column, int top,
              Qt::Alignment alignment = Qt::AlignVCenter | Qt::AlignLeft) {
  auto* made = new QLabel(text, parent);
  made->setGeometry(column.left, top, column.width, kRowHeight);
  made->setAlignment(alignment);
  return made;
}

QString text(const std::string& value) { return QString::fromStdString(value); }

}  // namespace

RaceCardView::RaceCardView(QWidget* parent) : QWidget(parent) {
  // The width reaches the position column's right edge plus a 4-pixel margin (594 + 40 + 4 = 638),
  // and the height fits the heading plus 16 row pitches (16 + 256 = 272).
  resize(kPosition.left + kPosition.width + 4, kHeadingHeight + kRowPitch * 16);
  QFont heading = font();
  heading.setPointSizeF(heading.pointSizeF() - 1);
  const auto headingLabel = [&](const QString& caption, Column column,
                                Qt::Alignment alignment = Qt::AlignCenter) {
    // Headings sit at top 0, and the caller's horizontal alignment is combined with vertical
    // centring.
    QLabel* made = label(this, caption, column, 0, alignment | Qt::AlignVCenter);
    made->setFont(heading);
    made->setForegroundRole(QPalette::PlaceholderText);
  };
  headingLabel(QStringLiteral("番"), kNumber);
  headingLabel(QStringLiteral("馬名"), kName, Qt::AlignLeft);
  headingLabel(QStringLiteral("性"), kSex);
  // The style heading spans all four boxes: four pitches minus the last one-pixel gap gives 99
  // pixels.
  headingLabel(QStringLiteral("脚質"), {kStyleLeft, kStylePitch * 4 - 1});
  headingLabel(QStringLiteral("体重"), kWeight);
  headingLabel(QStringLiteral("短評"), kComment);
  headingLabel(QStringLiteral("単勝"), kOdds);
  // The bar heading runs from the caption's left edge to the bars' right edge: 444 + 145 - 428 =
  // 161 pixels.
  headingLabel(QStringLiteral("スタミナ／スピード"),
               {kBarCaption.left, kBars.left + kBars.width - kBarCaption.left});
  headingLabel(QStringLiteral("位置"), kPosition);
  // Starting at 1 leaves rows_[0] with null widgets, so every loop over rows_ must also start at
  // 1.
  for (std::size_t gate = 1; gate < kCardRows; ++gate) {
    buildRow(gate, kHeadingHeight + kRowPitch * static_cast<int>(gate - 1));
  }
}

void RaceCardView::buildRow(std::size_t gate, int top) {
  Row& row = rows_[gate];
  const int number = static_cast<int>(gate);
  row.LZekraNo = label(this, QString::number(number), kNumber, top, Qt::AlignCenter);
  // The gate number cell wears its cap colour, with a number colour chosen to contrast with it.
  FillWith(*row.LZekraNo, GateColour(number));
  SetTextColour(*row.LZekraNo, GateNumberColour(number));
  // This bold font is reused for the odds label further down.
  QFont bold = font();
  bold.setBold(true);
  row.LZekraNo->setFont(bold);

  row.LBamei = label(this, QString(), kName, top);
  // The object name carries the gate, for example LBamei3, so each name label can be looked up by
  // name.
  row.LBamei->setObjectName(QStringLiteral("LBamei%1").arg(number));
  row.LBamei->setIndent(3);
  FillWith(*row.LBamei, kNameBackground);
  // Both sex labels share one cell, and LMesu, created later, is stacked above LOsu; hiding LMesu
  // therefore reveals the male label underneath.
  row.LOsu = label(this, QStringLiteral("牡"), kSex, top, Qt::AlignCenter);
  FillWith(*row.LOsu, kMaleBackground);
  row.LMesu = label(this, QStringLiteral("牝"), kSex, top, Qt::AlignCenter);
  FillWith(*row.LMesu, kFemaleBackground);
  row.LMesu->hide();

  QFont small = font();
  small.setPointSizeF(small.pointSizeF() - 1.5);
  const std::array<QString, 4> styles = {QStringLiteral("逃げ"), QStringLiteral("先行"),
                                         QStringLiteral("差し"), QStringLiteral("追い")};
  for (std::size_t k = 0; k < styles.size(); ++k) {
    QLabel* box =
        label(this, styles[k], {kStyleLeft + kStylePitch * static_cast<int>(k), kStyleWidth}, top,
              Qt::AlignCenter);
    box->setFont(small);
    // This is only the starting fill: renderCard repaints each box with the card's colour once a
    // card arrives.
    FillWith(*box, fromBgr(0xFF));
    row.styleBoxes[k] = box;
  }
  row.Label6 = label(this, QString(), kWeight, top, Qt::AlignVCenter | Qt::AlignRight);
  row.LTanhyou = label(this, QString(), kComment, top, Qt::AlignCenter);
  row.Label8 = label(this, QString(), kOdds, top, Qt::AlignVCenter | Qt::AlignRight);
  row.Label8->setFont(bold);

  QFont tiny = font();
  tiny.setPixelSize(7);
  row.LSTCheck = label(this, QStringLiteral("ST"), {kBarCaption.left, kBarCaption.width}, top);
  // The label helper gives the caption a 15-pixel height, so it is reset to 8 here; SP sits 7
  // pixels lower, the two overlapping by one pixel, beside bars drawn at y 1 and y 8.
  row.LSTCheck->setGeometry(kBarCaption.left, top, kBarCaption.width, 8);
  row.LSPCheck = label(this, QStringLiteral("SP"), {kBarCaption.left, kBarCaption.width}, top);
  row.LSPCheck->setGeometry(kBarCaption.left, top + 7, kBarCaption.width, 8);
  for (QLabel* caption : {row.LSTCheck, row.LSPCheck}) {
    caption->setFont(tiny);
    caption->setAlignment(Qt::AlignCenter);
  }
  // STSP is the background panel, and the two bars are its children, starting at zero width, so
  // render only has to widen them.
  row.STSP = new QWidget(this);
  row.STSP->setGeometry(kBars.left, top, kBars.width, kRowHeight);
  FillWith(*row.STSP, fromBgr(0xFFEADD));
  row.LST = new QWidget(row.STSP);
  row.LST->setGeometry(0, 1, 0, 6);
  FillWith(*row.LST, kStaminaColour);
  row.LSpeed = new QWidget(row.STSP);
  row.LSpeed->setGeometry(0, 8, 0, 6);
  FillWith(*row.LSpeed, fromBgr(0xFF0000));
  row.LZekraIti =
      label(this, QStringLiteral("0M"), kPosition, top, Qt::AlignVCenter | Qt::AlignRight);
}

bool RaceCardView::rowShown(std::size_t gate) const { return rows_[gate].shown; }

void RaceCardView::showRow(Row& row, bool shown) {
  // render compares row.shown with the card to decide whether to call showRow at all.
  row.shown = shown;
  for (QWidget* widget : {static_cast<QWidget*>(row.LZekraNo), static_cast<QWidget*>(row.LBamei),
                          static_cast<QWidget*>(row.LOsu), static_cast<QWidget*>(row.Label6),
                          static_cast<QWidget*>(row.LTanhyou), static_cast<QWidget*>(row.Label8),
                          static_cast<QWidget*>(row.LSTCheck), static_cast<QWidget*>(row.LSPCheck),
                          row.STSP, static_cast<QWidget*>(row.LZekraIti)}) {
    widget->setVisible(shown);
  }
  for (QLabel* box : row.styleBoxes) box->setVisible(shown);
  // The female label depends on both the row being shown and the last rendered card; renderCard
  // sets it again when a new card arrives.
  row.LMesu->setVisible(shown && row.card.LMesu);
}

void RaceCardView::renderCard(Row& row, const RaceCardRow& card) {
  // Repainting is skipped only when a card was shown before and every compared field matches. A
  // Row starts with cardKnown false, so the first card always paints.
  if (row.cardKnown && card.LBamei == row.card.LBamei &&
      card.playerHighlight == row.card.playerHighlight && card.LMesu == row.card.LMesu &&
      card.styleBoxes == row.card.styleBoxes && card.LTanhyou == row.card.LTanhyou &&
      card.Label8 == row.card.Label8 && card.Label6 == row.card.Label6) {
    return;
  }
  // The card is stored first so that later comparisons, and showRow, see what is now on screen.
  row.card = card;
  row.cardKnown = true;
  row.LBamei->setText(text(card.LBamei));
  // The player's horse gets a highlighted name fill; every other name goes back to
  // kNameBackground.
  FillWith(*row.LBamei, card.playerHighlight ? fromBgr(0xC0FFFF) : kNameBackground);
  row.LMesu->setVisible(row.shown && card.LMesu);
  for (std::size_t k = 0; k < card.styleBoxes.size(); ++k) {
    FillWith(*row.styleBoxes[k], fromBgr(card.styleBoxes[k]));
  }
  row.LTanhyou->setText(text(card.LTanhyou));
  row.Label8->setText(text(card.Label8));
  row.Label6->setText(text(card.Label6));
}

void RaceCardView::render(const RaceState& race) {
  for (std::size_t gate = 1; gate < kCardRows; ++gate) {
    Row& row = rows_[gate];
    const RaceCardRow& card = race.view.rows[gate];
    // A hidden row is neither repainted nor resized. Its cached card and bar widths stay as they
    // were, so when it shows again only the differences are applied.
    if (card.visible != row.shown) showRow(row, card.visible);
    if (!card.visible) continue;
    renderCard(row, card);
    // Twips become pixels through px; 2175 twips, for example, gives 145 pixels, the full bar.
    // row.stamina starts at -1, so the first render always sizes the bar.
    const int stamina = px(race.view.LST[gate]);
    if (stamina != row.stamina) {
      row.stamina = stamina;
      row.LST->resize(stamina, row.LST->height());
    }
    const SpeedBar& speed = race.view.LSpeed[gate];
    // The width is compared in twips, before conversion. row.speed starts with width -1, so the
    // first render always sizes the bar.
    if (speed.width != row.speed.width) row.LSpeed->resize(px(speed.width), row.LSpeed->height());
    if (speed.colour != row.speed.colour) FillWith(*row.LSpeed, fromBgr(speed.colour));
    // The whole SpeedBar is stored only after both checks have compared it with the old value.
    row.speed = speed;
  }
}

}  // namespace zekra::ui
