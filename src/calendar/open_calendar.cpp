/*
 * Builds the open calendar, one row per week from 1 to 199, with small constexpr helpers so each
 * entry reads like a table line. Race makes a row of its own with repeatsWeek 0. Repeat makes a
 * row that keeps only its week and the earlier week it copies; every other field is left empty.
 * Notes combine with +: F marks a female-only race and C(series, leg) a crown leg, so F + C(0, 1)
 * is a female-only first leg of series 0. The rows stay in week order, as the table's declaration
 * requires.
 */
#include "calendar/calendar_tables.h"

namespace zekra::calendar_tables {

namespace {

// Short aliases keep the columns aligned. Week 1 has no race, so it spells out surface::kNone,
// which has no alias here.
constexpr Integer kTurf = surface::kTurf;
constexpr Integer kDirt = surface::kDirt;
constexpr Integer kJumpTurf = surface::kJumpTurf;
// Only two rows use a straight course: the empty week 1 and week 57, a 1000 m sprint.
constexpr Integer kStraight = course::kStraight;
constexpr Integer kRight = course::kRightHanded;
constexpr Integer kLeft = course::kLeftHanded;

// Female only.
constexpr RaceNotes F{1, {}};

// Leg `leg` of crown series `series`.
constexpr RaceNotes C(Integer series, Integer leg) {
  // Only the first crown slot is filled. The second stays {0, 0}, which + treats as empty because
  // its leg is 0.
  return RaceNotes{0, {CrownMark{series, leg}}};
}

// Merges b into a copy of a and returns it. For example, C(2, 2) + C(3, 1) gives crowns {2, 2} and
// {3, 1}, the two series of week 44. F + C(0, 1) gives femaleOnly 1 with crowns {0, 1} and {0, 0}.
// Since each slot holds one mark, a third mark would overwrite the second; no row here builds more
// than two.
constexpr RaceNotes operator+(RaceNotes a, const RaceNotes& b) {
  // Only a nonzero flag is copied, so a plain C(...) on the right never clears an F on the left.
  // The order of F and C in a sum does not matter for the flag.
  if (b.femaleOnly != 0) a.femaleOnly = b.femaleOnly;
  for (const CrownMark& mark : b.crowns) {
    // A mark with leg 0 marks nothing, so it is skipped. This keeps b's unused second slot from
    // filling or overwriting a slot of a.
    if (mark.leg == 0) continue;
    // The first free slot is taken first, so the left operand's leg stays in slot 0 and the right
    // one's goes to slot 1.
    if (a.crowns[0].leg == 0) {
      a.crowns[0] = mark;
    } else {
      a.crowns[1] = mark;
    }
  }
  return a;
}

// notes defaults to no notes, so most rows leave it out. The fields follow the order of OpenRow,
// with repeatsWeek set to 0 to mark a race of its own.
constexpr OpenRow Race(Integer week, const char* name, Integer raceClass, Integer distance,
                       Integer surface, Integer course, RaceNotes notes = {}) {
  // Aggregate order: week, repeatsWeek, raceName, raceClass, distance, surface, course, notes. A
  // change to OpenRow's field order would silently shift these values.
  return OpenRow{week, 0, name, raceClass, distance, surface, course, notes};
}

// The later year runs many races again, every field the same.
constexpr OpenRow Repeat(Integer week, Integer sourceWeek) {
  // The name is null and the class, distance, surface, course and notes are zero; only repeatsWeek
  // tells the row apart from an empty one. Each source week in this table is an earlier row of its
  // own, never another repeat. For example, week 140 copies week 41, 東海Ｓ, and week 199 copies week
  // 104, メモリアル杯.
  return OpenRow{week, sourceWeek, nullptr, 0, 0, 0, 0, {}};
}

}  // namespace

// The graded and world races a horse of the open class sees. The later
// year's own races keep their values even where a same-named race of the
// first year differs (week 142 "目黒記念", week 159 "新潟ジャンプＳ" over 325 m,
// the jump races run on plain turf).
// clang-format off
const std::array<OpenRow, kLastRaceWeek> kOpenCalendar = {{
  //   week  name               class distance surface  course     notes
    Race(  1, "――――",        -1,    0, surface::kNone, kStraight),
    Race(  2, "オープン",         4, 1600, kDirt,     kLeft),
    Race(  3, "オープン",         4, 2000, kTurf,     kRight),
    Race(  4, "オープン",         4, 2400, kDirt,     kRight),
    Race(  5, "オープン",         4, 1600, kTurf,     kRight),
    Race(  6, "オープン",         4, 2000, kTurf,     kLeft),
    Race(  7, "オープン",         4, 2400, kTurf,     kRight),
    Race(  8, "函館２歳Ｓ",       5, 1200, kTurf,     kLeft),
    Race(  9, "新潟２歳Ｓ",       5, 1600, kTurf,     kLeft),
    Race( 10, "小倉２歳Ｓ",       5, 1200, kTurf,     kRight),
    Race( 11, "札幌２歳Ｓ",       5, 1800, kTurf,     kRight),
    Race( 12, "デイリー杯Ｓ",     6, 1600, kTurf,     kRight),
    Race( 13, "ファンタジーＳ",   5, 1400, kTurf,     kRight,    F),
    Race( 14, "京王杯２歳Ｓ",     6, 1400, kTurf,     kLeft),
    Race( 15, "東スポ杯２歳Ｓ",   5, 1800, kTurf,     kLeft),
    Race( 16, "阪神ＪＦ",         7, 1600, kTurf,     kRight,    F),
    Race( 17, "朝日杯ＦＳ",       7, 1600, kTurf,     kRight),
    Race( 18, "ラジオ杯２歳Ｓ",   5, 2000, kTurf,     kRight),
    Race( 19, "シンザン記念",     5, 1600, kTurf,     kRight),
    Race( 20, "京成杯",           5, 2000, kTurf,     kRight),
    Race( 21, "共同通信杯",       5, 1800, kTurf,     kLeft),
    Race( 22, "きさらぎ賞",       5, 1800, kTurf,     kRight),
    Race( 23, "クイーンＣ",       5, 1600, kTurf,     kLeft,     F),
    Race( 24, "アーリントンＣ",   5, 1600, kTurf,     kRight),
    Race( 25, "チューリップ賞",   5, 1600, kTurf,     kRight,    F),
    Race( 26, "弥生賞",           6, 2000, kTurf,     kRight),
    Race( 27, "ファルコンＳ",     5, 1200, kTurf,     kLeft),
    Race( 28, "フィリーズＲ",     6, 1400, kTurf,     kRight,    F),
    Race( 29, "フラワーＣ",       5, 1800, kTurf,     kRight,    F),
    Race( 30, "スプリングＳ",     6, 1800, kTurf,     kRight),
    Race( 31, "毎日杯",           5, 1800, kTurf,     kRight),
    Race( 32, "ニュージーＬＴ",   6, 1600, kTurf,     kRight),
    Race( 33, "桜花賞",           7, 1600, kTurf,     kRight,    F + C(0, 1)),
    Race( 34, "皐月賞",           7, 2000, kTurf,     kRight,    C(1, 1)),
    Race( 35, "2000ギニー",       8, 1609, kTurf,     kRight,    C(2, 1)),
    Race( 36, "フローラＳ",       6, 2000, kDirt,     kLeft,     F),
    Race( 37, "青葉賞",           6, 2400, kTurf,     kLeft),
    Race( 38, "京都新聞杯",       6, 2200, kTurf,     kRight),
    Race( 39, "ＮＨＫマイルＣ",   7, 1600, kTurf,     kLeft),
    Race( 40, "オークス",         7, 2400, kTurf,     kLeft,     F + C(0, 2)),
    Race( 41, "東海Ｓ",           6, 2300, kDirt,     kLeft),
    Race( 42, "金鯱賞",           6, 2000, kTurf,     kLeft),
    Race( 43, "日本ダービー",     8, 2400, kTurf,     kLeft,     C(1, 2)),
    Race( 44, "英ダービー",      10, 2423, kTurf,     kRight,    C(2, 2) + C(3, 1)),
    Race( 45, "目黒記念",         6, 2500, kTurf,     kLeft),
    Race( 46, "ユニコーンＳ",     5, 1600, kDirt,     kLeft),
    Race( 47, "安田記念",         7, 1600, kTurf,     kLeft),
    Race( 48, "東京ＨＪ",         6, 3300, kJumpTurf, kLeft),
    Race( 49, "エプソムＣ",       5, 1800, kTurf,     kLeft),
    Race( 50, "ＣＢＣ賞",         5, 1200, kTurf,     kLeft),
    Race( 51, "マーメイドＳ",     5, 2000, kTurf,     kRight,    F),
    Race( 52, "宝塚記念",         8, 2200, kTurf,     kRight),
    Race( 53, "函館スプリント",   5, 1200, kTurf,     kLeft),
    Race( 54, "ラジオＮ賞",       5, 1800, kTurf,     kRight),
    Race( 55, "七夕賞",           5, 2000, kTurf,     kRight),
    Race( 56, "プロキオンＳ",     5, 1400, kDirt,     kRight),
    Race( 57, "アイビスＳＤ",     5, 1000, kTurf,     kStraight),
    Race( 58, "ＫＧ６世＆ＱＥ",  10, 2412, kTurf,     kRight,    C(3, 2)),
    Race( 59, "小倉記念",         5, 2000, kTurf,     kRight),
    Race( 60, "関屋記念",         5, 2000, kTurf,     kRight),
    Race( 61, "Ｊ・ル・マロワ",   9, 1600, kTurf,     kRight),
    Race( 62, "北九州記念",       5, 1200, kTurf,     kRight),
    Race( 63, "クイーンＳ",       5, 1800, kTurf,     kRight,    F),
    Race( 64, "新潟ジャンプＳ",   5, 3250, kJumpTurf, kLeft),
    Race( 65, "札幌記念",         6, 2000, kTurf,     kRight),
    Race( 66, "キーンランドＣ",   5, 1200, kTurf,     kRight),
    Race( 67, "新潟記念",         5, 2000, kTurf,     kLeft),
    Race( 68, "エルムＳ",         5, 1700, kDirt,     kRight),
    Race( 69, "京成杯ＯＨ",       5, 1600, kTurf,     kRight),
    Race( 70, "セントウルＳ",     6, 1200, kTurf,     kRight),
    Race( 71, "朝日ＣＣ",         5, 2000, kTurf,     kRight),
    Race( 72, "セントＬ記念",     6, 2200, kTurf,     kRight),
    Race( 73, "ローズＳ",         6, 1800, kTurf,     kRight,    F),
    Race( 74, "セントレジャー",   8, 2937, kTurf,     kRight,    C(2, 3)),
    Race( 75, "オールカマー",     6, 2200, kTurf,     kRight),
    Race( 76, "神戸新聞杯",       6, 2400, kTurf,     kRight),
    Race( 77, "シリウスＳ",       5, 2000, kDirt,     kRight),
    Race( 78, "凱旋門賞",        10, 2400, kTurf,     kRight,    C(3, 3)),
    Race( 79, "スプリンターズ",   7, 1200, kTurf,     kRight),
    Race( 80, "毎日王冠",         6, 1800, kTurf,     kLeft),
    Race( 81, "京都大賞典",       6, 2400, kTurf,     kRight),
    Race( 82, "府中牝馬Ｓ",       5, 1800, kTurf,     kLeft,     F),
    Race( 83, "秋華賞",           7, 2000, kTurf,     kRight,    F + C(0, 3)),
    Race( 84, "富士Ｓ",           5, 1600, kTurf,     kLeft),
    Race( 85, "菊花賞",           8, 3000, kTurf,     kRight,    C(1, 3)),
    Race( 86, "スワンＳ",         6, 1400, kTurf,     kRight),
    Race( 87, "天皇賞（秋）",     8, 2000, kTurf,     kLeft),
    Race( 88, "武蔵野Ｓ",         5, 1600, kDirt,     kLeft),
    Race( 89, "ＡＲ共和国杯",     6, 2500, kTurf,     kLeft),
    Race( 90, "Ｑエリザベス杯",   7, 2200, kTurf,     kRight,    F),
    Race( 91, "マイルＣＳ",       7, 1600, kTurf,     kRight),
    Race( 92, "福島記念",         5, 2000, kTurf,     kRight),
    Race( 93, "京阪杯",           5, 1200, kTurf,     kRight),
    Race( 94, "ジャパンＣ",      10, 2400, kTurf,     kLeft),
    Race( 95, "ステイヤーズＳ",   6, 3600, kTurf,     kRight),
    Race( 96, "鳴尾記念",         5, 1800, kTurf,     kRight),
    Race( 97, "ジャパンＣＤ",     8, 1800, kDirt,     kRight),
    Race( 98, "中日新聞杯",       5, 2000, kTurf,     kLeft),
    Race( 99, "カペラＳ",         5, 1200, kDirt,     kRight),
    Race(100, "愛知杯",           5, 2000, kTurf,     kLeft,     F),
    Race(101, "香港カップ",      10, 2000, kTurf,     kRight),
    Race(102, "阪神Ｃ",           6, 1400, kTurf,     kRight),
    Race(103, "有馬記念",         8, 2500, kTurf,     kRight),
    Race(104, "メモリアル杯",    11, 2000, kTurf,     kLeft),
    Race(105, "中山金杯",         5, 2000, kTurf,     kRight),
    Race(106, "ガーネットＳ",     5, 2000, kTurf,     kRight),
    Race(107, "日経新春杯",       6, 2400, kTurf,     kRight),
    Race(108, "アメリカＪＣＣ",   6, 2200, kTurf,     kRight),
    Race(109, "平安Ｓ",           5, 1800, kDirt,     kRight),
    Race(110, "京都牝馬Ｓ",       5, 1600, kTurf,     kRight,    F),
    Race(111, "根岸Ｓ",           5, 1400, kDirt,     kLeft),
    Race(112, "小倉大賞典",       5, 1800, kTurf,     kRight),
    Race(113, "シルクロードＳ",   5, 1200, kTurf,     kRight),
    Race(114, "ダイヤモンドＳ",   5, 3400, kTurf,     kLeft),
    Race(115, "京都記念",         6, 2200, kTurf,     kRight),
    Race(116, "フェブラリーＳ",   7, 1600, kDirt,     kLeft),
    Race(117, "中山記念",         6, 1800, kTurf,     kRight),
    Race(118, "阪急杯",           5, 1400, kTurf,     kRight),
    Race(119, "オーシャンＳ",     5, 1200, kTurf,     kRight),
    Race(120, "中京記念",         5, 2000, kTurf,     kLeft),
    Race(121, "阪神ＳＪ",         6, 3900, kJumpTurf, kRight),
    Race(122, "中山牝馬Ｓ",       5, 1800, kTurf,     kRight,    F),
    Race(123, "阪神大賞典",       6, 3000, kTurf,     kRight),
    Race(124, "日経賞",           6, 2500, kTurf,     kRight),
    Race(125, "マーチＳ",         5, 1800, kDirt,     kRight),
    Race(126, "高松宮記念",       7, 1200, kTurf,     kLeft),
    Race(127, "ドバイＷＣ",      10, 2000, kDirt,     kLeft),
    Race(128, "ダービー卿ＣＴ",   5, 1600, kTurf,     kLeft),
    Race(129, "産経大阪杯",       6, 2000, kTurf,     kRight),
    Race(130, "阪神牝馬Ｓ",       6, 1400, kTurf,     kRight,    F),
    Race(131, "中山グランドＪ",   7, 4250, kTurf,     kRight),
    Race(132, "マイラーズＣ",     6, 1600, kTurf,     kRight),
    Race(133, "福島牝馬Ｓ",       5, 1800, kTurf,     kRight,    F),
    Race(134, "アンタレスＳ",     5, 1800, kDirt,     kRight),
    Race(135, "天皇賞（春）",     8, 3200, kTurf,     kRight),
    Race(136, "新潟大賞典",       5, 2000, kTurf,     kLeft),
    Race(137, "京王杯ＳＣ",       6, 1400, kTurf,     kLeft),
    Race(138, "京都ジャンプＳ",   5, 3170, kTurf,     kRight),
    Race(139, "ヴィクトリアＭ",   7, 1600, kTurf,     kLeft,     F),
    Repeat(140,  41),
    Repeat(141,  42),
    Race(142, "目黒記念",         5, 2000, kTurf,     kLeft),
    Repeat(143,  47),
    Repeat(144,  48),
    Repeat(145,  49),
    Repeat(146,  50),
    Repeat(147,  51),
    Repeat(148,  52),
    Repeat(149,  53),
    Repeat(150,  55),
    Repeat(151,  56),
    Repeat(152,  57),
    Repeat(153,  58),
    Race(154, "小倉ＳＪ",         5, 3900, kTurf,     kRight),
    Race(155, "函館記念",         5, 2000, kTurf,     kLeft),
    Repeat(156,  60),
    Repeat(157,  61),
    Repeat(158,  63),
    Race(159, "新潟ジャンプＳ",   5,  325, kJumpTurf, kLeft),
    Repeat(160,  65),
    Repeat(161,  66),
    Repeat(162,  67),
    Race(163, "ムーランドＬ",     9, 1600, kTurf,     kRight),
    Repeat(164,  68),
    Repeat(165,  69),
    Repeat(166,  70),
    Repeat(167,  71),
    Repeat(168,  72),
    Repeat(169,  73),
    Repeat(170,  75),
    Repeat(171,  77),
    Repeat(172,  78),
    Repeat(173,  79),
    Repeat(174,  80),
    Repeat(175,  81),
    Race(176, "東京ＯＪ",         5, 3300, kJumpTurf, kLeft),
    Repeat(177,  82),
    Repeat(178,  84),
    Repeat(179,  86),
    Repeat(180,  87),
    Repeat(181,  88),
    Repeat(182,  89),
    Race(183, "京都ＨＪ",         6, 3930, kJumpTurf, kRight),
    Repeat(184,  90),
    Repeat(185,  91),
    Repeat(186,  92),
    Repeat(187,  93),
    Repeat(188,  94),
    Repeat(189,  95),
    Repeat(190,  96),
    Repeat(191,  97),
    Repeat(192,  98),
    Repeat(193,  99),
    Repeat(194, 100),
    Repeat(195, 101),
    Repeat(196, 102),
    Race(197, "中山大障害",       8, 4100, kTurf,     kRight),
    Repeat(198, 103),
    Repeat(199, 104),
}};
// clang-format on

}  // namespace zekra::calendar_tables
