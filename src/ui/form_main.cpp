/*
 * Builds and paints the main ranch window and routes every player action on it into the rules. The
 * constructor assembles the menus and five panels: horse, care choices, advice report, ranch
 * facilities and the buttons to other screens. Each control is wired to one rule function, and
 * that call goes through handle, which refuses once the screen is unloaded and otherwise passes it
 * to RunHandler with the host and game. render copies game_.Form1 and game_.CareSelection onto the
 * widgets, mostly comparing before it changes visibility, enabled state or colour. Timer2_ ticks
 * the face through the same handle path until unloading stops it.
 */
#include "ui/form_main.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <vector>

#include "foal/new_ranch.h"
#include "game/game.h"
#include "ranch/face.h"
#include "ranch/retirement.h"
#include "ranch/shut_down.h"
#include "ranch/stable_slots.h"
#include "ranch/weekly_turn.h"
#include "records/hall_of_fame.h"
#include "records/race_record.h"
#include "training/care_catalogue.h"
#include "training/care_menus.h"
#include "training/facilities.h"
#include "training/special_abilities.h"
#include "training/training_log.h"
#include "ui/app_icon.h"
#include "ui/face_pictures.h"
#include "ui/game_text.h"
#include "ui/qt_host.h"
#include "ui/screen_handler.h"
#include "ui/widget_colours.h"
#include "ui/window_placement.h"

namespace zekra::ui {

namespace {

// Period in milliseconds handed to Timer2_ for the face ticks.
constexpr int kFaceInterval = 150;  // ms
// Side in pixels of the square face view.
constexpr int kFaceSize = 128;
// Minimum height for every button made by makeButton; the two turn buttons later raise theirs to
// 56.
constexpr int kButtonHeight = 28;

// The game's texts break lines with CR LF.
void setShown(QWidget& widget, bool shown) {
  // Compares against visibility relative to the parent rather than isVisible, so the flag is right
  // even while the whole window is hidden; setVisible is only called on a real change, so repeated
  // renders leave unchanged widgets alone.
  if (widget.isVisibleTo(widget.parentWidget()) != shown) widget.setVisible(shown);
}

void enable(QWidget& widget, bool enabled) {
  // Like setShown, only calls setEnabled when the state actually differs.
  if (widget.isEnabled() != enabled) widget.setEnabled(enabled);
}

// Returns a copy of base grown by extraPoints points, e.g. a 9 pt base with extraPoints 7 gives 16
// pt; bold is set outright, so passing false clears a bold base.
QFont scaledFont(const QFont& base, double extraPoints, bool bold) {
  QFont font = base;
  font.setPointSizeF(base.pointSizeF() + extraPoints);
  font.setBold(bold);
  return font;
}

// A label the rules write, in a sunken box.
QLabel* valueLabel(const char* name, Qt::Alignment alignment = Qt::AlignCenter) {
  // The label has no parent until a layout places it; its object name is what labelText looks up.
  auto* label = new QLabel;
  label->setObjectName(QString::fromUtf8(name));
  label->setAlignment(alignment);
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Base);
  label->setMargin(2);
  label->setMinimumHeight(22);
  return label;
}

// One of the screen's fixed captions.
QLabel* caption(const char* text) { return new QLabel(QString::fromUtf8(text)); }

// A box of description text: two lines, wrapped.
QLabel* descriptionBox(const char* name) {
  // The minimum height fits two lines plus 12 px for margins and frame, e.g. a line spacing of 16
  // px gives 44 px.
  QLabel* box = valueLabel(name, Qt::AlignLeft | Qt::AlignVCenter);
  box->setWordWrap(true);
  box->setMargin(4);
  box->setMinimumHeight(2 * box->fontMetrics().lineSpacing() + 12);
  return box;
}

// A sunken horizontal rule used to divide parts of a panel.
QFrame* separator() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// Options keep their place while hidden, so the groups do not jump about as
// menus come and go.
void keepPlaceWhenHidden(QWidget& widget) {
  // With retainSizeWhenHidden, a hidden widget still holds its grid cell, so its neighbours stay
  // where they are.
  QSizePolicy policy = widget.sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget.setSizePolicy(policy);
}

// The views point into the captions of options, so they are only valid while options lives; here
// they are used at once and copied into QStrings.
template <std::size_t N>
std::array<std::string_view, N> captionsOf(const std::array<CareOption, N>& options) {
  std::array<std::string_view, N> captions{};
  for (std::size_t k = 0; k < N; ++k) captions[k] = options[k].caption;
  return captions;
}

// Builds names like "Option1_2" for index 2; buildOptions, the running style and facility loops,
// and option() all rely on this exact form.
QString indexedName(const char* name, std::size_t index) {
  return QString::fromUtf8(name) + QLatin1Char('_') + QString::number(index);
}

}  // namespace

