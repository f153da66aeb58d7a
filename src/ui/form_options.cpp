/*
 * Draws the special-abilities screen as a view of game.frmOptions and forwards the player's
 * actions to the rules. The constructor builds the header, the ability grid, the explanation and
 * the footer, then starts Timer1_. Each timer step runs AbilitiesGlowTick through handle and
 * repaints at once. render copies the model's texts, colours and enabled flags onto the widgets
 * and skips any model equal to the copy kept in shown_. The event filter turns the mouse entering
 * and leaving the ability buttons and the frame into HoverAbility and HoverAbilityFrame calls. OK,
 * Escape and the close box all call CloseAbilitiesScreen, and ColourButton paints each button in a
 * colour the model chooses.
 */
#include "ui/form_options.h"

#include <QCloseEvent>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "game/game.h"
#include "training/ability_table.h"
#include "training/special_abilities.h"
#include "ui/game_text.h"
#include "ui/screen_handler.h"
#include "ui/widget_colours.h"
#include "ui/window_placement.h"

namespace zekra::ui {

namespace {

constexpr int kGlowInterval = 100;  // ms
constexpr int kColumns = 6;
// Marks an empty cell in kRows; no button is made there.
constexpr int kNone = -1;

// The abilities row by row, in their order: the course (distance and
// surface), the moments of a race, the running styles, and the horse's own
// character. A blank row sets each group apart.
struct AbilityRowLayout {
  std::array<int, kColumns> abilities;
  bool startsGroup;
};
// The rows hold abilities 0 to 32 once each, as indices into both kAbilityTable and ComShort_.
// With three group starts the grid gets nine rows: blank rows 1, 4 and 6, and buttons in rows 0,
// 2, 3, 5, 7 and 8.
constexpr std::array<AbilityRowLayout, 6> kRows = {{
    {{0, 1, 2, 3, 4, 5}, false},
    {{6, 7, 8, 9, 10, 11}, true},
    {{12, 13, 14, 15, 16, 17}, false},
    {{18, 19, 20, 21, 22, kNone}, true},
    {{23, 24, 25, 26, 27, 28}, true},
    {{29, 30, 31, 32, kNone, kNone}, false},
}};
constexpr int kGroupGap = 8;

// An absent colour stays absent, which setColour takes as the desktop's own button face.
std::optional<QColor> qColour(const std::optional<Colour>& colour) {
  if (!colour) return std::nullopt;
  return ToQColor(*colour);
}

// Dark faces (a lowered ability at the dim end of its glow, a level below
// 0) carry white text, the others black.
QColor textOn(const QColor& face) {
  // A weighted brightness on a 0–255 scale. For example, pure red gives 0.299 × 255 ≈ 76, below
  // 128, so its text is white; pure white gives 255, so its text is black.
  const double luminance = 0.299 * face.red() + 0.587 * face.green() + 0.114 * face.blue();
  return luminance < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

QFont scaledFont(const QFont& base, double extraPoints, bool bold) {
  QFont font = base;
  font.setPointSizeF(base.pointSizeF() + extraPoints);
  font.setBold(bold);
  return font;
}

}  // namespace

ColourButton::ColourButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // Repainted as the mouse comes and goes, to show which one it is over.
  setAttribute(Qt::WA_Hover);
}

void ColourButton::setColour(const std::optional<QColor>& colour) {
  // An equal colour schedules no repaint, so render can set every button's colour on each pass at
  // little cost.
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void ColourButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // painted_ takes the face before any press or hover shading, so it reports the model's colour,
  // or the palette's button colour when there is none.
  const QColor face = colour_.value_or(palette().color(QPalette::Button));
  painted_ = face;
  const bool over = underMouse() && isEnabled();
  // A pressed button is shaded darker and a hovered enabled one slightly lighter; the text colour
  // is then chosen from this fill, not from the plain face.
  const QColor fill = isDown() ? face.darker(112) : over ? face.lighter(106) : face;
  // The button under the mouse, whose explanation is shown, is ringed.
  const qreal edge = over ? 2 : 1;
  // Insetting by half the pen width keeps the whole outline inside the widget, for the 2-pixel
  // ring as for the 1-pixel edge.
  const QRectF box = QRectF(rect()).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
  painter.setPen(QPen(over ? palette().color(QPalette::Highlight) : face.darker(170), edge));
  painter.setBrush(fill);
  painter.drawRoundedRect(box, 4, 4);

  QColor ink = textOn(fill);
  // A disabled button keeps its face colour, but its text fades to 45% opacity.
  if (!isEnabled()) ink.setAlphaF(0.45F);
  if (hasFocus()) {
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(3, 3, -3, -3), 2, 2);
  }
  painter.setPen(ink);
  const QString caption = text();
  // For example, when name_ holds an ability's name and the caption is that name plus a symbol,
  // the name goes at the left and the trimmed rest at the right, 8 pixels in from each side. An
  // empty name_, or a caption not starting with it, is drawn centred and whole.
  if (!name_.isEmpty() && caption.startsWith(name_)) {
    const QRect inside = rect().adjusted(8, 0, -8, 0);
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter, name_.trimmed());
    painter.drawText(inside, Qt::AlignRight | Qt::AlignVCenter,
                     caption.mid(name_.size()).trimmed());
  } else {
    painter.drawText(rect(), Qt::AlignCenter, caption);
  }
}

