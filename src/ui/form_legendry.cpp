/*
 * Builds the hall-of-fame dialog: a champion panel for rank index 0, with the face picture and
 * wide record and grade frames, then the other ranks as cards in a four-column grid. render fills
 * every label from `game_.FormLegendry`. Each rank's labels live in `rows_[row]` and are named
 * "<control>_<row>", which lets `rowText` find them by name. A TickTimer runs HallOfFameFaceTick
 * through `handle` every kFaceInterval and reads the screen's FaceStep, and render calls its
 * resumeIfChanged. `unloading` stops the timer and sets the flag that makes `handle` and `render`
 * do nothing. The close button, the close box and Escape all lead to CloseHallOfFame.
 */
#include "ui/form_legendry.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <string>

#include "game/game.h"
#include "records/hall_of_fame.h"
#include "ui/face_pictures.h"
#include "ui/game_text.h"
#include "ui/qt_host.h"
#include "ui/screen_handler.h"
#include "ui/window_placement.h"

namespace zekra::ui {

namespace {

constexpr int kFaceInterval = 150;  // ms
constexpr int kFaceSize = 136;
constexpr int kColumns = 4;  // ranks 2 to 9, in two lines of four

// RowCard, Badge and RankCaption match the dynamic "class" property set in buildChampion and
// buildRow, not object names.
constexpr const char* kStyle = R"(
  QDialog#FormLegendry { background: #f6f1e6; }
  QFrame#champion { background: #fffaf0; border: 2px solid #d4a32a; border-radius: 12px; }
  QFrame[class="RowCard"] { background: #ffffff; border: 1px solid #dcd0b6; border-radius: 9px; }
  QFrame#champion QLabel, QFrame[class="RowCard"] QLabel { border: none; background: transparent; }
  QLabel[class="Badge"] { color: white; border-radius: 6px; padding: 2px 8px; }
  QLabel[class="RankCaption"] { color: #8a7a5c; }
)";

// Gold, silver and bronze for the first three ranks, slate below.
QString badgeColour(std::size_t row) {
  // Row indexes 0, 1 and 2 get their own colours. Every row from 3 on shares the last one.
  switch (row) {
    case 0: return QStringLiteral("#c9961a");
    case 1: return QStringLiteral("#8c98a6");
    case 2: return QStringLiteral("#b06a32");
    default: return QStringLiteral("#5b6b82");
  }
}

// Returns a copy of `base` grown by `extraPoints` and set bold or not. For example, 9 pt plus 5
// gives 14 pt.
QFont scaledFont(const QFont& base, double extraPoints, bool bold) {
  QFont font = base;
  font.setPointSizeF(base.pointSizeF() + extraPoints);
  font.setBold(bold);
  return font;
}

// For example, ("lName", 3) gives "lName_3", the name rowText looks up.
QString rowName(const char* name, std::size_t row) {
  return QString::fromUtf8(name) + QLatin1Char('_') + QString::number(row);
}

QLabel* rowLabel(const char* name, std::size_t row) {
  auto* label = new QLabel;
  label->setObjectName(rowName(name, row));
  // Plain text makes a horse name containing markup characters show literally.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

FormLegendry::FormLegendry(Game& game, QtHost& host)
    : game_(game),
      host_(host),
      Timer1_(
          kFaceInterval, [this] { return handle([this] { HallOfFameFaceTick(game_); }); },
          [this] { return game_.FormLegendry.FaceStep; }) {
  setObjectName(QStringLiteral("FormLegendry"));
  setWindowTitle(QStringLiteral("殿堂馬"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setStyleSheet(QString::fromUtf8(kStyle));
  QPixmap icon(64, 64);
  icon.fill(Qt::transparent);
  {
    // The painter is scoped so it finishes with the pixmap before the icon is made from it.
    QPainter painter(&icon);
    PaintLegendFace(painter, QRectF(icon.rect()), 1);
  }
  setWindowIcon(QIcon(icon));

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(12, 12, 12, 12);
  root->setSpacing(10);
  root->addWidget(buildChampion());

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(8);
  // Row 0 is the champion panel, so the grid starts at rank index 1.
  for (std::size_t row = 1; row < kHallOfFameRanks; ++row) {
    const auto at = static_cast<int>(row - 1);
    grid->addWidget(buildRow(row), at / kColumns, at % kColumns);
  }
  // Equal stretch makes the four card columns share the width evenly.
  for (int column = 0; column < kColumns; ++column) grid->setColumnStretch(column, 1);
  root->addLayout(grid, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  Command1_ = new QPushButton(QStringLiteral("閉じる"));
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setMinimumSize(110, 32);
  // As the default button, it lets Enter close the screen through closeScreen.
  Command1_->setDefault(true);
  buttons->addWidget(Command1_);
  root->addLayout(buttons);
  connect(Command1_, &QPushButton::clicked, this, [this] { closeScreen(); });

  // The timer starts and the labels are filled in the constructor, so the first show already has
  // content.
  Timer1_.start();
  render();
}

FormLegendry::~FormLegendry() = default;

// Rank 1 at the top, beside the face: its record and every grade the hall
// keeps of it.
QWidget* FormLegendry::buildChampion() {
  auto* panel = new QFrame;
  panel->setObjectName(QStringLiteral("champion"));
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(12, 10, 12, 10);
  layout->setSpacing(14);
  PFace_ = new LegendFaceView;
  PFace_->setFixedSize(kFaceSize, kFaceSize);
  layout->addWidget(PFace_, 0, Qt::AlignVCenter);

  RowControls& controls = rows_[0];
  auto* column = new QVBoxLayout;
  column->setSpacing(8);
  auto* heading = new QHBoxLayout;
  heading->setSpacing(10);
  controls.LRank = rowLabel("LRank", 0);
  controls.LRank->setProperty("class", QStringLiteral("RankCaption"));
  controls.Label1 = rowLabel("Label1", 0);
  controls.Label1->setProperty("class", QStringLiteral("Badge"));
  // Only the colour is set per badge. Its shape and padding come from kStyle.
  controls.Label1->setStyleSheet(QStringLiteral("background: %1;").arg(badgeColour(0)));
  controls.Label1->setFont(scaledFont(font(), 5, true));
  controls.lName = rowLabel("lName", 0);
  controls.lName->setFont(scaledFont(font(), 9, true));
  heading->addWidget(controls.LRank, 0, Qt::AlignVCenter);
  heading->addWidget(controls.Label1, 0, Qt::AlignVCenter);
  heading->addWidget(controls.lName, 1, Qt::AlignVCenter);
  column->addLayout(heading);

  auto* frames = new QHBoxLayout;
  frames->setSpacing(10);
  // In the champion panel the record and grade frames share width 3 : 4. The narrower rank cards
  // use 3 : 2.
  frames->addWidget(buildRecordFrame(0, true), 3);
  frames->addWidget(buildGradeFrame(0, true), 4);
  column->addLayout(frames);
  layout->addLayout(column, 1);
  return panel;
}

QWidget* FormLegendry::buildRow(std::size_t row) {
  auto* card = new QFrame;
  card->setObjectName(rowName("row", row));
  card->setProperty("class", QStringLiteral("RowCard"));
  auto* layout = new QVBoxLayout(card);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->setSpacing(6);

  RowControls& controls = rows_[row];
  auto* heading = new QHBoxLayout;
  heading->setSpacing(6);
  controls.LRank = rowLabel("LRank", row);
  controls.LRank->setProperty("class", QStringLiteral("RankCaption"));
  controls.Label1 = rowLabel("Label1", row);
  controls.Label1->setProperty("class", QStringLiteral("Badge"));
  controls.Label1->setStyleSheet(QStringLiteral("background: %1;").arg(badgeColour(row)));
  controls.Label1->setFont(scaledFont(font(), 1, true));
  controls.lName = rowLabel("lName", row);
  controls.lName->setFont(scaledFont(font(), 3, true));
  heading->addWidget(controls.LRank, 0, Qt::AlignVCenter);
  heading->addWidget(controls.Label1, 0, Qt::AlignVCenter);
  heading->addWidget(controls.lName, 1, Qt::AlignVCenter);
  layout->addLayout(heading);

  auto* frames = new QHBoxLayout;
  frames->setSpacing(6);
  frames->addWidget(buildRecordFrame(row, false), 3);
  frames->addWidget(buildGradeFrame(row, false), 2);
  layout->addLayout(frames, 1);
  return card;
}

// "総合成績": the placings, the ＧⅠ wins, the prize money and the last class.
QWidget* FormLegendry::buildRecordFrame(std::size_t row, bool wide) {
  RowControls& controls = rows_[row];
  auto* frame = new QGroupBox(QStringLiteral("総合成績"));
  frame->setObjectName(rowName("recordFrame", row));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(wide ? 6 : 3);
  controls.LSeiseki = rowLabel("LSeiseki", row);
  controls.LG1No = rowLabel("LG1No", row);
  controls.LWinMoney = rowLabel("LWinMoney", row);
  controls.LLastClass = rowLabel("LLastClass", row);
  const std::array<QLabel*, 4> labels = {controls.LSeiseki, controls.LG1No, controls.LWinMoney,
                                         controls.LLastClass};
  // The wide form lays the four labels in a 2 x 2 grid at (k / 2, k % 2). The narrow form stacks
  // them in one column.
  for (std::size_t k = 0; k < labels.size(); ++k) {
    if (wide) {
      labels[k]->setFont(scaledFont(font(), 1, false));
      grid->addWidget(labels[k], static_cast<int>(k / 2), static_cast<int>(k % 2));
    } else {
      grid->addWidget(labels[k], static_cast<int>(k), 0);
    }
  }
  return frame;
}

// "最終評価": the grades the horse retired with; rank 1 shows four more.
QWidget* FormLegendry::buildGradeFrame(std::size_t row, bool wide) {
  RowControls& controls = rows_[row];
  auto* frame = new QGroupBox(QStringLiteral("最終評価"));
  frame->setObjectName(rowName("gradeFrame", row));
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(wide ? 6 : 3);
  controls.LSP = rowLabel("LSP", row);
  controls.LST = rowLabel("LST", row);
  controls.LPW = rowLabel("LPW", row);
  controls.LJump = rowLabel("LJump", row);
  controls.Label6 = rowLabel("Label6", row);
  // Narrow frames stack five grades. Label4, Label5, Label7 and Label8 stay null for these rows,
  // which is why render writes them only for row 0.
  if (!wide) {
    int line = 0;
    for (QLabel* grade :
         {controls.LSP, controls.LST, controls.LPW, controls.LJump, controls.Label6}) {
      grid->addWidget(grade, line++, 0);
    }
    return frame;
  }
  controls.Label4 = rowLabel("Label4", row);
  controls.Label5 = rowLabel("Label5", row);
  controls.Label7 = rowLabel("Label7", row);
  controls.Label8 = rowLabel("Label8", row);
  const std::array<QLabel*, 9> grades = {
      controls.LSP,    controls.LST,    controls.LPW,    controls.LJump,  controls.Label6,
      controls.Label4, controls.Label5, controls.Label7, controls.Label8,
  };
  for (std::size_t k = 0; k < grades.size(); ++k) {
    grades[k]->setFont(scaledFont(font(), 1, false));
    // Nine grades in lines of five at (k / 5, k % 5). Label6 ends the first line at column 4, and
    // Label4 starts the second line at column 0.
    grid->addWidget(grades[k], static_cast<int>(k / 5), static_cast<int>(k % 5));
  }
  return frame;
}

bool FormLegendry::handle(const std::function<void()>& rule) {
  // Returns false without running the rule once unloaded. Otherwise it returns RunHandler's
  // result.
  if (unloaded_) return false;
  return RunHandler(host_, game_, rule);
}

void FormLegendry::closeScreen() {
  handle([this] { CloseHallOfFame(game_); });
}

void FormLegendry::render() {
  // After unloading, the labels and the face are left as they were.
  if (unloaded_) return;
  const HallOfFameScreen& screen = game_.FormLegendry;
  // Checked before the labels are filled so that a changed FaceStep restarts the face after a
  // failed tick.
  Timer1_.resumeIfChanged();
  for (std::size_t row = 0; row < kHallOfFameRanks; ++row) {
    const LegendRow& model = screen.rows[row];
    RowControls& controls = rows_[row];
    SetShownText(*controls.Label1, model.Label1);
    SetShownText(*controls.lName, model.lName);
    SetShownText(*controls.LRank, model.LRank);
    SetShownText(*controls.LSeiseki, model.LSeiseki);
    SetShownText(*controls.LG1No, model.LG1No);
    SetShownText(*controls.LWinMoney, model.LWinMoney);
    SetShownText(*controls.LLastClass, model.LLastClass);
    SetShownText(*controls.LSP, model.LSP);
    SetShownText(*controls.LST, model.LST);
    SetShownText(*controls.LPW, model.LPW);
    SetShownText(*controls.LJump, model.LJump);
    SetShownText(*controls.Label6, model.Label6);
    // Only the champion row has these four labels. For the other rows they are null.
    if (row == 0) {
      SetShownText(*controls.Label4, model.Label4);
      SetShownText(*controls.Label5, model.Label5);
      SetShownText(*controls.Label7, model.Label7);
      SetShownText(*controls.Label8, model.Label8);
    }
  }
  PFace_->setPicture(screen.FacePicture);
}

void FormLegendry::unloading() {
  unloaded_ = true;
  // Stopping the timer here means no face tick fires after the screen is unloaded.
  Timer1_.stop();
}

// The dialog is centred on its first show only. Later shows keep the player's placement.
void FormLegendry::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (centred_) return;
  centred_ = true;
  CentreOnScreen(*this);
}

void FormLegendry::closeEvent(QCloseEvent* event) {
  // The event is refused so the dialog stays open. Whether and how it goes away is up to
  // CloseHallOfFame.
  event->ignore();
  closeScreen();
}

// Escape takes the same path as the close button, instead of QDialog hiding the dialog.
void FormLegendry::reject() { closeScreen(); }

QString FormLegendry::rowText(std::size_t row, const char* name) const {
  // findChild searches every descendant. An unknown name or row gives an empty string.
  const auto* label = findChild<QLabel*>(rowName(name, row));
  return label ? label->text() : QString();
}

}  // namespace zekra::ui
