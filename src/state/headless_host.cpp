/*
 * Implements the headless host by writing one text line per call into calls_, which tests read
 * back. Pauses return at once but may run the scripted pause action, and modal shows run the modal
 * action before returning. Questions use up the scripted answers in order. loaded_ keeps the
 * loaded screens for loadedScreens. The two players only log what they are asked to do, so the log
 * reads as the order of calls.
 */
#include "state/headless_host.h"

#include <algorithm>
#include <stdexcept>

#include "state/number.h"

namespace zekra {

const char* screenName(Screen screen) {
  switch (screen) {
    case Screen::Form1: return "Form1";
    case Screen::Form3: return "Form3";
    case Screen::FormNewGame: return "FormNewGame";
    case Screen::FormRaceMap: return "FormRaceMap";
    case Screen::Entry: return "Entry";
    case Screen::FormRace: return "FormRace";
    case Screen::FormSave: return "FormSave";
    case Screen::FormLoad: return "FormLoad";
    case Screen::Dialog: return "Dialog";
    case Screen::FormRaceLog: return "FormRaceLog";
    case Screen::FormLegendry: return "FormLegendry";
    case Screen::frmOptions: return "frmOptions";
  }
  // Reached only for a value outside the named screens.
  return "?";
}

HeadlessHost::HeadlessHost(std::deque<bool> answers) : answers_(std::move(answers)) {}

void HeadlessHost::pause(float seconds, bool processEvents) {
  // The seconds go through plainText, so a wait of 2 is logged as "pause 2 events".
  calls_.push_back("pause " + plainText(Number::ofSingle(seconds)) +
                   (processEvents ? " events" : ""));
  if (processEvents && pauseAction_) {
    // Taken out first, so the action may set a new one or pause itself.
    std::function<bool()> action = std::move(pauseAction_);
    pauseAction_ = nullptr;
    // The action stays only if it returned false and did not set a new one; a true result drops
    // it, and an action set from inside replaces it.
    if (!action() && !pauseAction_) pauseAction_ = std::move(action);
  }
}

void HeadlessHost::processEvents() { calls_.emplace_back("process events"); }

void HeadlessHost::messageBox(const std::string& text, const std::string& title) {
  calls_.push_back("message " + text + (title.empty() ? "" : " [" + title + "]"));
}

bool HeadlessHost::askYesNo(const std::string& text, const std::string&, bool) {
  // It throws before anything is logged, so an unanswered question leaves no "ask" line.
  if (answers_.empty()) throw std::logic_error("no scripted answer for the question: " + text);
  const bool yes = answers_.front();
  answers_.pop_front();
  calls_.push_back("ask " + text + (yes ? " -> yes" : " -> no"));
  return yes;
}

void HeadlessHost::markLoaded(Screen screen) {
  // Each screen is listed once, in the order it was first loaded or shown.
  if (std::find(loaded_.begin(), loaded_.end(), screen) == loaded_.end()) loaded_.push_back(screen);
}

void HeadlessHost::loadScreen(Screen screen) {
  // The observer runs before the line is logged, so a report's mark comes ahead of the load.
  if (screenObserver_) screenObserver_(screen, false);
  calls_.push_back(std::string("load ") + screenName(screen));
  markLoaded(screen);
}

void HeadlessHost::showScreen(Screen screen, ShowMode mode) {
  if (screenObserver_) screenObserver_(screen, true);
  calls_.push_back(std::string("show ") + screenName(screen) +
                   (mode == ShowMode::Modal ? " modal" : " modeless"));
  markLoaded(screen);
  // The modal action runs after the show is logged and stands for the player's clicks until the
  // screen closes.
  if (mode == ShowMode::Modal && modalAction_) modalAction_(screen);
}

void HeadlessHost::hideScreen(Screen screen) {
  calls_.push_back(std::string("hide ") + screenName(screen));
}

void HeadlessHost::unloadScreen(Screen screen) {
  calls_.push_back(std::string("unload ") + screenName(screen));
  // Unloading a screen that is not loaded only adds the log line.
  std::erase(loaded_, screen);
}

void HeadlessHost::bringToFront(Screen screen) {
  calls_.push_back(std::string("front ") + screenName(screen));
}

MediaPlayer& HeadlessHost::mediaPlayer(zekra::Player owner) {
  return owner == zekra::Player::Race ? static_cast<MediaPlayer&>(race_) : ranch_;
}

std::string HeadlessHost::shownPath(const std::string& path) const {
  // Example: with the folder /snd, "/snd/bgm1.mid" is logged as "bgm1.mid", while "/other/x.mid"
  // gives "../other/x.mid" and is logged whole.
  if (path.empty() || soundFolder_.empty()) return path;
  const std::filesystem::path relative =
      std::filesystem::path(path).lexically_relative(soundFolder_);
  if (relative.empty() || *relative.begin() == "..") return path;
  return relative.generic_string();
}

void HeadlessHost::Player::setUrl(const std::string& path) {
  // The URL is only stored and logged; nothing is played.
  url_ = path;
  // The empty URL, silence, is logged without a trailing blank.
  host_.calls_.push_back(std::string(owner_) + " url" + (path.empty() ? "" : " ") +
                         host_.shownPath(path));
}
void HeadlessHost::Player::play() { host_.calls_.push_back(std::string(owner_) + " play"); }
void HeadlessHost::Player::stop() { host_.calls_.push_back(std::string(owner_) + " stop"); }
void HeadlessHost::Player::fastReverse() {
  host_.calls_.push_back(std::string(owner_) + " fast reverse");
}

}  // namespace zekra