// Timer1_ takes the interval, the step (which reports whether it succeeded), and the key it
// watches: the model's glow phase and direction.
FormOptions::FormOptions(Game& game, QtHost& host)
    : game_(game),
      host_(host),
      Timer1_(
          kGlowInterval, [this] { return glowStep(); },
          [this] { return std::pair(game_.frmOptions.GlowPhase, game_.frmOptions.GlowRising); }) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(QStringLiteral("ｵﾌﾟｼｮﾝ"));

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(14, 12, 14, 12);
  root->setSpacing(10);
  root->addWidget(buildHeader());
  root->addWidget(buildFrame());

  Text1_ = new QLabel(QStringLiteral("解説"));
  Text1_->setObjectName(QStringLiteral("Text1"));
  Text1_->setFrameShape(QFrame::StyledPanel);
  Text1_->setFrameShadow(QFrame::Sunken);
  Text1_->setAutoFillBackground(true);
  Text1_->setBackgroundRole(QPalette::Base);
  Text1_->setWordWrap(true);
  Text1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Text1_->setMargin(6);
  Text1_->setFont(scaledFont(font(), 1, false));
  // The explanation's box is tall enough for two lines of text plus 16 pixels of margin and frame.
  Text1_->setMinimumHeight(2 * QFontMetrics(Text1_->font()).lineSpacing() + 16);
  root->addWidget(Text1_);
  root->addWidget(buildFooter());
  // With SetFixedSize the dialog takes its layout's size hint and cannot be resized.
  root->setSizeConstraint(QLayout::SetFixedSize);

  // Loaded is when the glow starts, whether the window is shown or not.
  Timer1_.start();
}

FormOptions::~FormOptions() = default;

QWidget* FormOptions::buildHeader() {
  auto* header = new QWidget;
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(2, 0, 2, 0);
  row->setSpacing(10);

  Label1_ = new QLabel(QStringLiteral("特殊能力"));
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setFont(scaledFont(font(), 5, true));
  row->addWidget(Label1_, 0, Qt::AlignVCenter);
  row->addStretch(1);

  Label2_ = new QLabel(QStringLiteral("潜在力"));
  Label2_->setObjectName(QStringLiteral("Label2"));
  Label2_->setFont(scaledFont(font(), 2, true));
  row->addWidget(Label2_, 0, Qt::AlignVCenter);

  LabelPoints_ = new QLabel(QStringLiteral("０"));
  LabelPoints_->setObjectName(QStringLiteral("LabelPoints"));
  LabelPoints_->setFont(scaledFont(font(), 8, true));
  LabelPoints_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelPoints_->setFrameShape(QFrame::StyledPanel);
  LabelPoints_->setFrameShadow(QFrame::Sunken);
  LabelPoints_->setAutoFillBackground(true);
  LabelPoints_->setBackgroundRole(QPalette::Base);
  LabelPoints_->setMargin(4);
  // Room for four figures and a sign: a total runs from -33 to 198.
  LabelPoints_->setMinimumWidth(
      QFontMetrics(LabelPoints_->font()).horizontalAdvance(QStringLiteral("-8888")) + 12);
  row->addWidget(LabelPoints_, 0, Qt::AlignVCenter);
  return header;
}

