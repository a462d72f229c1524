/*
 * The constructor already starts the pop and the removal, and the factories then hang pictures on
 * the node as children, so that scaling and fading the node treats them as one. Critical words are
 * the plain number with a heading added above it.
 */
#include "battle/effects/LLBattleWord.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "ui/layout/Layout.h"

namespace drel {

LLBattleWord* LLBattleWord::createDamageWord(std::string_view digits) {
    return drel::create<LLBattleWord>()->withDigits("w_d_%s.png", digits);
}

LLBattleWord* LLBattleWord::createCritDamageWord(std::string_view digits) {
    return createDamageWord(digits)->withHeading("w_hurtcrit.png");
}

LLBattleWord* LLBattleWord::createHealWord(std::string_view digits) {
    return drel::create<LLBattleWord>()->withDigits("w_h_%s.png", digits);
}

LLBattleWord* LLBattleWord::createCritHealWord(std::string_view digits) {
    return createHealWord(digits)->withHeading("w_healcrit.png");
}

LLBattleWord* LLBattleWord::createMissWord() { return drel::create<LLBattleWord>()->withPicture("w_miss.png"); }

LLBattleWord* LLBattleWord::createAbsorbWord() { return drel::create<LLBattleWord>()->withPicture("w_abosrb.png"); }

LLBattleWord::LLBattleWord() {
    // Lets the fade in leave reach the pictures, which are children of this node.
    setCascadesOpacity(true);
    const auto popTo = [](float scale) { return scaleTo(0.06, scale); };
    // Five pops of 0.06 seconds and the rest of 0.3 make a life of 0.6 seconds.
    run(sequence(popTo(0.15f), popTo(0.75f), popTo(1), popTo(kRestingScale), delay(0.3), popTo(0.15f), removeSelf()));
}

Rect LLBattleWord::restingBounds() const {
    // Starting from zero keeps the word's own position inside the box, and a word without pictures
    // gets an empty one. The node's present scale plays no part, so the result is the same at any
    // moment of the pop.
    float left = 0, bottom = 0, right = 0, top = 0;
    for (const Node* part : children()) {
        const Rect box = part->bounds();
        left = std::min(left, box.x);
        bottom = std::min(bottom, box.y);
        right = std::max(right, box.right());
        top = std::max(top, box.top());
    }
    return {Point{left, bottom} * kRestingScale, Size{right - left, top - bottom} * kRestingScale};
}

void LLBattleWord::leave() {
    // Otherwise the running pops would go on scaling the word while it fades.
    stopAllActions();
    run(sequence(fadeOut(0.1), removeSelf()));
}

LLBattleWord* LLBattleWord::withDigits(std::string_view pattern, std::string_view digits) {
    constexpr int kPitch = 60;
    // Three digits stand at -60, 0 and 60, two at -30 and 30. The cast keeps an empty text from
    // wrapping around below zero.
    int x = -kPitch * (static_cast<int>(digits.size()) - 1) / 2;
    for (const char digit : digits) {
        // Any other character shows nothing but still takes up its place.
        if (digit >= '0' && digit <= '9') ui::picture(strf(pattern, std::string(1, digit))).at(x, 0).in(this);
        x += kPitch;
    }
    return this;
}

LLBattleWord* LLBattleWord::withHeading(std::string_view picture) {
    ui::picture(picture).scale(0.9f).at(0, 80).in(this);
    return this;
}

LLBattleWord* LLBattleWord::withPicture(std::string_view picture) {
    ui::picture(picture).in(this);
    return this;
}

}  // namespace drel
