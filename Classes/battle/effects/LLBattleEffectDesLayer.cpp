/*
 * Builds the popup from three independent parts, of which only the name decides how long it lasts:
 * its sequence ends in dismiss after about 1.15 seconds, when the portrait has already faded.
 * Without a role there are no parts, and a timer of one second calls dismiss instead, so the
 * callback still comes.
 */
#include "battle/effects/LLBattleEffectDesLayer.h"

#include "battle/LLBattleRole.h"
#include "battle/rules/Skills.h"
#include "engine/base/Format.h"
#include "engine/draw/Particles.h"
#include "engine/picture/TextureCache.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

bool isHelpful(int skillId) {
    using namespace battle;
    // A skill that isn't listed here gets the other particles, so a new cure has to be added.
    return skillId == kMediumCureSkill || skillId == kAoeShieldSkill || skillId == kWildCureSkill ||
           skillId == kHugeCureSkill;
}

}  // namespace

LLBattleEffectDesLayer* LLBattleEffectDesLayer::create(const LLBattleRole* role, std::function<void()> callback) {
    return drel::create<LLBattleEffectDesLayer>(role, std::move(callback));
}

LLBattleEffectDesLayer::LLBattleEffectDesLayer(const LLBattleRole* role, std::function<void()> callback)
    : callback_(std::move(callback)) {
    setColor(kWhite);  // and clear
    if (!role) {
        after(1, [this] { dismiss(); });
        return;
    }
    addPortrait(role->getImageid());
    addParticles(role->getSuperSkillID());
    addName(role->getSuperSkillID());
}

void LLBattleEffectDesLayer::dismiss() {
    // The callback runs while the layer still holds it. Removal comes last because it may end the
    // layer's life, after which no member may be touched.
    if (callback_) callback_();
    removeFromParent();
}

void LLBattleEffectDesLayer::addPortrait(int pictureId) {
    Node* portrait = ui::optionalPicture(strf("b_%d.png", pictureId)).scale(0.75f).opacity(204).z(1).in(this);
    // Uses the height after scaling: a portrait 300 high there is placed 150 - 20 = 130 above the
    // layer's middle.
    portrait->setPosition(pointWithPlank(100, height() / 2 + portrait->bounds().height / 2 - 20));
    portrait->run(spawn(moveBy(1, {30, 0}), sequence(delay(0.8), fadeOut(0.2))));
}

void LLBattleEffectDesLayer::addParticles(int skillId) {
    const char* file = isHelpful(skillId) ? "battle_zhiliao_des.plist" : "battle_wushang_des.plist";
    ui::put(Particles::create(file)).centered().in(this);
}

void LLBattleEffectDesLayer::addName(int skillId) {
    Sprite* name = drel::create<Sprite>(frameCache().find(strf("font_%d.png", skillId)));
    ui::put(name).centered(0, -20).hidden().z(2).in(this);
    name->run(sequence(delay(0.15), appear(), delay(0.75), spawn(moveBy(0.25, {0, 50}), fadeOut(0.25)),
                       call([this] { dismiss(); })));
}

}  // namespace drel
