// The first-login dialog in which the player picks one of three generals to lead his formation.
#pragma once

#include <array>
#include <string_view>

#include "core/net/Server.h"
#include "engine/io/Plist.h"
#include "ui/dialog/LLNotouchLayerColor.h"

namespace drel {

class LLGuiderTalkLayer;

class LLChooseCountryLayer : public LLNotouchLayerColor {
public:
    static constexpr std::array<int, 3> kStartingCards{10102, 10103, 10104};

    static LLChooseCountryLayer* create() { return drel::create<LLChooseCountryLayer>(); }

    LLChooseCountryLayer();

    void setTalkWord(std::string_view words);
    void chooseCardBtnOnTouched(int cardId);
    void requestChooseCountry();

private:
    void chosen(int packageId);

    Server server_{"将军你的网络不给力啊"};
    int chosenCard_ = 0;
    Plist descriptions_;
    bool isRequesting_ = false;
    RefPtr<LLGuiderTalkLayer> talk_;
};

}  // namespace drel
