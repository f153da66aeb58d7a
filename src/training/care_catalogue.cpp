/*
 * The fixed care menus: caption, description box text and weekly GP cost of each training menu,
 * feed and trainer, plus the captions of the intensities and feed amounts. Entries sit at the
 * option indices named in care_catalogue.h (for example kHotSpring is 6 and kCake is 10), so their
 * order must match those constants.
 */
#include "training/care_catalogue.h"

namespace zekra {

const std::array<CareOption, kTrainingMenus> kTrainingMenuOptions = {{
    {"ウッドチップ", "主に、持久力と馬体調整。", 8},
    {"ダート", "主に、重場特性と根性。", 16},
    {"芝", "主に、速さとセンス。", 16},
    {"坂道", "速さを重点的に鍛えます。", 16},
    {"障害", "障害を重点的に鍛えます。", 16},
    {"集中特訓", "猛特訓で全てを鍛えます。", 50},
    {"温泉", "疲れを大幅に癒します。", 50},
    {"休養", "牧場でお休みします。", 0},
    {"プール", "平均的に全てを鍛えます。", 50},
}};

const std::array<std::string_view, kIntensities> kIntensityCaptions = {"馬なり", "強め", "一杯"};

// Every feed description ends in "Cost" with no blank, because FeedDescription appends the number
// directly. For example, イチゴ shows "主に疲れを取ります。Cost6".
const std::array<CareOption, kFeeds> kFeedOptions = {{
    {"にんじん", "主に元気にします。Cost", 4},
    {"キャベツ", "主に元気にします。Cost", 4},
    {"イチゴ", "主に疲れを取ります。Cost", 6},
    {"りんご", "主に疲れを取ります。Cost", 4},
    {"バナナ", "主に馬体重を回復。Cost", 4},
    {"砂糖", "主に馬体重を回復。Cost", 4},
    {"大根", "主に機嫌をとります。Cost", 4},
    {"カブ", "主に機嫌をとります。Cost", 4},
    {"無し", "特別な飼葉を与えません。Cost", 0},
    {"ミックス", "安定してます。Cost", 6},
    {"ケーキ", "祝勝会開きます！Cost", 240},
    {"シャンパン", "大祝勝会開きます!!Cost", 480},
}};

const std::array<std::string_view, kFeedAmounts> kFeedAmountCaptions = {"少なめ", "普通", "多め"};

const std::array<CareOption, kTrainers> kTrainerOptions = {{
    {"Self", "信頼構築、費用無し。", 0},
    {"Nogisa", "疲労減少率UP。", 20},
    {"Kamiyo", "出走向上率UP。", 20},
    {"Sudeko", "根性向上率UP。", 20},
    {"Hanabe", "調教成功率UP。", 50},
    {"Torimi", "脚質変化率UP。", 50},
}};

}  // namespace zekra
