#include <gmock/gmock.h>

#include <set>

#include "battle/effects/SkillShows.h"

namespace drel {
namespace {

struct Sheets {
    int skill;
    std::set<int> sheets;
};

// What the scene loads for each skill: the sheets that its show plays frames from.
// clang-format off
const Sheets kSheets[] = {
    {20000, {18}},     {20001, {19}},     {20002, {20}},     {20003, {21}},     {20004, {22}},
    {20400, {1}},      {20401, {28, 40}}, {20402, {3, 31}},  {20403, {24, 39}}, {20404, {38, 39}},
    {20405, {34, 39}}, {20406, {17}},     {20407, {}},       {20408, {15, 2}},  {20409, {33}},
    {20410, {3, 12}},  {20411, {}},       {20412, {35, 39}}, {20413, {32, 39}}, {20414, {6}},
    {20415, {7}},      {20416, {27, 28}}, {20417, {25, 26}}, {20418, {37, 8}},  {20420, {13}},
    {20421, {29, 39}}, {20422, {3, 14}},  {20423, {9}},      {20424, {5}},      {20425, {10}},
    // The shield call's circle is "effect_3_", and the super blade's glint and cuts are "effect_33_": without their
    // sheets these two skills would show no frames in a fight that has no other skill of those sheets.
    {20419, {3, 4, 36}}, {20426, {33}},
    {0, {}},  {-1, {}},  {19999, {}},  {20005, {}},  {20427, {}},
};
// clang-format on

TEST(EffectSheets, EachSkillLoadsTheSheetsOfItsFramesAndNoOthers) {
    std::set<int> everyLoaded;
    for (const auto& [skill, sheets] : kSheets) {
        const std::vector<int> loaded = effectSheetsOf(skill);
        EXPECT_EQ(std::set<int>(loaded.begin(), loaded.end()), sheets) << skill;
        everyLoaded.insert(loaded.begin(), loaded.end());
    }
    EXPECT_FALSE(everyLoaded.contains(11));
    EXPECT_FALSE(everyLoaded.contains(30));
}

}  // namespace
}  // namespace drel
