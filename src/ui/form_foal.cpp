/*
 * Builds the foal dialog as two pages in a stacked layout: a painted title page with four command
 * buttons, and a question card with a name field, radio answers, step dots and Next/OK buttons. It
 * mirrors the game's `Form3` screen onto these widgets. Every click or name edit is wrapped in
 * `handle`, which passes a rule call to RunHandler unless the screen has been unloaded. Those
 * rules change `game_.Form3`, and `render` reads it to pick the page and to set texts, visibility
 * and the checked answer, with signals blocked so that writing the model back does not fire the
 * handlers again. Focus and the default button move only when the page changes, which `shownPage_`
 * tracks.
 */
#include "ui/form_foal.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <filesystem>
#include <string>
#include <system_error>

#include "foal/foal_creation.h"
#include "game/game.h"
#include "ranch/shut_down.h"
#include "ui/foal_pictures.h"
#include "ui/game_folders.h"
#include "ui/game_text.h"
#include "ui/screen_handler.h"
#include "ui/window_placement.h"

namespace zekra::ui {

namespace {

// The dialog's size in pixels. setFixedSize uses both values, so the window cannot be resized.
constexpr int kWidth = 760;
constexpr int kHeight = 540;
// The meadow strip takes this height. The question card below it gets the rest of the page.
constexpr int kBannerHeight = 118;

// The title page's picture, behind its buttons.
class TitlePicture final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // Each paint fills the whole widget with the title picture. The button panel is a child widget,
  // so it is drawn on top.
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    PaintTitlePicture(painter, QRectF(rect()));
  }
};

// The meadow above the naming page and the questions.
class MeadowBanner final : public QWidget {
 public:
  // A fixed height keeps the banner out of the stretch. The card's layout, added with stretch 1,
  // takes the spare height instead.
  explicit MeadowBanner(QWidget* parent) : QWidget(parent) { setFixedHeight(kBannerHeight); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    PaintMeadowBanner(painter, QRectF(rect()));
  }
};

// Returns a copy of `base` grown by `extraPoints` and set bold or not. For example, a 9 pt base
// with 2 extra points gives 11 pt.
QFont scaledFont(const QFont& base, double extraPoints, bool bold = false) {
  QFont font = base;
  font.setPointSizeF(base.pointSizeF() + extraPoints);
  font.setBold(bold);
  return font;
}

// The selectors are scoped to the object names TitlePanel and Version, so the style set on the
// title page reaches only the panel and its children.
constexpr const char* kTitleStyle = R"(
  QFrame#TitlePanel { background: rgba(16, 10, 30, 175); border-radius: 12px; }
  QFrame#TitlePanel QLabel { color: #f6ecdc; background: transparent; }
  QFrame#TitlePanel QLabel#Version { color: #d9c7a8; }
  QFrame#TitlePanel QPushButton {
    color: #2b1d12; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                                stop:0 #fff4dc, stop:1 #f3c98a);
    border: 1px solid #b5874b; border-radius: 8px; padding: 6px 8px; min-width: 92px;
  }
  QFrame#TitlePanel QPushButton:hover { background: #fff7e6; }
  QFrame#TitlePanel QPushButton:pressed { background: #e9b66f; }
  QFrame#TitlePanel QPushButton:focus { border: 2px solid #ffe39a; }
)";