// Timer2_ receives its period, a tick that reports handle's result (false once unloaded or when
// the handler fails) and a getter for the face state it watches after a failed tick.
FormMain::FormMain(Game& game, QtHost& host)
    : game_(game),
      host_(host),
      Timer2_(
          kFaceInterval, [this] { return handle([this] { FaceTimerTick(game_); }); },
          [this] { return game_.MyZekra.FaceState; }) {
  // "Form1" matches the name of the screen model this window shows.
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Zekra"));
  setWindowIcon(AppIcon());

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(10, 6, 10, 10);
  root->setSpacing(8);
  // buildMenus must run first, because menuBar_ is created there.
  buildMenus();
  root->setMenuBar(menuBar_);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(10);
  root->addLayout(columns, 1);

  // Both side columns get fixed widths (300 and 400), so any extra width goes to the care panel,
  // which has stretch 1.
  QWidget* horse = buildHorsePanel();
  horse->setFixedWidth(300);
  columns->addWidget(horse);

  columns->addWidget(buildCarePanel(), 1);

  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  right->addWidget(buildReportPanel(), 1);
  right->addWidget(buildRanchPanel());
  right->addWidget(buildButtonPanel());
  auto* rightColumn = new QWidget;
  rightColumn->setLayout(right);
  right->setContentsMargins(0, 0, 0, 0);
  rightColumn->setFixedWidth(400);
  columns->addWidget(rightColumn);

  // A touch on the face goes to TouchFace through handle, like any click.
  connect(PFace_, &FaceView::touched, this, [this] { handle([this] { TouchFace(game_); }); });
  // Started before the first render, so render's resumeIfChanged acts on a running timer.
  Timer2_.start();
  // Paints the model once so the window is filled before it is first shown.
  render();
}

FormMain::~FormMain() = default;

// Once unloading has run, clicks and timer ticks that arrive late return false and never reach the
// rules; otherwise the result is RunHandler's.
bool FormMain::handle(const std::function<void()>& rule) {
  if (unloaded_) return false;
  return RunHandler(host_, game_, rule);
}

// rule is a plain function pointer captured by value. autoDefault is off so a focused button does
// not become the Enter target; Enter is handled in keyPressEvent.
QPushButton* FormMain::makeButton(const QString& text, const char* name, void (*rule)(Game&)) {
  auto* button = new QPushButton(text);
  button->setObjectName(QString::fromUtf8(name));
  button->setMinimumHeight(kButtonHeight);
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this,
          [this, rule] { handle([this, rule] { rule(game_); }); });
  return button;
}

void FormMain::buildMenus() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("menuBar"));
  // Adds a named action to a menu and returns it; the name lets menuItem find it.
  const auto item = [this](QMenu* menu, const char* text, const char* name) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromUtf8(name));
    return action;
  };

  // The & in each title marks the Alt-key mnemonic letter.
  QMenu* file = menuBar_->addMenu(QStringLiteral("ファイル(&F)"));
  mnuBokujyouCreate_ = item(file, "新規牧場", "mnuBokujyouCreate");
  connect(mnuBokujyouCreate_, &QAction::triggered, this,
          [this] { handle([this] { OpenNewRanch(game_); }); });
  // Menu items of the ranch's files and trades that do nothing.
  item(file, "牧場データを開く", "mnuBokujyouOpen");
  item(file, "上書き保存", "mnuSave");
  item(file, "名前を付けて保存", "mnuSaveAs");
  file->addSeparator();
  // Quitting takes the same route as the window's close box in closeEvent.
  QAction* quit = item(file, "Zekraを終了", "mnuEndZekra");
  connect(quit, &QAction::triggered, this, [this] { handle([this] { CloseMainScreen(game_); }); });

  // Like the file items above, these ranch items get no handler.
  QMenu* ranch = menuBar_->addMenu(QStringLiteral("牧場(&R)"));
  item(ranch, "厩舎から出す", "mnuStableOut");
  item(ranch, "馬を厩舎に預ける", "mnuStableIn");
  ranch->addSeparator();
  item(ranch, "馬を買う", "mnuBuyHorse");
  item(ranch, "馬を売る", "mnuSellHorse");
}

