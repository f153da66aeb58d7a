#include "calendar/calendar_tables.h"

namespace zekra::calendar_tables {

namespace {

constexpr Integer kTurf = surface::kTurf;
constexpr Integer kDirt = surface::kDirt;
constexpr Integer kRight = course::kRightHanded;
constexpr Integer kLeft = course::kLeftHanded;

}  // namespace

// The races a horse of the conditional classes sees, by week Mod 30; each is
// named by its class ("新馬戦", "未勝利馬戦", …).
// clang-format off
const std::array<CycleRow, kCycleLength> kConditionalCycle = {{
  // index class distance surface course
    { 0, 0, 1200, kTurf, kLeft},
    { 1, 0, 1600, kTurf, kLeft},
    { 2, 0, 2000, kTurf, kLeft},
    { 3, 0, 2400, kTurf, kLeft},
    { 4, 1, 1600, kTurf, kLeft},
    { 5, 2, 2000, kTurf, kLeft},
    { 6, 3, 2000, kTurf, kLeft},
    { 7, 4, 1600, kDirt, kLeft},
    { 8, 0, 2000, kTurf, kLeft},
    { 9, 1, 1600, kTurf, kLeft},
    {10, 2, 1800, kDirt, kRight},
    {11, 3, 1400, kTurf, kRight},
    {12, 4, 1600, kTurf, kRight},
    {13, 1, 1200, kDirt, kRight},
    {14, 2, 1800, kTurf, kLeft},
    {15, 3, 1200, kTurf, kLeft},
    {16, 4, 1600, kDirt, kLeft},
    {17, 0, 2000, kDirt, kRight},
    {18, 1, 1400, kTurf, kLeft},
    {19, 2, 2000, kDirt, kLeft},
    {20, 3, 1600, kTurf, kRight},
    {21, 4, 1800, kTurf, kLeft},
    {22, 1, 2000, kDirt, kLeft},
    {23, 2, 1400, kDirt, kLeft},
    {24, 3, 2000, kTurf, kRight},
    {25, 4, 1600, kDirt, kLeft},
    {26, 2, 2000, kTurf, kLeft},
    {27, 3, 1600, kTurf, kRight},
    {28, 4, 2000, kDirt, kLeft},
    {29, 1, 1400, kTurf, kRight},
}};
// clang-format on

}  // namespace zekra::calendar_tables
