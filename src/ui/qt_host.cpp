/*
 * Carries out the game's host requests on Qt. Factories make the windows, and loaded screens are
 * kept in load order. Pauses and modal screens run as nested event loops, and questions and
 * messages run as modal boxes. Each wait raises waiting_ while it runs. An unloaded view goes to
 * unloaded_ and is deleted by a zero-delay timer only when no wait is running, so a handler can
 * unload its own window. Unloading the main screen sets gameOver_, quits every running wait loop
 * and emits gameEnded; after that, pauses, event processing and modal shows return at once.
 */
#include "ui/qt_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "ui/game_text.h"

namespace zekra::ui {

namespace {

// Ends a modal screen's wait when the game hides its window. A minimised
// window is hidden by the window system (a spontaneous hide) but stays
// open, so the wait goes on.
class HideWatch final : public QObject {
 public:
  // The destructor removes the filter only if the window still exists, which the QPointer tracks.
  HideWatch(QWidget& window, QEventLoop& loop) : window_(&window), loop_(loop) {
    window.installEventFilter(this);
  }
  ~HideWatch() override {
    if (window_) window_->removeEventFilter(this);
  }
  HideWatch(const HideWatch&) = delete;
  HideWatch& operator=(const HideWatch&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only a hide made by the program ends the wait; returning false still lets the window handle
    // the event itself.
    if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous()) {
      loop_.quit();
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  QEventLoop& loop_;
};

}  // namespace

QtHost::QtHost(MediaPlayer& ranchPlayer, MediaPlayer& racePlayer)
    : ranchPlayer_(ranchPlayer), racePlayer_(racePlayer) {
  // The program starts with the main screen loaded.
  loaded_.push_back(LoadedScreen{Screen::Form1, nullptr});
}

QtHost::~QtHost() = default;

// A later registration replaces the earlier factory for the same screen.
void QtHost::registerScreen(Screen screen, ScreenFactory factory) {
  factories_[screen] = std::move(factory);
  // The main screen is loaded from the start; it gets its window now.
  if (LoadedScreen* loaded = find(screen); loaded && !loaded->view) {
    loaded->view = factories_[screen]();
  }
}

ScreenView* QtHost::view(Screen screen) const {
  const LoadedScreen* loaded = find(screen);
  return loaded ? loaded->view.get() : nullptr;
}

QtHost::LoadedScreen* QtHost::find(Screen screen) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(),
                         [screen](const LoadedScreen& loaded) { return loaded.screen == screen; });
  return it == loaded_.end() ? nullptr : &*it;
}

const QtHost::LoadedScreen* QtHost::find(Screen screen) const {
  auto it = std::find_if(loaded_.begin(), loaded_.end(),
                         [screen](const LoadedScreen& loaded) { return loaded.screen == screen; });
  return it == loaded_.end() ? nullptr : &*it;
}

void QtHost::renderShownScreens() {
  for (LoadedScreen& loaded : loaded_) {
    if (loaded.view && loaded.view->window().isVisible()) loaded.view->render();
  }
}

// A visible screen is used when no window is active; searching loaded_ backwards picks the most
// recently loaded one.
QWidget* QtHost::frontWindow() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) {
    if (it->view && it->view->window().isVisible()) return &it->view->window();
  }
  return nullptr;
}

// The loop goes into waits_ so unloading the main screen can quit it, and into waiting_ so
// unloaded views outlive it. When the outermost wait ends, pending deletions are scheduled.
void QtHost::runWait(QEventLoop& loop) {
  waits_.push_back(&loop);
  ++waiting_;
  loop.exec();
  --waiting_;
  waits_.erase(std::find(waits_.begin(), waits_.end(), &loop));
  if (waiting_ == 0 && !unloaded_.empty()) deleteUnloadedLater();
}

void QtHost::pause(float seconds, bool processEvents) {
  if (gameOver_) return;
  renderShownScreens();
  // Example: 0.5 seconds at a pause scale of 0.1 waits 0.05 seconds.
  const auto wait = std::chrono::duration<double>(static_cast<double>(seconds) * pauseScale_);
  if (!processEvents) {
    // The screen stands still, but shows what was said before the wait.
    for (LoadedScreen& loaded : loaded_) {
      if (loaded.view && loaded.view->window().isVisible()) loaded.view->window().repaint();
    }
    std::this_thread::sleep_for(wait);
    return;
  }
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  // A wait that rounds to 0 ms, such as 0.0004 seconds, still gets a 1 ms timer.
  timer.start(
      std::max(1, static_cast<int>(std::chrono::round<std::chrono::milliseconds>(wait).count())));
  runWait(loop);
}

void QtHost::processEvents() {
  if (gameOver_) return;
  renderShownScreens();
  // Events handled here may run game handlers, so this counts as a wait and defers deleting
  // unloaded views.
  ++waiting_;
  QCoreApplication::processEvents();
  --waiting_;
  if (waiting_ == 0 && !unloaded_.empty()) deleteUnloadedLater();
}