QWidget* FormMain::buildHorsePanel() {
  auto* panel = new QGroupBox;
  panel->setObjectName(QStringLiteral("horsePanel"));
  auto* layout = new QVBoxLayout(panel);
  layout->setSpacing(8);

  // Who the horse is: its name, its sex and the title of its class.
  auto* nameRow = new QHBoxLayout;
  nameRow->setSpacing(8);
  lName_ = new QLabel;
  lName_->setObjectName(QStringLiteral("lName"));
  // The name is shown 7 points larger than the window font, in bold.
  lName_->setFont(scaledFont(font(), 7, true));
  SexMark_ = new QLabel;
  SexMark_->setObjectName(QStringLiteral("SexMark"));
  SexMark_->setAlignment(Qt::AlignCenter);
  SexMark_->setFixedSize(26, 26);
  SexMark_->setFont(scaledFont(font(), 3, true));
  LLevel_ = new QLabel;
  LLevel_->setObjectName(QStringLiteral("LLevel"));
  LLevel_->setAlignment(Qt::AlignCenter);
  LLevel_->setFont(scaledFont(font(), 0, true));
  // A rounded badge; render hides it whenever the model's text is empty.
  LLevel_->setStyleSheet(QStringLiteral(
      "QLabel { background: #2f5f8f; color: white; border-radius: 9px; padding: 2px 10px; }"));
  nameRow->addWidget(lName_, 1);
  nameRow->addWidget(SexMark_);
  layout->addLayout(nameRow);
  auto* levelRow = new QHBoxLayout;
  levelRow->addWidget(LLevel_);
  levelRow->addStretch(1);
  layout->addLayout(levelRow);

  // The face, and beside it how the horse stands now.
  auto* top = new QHBoxLayout;
  top->setSpacing(10);
  PFace_ = new FaceView;
  PFace_->setFixedSize(kFaceSize, kFaceSize);
  top->addWidget(PFace_, 0, Qt::AlignTop);

  auto* facts = new QGridLayout;
  facts->setHorizontalSpacing(6);
  facts->setVerticalSpacing(6);
  // In the grid, column 1 stretches; the remaining count shares its row with the "週" caption in
  // column 2, so it spans one column while the other values span two.
  LRank_ = valueLabel("LRank");
  LNokori_ = valueLabel("LNokori", Qt::AlignRight | Qt::AlignVCenter);
  LKigen_ = valueLabel("LKigen");
  LKigen_->setFont(scaledFont(font(), 0, true));
  LTaijyuu_ = valueLabel("LTaijyuu", Qt::AlignRight | Qt::AlignVCenter);
  facts->addWidget(caption("クラス"), 0, 0);
  facts->addWidget(LRank_, 0, 1, 1, 2);
  facts->addWidget(caption("残り"), 1, 0);
  facts->addWidget(LNokori_, 1, 1);
  facts->addWidget(caption("週"), 1, 2);
  facts->addWidget(caption("状態"), 2, 0);
  facts->addWidget(LKigen_, 2, 1, 1, 2);
  facts->addWidget(caption("馬体重"), 3, 0);
  facts->addWidget(LTaijyuu_, 3, 1, 1, 2);
  facts->setColumnStretch(1, 1);
  // The empty row 4 takes the slack, keeping the facts packed at the top beside the face.
  facts->setRowStretch(4, 1);
  top->addLayout(facts, 1);
  layout->addLayout(top);
  // What space is left goes evenly between the parts.
  layout->addStretch(1);

  // The running style: the horse's box is lit.
  auto* styles = new QHBoxLayout;
  styles->setSpacing(4);
  // Captions in box order; box k is named Picture7_k and is coloured by render from
  // screen.Picture7[k].
  const std::array<const char*, kRunningStyleBoxes> styleNames = {"逃げ", "先行", "差し", "追い"};
  for (std::size_t k = 0; k < kRunningStyleBoxes; ++k) {
    auto* box = new QLabel(QString::fromUtf8(styleNames[k]));
    box->setObjectName(indexedName("Picture7", k));
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Raised);
    box->setMinimumHeight(26);
    // Background filling is on so the Window colour set by FillWith shows.
    box->setAutoFillBackground(true);
    Picture7_[k] = box;
    styles->addWidget(box, 1);
  }
  layout->addLayout(styles);
  layout->addStretch(1);
  layout->addWidget(separator());

  // The four abilities the ranch shows, as letter grades.
  auto* abilities = new QGridLayout;
  abilities->setHorizontalSpacing(8);
  abilities->setVerticalSpacing(6);
  // Each grade box has a fixed 42 by 34 size and a font 5 points larger.
  const auto grade = [this](const char* name) {
    QLabel* label = valueLabel(name);
    label->setFont(scaledFont(font(), 5, true));
    label->setFixedSize(42, 34);
    return label;
  };
  LST_ = grade("LST");
  LSP_ = grade("LSP");
  LJyuuba_ = grade("LJyuuba");
  LSyougai_ = grade("LSyougai");
  abilities->addWidget(caption("持久力"), 0, 0);
  abilities->addWidget(LST_, 0, 1);
  abilities->addWidget(caption("速さ"), 0, 3);
  abilities->addWidget(LSP_, 0, 4);
  abilities->addWidget(caption("重場特性"), 1, 0);
  abilities->addWidget(LJyuuba_, 1, 1);
  abilities->addWidget(caption("障害特性"), 1, 3);
  abilities->addWidget(LSyougai_, 1, 4);
  // The empty column 2 stretches to part the left and right pairs of grades.
  abilities->setColumnStretch(2, 1);
  abilities->setColumnMinimumWidth(2, 12);
  layout->addLayout(abilities);

  auto* record = new QGroupBox(QStringLiteral("戦績"));
  auto* recordGrid = new QGridLayout(record);
  recordGrid->setHorizontalSpacing(8);
  recordGrid->setVerticalSpacing(6);
  LMoney_ = valueLabel("LMoney", Qt::AlignRight | Qt::AlignVCenter);
  LSeiseki_ = valueLabel("LSeiseki", Qt::AlignCenter);
  LRentai_ = valueLabel("LRentai", Qt::AlignRight | Qt::AlignVCenter);
  recordGrid->addWidget(caption("賞金額"), 0, 0);
  recordGrid->addWidget(LMoney_, 0, 1, 1, 2);
  recordGrid->addWidget(caption("通算成績"), 1, 0);
  recordGrid->addWidget(LSeiseki_, 1, 1, 1, 2);
  recordGrid->addWidget(caption("連帯率"), 2, 0);
  recordGrid->addWidget(LRentai_, 2, 1);
  recordGrid->addWidget(caption("％"), 2, 2);
  recordGrid->setColumnStretch(1, 1);
  layout->addStretch(1);
  layout->addWidget(record);
  return panel;
}

