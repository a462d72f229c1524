// The root of the card family: whatever the player holds or is shown is one of these.
#pragma once

#include <any>
#include <string>

#include "model/card/CardEntry.h"
#include "model/card/CardKinds.h"

namespace drel {

class LLCardIconSprite;

// Names and descriptions come from the main thread's text table; all else works on the thread that made the card.
class LLBaseCardData : public Ref {
public:
    // This card as a T, or null: `card->as<LLRoleCardData>()`.
    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* as() const {
        return dynamic_cast<const T*>(this);
    }

    int getCardId() const { return cardId_; }
    int getTextId() const { return textId_; }
    eCardType getCardType() const { return type_; }
    eCardSubType getCardSubType() const { return subType_; }

    // The server's id of this very card; 0 for one that is not held.
    int getIdInPackage() const { return packageId_; }
    void setIdInPackage(int packageId) { packageId_ = packageId; }

    virtual std::string getCardName() const;
    virtual std::string getDesc() const;

    int getIconId() const { return iconId_; }
    void setIconId(int iconId) { iconId_ = iconId; }
    int getSpriteId() const { return spriteId_; }
    void setSpriteId(int spriteId) { spriteId_ = spriteId; }
    virtual std::string getIconName() const;
    virtual std::string getBigPicName() const;

    // A new icon node. Defined with that class, since the model knows no widgets.
    LLCardIconSprite* getIconSprite() const;

    int getStar() const { return star_; }
    virtual float getRealStar() const { return static_cast<float>(star_); }
    int getIntRealStar() const;

    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }

    // A general's advancement, or how often a piece of equipment was refined.
    int getRound() const { return round_; }
    void setRound(int round) { round_ = round; }
    virtual int getShowRound() const { return round_; }
    double getRoundPercent() const { return roundPercent_; }
    virtual void setRoundPercent(float percent) { roundPercent_ = percent; }

    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }
    int getBuyPrice() const { return buyPrice_; }
    void setBuyPrice(int price) { buyPrice_ = price; }
    virtual int sellPrice() const { return 0; }
    virtual bool getCanUse() const { return true; }
    virtual bool isInCamp() const { return false; }

    const std::any& getUserData() const { return userData_; }
    void setUserData(std::any data) { userData_ = std::move(data); }

protected:
    LLBaseCardData() = default;
    explicit LLBaseCardData(const CardEntry& entry);

    int cardId_ = 0;
    eCardType type_ = kCardTypeNone;
    eCardSubType subType_ = kCardSubTypeNone;
    int star_ = 0;

private:
    int textId_ = 0;
    int packageId_ = 0;
    int iconId_ = 0;
    int spriteId_ = 0;
    int level_ = 1;
    int round_ = 0;
    double roundPercent_ = 0;
    int num_ = 1;
    int buyPrice_ = 0;
    std::any userData_;
};

}  // namespace drel
