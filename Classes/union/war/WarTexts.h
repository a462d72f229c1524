// How the war's screens word the server's numbers.
#pragma once

#include <functional>
#include <string>

#include "core/LLJson.h"
#include "ui/button/LLCellMenu.h"

namespace drel::war {

// A price: up to 10000 as it is, above that in units of 10000 ("2万", "1.5万").
std::string priceText(int price);

// A bonus sent as a fraction, as its whole percentage: "15%" of 0.155, and of the text "0.155".
std::string bonusText(const LLJson& fraction);

// One hiring offer: its price under a plate "招募+N", and "招 募", which gives the offer's "type" as it came. Anchored
// at its bottom left, as large as its content.
Node* recruitOffer(const LLJson& offer, std::function<void(const LLJson& type)> onRecruit);

}  // namespace drel::war