QGroupBox* FormOptions::buildFrame() {
  Frame1_ = new QGroupBox(QStringLiteral("能力一覧"));
  Frame1_->setObjectName(QStringLiteral("Frame1"));
  // The filter also receives the frame's own Enter events, so entering the frame away from every
  // button can be reported.
  Frame1_->installEventFilter(this);
  auto* grid = new QGridLayout(Frame1_);
  grid->setContentsMargins(10, 10, 10, 10);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(5);

  const QFont captionFont = scaledFont(font(), 1, false);
  const QFontMetrics metrics(captionFont);
  // Wide enough for the longest name with the widest symbol beside it.
  int widest = 0;
  for (const AbilityRow& ability : kAbilityTable) {
    widest = std::max(
        widest, metrics.horizontalAdvance(QString::fromUtf8(
                    ability.NameText.data(), static_cast<qsizetype>(ability.NameText.size()))));
  }
  // Every ability button gets this one fixed size, so the grid's columns line up and a caption
  // that gains a symbol does not resize its button.
  const int width = widest + metrics.horizontalAdvance(QStringLiteral("　☆")) + 20;
  const int height = metrics.height() + 14;

  int gridRow = 0;
  for (const AbilityRowLayout& row : kRows) {
    // A group's blank row is an empty grid row of minimum height kGroupGap, and it uses up a row
    // number of its own.
    if (row.startsGroup) grid->setRowMinimumHeight(gridRow++, kGroupGap);
    for (int column = 0; column < kColumns; ++column) {
      const int k = row.abilities[static_cast<std::size_t>(column)];
      if (k == kNone) continue;
      const auto index = static_cast<std::size_t>(k);
      const std::string_view name = kAbilityTable[index].NameText;
      auto* button =
          new ColourButton(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
      // The bare name is recorded before any symbol is added, so paintEvent can later split a
      // caption into name and symbol.
      button->setName(button->text());
      // The number in the object name is the ability index, not the grid position.
      button->setObjectName(QStringLiteral("ComShort_%1").arg(k));
      button->setFont(captionFont);
      button->setFixedSize(width, height);
      // A click does nothing: Tab and Enter stay with "OK".
      button->setFocusPolicy(Qt::NoFocus);
      button->setAutoDefault(false);
      button->installEventFilter(this);
      // ComShort_ is indexed by ability number, so the same index reaches the model's arrays and
      // the button.
      ComShort_[index] = button;
      grid->addWidget(button, gridRow, column);
    }
    ++gridRow;
  }
  return Frame1_;
}

QWidget* FormOptions::buildFooter() {
  auto* footer = new QWidget;
  auto* row = new QHBoxLayout(footer);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);

  const auto legend = [this](const char* caption, const char* name) {
    auto* button = new ColourButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromUtf8(name));
    // Legends: they explain the colours and do nothing.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    // Each legend's size fits its caption plus 36 pixels across and its font height plus 12.
    button->setFixedSize(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 36,
                         QFontMetrics(button->font()).height() + 12);
    return button;
  };
  Command2_ = legend("上昇項目", "Command2");
  Command3_ = legend("下降項目", "Command3");
  row->addWidget(Command2_);
  row->addWidget(Command3_);
  row->addStretch(1);

  OKButton_ = new QPushButton(QStringLiteral("OK"));
  OKButton_->setObjectName(QStringLiteral("OKButton"));
  OKButton_->setDefault(true);
  // Command2_ already has its fixed size here, so OK is given the legends' height.
  OKButton_->setMinimumSize(96, Command2_->height());
  row->addWidget(OKButton_);
  // OK does not hide the window itself; CloseAbilitiesScreen decides what happens.
  connect(OKButton_, &QPushButton::clicked, this, [this] { closeScreen(); });
  return footer;
}

