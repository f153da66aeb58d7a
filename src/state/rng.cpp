/*
 * Seeds SeededRng and supplies ScriptedRng's draws. Each seeding runs SplitMix64 twice to fill the
 * two state words that the inline next() advances. A fixed-seed generator ignores reseedFromClock,
 * while fromClock builds one that reseeds. ScriptedRng throws DrawsExhausted rather than wrapping
 * around.
 */
#include "state/rng.h"

#include <chrono>
#include <string>
#include <utility>

namespace zekra {

namespace {

// SplitMix64 spreads any seed, even 0, over the generator's whole state.
std::uint64_t splitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t clockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

SeededRng::SeededRng(std::uint64_t seed) : SeededRng(seed, true) {}

SeededRng::SeededRng(std::uint64_t seedValue, bool fixedSeed) : fixedSeed_(fixedSeed) {
  seed(seedValue);
}

SeededRng SeededRng::fromClock() { return SeededRng(clockSeed(), false); }

void SeededRng::seed(std::uint64_t seedValue) {
  // splitMix64 advances seedValue between the two calls, so the two state words differ.
  state_[0] = splitMix64(seedValue);
  state_[1] = splitMix64(seedValue);
}

void SeededRng::reseedFromClock() {
  if (!fixedSeed_) seed(clockSeed());
}

DrawsExhausted::DrawsExhausted(std::size_t drawsGiven)
    : std::runtime_error("the scripted draws ran out after " + std::to_string(drawsGiven) +
                         " draws"),
      drawsGiven_(drawsGiven) {}

ScriptedRng::ScriptedRng(std::vector<float> draws) : draws_(std::move(draws)) {}

float ScriptedRng::next() {
  // An exhausted script throws on every later call, and position_ stays at the end.
  if (position_ == draws_.size()) throw DrawsExhausted(draws_.size());
  return draws_[position_++];
}

}  // namespace zekra
