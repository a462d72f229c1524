// The trial's two bonus screens: yesterday's stars buy one attribute bonus in advance, for nothing; and while a
// choice is pending, unspent stars buy one of up to three offered bonuses. Either then gives way to the next screen.
#pragma once

#include <array>
#include <string>

#include "campaign/trial/BaZhenScreen.h"
#include "core/LLJson.h"
#include "ui/Callbacks.h"

namespace drel {

class Label;
class LLCellMenu;
class NinePatch;

// What both screens put on the window: the header with its heading, and three panels in a row.
class BaZhenBonusBase : public BaZhenScreen {
protected:
    struct Panel {
        RefPtr<NinePatch> frame;
        RefPtr<Sprite> picture;
        RefPtr<Label> percent;
        RefPtr<LLCellMenu> choose;
    };

    BaZhenBonusBase(Size header, float headerBelowTop);

    NinePatch* header() const { return header_; }

    // Left, centre and right; the button of each calls `chosen` with its place.
    Panel addPanel(int place, std::string_view picture, const std::string& percent, TapHandler onChosen);

    // That far below the panels, centred.
    NinePatch* addFooter(Size size, float belowPanels);

    // The answer's "buff" is what is added; the state is not asked for again.
    void buy(Json::Value request, std::string key, int price);

private:
    RefPtr<NinePatch> header_;
    float panelsY_ = 0;
};

class LLBaZhenAdvanceBonusLayer : public BaZhenBonusBase {
public:
    static LLBaZhenAdvanceBonusLayer* create(const LLJson& state) {
        return drel::create<LLBaZhenAdvanceBonusLayer>(state);
    }

    explicit LLBaZhenAdvanceBonusLayer(const LLJson& state);

private:
    void requestForAttrBonus(const std::string& attribute);

    int percent_ = 0;
};

class LLBaZhenBonusLayer : public BaZhenBonusBase {
public:
    static constexpr int kOffers = 3;

    static LLBaZhenBonusLayer* create(const LLJson& state) { return drel::create<LLBaZhenBonusLayer>(state); }

    explicit LLBaZhenBonusLayer(const LLJson& state);

    // Writes the state into the labels, pictures and buttons. A place without an offer is hidden.
    void reload(const LLJson& state);

private:
    void requestForBonus(int index);

    LLJson state_;
    std::array<Panel, kOffers> panels_;
    std::array<RefPtr<Label>, kOffers> prices_;
    std::array<RefPtr<Label>, 3> inForce_;
    RefPtr<Label> level_;
    RefPtr<Label> gathered_;
    RefPtr<Label> unspent_;
};

}  // namespace drel