// Options go row by row, index k at row k / columns and column k % columns; with 3 columns, option
// 4 lands at row 1, column 1. Each button's group id equals its index, which renderOptions uses to
// find the chosen one.
template <std::size_t N, typename Select>
QWidget* FormMain::buildOptions(OptionControls<N>& controls, const char* name,
                                const std::array<std::string_view, N>& captions, int columns,
                                Select select) {
  auto* holder = new QWidget;
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(4);
  // Parented to holder, so the group is deleted along with it.
  controls.group = new QButtonGroup(holder);
  controls.group->setObjectName(QString::fromUtf8(name));
  for (std::size_t k = 0; k < N; ++k) {
    auto* option = new QRadioButton(
        QString::fromUtf8(captions[k].data(), static_cast<qsizetype>(captions[k].size())));
    option->setObjectName(indexedName(name, k));
    keepPlaceWhenHidden(*option);
    controls.options[k] = option;
    controls.group->addButton(option, static_cast<int>(k));
    const int at = static_cast<int>(k);
    grid->addWidget(option, at / columns, at % columns);
  }
  for (int column = 0; column < columns; ++column) grid->setColumnStretch(column, 1);
  // The player's click only: a choice the rules make is painted without it.
  connect(controls.group, &QButtonGroup::idClicked, this, [this, select](int id) {
    // The clicked id becomes the Integer choice passed to the select rule.
    handle([this, select, id] { select(game_, static_cast<Integer>(id)); });
  });
  return holder;
}

