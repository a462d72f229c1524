// Cards on a screen in one line, and cards from the server's reward records.
#pragma once

#include "core/LLJson.h"
#include "model/card/CardKinds.h"
#include "ui/button/Buttons.h"
#include "ui/card/LLCardIconSprite.h"
#include "ui/layout/Line.h"

namespace drel::ui {

// 200 points square before scaling. A null card shows the default icon.
Put<LLCardIconSprite> cardIcon(const LLBaseCardData* card);
Put<LLCardIconSprite> cardIcon(int cardId);

// The icon as a button, at that scale.
Put<LLCellMenu> cardButton(const LLBaseCardData* card, float scale, TapHandler onTap);

// "银币x500", or the bare name for a single one.
std::string nameWithCount(const LLBaseCardData& card);

// More stars than any card has. A count from the server or the card database, which is a file that may be replaced,
// is cut to it.
inline constexpr int kMostStars = 10;

// That many stars side by side, anchored at the left middle.
Put<Line> stars(int count, float scale = 1, float gap = 0);

// A {"tid", "num"} record as a card with its count, a {"spreeid", "content"} record as a gift pack, or else null.
LLBaseCardData* rewardCard(const LLJson& record);

// The same for an array, leaving out the records that are neither.
CardArray rewardCards(const LLJson& records);

}  // namespace drel::ui