// These selectors match object names set in buildQuestionPage (LQ, Label2, TName, Command1, COk).
// Renaming one of those widgets silently drops its styling.
constexpr const char* kQuestionStyle = R"(
  QWidget#QuestionPage { background: #fbf7ee; }
  QFrame#QuestionCard { background: #ffffff; border: 1px solid #e0d5bf; border-radius: 12px; }
  QFrame#QuestionCard QLabel { background: transparent; }
  QLabel#LQ { color: #c0632b; }
  QLabel#Label2 { color: #3a2e22; }
  QRadioButton { color: #3a2e22; padding: 5px 8px; border-radius: 6px; }
  QRadioButton:hover { background: #f4ecdc; }
  QRadioButton:checked { background: #fbe9cf; }
  QLineEdit#TName { padding: 4px 8px; border: 1px solid #c9b48f; border-radius: 6px;
                    background: #fffdf8; }
  QLineEdit#TName:focus { border: 2px solid #d98a3d; }
  QPushButton#Command1, QPushButton#COk {
    color: #ffffff; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                                stop:0 #eea15a, stop:1 #d3782f);
    border: 1px solid #b86222; border-radius: 8px; padding: 6px 18px;
  }
  QPushButton#Command1:hover, QPushButton#COk:hover { background: #f0a866; }
  QPushButton#Command1:pressed, QPushButton#COk:pressed { background: #c06a25; }
  QPushButton#Command1:focus, QPushButton#COk:focus { border: 2px solid #7a3c0e; }
)";

}  // namespace

// The ten steps of the questionnaire, filled up to the page shown.
class QuestionSteps final : public QWidget {
 public:
  // Allows 18 px per dot plus 4 px of slack. With ten questions that is 10 * 18 + 4 = 184 px wide.
  explicit QuestionSteps(QWidget* parent) : QWidget(parent) {
    setFixedSize(kQuestionCount * 18 + 4, 20);
  }
  // Repaints only when the page really changes.
  void setPage(Integer page) {
    if (page == page_) return;
    page_ = page;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Dot q is centred at x = 9 + (q - 1) * 18, so q = 1 sits at 9 and q = 10 at 171. The current
    // page gets a larger dot, pages before it are tinted and later pages are grey.
    for (Integer q = 1; q <= kQuestionCount; ++q) {
      const QPointF centre(9.0 + (q - 1) * 18.0, 10.0);
      if (q == page_) {
        painter.setBrush(QColor(0xd9, 0x8a, 0x3d));
        painter.drawEllipse(centre, 6.5, 6.5);
      } else {
        painter.setBrush(q < page_ ? QColor(0xe8, 0xc0, 0x8c) : QColor(0xe6, 0xdf, 0xd2));
        painter.drawEllipse(centre, 4.5, 4.5);
      }
    }
  }

 private:
  // Zero matches no dot, and no q is below it, so every dot is drawn grey until setPage is called.
  Integer page_ = 0;
};

// The opener defaults to the desktop's URL handler, and tests can replace it with setUrlOpener.
// Both pages are built and the title page is shown first.
FormFoal::FormFoal(Game& game, QtHost& host)
    : game_(game),
      host_(host),
      openUrl_([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      pages_(new QStackedLayout(this)) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("Zekra"));
  // The flags leave out a maximise button, in keeping with the fixed size.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWidth, kHeight);
  pages_->setContentsMargins(0, 0, 0, 0);
  // The build functions set every widget pointer that render and focusPage dereference.
  Picture2_ = buildTitlePage();
  questionPage_ = buildQuestionPage();
  pages_->addWidget(Picture2_);
  pages_->addWidget(questionPage_);
  pages_->setCurrentWidget(Picture2_);
}

FormFoal::~FormFoal() = default;