QWidget* FormMain::buildCarePanel() {
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);

  // A row of amounts under a menu, captioned as the advice names it.
  const auto amountRow = [](QWidget* options) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    QLabel* amount = caption("量");
    amount->setFont(scaledFont(amount->font(), 0, true));
    row->addWidget(amount);
    row->addWidget(options, 1);
    return row;
  };

  auto* trainer = new QGroupBox(QStringLiteral("調教助手"));
  auto* trainerLayout = new QVBoxLayout(trainer);
  std::array<std::string_view, kTrainers> trainerCaptions = captionsOf(kTrainerOptions);
  trainerLayout->addWidget(
      buildOptions(OpTrainer_, "OpTrainer", trainerCaptions, 3, SelectTrainer));
  LTrainerSetumei_ = descriptionBox("LTrainerSetumei");
  trainerLayout->addWidget(LTrainerSetumei_);
  layout->addWidget(trainer);
  // The menus keep their height; what space is left lies between them.
  layout->addStretch(1);

  auto* training = new QGroupBox(QStringLiteral("調教メニュー"));
  auto* trainingLayout = new QVBoxLayout(training);
  trainingLayout->addWidget(
      buildOptions(Option1_, "Option1", captionsOf(kTrainingMenuOptions), 3, SelectTraining));
  trainingLayout->addWidget(separator());
  trainingLayout->addLayout(amountRow(
      buildOptions(OpTyoukyouRyou_, "OpTyoukyouRyou", kIntensityCaptions, 3, SelectIntensity)));
  LTSetumei_ = descriptionBox("LTSetumei");
  trainingLayout->addWidget(LTSetumei_);
  layout->addWidget(training);
  layout->addStretch(1);

  auto* feed = new QGroupBox(QStringLiteral("飼い葉メニュー"));
  auto* feedLayout = new QVBoxLayout(feed);
  feedLayout->addWidget(buildOptions(Option2_, "Option2", captionsOf(kFeedOptions), 4, SelectFeed));
  feedLayout->addWidget(separator());
  feedLayout->addLayout(
      amountRow(buildOptions(OpEsaRyou_, "OpEsaRyou", kFeedAmountCaptions, 4, SelectFeedAmount)));
  LKaibaSetumei_ = descriptionBox("LKaibaSetumei");
  feedLayout->addWidget(LKaibaSetumei_);
  layout->addWidget(feed);
  layout->addStretch(1);

  // The week's cost, and the button that decides the week.
  auto* decide = new QHBoxLayout;
  decide->setSpacing(10);
  auto* cost = new QGroupBox(QStringLiteral("合計コスト"));
  auto* costLayout = new QHBoxLayout(cost);
  LCost_ = valueLabel("LCost", Qt::AlignRight | Qt::AlignVCenter);
  LCost_->setFont(scaledFont(font(), 6, true));
  LCost_->setMinimumWidth(110);
  costLayout->addWidget(LCost_, 1);
  costLayout->addWidget(caption("GP"));
  decide->addWidget(cost, 1);

  auto* turn = new QGridLayout;
  // Both turn buttons share one grid cell and are both default; render shows one of them at a
  // time.
  Command3_ = makeButton(QStringLiteral("決定"), "Command3", DecideWeek);
  Command1_ = makeButton(QStringLiteral("OK"), "Command1", [](Game& game) { PressOk(game); });
  for (QPushButton* button : {Command3_, Command1_}) {
    button->setFont(scaledFont(font(), 5, true));
    button->setMinimumSize(150, 56);
    button->setDefault(true);
    // Both stand at the same place, one at a time.
    turn->addWidget(button, 0, 0);
  }
  // "OK" appears where "決定" was: the second half of a double-click on
  // "決定" must not skip the report it brought.
  Command1_->installEventFilter(this);
  decide->addLayout(turn);
  layout->addLayout(decide);
  return panel;
}

QWidget* FormMain::buildReportPanel() {
  auto* panel = new QGroupBox(QStringLiteral("アドバイス"));
  auto* layout = new QVBoxLayout(panel);
  // The report is read-only and never takes keyboard focus, so it cannot keep Enter from the
  // form's keyPressEvent.
  TMain_ = new QPlainTextEdit;
  TMain_->setObjectName(QStringLiteral("TMain"));
  TMain_->setReadOnly(true);
  TMain_->setFocusPolicy(Qt::NoFocus);
  TMain_->setFont(scaledFont(font(), 2, false));
  TMain_->setMinimumHeight(150);
  QPalette paper = TMain_->palette();
  // A pale paper background with dark brown text for the advice.
  paper.setColor(QPalette::Base, QColor(0xFF, 0xFD, 0xF4));
  paper.setColor(QPalette::Text, QColor(0x30, 0x28, 0x20));
  TMain_->setPalette(paper);
  layout->addWidget(TMain_);
  return panel;
}

