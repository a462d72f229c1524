// The trial's main screen: the challenges left, the level to fight, the stars gathered and unspent, the levels to the
// next reward, the bonuses in force, and the enemies of the next level, each with its difficulty, its stars and the
// button that fights it.
#pragma once

#include "campaign/trial/BaZhenScreen.h"
#include "core/LLJson.h"

namespace drel {

class Label;

// "简单", "普通" or "困难" for 3, 6 or 9 stars, and nothing for any other number.
const char* trialDifficulty(int stars);

class LLBazhenFinfoLayer : public BaZhenScreen {
public:
    static LLBazhenFinfoLayer* create(const LLJson& state) { return drel::create<LLBazhenFinfoLayer>(state); }

    explicit LLBazhenFinfoLayer(const LLJson& state);

    // The reset dialog, which no button of the screen opens.
    void rebornBtnOnTouched();

private:
    Node* createEnemyCell(int iconCardId, int star, int index, Size size);
    void fightBtnOnTouched(int index);
    void requestFightInfo(int type);
    void successGetFightInfo(const LLJson& answer);
    void rankBtnOnTouched();
    void ruleBtnOnTouched();

    RefPtr<Label> challenges_;
    int level_ = 0;
};

}  // namespace drel
