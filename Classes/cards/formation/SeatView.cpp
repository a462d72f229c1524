/*
 * Shows one seat of a formation: the general's card, a column of slots on either side and the
 * titles of his bonds. The constructor builds the lasting parts once from the layout, and show()
 * refills them for whichever seat is asked for, recreating only the titles. Taps read the card
 * back from the part that was touched and leave through the handlers, so what a handler receives
 * is what the view last showed.
 */
#include "cards/formation/SeatView.h"

#include "cards/detail/RoleBonds.h"
#include "core/tools/Sounds.h"
#include "engine/picture/TextureCache.h"
#include "model/card/LLBaseCamp.h"
#include "model/card/LLCardDataFactory.h"
#include "ui/card/LLCardSprite.h"

namespace drel {
namespace {

constexpr std::string_view kBondPanel = "common_titlebg_opaque.png";

// From the top down.
constexpr eCardSubType kLeftSlots[] = {kCardSubTypePeerlessSkill, kCardSubTypeLeaderSkill, kCardSubTypeHorse};
// Must be as long as the left list, since one loop index runs through both.
constexpr eCardSubType kRightSlots[] = {kCardSubTypeWeapon, kCardSubTypeArmor, kCardSubTypeOrnament};

// The two skill slots are not read from the unit's equipment: their cards are made from skill ids
// of the general. Without a general every slot is empty, even if the unit holds equipment.
LLBaseCardData* cardInSlot(const CampUnit& unit, eCardSubType slot) {
    if (!unit.role) return nullptr;
    if (slot == kCardSubTypeLeaderSkill) return makeCard(unit.role->getNormalSkillId());
    if (slot == kCardSubTypePeerlessSkill) return makeCard(unit.role->getSkillId());
    return unit.equip(slot);
}

}  // namespace

SeatView::SeatView(const Layout& layout, CardHandler onCardTapped, SlotHandler onEmptyEquipSlotTapped)
    : layout_(layout),
      onCardTapped_(std::move(onCardTapped)),
      onEmptyEquipSlotTapped_(std::move(onEmptyEquipSlotTapped)) {
    face_ = ui::put(LLRoleSpriteCard::create()).scale(layout.faceScale).at(layout.face).in(this);
    face_->addTarget([this] { cardSpriteOnTouched(); });
    for (int row = 0; row < std::ssize(kLeftSlots); ++row) {
        addSlot(kLeftSlots[row], -1, row);
        addSlot(kRightSlots[row], 1, row);
    }
    bondPanel_ = ui::panel(kBondPanel, layout.bondPanelSize).at(layout.bondPanel).in(this);
}

void SeatView::addSlot(eCardSubType slot, int column, int row) {
    // Without a slotTop the first row stands one step above the face, so three rows at a spacing
    // of 134 lie at +134, 0 and -134. With a slotTop of 130 they lie at 130, -4 and -138.
    const float top = layout_.slotTop > 0 ? layout_.slotTop : layout_.slotSpacing.y;
    const Point offset{column * layout_.slotSpacing.x, top - row * layout_.slotSpacing.y};
    standarIcon* icon = ui::put(standarIcon::create(slot)).at(layout_.face + offset).in(this);
    // The icon keeps this handler, so it captures a plain pointer; a counted one would make the
    // icon hold itself.
    icon->addTarget([this, icon] { iconOnTouched(*icon); });
    icons_.push_back(icon);
}

void SeatView::show(const LLBaseCamp& camp, int seat) {
    const CampUnit& unit = camp.unitAtIndex(seat);
    // For an empty seat the role is null: the face is reloaded without a general, and the slots
    // lose their cards and are hidden, so nothing of the previous seat stays.
    face_->reload(unit.role, &camp);
    for (standarIcon* icon : icons_) {
        icon->setCard(cardInSlot(unit, icon->slot()));
        icon->reload();
        icon->setVisible(unit.role != nullptr);
    }
    loadCardRelation(camp, seat);
}

void SeatView::preparePictures(const CampUnit& unit) {
    LLRoleSpriteCard::preparePictures(unit.role);
    // Walks the same slot lists as the constructor, so a row added to them is prefetched too.
    for (int row = 0; row < std::ssize(kLeftSlots); ++row) {
        for (const eCardSubType slot : {kLeftSlots[row], kRightSlots[row]})
            standarIcon::preparePictures(slot, unit.role ? cardInSlot(unit, slot) : nullptr);
    }
    textureCache().prefetch({std::string(kBondPanel)});
}

LLBaseCardData* SeatView::role() const { return face_->getCardData(); }

void SeatView::loadCardRelation(const LLBaseCamp& camp, int seat) {
    // Cleared before the test for a general, or an empty seat would keep the last one's titles.
    bondPanel_->removeAllChildren();
    const LLRoleCardData* general = camp.roleAtIndex(seat);
    if (!general) return;

    const std::vector<BondTitle> bonds = bondTitlesOf(*general, &camp);
    for (int index = 0; const BondTitle& bond : bonds) {
        // The total is passed along because the places depend on how many titles there are.
        const TitlePlace place = placeOfTitle(index++, static_cast<int>(bonds.size()));
        ui::label(bond.name, 28, bond.holds ? palette::kValue : palette::kDisabled)
            .box(180, 40, place.alignment, VAlign::center)
            .at(place.point)
            .in(bondPanel_);
    }
}

SeatView::TitlePlace SeatView::placeOfTitle(int index, int count) const {
    const Size panel = layout_.bondPanelSize;
    // One or two titles are placed alike in all layouts; in a panel 555 wide, two stand at x 140
    // and 380. From three up the layout decides, so it has to supply placeTitle.
    if (count == 1) return {panel.center(), HAlign::center};
    if (count == 2) return {{140 + 240 * index, panel.height / 2}, HAlign::center};
    return layout_.placeTitle(index, count, panel);
}

void SeatView::cardSpriteOnTouched() {
    LLTools::playButtonEffect();
    if (role()) onCardTapped_(role());
}

void SeatView::iconOnTouched(const standarIcon& icon) {
    // A slot with a card opens that card. An empty one reports itself only if it is for equipment
    // and a handler was given, so an empty skill slot stays silent.
    if (icon.getCard()) return onCardTapped_(icon.getCard());
    if (isEquipSubType(icon.slot()) && onEmptyEquipSlotTapped_) onEmptyEquipSlotTapped_(icon.slot());
}

}  // namespace drel
