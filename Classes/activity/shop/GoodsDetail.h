// What a tap on the icon of goods shows: a card's detail popup, or what a gift pack holds.
#pragma once

namespace drel {

class LLBaseCardData;

void showGoodsDetail(LLBaseCardData* goods);

}  // namespace drel