QWidget* FormMain::buildRanchPanel() {
  auto* panel = new QGroupBox;
  panel->setObjectName(QStringLiteral("ranchPanel"));
  auto* layout = new QVBoxLayout(panel);
  layout->setSpacing(6);

  auto* funds = new QHBoxLayout;
  QLabel* ranch = caption("牧場");
  ranch->setFont(scaledFont(font(), 3, true));
  LMyMoney_ = valueLabel("LMyMoney", Qt::AlignRight | Qt::AlignVCenter);
  LMyMoney_->setFont(scaledFont(font(), 4, true));
  funds->addWidget(ranch);
  funds->addWidget(LMyMoney_, 1);
  funds->addWidget(caption("GP"));
  layout->addLayout(funds);
  layout->addWidget(separator());

  const std::array<const char*, kFacilities> headings = {
      "厩舎", "プール", "特訓場", "障害施設", "保養設備", "温泉施設", "飼育係", "記録"};
  const std::array<const char*, kFacilities> labelNames = {"LabelStable",
                                                           "LabelPool",
                                                           "LabelSpeciallyTraining",
                                                           "LabelObstacleEquipment",
                                                           "LabelRecreationEquipment",
                                                           "LabelHotSpringEquipment",
                                                           "LabelBreedingStaff",
                                                           "LabelRecorder"};
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  // Facilities fill the first column block top to bottom, then the second: with 8 facilities kRows
  // is 4, so facility 5 sits in row 1, heading in column 4, level in 5 and button in 6.
  constexpr std::size_t kRows = kFacilities / 2;
  for (std::size_t k = 0; k < kFacilities; ++k) {
    const int row = static_cast<int>(k % kRows);
    const int column = static_cast<int>(k / kRows) * 4;
    QLabel* heading = caption(headings[k]);
    heading->setFont(scaledFont(font(), 0, true));
    facilityLabels_[k] = valueLabel(labelNames[k]);
    facilityLabels_[k]->setMinimumWidth(76);
    // With 8 facilities, indices 6 and 7 get "依頼" and the rest "増資".
    const bool hire = k >= 6;  // staff and records are asked for, buildings paid into
    auto* build = new QPushButton(hire ? QStringLiteral("依頼") : QStringLiteral("増資"));
    build->setObjectName(indexedName("ComBuild", k));
    build->setAutoDefault(false);
    build->setFixedWidth(48);
    keepPlaceWhenHidden(*build);
    // The index is the facility number BuildFacility receives.
    const auto facility = static_cast<Integer>(k);
    connect(build, &QPushButton::clicked, this,
            [this, facility] { handle([this, facility] { BuildFacility(game_, facility); }); });
    ComBuild_[k] = build;
    grid->addWidget(heading, row, column);
    grid->addWidget(facilityLabels_[k], row, column + 1);
    grid->addWidget(build, row, column + 2);
  }
  // Column 3 stays empty as a gap of at least 8 px between the two blocks.
  grid->setColumnMinimumWidth(3, 8);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(5, 1);
  layout->addLayout(grid);
  return panel;
}

QWidget* FormMain::buildButtonPanel() {
  auto* panel = new QGroupBox;
  panel->setObjectName(QStringLiteral("buttonPanel"));
  auto* grid = new QGridLayout(panel);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);

  // Each button's rule is called through handle on click; enabled states come from render, except
  // for these three, which stay enabled: Command4_, ComT_ and c_.
  Command4_ = makeButton(QStringLiteral("登録"), "Command4", RegisterRace);
  Command4_->setFont(scaledFont(font(), 1, true));
  Command5RaceLog_ = makeButton(QStringLiteral("出走記録"), "Command5RaceLog", OpenRaceRecord);
  CommandLog_ = makeButton(QStringLiteral("調教記録"), "CommandLog", OpenTrainingRecord);
  c_ = makeButton(QStringLiteral("歴代"), "c", OpenHallOfFame);
  Command8_ = makeButton(QStringLiteral("特殊能力"), "Command8", OpenSpecialAbilities);
  ComT_ = makeButton(QStringLiteral("特"), "ComT", ShowSpecialAbilities);
  Command6_ = makeButton(QStringLiteral("SAVE"), "Command6", SaveHorse);
  Command7_ = makeButton(QStringLiteral("LOAD"), "Command7", LoadHorse);
  Command5_ = makeButton(QStringLiteral("リセット"), "Command5", ResetFoal);
  Command2_ = makeButton(QStringLiteral("引退"), "Command2", OfferRetirement);

  grid->addWidget(Command4_, 0, 0);
  grid->addWidget(Command5RaceLog_, 0, 1);
  grid->addWidget(CommandLog_, 0, 2);
  grid->addWidget(c_, 0, 3);
  auto* abilities = new QHBoxLayout;
  abilities->setSpacing(4);
  abilities->addWidget(Command8_, 1);
  // ComT_ is kept narrow and shares the two-column span beside Command8_.
  ComT_->setFixedWidth(32);
  abilities->addWidget(ComT_);
  grid->addLayout(abilities, 1, 0, 1, 2);
  grid->addWidget(Command6_, 1, 2);
  grid->addWidget(Command7_, 1, 3);
  grid->addWidget(Command5_, 2, 2);
  grid->addWidget(Command2_, 2, 3);
  // All four columns get equal stretch, so the buttons keep equal widths.
  for (int column = 0; column < 4; ++column) grid->setColumnStretch(column, 1);
  return panel;
}

