// What the player has just drawn or been given, over a dark window: one card face, or several cards dealt and turned.
// Both are added to the running scene by their caller, with `show()`.
#pragma once

#include "core/LLJson.h"
#include "model/card/CardKinds.h"
#include "ui/Callbacks.h"
#include "ui/dialog/LLNotouchLayerColor.h"

namespace drel {

class LLCardSprite;
class LLCardIconSprite;

// The base of both: "再招一次", "武将列表" and "继续招募", each of which closes the layer.
class DrawResultLayer : public LLNotouchLayerColor {
public:
    static constexpr int kDimming = 200;

    // What "再招一次" runs, while its owner exists, before the layer closes.
    void setBuyAgainFunc(const Owner& owner, TapHandler drawAgain) { drawAgain_ = {owner, std::move(drawAgain)}; }
    const OwnedCallback<>& getBuyAgainFunc() const { return drawAgain_; }

    bool buttonsShown() const;

protected:
    DrawResultLayer();

    void showButtons(bool shown);

private:
    void againBtnOnTouched();
    void cardListBtnOnTouched();
    void continueBtnOnTouched();

    RefPtr<Node> buttons_;
    OwnedCallback<> drawAgain_;
};

// One card face, bobbing in the middle. Without buttons, the first tap lets the guide go on and closes the layer.
class LLBuyCardRetLayer : public DrawResultLayer {
public:
    // With the buttons unless the new-player guide runs; the card follows with `setShowCard`.
    static LLBuyCardRetLayer* create();
    static LLBuyCardRetLayer* create(LLBaseCardData* card, bool showButtons);

    LLBuyCardRetLayer(LLBaseCardData* card, bool showButtons);

    // A general shows the general's face, equipment the equipment's, anything else an empty face. It shows once the
    // layer is on stage.
    LLBaseCardData* getShowCard() const { return card_; }
    void setShowCard(LLBaseCardData* card);

    LLCardSprite* face() const { return face_; }

    void onTouchEnded(const Touch& touch) override;

protected:
    void onEnter() override;

private:
    void showFace();

    RefPtr<LLBaseCardData> card_;
    RefPtr<LLCardSprite> face_;
};

// Several cards: their backs are dealt from a pile into rows of five, then turned over one by one. The buttons show,
// and each card opens its details, once the last one is face up.
class LLBuyCardRetLayer2 : public DrawResultLayer {
public:
    static constexpr int kColumns = 5;
    static constexpr int kMostCards = 20;  // four rows; more would cover the buttons

    // From an array of card ids; ids of 0 or below are left out. Null for a null or empty array.
    static LLBuyCardRetLayer2* create(const LLJson& tids);

    explicit LLBuyCardRetLayer2(CardArray cards);

    const CardArray& cards() const { return cards_; }

    // Where card `index` of `count` comes to rest: the first five in the lower row from the right, the next five in
    // the row above it, any further ones in rows below.
    static Point restingPlace(int index, Size window);

protected:
    void onEnter() override;

private:
    void deal();
    void moveActionFinish();
    void flip();
    void turnOverCallfuc(LLCardIconSprite& icon, LLBaseCardData* card);
    void actionFinish();
    void iconBtnOnTouched(LLBaseCardData* card);

    CardArray cards_;
    std::vector<RefPtr<Node>> icons_;
    int finished_ = 0;
    bool dealt_ = false;
};

}  // namespace drel
