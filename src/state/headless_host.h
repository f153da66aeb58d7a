#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/host.h"

namespace zekra {

// A host without a display, for tests and zekra-cli: pauses return at once,
// Yes/No questions take their answers from a script (and throw when it runs
// out), and every call is recorded in order so tests can assert on it.
// Clicks that a player would make inside a pause or a modal screen are
// scripted as actions.
class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(std::deque<bool> answers = {});

  void pause(float seconds, bool processEvents) override;
  void processEvents() override;
  void messageBox(const std::string& text, const std::string& title) override;
  bool askYesNo(const std::string& text, const std::string& title, bool yesIsDefault) override;
  void loadScreen(Screen screen) override;
  void showScreen(Screen screen, ShowMode mode) override;
  void hideScreen(Screen screen) override;
  void unloadScreen(Screen screen) override;
  void bringToFront(Screen screen) override;
  std::vector<Screen> loadedScreens() const override { return loaded_; }
  MediaPlayer& mediaPlayer(Player owner) override;

  void answerNext(bool yes) { answers_.push_back(yes); }

  // Runs `action` inside every pause that lets input through, until it
  // returns true (it has done what it waited for); then it is dropped.
  void duringPauses(std::function<bool()> action) { pauseAction_ = std::move(action); }
  // Runs `action` while a screen is shown modally, as the player's clicks
  // inside it.
  void whileModal(std::function<void(Screen)> action) { modalAction_ = std::move(action); }

  // Told of every screen loaded or shown, before it happens, so a report can
  // mark where a step of the game begins or ends.
  void observeScreens(std::function<void(Screen, bool shown)> observer) {
    screenObserver_ = std::move(observer);
  }

  // Music paths in the log are written relative to this folder, so the log
  // reads the same on every machine.
  void showMusicRelativeTo(std::filesystem::path soundFolder) {
    soundFolder_ = std::move(soundFolder);
  }

  // One line per call, e.g. "pause 2 events", "message 保存完了 [title]",
  // "show Form3 modeless", "ranch url bgm1.mid", "race stop".
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  class Player final : public MediaPlayer {
   public:
    Player(HeadlessHost& host, const char* owner) : host_(host), owner_(owner) {}
    void setUrl(const std::string& path) override;
    const std::string& url() const override { return url_; }
    void play() override;
    void stop() override;
    void fastReverse() override;

   private:
    HeadlessHost& host_;
    const char* owner_;
    std::string url_;
  };

  std::string shownPath(const std::string& path) const;

  void markLoaded(Screen screen);

  std::deque<bool> answers_;
  // The program starts with the main screen loaded.
  std::vector<Screen> loaded_{Screen::Form1};
  std::vector<std::string> calls_;
  std::function<bool()> pauseAction_;
  std::function<void(Screen)> modalAction_;
  std::function<void(Screen, bool)> screenObserver_;
  std::filesystem::path soundFolder_;
  Player ranch_{*this, "ranch"};
  Player race_{*this, "race"};
};

// The name of a screen as the rules write it.
const char* screenName(Screen screen);

}  // namespace zekra
