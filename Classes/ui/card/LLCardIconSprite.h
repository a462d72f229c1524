// A card's small square picture: a frame in its star's colour, the icon, a general's job badge and a fragment's cover.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Sprite.h"

namespace drel {

class LLBaseCardData;

// Its colour and opacity apply to all of its parts, and to any child added to it.
class LLCardIconSprite : public Sprite {
public:
    // Null for a null card.
    static LLCardIconSprite* create(const LLBaseCardData* card);

    // A plain picture. Null when it is missing.
    static LLCardIconSprite* create(std::string_view picture);

    LLCardIconSprite();

    // Items, gift packs, placeholders and random cards show their bare icon.
    void initWithCardData(const LLBaseCardData& card);

    // Here only items stay bare. Null is ignored.
    void reload(const LLBaseCardData* card);
    void reload(std::string_view picture);

    static std::string getIconFrame(const LLBaseCardData& card);

    // Starts decoding the pictures that `create` or `reload` will show for the card, so that a card turned over
    // later doesn't decode them in its frame.
    static void preparePictures(const LLBaseCardData& card);

    // Null unless the card is a general or a general's fragment.
    Sprite* getJonIconFrameSp() const { return jobFrame_; }
    Sprite* getJonbIconSp() const { return jobIcon_; }

private:
    void dress(const LLBaseCardData& card);
    void addJobIcon(const LLBaseCardData& card);
    void removeParts();

    RefPtr<Sprite> icon_;
    RefPtr<Sprite> jobFrame_;
    RefPtr<Sprite> jobIcon_;
    RefPtr<Sprite> pieceCover_;
};

}  // namespace drel
