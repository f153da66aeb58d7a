/*
 * Label names for each facility level and the purchase reports, by ComBuild index. Every row has
 * six slots, and slots beyond a row's names stay empty, so such a level shows an empty label.
 */
#include "training/facility_catalogue.h"

namespace zekra {

namespace {
constexpr std::array<std::string_view, 6> kBuildingLevels = {"設備無し", "小規模", "中規模",
                                                             "大規模"};
}  // namespace

const std::array<std::array<std::string_view, 6>, kFacilities> kFacilityLevelNames = {{
    {"藁葺小屋", "丸太小屋", "赤石造り", "白石造り", "銀造小屋", "金造小屋"},
    kBuildingLevels,
    kBuildingLevels,
    kBuildingLevels,
    kBuildingLevels,
    kBuildingLevels,
    {"Self", "見習い", "一人前", "ベテラン"},
    {"記録無し", "出走記録", "調教記録"},
}};

// One report for each facility from 0 to 6. Record keeping writes its own text in keepRecords, so
// it has no entry here.
const std::array<std::string_view, kFacilities - 1> kFacilityBuiltTexts = {
    "GPかけて厩舎を新築しました！！",     "GPかけてプールを新築しました！！",
    "GPかけて特訓場を新築しました！！",   "GPかけて障害施設を新築しました！！",
    "GPかけて保養設備を新築しました！！", "GPかけて温泉施設を新築しました！！",
    "GPかけて飼育係を雇いました！！",
};

}  // namespace zekra
