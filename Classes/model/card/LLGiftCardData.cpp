/*
 * Builds a gift pack from either a server record or a property list, with the heading reader and
 * the card adder shared by both as templates. Only the server path sets the package id and the
 * count and can nest packs.
 */
#include "model/card/LLGiftCardData.h"

#include "core/Arithmetic.h"
#include "core/LLJson.h"
#include "engine/io/Plist.h"
#include "model/card/LLCardDataFactory.h"

namespace drel {
namespace {

constexpr double kIconIdFactor = 10;

}  // namespace

template <class Record>
void LLGiftCardData::readHeading(const Record& spree) {
    type_ = kCardTypeGift;
    cardId_ = spree["spreeid"].toInt();
    // The product is made in double and clamped, so an icon of 300000000 gives 2147483647 instead
    // of overflowing.
    setIconId(truncated<int>(spree["icon"].toInt() * kIconIdFactor));
    name_ = spree["name"].toText();
    description_ = spree["des"].toText();
}

template <class Record>
void LLGiftCardData::addCard(const Record& reference) {
    LLBaseCardData* card = makeCard(reference["tid"].toInt());
    card->setNum(reference["num"].toInt());
    content_.push_back(card);
}

bool LLGiftCardData::init(const LLJson& spree) {
    if (spree.isNull()) return false;
    readHeading(spree);
    setIdInPackage(spree["lid"].toInt());
    setNum(spree["num"].toInt());
    for (LLJson element : spree["content"]) {
        // An element with both a name and an icon is itself a pack and goes through this same
        // init.
        if (element.has("name") && element.has("icon")) {
            content_.push_back(create<LLGiftCardData>(element));
        } else {
            addCard(element);
        }
    }
    return true;
}

bool LLGiftCardData::init(const Plist& spree) {
    if (spree.size() == 0) return false;
    readHeading(spree);
    for (const Plist& reference : spree["content"]) addCard(reference);
    return true;
}

}  // namespace drel