void QtHost::messageBox(const std::string& text, const std::string& title) {
  renderShownScreens();
  QMessageBox box(QMessageBox::Information, ShownText(title), ShownText(text), QMessageBox::Ok,
                  frontWindow());
  // The OK text is set explicitly rather than left to the translation.
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  ++waiting_;
  box.exec();
  --waiting_;
  if (waiting_ == 0 && !unloaded_.empty()) deleteUnloadedLater();
}

bool QtHost::askYesNo(const std::string& text, const std::string& title, bool yesIsDefault) {
  renderShownScreens();
  QMessageBox box(QMessageBox::Question, ShownText(title), ShownText(text),
                  QMessageBox::Yes | QMessageBox::No, frontWindow());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
  box.button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
  box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
  // Escape and the close box both answer No.
  box.setEscapeButton(QMessageBox::No);
  ++waiting_;
  const int answer = box.exec();
  --waiting_;
  if (waiting_ == 0 && !unloaded_.empty()) deleteUnloadedLater();
  return answer == QMessageBox::Yes;
}

void QtHost::loadScreen(Screen screen) {
  // Loading a screen that is already loaded does nothing, so loaded_ holds each screen at most
  // once.
  if (find(screen)) return;
  LoadedScreen loaded{screen, nullptr};
  // Without a factory, the screen is kept as a name with no view.
  if (auto factory = factories_.find(screen); factory != factories_.end()) {
    loaded.view = factory->second();
  }
  loaded_.push_back(std::move(loaded));
}

void QtHost::showScreen(Screen screen, ShowMode mode) {
  loadScreen(screen);
  // find cannot fail here, because loadScreen has just added the screen if it was missing.
  ScreenView* shown = find(screen)->view.get();
  if (!shown) return;
  QWidget& window = shown->window();
  // Rendering before showing makes the first paint match the model.
  shown->render();
  if (mode == ShowMode::Modeless) {
    // A window shown modally once is modeless again (modality only changes
    // while it is hidden).
    if (!window.isVisible()) {
      window.setWindowModality(Qt::NonModal);
      window.show();
      return;
    }
    // Shown again while open (the race table behind the ranch): to the front.
    window.raise();
    window.activateWindow();
    return;
  }
  // Once the game has ended, a modal show returns without waiting.
  if (gameOver_) return;
  window.setWindowModality(Qt::ApplicationModal);
  // Belongs to the window it was opened from, so the window manager keeps
  // it above that one and places it there.
  if (QWidget* opener = QApplication::activeWindow(); opener && opener != &window) {
    // winId forces a native window, so windowHandle is there to take the transient parent.
    window.winId();
    if (window.windowHandle()) window.windowHandle()->setTransientParent(opener->windowHandle());
  }
  window.show();
  window.raise();
  window.activateWindow();
  QEventLoop loop;
  // The wait ends when the game hides the window, through hideScreen or unloadScreen, or when the
  // game ends.
  HideWatch watch(window, loop);
  runWait(loop);
}

void QtHost::hideScreen(Screen screen) {
  if (LoadedScreen* loaded = find(screen); loaded && loaded->view) loaded->view->window().hide();
}

void QtHost::unloadScreen(Screen screen) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(),
                         [screen](const LoadedScreen& loaded) { return loaded.screen == screen; });
  if (it != loaded_.end()) {
    // The view is taken out before its entry is erased, so loaded_ no longer lists it when the
    // unloading hook runs.
    std::unique_ptr<ScreenView> view = std::move(it->view);
    loaded_.erase(it);
    if (view) {
      view->unloading();
      // A non-spontaneous hide also ends a modal wait on this window through its HideWatch;
      // deletion still waits until that wait has returned.
      view->window().hide();
      unloaded_.push_back(std::move(view));
      deleteUnloadedLater();
    }
  }
  // Unloading Form1 ends the game even if it had no entry; the flag makes this happen only once.
  if (screen == Screen::Form1 && !gameOver_) {
    gameOver_ = true;
    for (QEventLoop* wait : waits_) wait->quit();
    emit gameEnded();
  }
}

void QtHost::bringToFront(Screen screen) {
  if (ScreenView* shown = view(screen); shown && shown->window().isVisible()) {
    shown->window().raise();
    shown->window().activateWindow();
  }
}

std::vector<Screen> QtHost::loadedScreens() const {
  std::vector<Screen> screens;
  screens.reserve(loaded_.size());
  for (const LoadedScreen& loaded : loaded_) screens.push_back(loaded.screen);
  return screens;
}

MediaPlayer& QtHost::mediaPlayer(Player owner) {
  return owner == Player::Ranch ? ranchPlayer_ : racePlayer_;
}

// The zero-delay timer runs deleteUnloaded from the event loop, after the current handler has
// returned.
void QtHost::deleteUnloadedLater() { QTimer::singleShot(0, this, &QtHost::deleteUnloaded); }

void QtHost::deleteUnloaded() {
  // A handler of an unloaded window may still be waiting further down.
  if (waiting_ > 0) return;
  // When this returns early, the end of the last wait schedules the deletion again.
  unloaded_.clear();
}

}  // namespace zekra::ui
