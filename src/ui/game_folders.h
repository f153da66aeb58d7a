#pragma once

#include <filesystem>

namespace zekra::ui {

// The game's music: installed beside the program (bin/../share/zekra/Sound)
// or, run from the build tree, the repository's assets/Sound. Call after the
// application object exists.
std::filesystem::path FindSoundFolder();

}  // namespace zekra::ui
