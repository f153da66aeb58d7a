#include "calendar/calendar_tables.h"

namespace zekra::calendar_tables {

// clang-format off
const std::array<ClassRow, kHighestClassCode - kLowestClassCode + 1> kClassTable = {{
  //  code  ClassRaceTitle  ClassLabel  HorseClassName    1st     2nd    3rd  4th+
    {  -1, "――――",       "――――",   "――――",       {     0,      0,     0,   0}},
    {   0, "新馬戦",         "新馬",     "新馬",         {  1700,     90,    30,  10}},
    {   1, "未勝利馬戦",     "未勝利",   "未勝利馬",     {   300,     30,    10,   5}},
    {   2, "500以下戦",      "500以下",  "500以下",      {   400,     60,    20,   5}},
    {   3, "1000以下戦",     "1000以下", "1000以下",     {   700,    100,    20,   5}},
    {   4, "1600以下戦",     "1600以下", "1600以下",     {  1700,    200,    50,   5}},
    {   5, "ＧⅢ",           "ＧⅢ",     "オープン",     {  3500,    800,   400, 100}},
    {   6, "ＧⅡ",           "ＧⅡ",     "ＧⅢ制覇",     {  6500,   1200,   600, 200}},
    {   7, "ＧⅠ",           "ＧⅠ",     "ＧⅡ制覇",     {  9000,   3000,  1250, 250}},
    {   8, "ＧⅠ",           "ＧⅠ",     "ＧⅠ制覇",     { 17000,   3500,  1500, 250}},
    {   9, "ＧⅠ",           "ＧⅠ",     "ＧⅠ制覇",     { 25000,   6500,  2000, 250}},
    {  10, "ＷＣ",           "WHR-G1",   "ＧⅠ制覇",     { 50000,  10000,  3500, 400}},
    {  11, "ＭＣ",           "MC-G1",    "WHR制覇",      {150000,  30000,  6500, 500}},
    // 12 is a horse's class only (the championship won): no race carries it.
    {  12, "",               "",         "MC制覇",       {     0,      0,     0,   0}},
}};
// clang-format on

}  // namespace zekra::calendar_tables
