// The large faces of a card: what all of them have, and the general's, the equipment's and the skill's.
#pragma once

#include <array>
#include <string_view>

#include "model/card/CardKinds.h"
#include "ui/Callbacks.h"
#include "ui/layout/Layout.h"

namespace drel {

class ControlButton;
class LLBaseCamp;

// Anchored at its centre like any sprite, so its position is the middle of the card. A new face shows placeholders.
class LLCardSprite : public Sprite {
public:
    static LLCardSprite* create() { return drel::create<LLCardSprite>(); }

    // The picture stands at that offset from the middle. An empty name makes a face without one.
    explicit LLCardSprite(std::string_view placeholder = {}, Point pictureOffset = {});

    // A general who stands in `camp` shows that formation's totals. A null card clears the face.
    void reload(LLBaseCardData* card, const LLBaseCamp* camp = nullptr);
    virtual void hidenAttr();

    LLBaseCardData* getCardData() const { return card_; }
    void setCardData(LLBaseCardData* card);

    // For a tap on the face. Inside a dialog the face takes the dialog's priority by itself.
    void addTarget(TapHandler onTap);
    void setDefaultTouchPriority(int priority);

    static std::string_view cardbgName() { return "card_sprite_bg.png"; }
    static std::string_view campNameBySubType(eCardSubType subType);

protected:
    // The rest of a reload, for a card that is not null.
    virtual void showDetails(const LLBaseCardData&, const LLBaseCamp*) {}

    // "+3" after the name.
    void showRound(const LLBaseCardData& card);

    // An empty node in the middle of the card, and the frame in front of it.
    Node* middle() const { return middle_; }
    Node* frame() const;

private:
    void showStars(const LLBaseCardData& card);

    RefPtr<LLBaseCardData> card_;
    RefPtr<Node> middle_;
    RefPtr<ControlButton> frame_;
    RefPtr<Sprite> picture_;
    RefPtr<Node> stars_;
    RefPtr<Label> camp_;
    RefPtr<Label> name_;
    RefPtr<Label> round_;
};

class LLRoleSpriteCard : public LLCardSprite {
public:
    static LLRoleSpriteCard* create() { return drel::create<LLRoleSpriteCard>(); }

    LLRoleSpriteCard();

    // Starts decoding what a new face shows and what `reload` will show for the general, or for none, so that a face
    // built meanwhile finds them decoded on the workers.
    static void preparePictures(const LLBaseCardData* role);

    void hidenAttr() override;

private:
    void showDetails(const LLBaseCardData& card, const LLBaseCamp* camp) override;

    std::array<RefPtr<Label>, 4> values_;  // attack, defence, hp and speed
    RefPtr<Label> level_;
    RefPtr<Label> exp_;
    RefPtr<ProgressBar> expBar_;
};

class LLEquipSpriteCard : public LLCardSprite {
public:
    static LLEquipSpriteCard* create() { return drel::create<LLEquipSpriteCard>(); }

    LLEquipSpriteCard();

    void hidenAttr() override;

private:
    struct Attribute {
        RefPtr<Sprite> icon;
        RefPtr<Label> value;
    };

    void showDetails(const LLBaseCardData& card, const LLBaseCamp* camp) override;

    RefPtr<Label> level_;
    std::array<Attribute, 2> attributes_;
};

class LLSkillSpriteCard : public LLCardSprite {
public:
    static LLSkillSpriteCard* create() { return drel::create<LLSkillSpriteCard>(); }

    LLSkillSpriteCard() : LLCardSprite("b_204220.png") {}

private:
    void showDetails(const LLBaseCardData& card, const LLBaseCamp* camp) override;

    RefPtr<Label> level_;
};

}  // namespace drel
