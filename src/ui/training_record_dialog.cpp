/*
 * Shows the game's training log in a read-only text box and routes every way of closing the dialog
 * through the game's rules. Both buttons, Escape and the close box call handle, which runs a rule
 * through RunHandler, after which the shown screens render. render copies game_.Dialog.TextLog
 * into the box only when it differs from the last text shown. Once unloading has been called,
 * handle and render both do nothing. The dialog centres itself on its first show only.
 */
#include "ui/training_record_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShowEvent>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "game/game.h"
#include "training/training_log.h"
#include "ui/game_text.h"
#include "ui/screen_handler.h"
#include "ui/window_placement.h"

namespace zekra::ui {

namespace {

// The selectors match the object names set in the constructor (Dialog, Label1, TextLog), so
// renaming those objects drops their styling.
constexpr const char* kStyle = R"(
  QDialog#Dialog { background: #fbf7ee; }
  QLabel#Label1 { color: #3a2e22; }
  QPlainTextEdit#TextLog {
    background: #fffdf8; color: #3a2e22; border: 1px solid #d9cbb0; border-radius: 8px;
    padding: 4px 6px; selection-background-color: #f3c98a; selection-color: #2b1d12;
  }
  QScrollBar:vertical {
    background: #f4ecdc; width: 10px; margin: 4px 2px 4px 0; border-radius: 4px;
  }
  QScrollBar::handle:vertical {
    background: #d6b88a; border-radius: 4px; min-height: 28px;
  }
  QScrollBar::handle:vertical:hover { background: #c59d63; }
  QScrollBar::add-line:vertical,
  QScrollBar::sub-line:vertical { height: 0; }
  QScrollBar::add-page:vertical,
  QScrollBar::sub-page:vertical { background: none; }
  QPushButton {
    color: #2b1d12; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                                stop:0 #fff4dc, stop:1 #f3c98a);
    border: 1px solid #b5874b; border-radius: 8px; padding: 5px 14px; min-width: 84px;
  }
  QPushButton:hover { background: #fff7e6; }
  QPushButton:pressed { background: #e9b66f; }
  QPushButton:focus { border: 2px solid #d98a3d; }
)";

// Each week's heading (" 12 週目") stands out from the reports under it.
class WeekHeadings final : public QSyntaxHighlighter {
 public:
  explicit WeekHeadings(QTextDocument* log) : QSyntaxHighlighter(log) {
    heading_.setFontWeight(QFont::Bold);
    heading_.setForeground(QColor(0x8A, 0x5A, 0x2B));
    heading_.setBackground(QColor(0xF6, 0xEC, 0xD8));
  }

 protected:
  // Qt calls this once per line of the log; a matching line is formatted from start to end. The
  // pattern takes an optional leading space, an optional minus, digits and " 週目" with nothing
  // after it, so "-3 週目" matches but a line with trailing text does not.
  void highlightBlock(const QString& text) override {
    static const QRegularExpression week(QStringLiteral("^ ?-?\\d+ 週目$"));
    if (week.match(text).hasMatch()) setFormat(0, static_cast<int>(text.size()), heading_);
  }

 private:
  QTextCharFormat heading_;
};

// After ShownText, every trailing line break is removed; "a\nb\n\n", for example, becomes "a\nb".
QString shownLog(const std::string& text) {
  QString shown = ShownText(text);
  // The last entry's line break leaves no empty line at the end.
  while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  return shown;
}

}  // namespace

TrainingRecordDialog::TrainingRecordDialog(Game& game, QtHost& host)
    : game_(game),
      host_(host),
      Label1_(new QLabel(QStringLiteral("調教記録"), this)),
      TextLog_(new QPlainTextEdit(this)),
      Command1_(new QPushButton(QStringLiteral("更新"), this)),
      OKButton_(new QPushButton(QStringLiteral("閉じる"), this)) {
  // These object names are what the style sheet's selectors match.
  setObjectName(QStringLiteral("Dialog"));
  setWindowTitle(QStringLiteral("調教履歴"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setStyleSheet(QString::fromUtf8(kStyle));

  Label1_->setObjectName(QStringLiteral("Label1"));
  QFont heading = font();
  heading.setPointSizeF(heading.pointSizeF() + 4);
  heading.setBold(true);
  Label1_->setFont(heading);

  TextLog_->setObjectName(QStringLiteral("TextLog"));
  TextLog_->setReadOnly(true);
  TextLog_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QFont logFont = font();
  logFont.setPointSizeF(logFont.pointSizeF() + 1);
  TextLog_->setFont(logFont);
  const QFontMetrics metrics(logFont);
  // A week's longest report line at full width, and several weeks at a
  // glance.
  TextLog_->setMinimumSize(metrics.horizontalAdvance(QString(30, QChar(u'馬'))),
                           metrics.lineSpacing() * 26);
  // The highlighter is parented to the log's document, which owns it, so no pointer is kept.
  new WeekHeadings(TextLog_->document());

  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setAutoDefault(false);
  OKButton_->setObjectName(QStringLiteral("OKButton"));
  // OKButton_ is the default button, so Enter closes; the refresh button is kept from taking the
  // default when it has focus.
  OKButton_->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(10);
  buttons->addStretch(1);
  buttons->addWidget(Command1_);
  buttons->addWidget(OKButton_);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(18, 14, 18, 14);
  column->setSpacing(10);
  column->addWidget(Label1_);
  column->addWidget(TextLog_, 1);
  column->addLayout(buttons);

  setTabOrder(TextLog_, Command1_);
  setTabOrder(Command1_, OKButton_);

  // Both buttons go through handle, so a failing rule shows its message instead of leaving the
  // slot.
  connect(Command1_, &QPushButton::clicked, this,
          [this] { handle([this] { RefreshTrainingRecord(game_); }); });
  connect(OKButton_, &QPushButton::clicked, this,
          [this] { handle([this] { CloseTrainingRecord(game_); }); });
}

TrainingRecordDialog::~TrainingRecordDialog() = default;

void TrainingRecordDialog::render() {
  // The comparison uses the raw game text, not the shown text, to skip setPlainText, which would
  // reset scrolling and selection on every render.
  if (unloaded_ || game_.Dialog.TextLog == shownLog_) return;
  shownLog_ = game_.Dialog.TextLog;
  TextLog_->setPlainText(shownLog(shownLog_));
  // The newest week is at the top.
  TextLog_->verticalScrollBar()->setValue(0);
}

void TrainingRecordDialog::handle(const std::function<void()>& rule) {
  // After unloading, no rule is run against the game any more.
  if (unloaded_) return;
  RunHandler(host_, game_, rule);
}

void TrainingRecordDialog::reject() {
  // QDialog::reject is not called, so Escape by itself does not hide the dialog.
  handle([this] { CloseTrainingRecord(game_); });
}

void TrainingRecordDialog::closeEvent(QCloseEvent* event) {
  // The event is ignored so Qt does not close the window itself; the rule decides.
  event->ignore();
  handle([this] { CloseTrainingRecord(game_); });
}

void TrainingRecordDialog::showEvent(QShowEvent* event) {
  // The base class runs first, and centred_ limits centring to the first show, so a later show
  // keeps the position the player moved the window to.
  QDialog::showEvent(event);
  if (centred_) return;
  centred_ = true;
  CentreOnScreen(*this);
}

}  // namespace zekra::ui