QWidget* FormFoal::buildTitlePage() {
  auto* page = new TitlePicture(this);
  page->setObjectName(QStringLiteral("Picture2"));
  page->setStyleSheet(QString::fromUtf8(kTitleStyle));

  auto* panel = new QFrame(page);
  panel->setObjectName(QStringLiteral("TitlePanel"));
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(16, 14, 16, 10);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(10);
  const QFont buttonFont = scaledFont(font(), 2, true);
  const QFont labelFont = scaledFont(font(), 1);

  // Places each button at grid column column * 2 and its description at column * 2 + 1. As a
  // result Command2 and Command3 share the left pair of columns and Command4 and Command5 the
  // right pair.
  const auto addCommand = [&](const char* name, const char* caption, int row, int column,
                              const char* description) {
    auto* button = new QPushButton(QString::fromUtf8(caption), panel);
    button->setObjectName(QString::fromUtf8(name));
    button->setFont(buttonFont);
    button->setCursor(Qt::PointingHandCursor);
    auto* label = new QLabel(QString::fromUtf8(description), panel);
    label->setFont(labelFont);
    label->setBuddy(button);
    grid->addWidget(button, row, column * 2);
    grid->addWidget(label, row, column * 2 + 1);
    return button;
  };
  Command2_ = addCommand("Command2", "初めから", 0, 0, "競走馬育成ゲームを新規開始");
  Command3_ = addCommand("Command3", "続きから", 1, 0, "保存した育成ゲームを再開");
  Command4_ = addCommand("Command4", "音楽 ON", 0, 1, "ゲームPLAY中のサウンドON/OFF");
  Command5_ =
      addCommand("Command5", "HPを開く", 1, 1, "Zekraサイトの表示\n最新バージョン確認/攻略情報等");
  // Stretching only the description columns (1 and 3) gives the spare width to the text, while the
  // buttons keep their minimum width.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  auto* version = new QLabel(QStringLiteral("Zekra1.3"), panel);
  version->setObjectName(QStringLiteral("Version"));
  version->setAlignment(Qt::AlignRight);
  // The version label sits on row 2 and spans all four grid columns.
  grid->addWidget(version, 2, 0, 1, 4);

  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(22, 0, 22, 18);
  // The stretch above pushes the panel down to the bottom of the picture.
  column->addStretch(1);
  column->addWidget(panel);

  // Each button calls its rule through handle, so a click that arrives after unloading does
  // nothing.
  connect(Command2_, &QPushButton::clicked, this,
          [this] { handle([this] { StartFromBeginning(game_); }); });
  connect(Command3_, &QPushButton::clicked, this,
          [this] { handle([this] { ContinueSavedGame(game_); }); });
  connect(Command4_, &QPushButton::clicked, this,
          [this] { handle([this] { ToggleMusic(game_); }); });
  connect(Command5_, &QPushButton::clicked, this, [this] { handle([this] { openManual(); }); });
  // Tab runs down the left column, then down the right one.
  setTabOrder(Command2_, Command3_);
  setTabOrder(Command3_, Command4_);
  setTabOrder(Command4_, Command5_);
  return page;
}

