/*
 * Builds a general's popup, with his card and story above and a tabbed panel below. showTab()
 * empties page_ and fills it with newly built content for the chosen tab. The skill and bond lines
 * come from skillLinesOf() and bondTitlesOf(), which also decide what is lit and what is grey.
 * role_ and camp_ are kept because later taps on the tabs read them again.
 */
#include "cards/detail/LLRoleBriefLayer.h"

#include "cards/detail/RoleBonds.h"
#include "cards/detail/RoleSkills.h"
#include "ui/card/LLCardSprite.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr Size kPageSize{580, 330};

// Ties an icon and a caption to an attribute through a pointer to member, so that one loop can
// read each value from whichever Attributes<int> applies.
struct AttributeBox {
    const char* icon;
    const char* caption;
    int Attributes<int>::*value;
};

// The order here is the order on the panel: two neighbours share a row, the first on the left and
// the second on the right.
constexpr AttributeBox kAttributeBoxes[] = {
    {"atk_icon.png", "攻击:", &Attributes<int>::atk},     {"def_icon.png", "防御:", &Attributes<int>::def},
    {"hp_icon.png", "血量:", &Attributes<int>::hp},       {"speed_icon.png", "速度:", &Attributes<int>::speed},
    {"crit_icon.png", "暴击:", &Attributes<int>::crit},   {"antcrit_icon.png", "韧性:", &Attributes<int>::antCrit},
    {"dodge_icon.png", "闪避:", &Attributes<int>::dodge}, {"antdodge_icon.png", "命中:", &Attributes<int>::antDodge},
};

Color litOrGrey(bool lit) { return lit ? palette::kValue : palette::kDisabled; }

// A locked skill stays readable: its title, note and text all turn grey together.
Node* skillRow(const SkillLine& skill) {
    const Color color = litOrGrey(skill.lit);
    NinePatch* row = ui::panel("common_cellbg.png", {kPageSize.width, 120});
    ui::picture("common_cellline.png").centered(0, 6).in(row);
    ui::label(skill.title, 28, color).anchor(kLeft).at(kLeft, 20, 29).in(row);
    ui::label(skill.unlockNote, 24, color).anchor(kRight).at(kRight, -20, 29).in(row);
    // A long text wraps at 540 and shrinks to 52 high, where it would run out of the row's foot.
    ui::label(skill.text, 20, color).box(540).fit(0, 52).anchor(kTopLeft).at(kLeft, 20, 1).in(row);
    return row;
}

// The text is the bonus and the condition, with a bar between them.
Node* bondRow(const BondTitle& bond, std::string_view text) {
    const Color color = litOrGrey(bond.holds);
    NinePatch* row = ui::panel("common_cellbg.png", {kPageSize.width, 80});
    // Each part shrinks to end before the next one's column, and the last inside the row, where it would cover them.
    ui::label(bond.name, 24, color).fit(144).pin(kLeft, 20).in(row);

    // A text such as "A|B" puts A in the second column and B in the third. Without a bar the row
    // shows the bond's name alone.
    const size_t bar = text.find('|');
    if (bar == text.npos) return row;
    // The name ends by 20 + 144 = 164, before this column at 170. The bonus ends by 170 + 144 =
    // 314, before 320, and the condition by 320 + 244 = 564, inside the row's 580. Changing one
    // width or start means checking the others.
    ui::label(text.substr(0, bar), 20, color).fit(144).pin(kLeft, 170).in(row);
    ui::label(text.substr(bar + 1), 20, color).box(244).fit(0, 68).pin(kLeft, 320).in(row);
    return row;
}

}  // namespace

LLRoleBriefLayer* LLRoleBriefLayer::create(LLBaseCardData* card, LLBaseCamp* camp) {
    LLRoleCardData* role = card ? card->as<LLRoleCardData>() : nullptr;
    return role ? drel::create<LLRoleBriefLayer>(*role, camp) : nullptr;
}

