#pragma once

#include <array>

namespace zekra {

// The names a newborn foal is first offered, one drawn at random.
extern const std::array<const char*, 21> kDefaultNames;

}  // namespace zekra
