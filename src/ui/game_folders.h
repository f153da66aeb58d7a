#pragma once

#include <filesystem>

namespace zekra::ui {

// The game's music: installed in the data folder (share/zekra/Sound)
// or, run from the build tree, the repository's assets/Sound. Call after the
// application object exists.
std::filesystem::path FindSoundFolder();

// The game's manual, which the foal screen's "HPを開く" shows in the browser:
// installed as share/zekra/manual/index.html or, run from the build
// tree, the repository's assets/manual/index.html. Call after the application
// object exists.
std::filesystem::path FindManual();

}  // namespace zekra::ui