LLRoleBriefLayer::LLRoleBriefLayer(LLRoleCardData& role, LLBaseCamp* camp)
    : LLBaseBriefLayer(role, {620, 920}), role_(&role), camp_(camp) {
    frame()->setPicture("common_frame2.png");
    addTitle("武将信息", 36, palette::kValue, 40);
    addCloseButton(41, 41);
    auto* line = ui::picture("common_cellline.png").at(kTop, 0, -76).in(frame());

    const float underLine = frame()->height() - line->y() + line->height() / 2 + 10;
    auto* face = ui::put(LLRoleSpriteCard::create()).pin(kTopLeft, 20, underLine).in(frame());
    face->reload(&role, camp);
    // The box takes its height and vertical position from the face, so the face has to be placed
    // first.
    descriptionBox({280, face->height()}, palette::kHint).anchor(kRight).at(kBottomRight, -10, face->y()).in(frame());

    auto* panel = ui::panel("common_blackframe.png", {600, 380}).pin(kBottom, 10).in(frame());
    // The order must match enum Tab, because showTab() compares the reported index with its
    // values.
    const std::vector<std::string> captions{"brief_jinengfont.png", "brief_jibanfont.png", "brief_attrfont.png"};
    auto* tabs = drel::create<ui::Tabs>(
        captions, [this](int tab) { showTab(tab); }, 10);
    tabs->setReportsEveryTap(true);  // the tab shown is built anew too, from its top
    ui::put(tabs).anchor(kLeft).at(kTopLeft, 20, -2).in(panel);
    // Has to exist before the first showTab(), which clears it.
    page_ = ui::group(kPageSize).at(10, 10).in(panel);
    showTab(kSkillTab);
}

// An index outside enum Tab would leave the page empty.
void LLRoleBriefLayer::showTab(int tab) {
    page_->removeAllChildren();
    if (tab == kSkillTab) page_->addChild(createSkillSc());
    if (tab == kBondTab) page_->addChild(createJiBanSc());
    if (tab == kAttributeTab) page_->addChild(createAttrPanel());
}

Node* LLRoleBriefLayer::createSkillSc() const {
    std::vector<Node*> rows;
    for (const SkillLine& skill : skillLinesOf(*role_)) rows.push_back(skillRow(skill));
    return ui::scrollStack({{}, kPageSize}, rows);
}

Node* LLRoleBriefLayer::createJiBanSc() const {
    const std::vector<BondTitle> bonds = bondTitlesOf(*role_, camp_);
    const std::vector<std::string> texts = role_->getRsTextArray();
    std::vector<Node*> rows;
    // Names and texts come from separate sources and are paired by index. If the counts differ, a
    // bonus could stand beside the wrong name, so no row is shown at all.
    if (bonds.size() == texts.size()) {
        for (size_t i = 0; i < bonds.size(); ++i) rows.push_back(bondRow(bonds[i], texts[i]));
    }
    return ui::scrollStack({{}, kPageSize}, rows);
}

// In the formation he stands in, the boxes show his unit's totals; otherwise they show the card's
// own attributes. standsIn() is false for a null formation, so camp_ is dereferenced only when it
// is set.
Node* LLRoleBriefLayer::createAttrPanel() const {
    const Attributes<int> values =
        standsIn(*role_, camp_) ? camp_->totalsOfUnit(role_->getCampIdx()) : role_->attributes();

    Node* panel = ui::group(kPageSize);
    for (int index = 0; const AttributeBox& attribute : kAttributeBoxes) {
        // Even indexes go left and odd ones right, while index / 2 gives the row. Index 5 lands on
        // the right in row 2, with its middle 60 + 80 * 2 = 220 below the panel's top.
        const Point corner = index % 2 == 0 ? kTopLeft : kTopRight;
        auto* box = ui::panel("common_frame5.png", {270, 64})
                        .anchor({corner.x, 0.5f})
                        .at(corner, corner.x == 0 ? 10 : -10, -60 - 80 * (index / 2))
                        .in(panel);
        auto* icon = ui::picture(attribute.icon).pin(kLeft, 24).in(box);
        auto* caption = ui::label(attribute.caption, 24, palette::kValue).after(icon, 8);
        ui::label(values.*attribute.value, 24, palette::kValue).after(caption, 8);
        ++index;
    }
    return panel;
}

}  // namespace drel