QWidget* FormFoal::buildQuestionPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("QuestionPage"));
  // A plain QWidget paints its stylesheet background only with this attribute set.
  page->setAttribute(Qt::WA_StyledBackground);
  page->setStyleSheet(QString::fromUtf8(kQuestionStyle));
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new MeadowBanner(page));

  auto* card = new QFrame(page);
  card->setObjectName(QStringLiteral("QuestionCard"));
  auto* cardColumn = new QVBoxLayout(card);
  cardColumn->setContentsMargins(26, 20, 26, 18);
  cardColumn->setSpacing(14);

  auto* heading = new QHBoxLayout;
  heading->setSpacing(10);
  LQ_ = new QLabel(QStringLiteral("Q:"), card);
  LQ_->setObjectName(QStringLiteral("LQ"));
  LQ_->setFont(scaledFont(font(), 9, true));
  LQ_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label2_ = new QLabel(card);
  Label2_->setObjectName(QStringLiteral("Label2"));
  Label2_->setFont(scaledFont(font(), 4));
  Label2_->setWordWrap(true);
  Label2_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label2_->setMinimumHeight(64);
  heading->addWidget(LQ_);
  heading->addWidget(Label2_, 1);
  cardColumn->addLayout(heading);

  auto* naming = new QHBoxLayout;
  naming->setSpacing(10);
  Label1_ = new QLabel(QStringLiteral("あなたの馬の名前："), card);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setFont(scaledFont(font(), 3));
  TName_ = new QLineEdit(card);
  TName_->setObjectName(QStringLiteral("TName"));
  TName_->setFont(scaledFont(font(), 6));
  // Limits the name to kFoalNameLength QString characters as the player types.
  TName_->setMaxLength(static_cast<int>(kFoalNameLength));
  TName_->setPlaceholderText(QStringLiteral("全角九文字以内だよ"));
  TName_->setToolTip(QStringLiteral("全角九文字以内だよ"));
  TName_->setMinimumWidth(300);
  Label1_->setBuddy(TName_);
  naming->addStretch(1);
  naming->addWidget(Label1_);
  naming->addWidget(TName_);
  naming->addStretch(1);
  cardColumn->addLayout(naming);

  // Each button's id is its index i, so idClicked delivers the answer number directly.
  Option1_ = new QButtonGroup(this);
  auto* answers = new QVBoxLayout;
  answers->setSpacing(4);
  answers->setContentsMargins(40, 0, 0, 0);
  for (std::size_t i = 0; i < kAnswerChoices; ++i) {
    auto* option = new QRadioButton(card);
    option->setObjectName(QStringLiteral("Option1_%1").arg(i));
    option->setFont(scaledFont(font(), 3));
    // Answers start hidden. render shows those whose Option1Visible entry is set.
    option->hide();
    Option1_->addButton(option, static_cast<int>(i));
    answers->addWidget(option);
    options_[i] = option;
  }
  cardColumn->addLayout(answers);
  cardColumn->addStretch(1);

  auto* buttons = new QHBoxLayout;
  steps_ = new QuestionSteps(card);
  buttons->addWidget(steps_, 0, Qt::AlignVCenter);
  buttons->addStretch(1);
  const QFont buttonFont = scaledFont(font(), 3, true);
  Command1_ = new QPushButton(QStringLiteral("次へ"), card);
  Command1_->setObjectName(QStringLiteral("Command1"));
  COk_ = new QPushButton(QStringLiteral("OK"), card);
  COk_->setObjectName(QStringLiteral("COk"));
  for (QPushButton* button : {Command1_, COk_}) {
    button->setFont(buttonFont);
    button->setMinimumSize(132, 38);
    buttons->addWidget(button);
  }
  // OK starts hidden. From then on render switches Command1 and COk from the screen.
  COk_->hide();
  cardColumn->addLayout(buttons);

  auto* margin = new QVBoxLayout;
  margin->setContentsMargins(24, 16, 24, 20);
  margin->addWidget(card);
  column->addLayout(margin, 1);

  // textEdited fires only when the player types, not on setText. Because of this, render's own
  // writes never send the name back to the rules.
  connect(TName_, &QLineEdit::textEdited, this, [this](const QString& text) {
    handle([this, name = text.toStdString()] { EditFoalName(game_, name); });
  });
  connect(Option1_, &QButtonGroup::idClicked, this, [this](int answer) {
    // This rule receives the screen `game_.Form3` rather than the whole game.
    handle([this, answer] { ChooseAnswer(game_.Form3, static_cast<Integer>(answer)); });
  });
  connect(Command1_, &QPushButton::clicked, this,
          [this] { handle([this] { NextQuestion(game_); }); });
  connect(COk_, &QPushButton::clicked, this, [this] { handle([this] { CreateFoal(game_); }); });
  return page;
}

void FormFoal::handle(const std::function<void()>& handler) {
  // unloaded_ is set by unloading(). After that, late clicks and close events reach no rule.
  if (unloaded_) return;
  RunHandler(host_, game_, handler);
}

// The error_code overload of is_regular_file does not throw. A missing file and a failed opener
// both show the same message, which includes the path.
void FormFoal::openManual() {
  const std::filesystem::path manual = FindManual();
  std::error_code error;
  const bool found = std::filesystem::is_regular_file(manual, error);
  if (!found || !openUrl_(QUrl::fromLocalFile(QString::fromStdString(manual.string())))) {
    game_.host.messageBox("説明書を開けませんでした。\r\n" + manual.string(), "Zekra");
  }
}