bool FormOptions::handle(const std::function<void()>& rule) {
  // Returns false after unloading, so a glow step at that point counts as failed.
  if (unloaded_) return false;
  return RunHandler(host_, game_, rule);
}

bool FormOptions::glowStep() {
  if (!handle([this] { AbilitiesGlowTick(game_); })) return false;
  // The handler may itself unload the screen, so unloaded_ is checked again; a hidden window skips
  // the paint.
  if (!unloaded_ && isVisible()) {
    // The step's colours were set with the window's painting held back;
    // they show together, now.
    repaint();
  }
  return true;
}

void FormOptions::closeScreen() {
  handle([this] { CloseAbilitiesScreen(game_); });
}

void FormOptions::render() {
  if (unloaded_) return;
  const AbilitiesScreen& model = game_.frmOptions;
  // This runs before the equality check, so a stalled glow gets its chance to resume on every
  // render, even when nothing needs painting.
  Timer1_.resumeIfChanged();
  if (shown_ && *shown_ == model) return;

  // One step of the glow changes many colours: they are painted together.
  setUpdatesEnabled(false);
  SetShownText(*LabelPoints_, model.LabelPoints);
  // With no colour in the model, the points fall back to the palette's window-text colour.
  SetTextColour(*LabelPoints_, model.LabelPointsColour ? ToQColor(*model.LabelPointsColour)
                                                       : palette().color(QPalette::WindowText));
  for (std::size_t k = 0; k < kAbilityCount; ++k) {
    ColourButton& button = *ComShort_[k];
    const QString caption = QString::fromStdString(model.ComShortCaption[k]);
    // Text and enabled state change only when they differ, so an unchanged button gets no needless
    // update.
    if (button.text() != caption) button.setText(caption);
    button.setColour(ToQColor(model.ComShortColour[k]));
    if (button.isEnabled() != model.ComShortEnabled[k]) button.setEnabled(model.ComShortEnabled[k]);
  }
  SetShownText(*Text1_, model.Text1);
  Command2_->setColour(qColour(model.Command2Colour));
  Command3_->setColour(qColour(model.Command3Colour));
  setUpdatesEnabled(true);
  // Keeping a full copy of the model is what lets the next render of an identical model return
  // early.
  shown_ = model;
}

void FormOptions::unloading() {
  unloaded_ = true;
  // Stopping the timer means no further glow step is attempted; handle would refuse one anyway.
  Timer1_.stop();
}

void FormOptions::reject() { closeScreen(); }

void FormOptions::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open until the rule decides.
  event->ignore();
  closeScreen();
}

void FormOptions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (centred_) return;
  centred_ = true;
  CentreOnScreen(*this);  // once per load
}

bool FormOptions::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The filter only watches: it always returns false, so every event still reaches its target and
  // the buttons keep their own hover painting.
  if (type != QEvent::Enter && type != QEvent::Leave) return false;
  const auto button = std::find(ComShort_.begin(), ComShort_.end(), watched);
  if (button != ComShort_.end()) {
    if (type == QEvent::Enter) {
      // A button's position in ComShort_ is its ability number, because buildFrame stored each
      // button at that index.
      const auto k = static_cast<Integer>(button - ComShort_.begin());
      handle([this, k] { HoverAbility(game_, k); });
    } else {
      // Off the button: over the list around it, or on to the next button,
      // whose explanation follows at once.
      handle([this] { HoverAbilityFrame(game_); });
    }
    return false;
  }
  if (watched == Frame1_ && type == QEvent::Enter) {
    // Entering the list straight onto a button is that button's business.
    const QPoint at = static_cast<QEnterEvent*>(event)->position().toPoint();
    // childAt takes the entry point in the frame's coordinates and returns the topmost child
    // there, or null over empty space; null counts as not on a button.
    const QWidget* under = Frame1_->childAt(at);
    const bool onButton = std::find(ComShort_.begin(), ComShort_.end(), under) != ComShort_.end();
    if (!onButton) handle([this] { HoverAbilityFrame(game_); });
  }
  return false;
}

}  // namespace zekra::ui
