#pragma once

#include <string>
#include <vector>

namespace zekra {

// The game's windows, by the names the rules give them.
enum class Screen {
  Form1,         // the ranch (main screen)
  Form3,         // the foal and questionnaire
  FormNewGame,   // the new-ranch dialog
  FormRaceMap,   // the race table
  Entry,         // race registration
  FormRace,      // the race
  FormSave,      // stable slots: save
  FormLoad,      // stable slots: load
  Dialog,        // the training record
  FormRaceLog,   // the race record
  FormLegendry,  // the hall of fame
  frmOptions,    // the special abilities
};

enum class ShowMode { Modeless, Modal };

// The two music players: the ranch screen's, which plays everything outside
// races, and the race screen's.
enum class Player { Ranch, Race };

// What the music rules ask of the platform's player. Setting a non-empty
// URL starts it playing; the empty URL stops it.
class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  virtual void setUrl(const std::string& path) = 0;
  // The URL last set.
  virtual const std::string& url() const = 0;
  virtual void play() = 0;
  virtual void stop() = 0;
  virtual void fastReverse() = 0;
};

// The platform services the game logic calls. The Qt host implements them for
// real; the headless host skips waits and answers questions from a script.
class Host {
 public:
  virtual ~Host() = default;
  // Waits; with processEvents the interface keeps handling input meanwhile,
  // so another handler may run inside the pause.
  virtual void pause(float seconds, bool processEvents) = 0;
  // Lets the interface handle what is pending, once.
  virtual void processEvents() = 0;
  virtual void messageBox(const std::string& text, const std::string& title) = 0;
  // A Yes/No question; true for Yes.
  virtual bool askYesNo(const std::string& text, const std::string& title, bool yesIsDefault) = 0;
  // Loads a screen without showing it; showing a screen loads it too.
  virtual void loadScreen(Screen screen) = 0;
  // Modal: returns once the screen is closed.
  virtual void showScreen(Screen screen, ShowMode mode) = 0;
  virtual void hideScreen(Screen screen) = 0;
  virtual void unloadScreen(Screen screen) = 0;
  virtual void bringToFront(Screen screen) = 0;
  // The screens loaded now, in the order they were loaded: the main screen,
  // loaded as the program starts, comes first.
  virtual std::vector<Screen> loadedScreens() const = 0;
  virtual MediaPlayer& mediaPlayer(Player owner) = 0;
};

}  // namespace zekra