void FormFoal::render() {
  const FoalScreen& screen = game_.Form3;
  // Picture2Visible selects the title page. Otherwise the question page is shown.
  QWidget* page = screen.Picture2Visible ? Picture2_ : questionPage_;
  if (pages_->currentWidget() != page) pages_->setCurrentWidget(page);
  SetShownText(*Command4_, screen.Command4);

  SetShownText(*Label2_, screen.Label2);
  Label1_->setVisible(screen.Label1Visible);
  TName_->setVisible(screen.TNameVisible);
  // Comparing first avoids calling setText while the player types, since setText would reset the
  // cursor and the undo history.
  if (TName_->text() != ShownText(screen.TName)) {
    const QSignalBlocker quiet(TName_);
    TName_->setText(ShownText(screen.TName));
  }

  // asking becomes true when any answer is visible. It decides whether the "Q" label and the step
  // dots are shown.
  bool asking = false;
  for (std::size_t i = 0; i < kAnswerChoices; ++i) {
    QRadioButton& option = *options_[i];
    SetShownText(option, screen.Option1Captions[i]);
    option.setVisible(screen.Option1Visible[i]);
    asking = asking || screen.Option1Visible[i];
  }
  {
    const QSignalBlocker quiet(Option1_);
    const int selected = screen.Option1Selected;
    // An index from 0 to kAnswerChoices - 1 checks that answer. Any other value, such as -1,
    // clears the current check.
    if (selected >= 0 && static_cast<std::size_t>(selected) < kAnswerChoices) {
      options_[static_cast<std::size_t>(selected)]->setChecked(true);
    } else if (QAbstractButton* checked = Option1_->checkedButton()) {
      // An exclusive group refuses to uncheck its checked button, so exclusivity is turned off
      // just while the button is cleared.
      Option1_->setExclusive(false);
      checked->setChecked(false);
      Option1_->setExclusive(true);
    }
  }
  SetShownText(*LQ_, screen.LQ);
  LQ_->setVisible(asking);
  steps_->setVisible(asking);
  steps_->setPage(screen.QuestionNo);

  Command1_->setVisible(screen.Command1Visible);
  COk_->setVisible(screen.COkVisible);
  // Focus is handled last, after visibility is settled, because a hidden widget cannot take focus.
  focusPage(screen);
}

void FormFoal::focusPage(const FoalScreen& screen) {
  // The title page is keyed -1 and each question page by QuestionNo. Since shownPage_ starts at
  // -2, the first render always sets focus.
  const int page = screen.Picture2Visible ? -1 : screen.QuestionNo;
  // Re-rendering the same page leaves alone any focus the player has moved since.
  if (page == shownPage_) return;
  shownPage_ = page;
  if (screen.Picture2Visible) {
    Command2_->setDefault(true);
    Command2_->setFocus();
  } else if (screen.TNameVisible) {
    // The name offered can be typed over at once; Enter goes on.
    Command1_->setDefault(true);
    TName_->setFocus();
    TName_->selectAll();
  } else if (screen.COkVisible) {
    COk_->setDefault(true);
    COk_->setFocus();
  } else {
    Command1_->setDefault(true);
    // The Next button becomes the Enter target either way, but it takes focus only when the screen
    // asks.
    if (screen.Command1Focused) Command1_->setFocus();
  }
}

void FormFoal::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog is centred on its first show only. Later shows keep wherever the player moved it.
  if (centred_) return;
  centred_ = true;
  CentreOnScreen(*this);
}

void FormFoal::closeEvent(QCloseEvent* event) {
  // The event is refused so the dialog stays. CloseMainScreen decides what closing means.
  event->ignore();
  handle([this] { CloseMainScreen(game_); });
}

}  // namespace zekra::ui