template <std::size_t N>
void FormMain::renderOptions(OptionControls<N>& controls, const OptionGroup<N>& model,
                             Integer chosen) {
  // Signals from the group and from each option are blocked until the blockers go out of scope at
  // the end, so painting a choice never looks like a player click; reserving N + 1 places avoids
  // moving blockers while filling.
  std::vector<QSignalBlocker> quiet;
  quiet.reserve(N + 1);
  quiet.emplace_back(controls.group);
  for (QRadioButton* option : controls.options) quiet.emplace_back(option);
  for (std::size_t k = 0; k < N; ++k) setShown(*controls.options[k], model.visible[k]);
  // button returns null for an id outside the group, e.g. a choice of -1 or one of N or more.
  QAbstractButton* checked = controls.group->button(chosen);
  if (checked) {
    if (!checked->isChecked()) checked->setChecked(true);
  } else if (QAbstractButton* stale = controls.group->checkedButton()) {
    // A choice outside the menu checks none of its options.
    controls.group->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is turned off just
    // for the uncheck.
    stale->setChecked(false);
    controls.group->setExclusive(true);
  }
}

void FormMain::render() {
  // Once unloaded, nothing is painted.
  if (unloaded_) return;
  // Gives the face timer the chance to run again if it stopped after a failed tick and the face
  // state has since changed.
  Timer2_.resumeIfChanged();
  const MainScreen& screen = game_.Form1;
  const CareSelection& care = game_.CareSelection;

  SetShownText(*lName_, screen.lName);
  SetShownText(*SexMark_, screen.SexMark);
  SetShownText(*LRank_, screen.LRank);
  SetShownText(*LLevel_, screen.LLevel);
  // An empty level text hides the badge rather than showing an empty box.
  setShown(*LLevel_, !screen.LLevel.empty());
  SetShownText(*LSeiseki_, screen.LSeiseki);
  SetShownText(*LRentai_, screen.LRentai);
  SetShownText(*LMoney_, screen.LMoney);
  SetShownText(*LTaijyuu_, screen.LTaijyuu);
  SetShownText(*LNokori_, screen.LNokori);
  SetShownText(*LST_, screen.LST);
  SetShownText(*LSP_, screen.LSP);
  SetShownText(*LJyuuba_, screen.LJyuuba);
  SetShownText(*LSyougai_, screen.LSyougai);
  SetShownText(*LKigen_, screen.LKigen);
  SetShownText(*LMyMoney_, screen.LMyMoney);

  // Only the exact text "牝" gives the pink mark; any other value, empty included, gives blue.
  const bool mare = screen.SexMark == "牝";
  const QColor markColour = mare ? QColor(0xD0, 0x30, 0x60) : QColor(0x20, 0x58, 0xB8);
  // Recoloured only when the fill colour changes.
  if (SexMark_->palette().color(QPalette::Window) != markColour) {
    FillWith(*SexMark_, markColour);
    SetTextColour(*SexMark_, Qt::white);
  }

  const QColor buttonFace = palette().color(QPalette::Button);
  for (std::size_t k = 0; k < kRunningStyleBoxes; ++k) {
    const std::optional<Colour>& lit = screen.Picture7[k];
    // The button face colour is passed as the second argument, to stand in when a box is not lit.
    const QColor colour = ToQColor(lit, buttonFace);
    QLabel& box = *Picture7_[k];
    if (box.palette().color(QPalette::Window) != colour) {
      FillWith(box, colour);
      // Lightness runs 0 to 255; a fill with lightness 100 gets white text, one with 200 gets
      // black.
      SetTextColour(box, colour.lightness() < 140 ? QColor(Qt::white) : QColor(Qt::black));
    }
  }
  PFace_->setPicture(screen.FacePicture);

  renderOptions(OpTrainer_, screen.OpTrainer, care.TrainerChoice);
  renderOptions(Option1_, screen.Option1, care.TrainingChoice);
  renderOptions(OpTyoukyouRyou_, screen.OpTyoukyouRyou, care.IntensityChoice);
  renderOptions(Option2_, screen.Option2, care.FeedChoice);
  renderOptions(OpEsaRyou_, screen.OpEsaRyou, care.FeedAmountChoice);
  SetShownText(*LTSetumei_, screen.LTSetumei);
  SetShownText(*LKaibaSetumei_, screen.LKaibaSetumei);
  SetShownText(*LTrainerSetumei_, screen.LTrainerSetumei);
  SetShownText(*LCost_, screen.LCost);

  setShown(*Command3_, screen.Command3Visible);
  setShown(*Command1_, screen.Command1Visible);
  // The report is only replaced when its text differs from the last copy shown; then it scrolls to
  // the end so the latest lines are in view.
  if (screen.TMain != shownReport_) {
    shownReport_ = screen.TMain;
    TMain_->setPlainText(ShownText(shownReport_));
    TMain_->verticalScrollBar()->setValue(TMain_->verticalScrollBar()->maximum());
  }

  // The order must match labelNames in buildRanchPanel, since index k pairs with
  // facilityLabels_[k].
  const std::array<const std::string*, kFacilities> levels = {&screen.LabelStable,
                                                              &screen.LabelPool,
                                                              &screen.LabelSpeciallyTraining,
                                                              &screen.LabelObstacleEquipment,
                                                              &screen.LabelRecreationEquipment,
                                                              &screen.LabelHotSpringEquipment,
                                                              &screen.LabelBreedingStaff,
                                                              &screen.LabelRecorder};
  for (std::size_t k = 0; k < kFacilities; ++k) {
    SetShownText(*facilityLabels_[k], *levels[k]);
    setShown(*ComBuild_[k], screen.ComBuild[k]);
    // One shared flag enables or disables every build button together.
    enable(*ComBuild_[k], screen.ComBuildEnabled);
  }

  enable(*Command5RaceLog_, screen.Command5RaceLogEnabled);
  enable(*CommandLog_, screen.CommandLogEnabled);
  enable(*Command8_, screen.Command8Enabled);
  enable(*Command6_, screen.Command6Enabled);
  enable(*Command7_, screen.Command7Enabled);
  enable(*Command5_, screen.Command5Enabled);
  enable(*Command2_, screen.Command2Enabled);
  // The menu action is compared before setEnabled, like enable does for widgets.
  if (mnuBokujyouCreate_->isEnabled() != screen.mnuBokujyouCreateEnabled) {
    mnuBokujyouCreate_->setEnabled(screen.mnuBokujyouCreateEnabled);
  }
}

