#pragma once

// The real app for tests that play the game through its windows: the app
// with every screen on a data folder of its own, a fixed seed, short pauses,
// and the player's clicks, typing and answers to the game's message boxes.
#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/zekra_app.h"
#include "foal/foal_screen.h"
#include "game/game.h"
#include "message_boxes.h"
#include "ranch/slot_screen.h"
#include "screen_finder.h"
#include "state/record_file.h"
#include "ui/form_main.h"
#include "ui/form_race.h"
#include "ui/form_race_map.h"
#include "ui/form_slots.h"
#include "ui/qt_host.h"
#include "ui/silent_player.h"

namespace zekra::ui::test {

// The game's texts break lines with CR LF, the widgets with LF.
inline QString shown(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Typing as an input method commits it, Japanese included.
inline void typeInto(QLineEdit& box, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(&box, &commit);
}

// Answers the game's message boxes from inside their own loops: those a test
// expects with the buttons it gave, in turn; any other with "いいえ" or "OK",
// noted as unexpected, so a stray question or failure fails the test instead
// of hanging it.
class MessageBoxes {
 public:
  MessageBoxes() {
    poll_.setInterval(2);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { look(); });
    poll_.start();
  }

  void answer(std::initializer_list<QMessageBox::StandardButton> buttons) {
    answers_.insert(answers_.end(), buttons.begin(), buttons.end());
  }
  const std::vector<SeenBox>& seen() const { return seen_; }
  // The texts of the boxes shown, in turn.
  QStringList seenTexts() const {
    QStringList texts;
    for (const SeenBox& box : seen_) texts << box.text;
    return texts;
  }
  const QStringList& unexpected() const { return unexpected_; }
  static bool boxShown() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible();
  }

 private:
  void look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == answered_.data()) return;
    answered_ = box;
    SeenBox seen{box->windowTitle(), box->text(), {}, {}, {}, false, true};
    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) seen.yesText = yes->text();
    if (QAbstractButton* no = box->button(QMessageBox::No)) seen.noText = no->text();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) seen.okText = ok->text();
    seen.yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
    seen_.push_back(seen);
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    if (answers_.empty()) {
      unexpected_ << box->text();
      button = box->button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    } else {
      button = answers_.front();
      answers_.pop_front();
    }
    box->button(button)->click();
  }

  QTimer poll_;
  QPointer<QMessageBox> answered_;
  std::deque<QMessageBox::StandardButton> answers_;
  std::vector<SeenBox> seen_;
  QStringList unexpected_;
};

// Runs `action` once `ready` holds, from inside whatever wait of the game is
// running then: how the player clicks on a modal screen or during a pause.
class WhenReady {
 public:
  WhenReady(std::function<bool()> ready, std::function<void()> action)
      : ready_(std::move(ready)), action_(std::move(action)) {
    poll_.setInterval(1);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
      if (!ready_()) return;
      poll_.stop();
      done_ = true;
      action_();
    });
    poll_.start();
  }
  bool done() const { return done_; }

 private:
  QTimer poll_;
  std::function<bool()> ready_;
  std::function<void()> action_;
  bool done_ = false;
};

inline constexpr std::uint64_t kGameSeed = 5;

struct RunningGame {
  explicit RunningGame(std::uint64_t seed = kGameSeed)
      : app(optionsFor(seed), ranchPlayer, racePlayer) {}

  app::AppOptions optionsFor(std::uint64_t seed) const {
    app::AppOptions options;
    options.seed = seed;
    options.data = std::filesystem::path(data.path().toStdString());
    options.pauseScale = 0.02;
    return options;
  }

  Game& game() { return app.game(); }
  QtHost& host() { return app.host(); }
  ZekraRecord& horse() { return game().MyZekra; }
  std::filesystem::path autosave() { return game().paths.autosave(); }

  QWidget* window(Screen screen) { return windowOf(host(), screen); }
  bool shows(Screen screen) {
    QWidget* found = window(screen);
    return found && found->isVisible();
  }
  bool loaded(Screen screen) {
    const std::vector<Screen> screens = host().loadedScreens();
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
  }
  FormMain* ranch() { return dynamic_cast<FormMain*>(host().view(Screen::Form1)); }
  FormRaceMap* table() { return dynamic_cast<FormRaceMap*>(host().view(Screen::FormRaceMap)); }
  FormRace* race() { return dynamic_cast<FormRace*>(host().view(Screen::FormRace)); }
  QString advice() { return ranch()->labelText("TMain"); }

  // Presses the button with this caption on the screen, as the player can:
  // false when it is not there, hidden or off.
  bool press(Screen screen, const QString& caption) {
    QWidget* shownWindow = window(screen);
    if (!canPress(shownWindow, caption)) return false;
    buttonIn(shownWindow, caption)->click();
    return true;
  }
  bool press(Screen screen, const char* caption) {
    return press(screen, QString::fromUtf8(caption));
  }

  // From the title page: "初めから", the name typed over the offered one,
  // "次へ" through the questions with the first answers, and "OK".
  bool makeFoal(const QString& name) {
    if (!press(Screen::Form3, "初めから")) return false;
    auto* nameBox = window(Screen::Form3)->findChild<QLineEdit*>(QStringLiteral("TName"));
    if (!nameBox || !nameBox->isVisible()) return false;
    typeInto(*nameBox, name);
    int pages = 0;
    while (pages <= kQuestionCount && press(Screen::Form3, "次へ")) ++pages;
    return press(Screen::Form3, "OK");
  }

  // A horse in mid-career as the autosave of an earlier session.
  void writeAutosave(const ZekraRecord& horse) { WriteRecord(autosave(), horse); }
  // The horse in stable slot k ("" for an empty one).
  std::string stabled(int k) { return ReadRecord(game().paths.slot(k)).Name; }

  // The slot screen's button k, pressed once the screen is up, from inside
  // its modal wait; `opening` is the click that shows it. Returns what the
  // screen showed of its stalls, "name|money|time|on or off" each.
  QStringList pickStall(Screen screen, int k, const std::function<void()>& opening) {
    QStringList stalls;
    WhenReady onScreen([&] { return shows(screen); },
                       [&] {
                         auto& form = dynamic_cast<FormSlots&>(*host().view(screen));
                         for (int slot = 0; slot < kStableSlots; ++slot) {
                           stalls << QStringLiteral("%1|%2|%3|%4")
                                         .arg(form.labelText("LZekraName", slot),
                                              form.labelText("LZekraMoney", slot),
                                              form.labelText("LZekraTime", slot),
                                              form.slotButton(slot).isEnabled()
                                                  ? QStringLiteral("on")
                                                  : QStringLiteral("off"));
                         }
                         form.slotButton(k).click();
                       });
    opening();
    if (!onScreen.done()) stalls << QStringLiteral("the screen did not open");
    return stalls;
  }

  QTemporaryDir data;
  SilentPlayer ranchPlayer;
  SilentPlayer racePlayer;
  MessageBoxes boxes;
  app::ZekraApp app;
};

}  // namespace zekra::ui::test