void FormMain::unloading() {
  // The flag is set first, so any tick or click that comes later is turned away by handle.
  unloaded_ = true;
  Timer2_.stop();
}

void FormMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Centres on the first show only; later shows keep wherever the player moved the window.
  if (centred_) return;
  centred_ = true;
  CentreOnScreen(*this);
}

void FormMain::closeEvent(QCloseEvent* event) {
  // The close is ignored so the window stays open; CloseMainScreen decides what happens, as the
  // menu's quit item does.
  event->ignore();
  handle([this] { CloseMainScreen(game_); });
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
  // Returning true drops double-clicks on "OK" alone: the first click on "決定" decides, render
  // shows "OK" in the same place, and the second click arrives there as a double-click that is
  // swallowed.
  return watched == Command1_ && event->type() == QEvent::MouseButtonDblClick;
}

void FormMain::keyPressEvent(QKeyEvent* event) {
  // Both the main Return key and the keypad Enter count.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // A held Enter would decide and skip week after week unseen.
  if (enter && event->isAutoRepeat()) return;
  // The keypad flag is masked out, so keypad Enter still counts as unmodified; Enter with Shift,
  // Ctrl or Alt falls through to QWidget.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // "OK" is tried first, so it wins if both happen to be shown; a hidden or disabled button is
    // skipped.
    for (QPushButton* turn : {Command1_, Command3_}) {
      if (turn->isVisibleTo(this) && turn->isEnabled()) {
        turn->click();
        return;
      }
    }
  }
  // Keys not handled above go to the base class.
  QWidget::keyPressEvent(event);
}

QPushButton& FormMain::button(const char* name) const {
  // Dereferences findChild's result, so the name must belong to an existing button.
  return *findChild<QPushButton*>(QString::fromUtf8(name));
}

QRadioButton& FormMain::option(const char* group, int index) const {
  return *findChild<QRadioButton*>(indexedName(group, static_cast<std::size_t>(index)));
}

QString FormMain::labelText(const char* name) const {
  // Labels are searched first, then the plain text box, so "TMain" gives the report; an unknown
  // name gives an empty string.
  if (const auto* label = findChild<QLabel*>(QString::fromUtf8(name))) return label->text();
  if (const auto* box = findChild<QPlainTextEdit*>(QString::fromUtf8(name))) {
    return box->toPlainText();
  }
  return {};
}

QAction& FormMain::menuItem(const char* name) const {
  return *findChild<QAction*>(QString::fromUtf8(name));
}

}  // namespace zekra::ui
