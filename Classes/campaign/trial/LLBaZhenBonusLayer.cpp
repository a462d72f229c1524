/*
 * Builds the trial's two bonus screens on a common base, which places the header, the three panels
 * and the footer. A tap on a panel's button sends the chosen attribute, percentage and price
 * through buy(). Its answer is patched into the manager's state, and only then is the next screen
 * asked for, because the manager picks that screen from the same state. The bonus choice builds
 * its labels first and has reload() fill them from the state.
 */
#include "campaign/trial/LLBaZhenBonusLayer.h"

#include "campaign/trial/LLBaZhenMgr.h"
#include "engine/base/Format.h"
#include "engine/picture/TextureCache.h"
#include "ui/button/Buttons.h"
#include "ui/layout/Design.h"
#include "ui/layout/Line.h"

namespace drel {
namespace {

constexpr Size kPanel{175, 287};
constexpr float kPanelsBelowHeader = 250;
// Of the design: each side panel stands halfway between its edge and the centre panel.
constexpr float kSideX = (320 - kPanel.width / 2) / 2;
// Centres at 116.25, 320 and 523.75. With panels 175 wide, this leaves 28.75 at both edges of the
// 640-wide design and the same between neighbours.
constexpr float kPlaceX[] = {kSideX, 320, 640 - kSideX};
// Indexed by place, from left to right. The names go into the picture names and, on the advance
// screen, into the request.
constexpr const char* kAttributes[] = {"atk", "def", "hp"};
constexpr float kCostBelowPanel = 6;
constexpr float kCostHeight = 32;  // of the star
// In the order of the keys in reload(), since an icon and its percentage share an index.
constexpr const char* kInForceIcons[] = {"atk_icon.png", "def_icon.png", "hp_icon.png"};

Label* yellow(const ui::Text& text, float size) { return ui::label(text, size, palette::kValue); }

std::string percentText(int percent) { return strf("+%d%%", percent); }

}  // namespace

BaZhenBonusBase::BaZhenBonusBase(Size header, float headerBelowTop) : BaZhenScreen(kNetworkFailureNoComma) {
    header_ = ui::panel("common_titlebg_transparent.png", header)
                  .at(winSize().width / 2, winSize().height - headerBelowTop)
                  .in(this);
    ui::label("-属性加成-", 32, palette::kGreen).anchor(kTop).at(kTop, 0, -8).in(header_.get());
    // The centre line of the panels. addPanel() and addFooter() measure from it, so it has to be
    // set before a derived constructor calls them.
    panelsY_ = header_->y() - kPanelsBelowHeader;
}

BaZhenBonusBase::Panel BaZhenBonusBase::addPanel(int place, std::string_view picture, const std::string& percent,
                                                 TapHandler onChosen) {
    // The parts are returned so that a screen can rewrite them later. The bonus choice keeps them
    // for reload(); the advance screen has no need to.
    Panel panel;
    panel.frame = ui::panel("common_titlebg_transparent.png", kPanel).atDesign(kPlaceX[place], panelsY_).in(this);
    NinePatch* frame = panel.frame.get();
    panel.picture = ui::picture(picture).anchor(kTop).at(kTop, 0, -20).in(frame);
    // Hung 4 below the picture's lower edge as it is now. A picture of another height set later
    // does not move the plate.
    Sprite* plate = ui::picture("smalltask_nameframe.png")
                        .color(palette::kPressed)
                        .anchor(kTop)
                        .at(kPanel.width / 2, panel.picture->y() - panel.picture->height() - 4)
                        .in(frame);
    panel.percent = ui::label(percent, 24, palette::kValue).centered().in(plate);
    // Inside the panel: centred 15 above its lower edge, the 65-high button would hang 17.5 points below it.
    panel.choose = ui::button("选 择", 28, {130, 65}, std::move(onChosen)).pin(kBottom, 12).in(frame);
    return panel;
}

NinePatch* BaZhenBonusBase::addFooter(Size size, float belowPanels) {
    // From the panels' centre down past half a panel, the gap and half the footer: for a footer 70
    // high and a gap of 20, 143.5 + 20 + 35 = 198.5.
    const float y = panelsY_ - kPanel.height / 2 - belowPanels - size.height / 2;
    return ui::panel("common_cellbg.png", size).atDesign(320, y).in(this);
}

void BaZhenBonusBase::buy(Json::Value request, std::string key, int price) {
    // The key and the price are captured by value, because the caller's are gone by the time the
    // answer arrives.
    server_.send(std::move(request)).needs({"buff"}).then([this, key, price](LLJson answer) {
        // Has to come before showNextScreen(): until the pending mark is cleared, the manager
        // would choose this same screen again.
        LLBaZhenMgr::shareMgr()->successAddBuff(key, answer["buff"].toInt(), price);
        // Takes this screen off its parent, so it stays the last step.
        showNextScreen();
    });
}

// The advance bonus.

LLBaZhenAdvanceBonusLayer::LLBaZhenAdvanceBonusLayer(const LLJson& state) : BaZhenBonusBase({600, 120}, 200) {
    const LLJson progress = state["fightinfo"];
    // One percentage serves all three panels. It goes back to the server as "val", whichever
    // attribute is chosen.
    percent_ = progress["buff"].toInt();
    ui::row({yellow("昨日累计", 28), ui::picture("star.png"), yellow(progress["ytotalstar"].toText(), 28),
             yellow("，可提前为一项属性", 28)},
            4)
        // Shrinks only for a count of yesterday's stars of six digits, which would reach the header's right end.
        .fit(600 - 80 - 10)
        .at(80, 30)
        .in(header());

    // Defence in the centre, attack on the left, hit points on the right.
    for (int place = 0; place < 3; ++place) {
        const std::string attribute = kAttributes[place];
        addPanel(place, "bazhen_" + attribute + ".png", percentText(percent_),
                 [this, attribute] { requestForAttrBonus(attribute); });
    }
    NinePatch* footer = addFooter({445, 70}, 20);
    ui::label("选择一项属性后开始闯关", 30, palette::kValue).centered().in(footer);
}

void LLBaZhenAdvanceBonusLayer::requestForAttrBonus(const std::string& attribute) {
    // The price of 0 also tells the manager to clear yesterday's stars instead of the pending
    // choice. The state's key is the attribute with "buff" added, such as "atkbuff".
    buy(jsonObject({{"action", "eightsidedaddbuff"}, {"type", attribute}, {"val", percent_}, {"star", 0}}),
        attribute + "buff", 0);
}

// The bonus choice.

LLBaZhenBonusLayer::LLBaZhenBonusLayer(const LLJson& state) : BaZhenBonusBase({600, 150}, 230), state_(state) {
    // Makes an empty label, keeps it in the given member for reload() to fill, and returns the
    // plain pointer that the row takes.
    const auto yellowIn = [](RefPtr<Label>& kept, float size) {
        kept = yellow("", size);
        return kept.get();
    };
    ui::row({yellow("已闯关", 26), yellowIn(level_, 26), ui::label("累积", 26, palette::kCaption),
             yellowIn(gathered_, 26), ui::picture("star.png"), ui::label("剩余", 26, palette::kCaption),
             yellowIn(unspent_, 26), ui::picture("star.png")},
            6)
        .at(95, 50)
        .in(header());
    ui::label("临时加强上阵人物属性，选择后继续闯关", 24, palette::kValue).at(kBottom, 0, 18).in(header());

    // Each number serves as both the percentage and the price of its place until reload(), at the
    // end of this constructor, writes the offer's own. A place without an offer is hidden, so
    // these are not seen.
    const int initial[] = {3, 15, 30};
    for (int place = 0; place < kOffers; ++place) {
        panels_[place] = addPanel(place, strf("bazhen_%s.png", kAttributes[place]), percentText(initial[place]),
                                  [this, place] { requestForBonus(place); });
        NinePatch* frame = panels_[place].frame.get();
        Label* cost = ui::label("消耗", 22, palette::kCaption).get();
        prices_[place] = yellow(initial[place], 22);
        // Under the button, which stands inside the panel: below the panel's lower edge.
        ui::row({cost, ui::picture("star.png"), prices_[place].get()}, 4)
            .anchor(kTop)
            .at(kBottom, 0, -kCostBelowPanel)
            .in(frame);
    }

    // The price lines hang below the panels, so the footer starts 6 + 32 + 20 = 58 below them,
    // which leaves 20 under the star.
    NinePatch* footer = addFooter({570, 60}, kCostBelowPanel + kCostHeight + 20);
    std::vector<Node*> line{ui::label("当前加成", 26, palette::kGreen), ui::space(10)};
    for (int bonus = 0; bonus < 3; ++bonus) {
        line.push_back(ui::picture(kInForceIcons[bonus]));
        line.push_back(yellowIn(inForce_[bonus], 24));
        line.push_back(ui::space(16));
    }
    // Shrinks only for bonuses in force of four digits, which would carry the line past the footer's right end.
    ui::row(line, 4).fit(540).at(kLeft, 20, 0).in(footer);
    // Last, because it writes to the labels, prices and panels made above.
    reload(state);
}

void LLBaZhenBonusLayer::reload(const LLJson& state) {
    const LLJson progress = state["fightinfo"];
    level_->setText(progress["level"].toText());
    gathered_->setText(progress["totalstar"].toText());
    unspent_->setText(progress["star"].toText());
    const LLJson offers = state["buff"];
    for (int place = 0; place < kOffers; ++place) {
        Panel& panel = panels_[place];
        const LLJson offer = offers[place];
        // Hiding the frame also hides its picture, button and price, which are its children.
        // Offers past the third have no panel.
        panel.frame->setVisible(place < offers.size());
        if (place >= offers.size()) continue;
        panel.percent->setText("+" + offer["val"].toText() + "%");
        prices_[place]->setText(offer["star"].toText());
        // The offer names its own attribute, so "hp" on the left panel shows bazhen_hp.png there.
        // With no such picture, the panel keeps the one it has.
        if (const std::string picture = "bazhen_" + offer["buff"].toText() + ".png"; pictureExists(picture)) {
            panel.picture->setPicture(picture);
        }
        // A price equal to the unspent stars can still be paid: with 15 stars, an offer at 15 is
        // enabled and one at 16 is not.
        panel.choose->setEnabled(offer["star"].toInt() <= progress["star"].toInt());
    }
    const char* keys[] = {"atkbuff", "defbuff", "hpbuff"};
    for (int bonus = 0; bonus < 3; ++bonus) inForce_[bonus]->setText(percentText(progress[keys[bonus]].toInt()));
}

void LLBaZhenBonusLayer::requestForBonus(int index) {
    // The place in the row is also the index of the offer. Where there is no offer, nothing is
    // sent.
    const LLJson offer = state_["buff"][index];
    if (offer.isNull()) return;
    // The offer's type, percentage and price go back just as they came.
    buy(jsonObject(
            {{"action", "eightsidedaddbuff"}, {"type", offer["buff"]}, {"val", offer["val"]}, {"star", offer["star"]}}),
        offer["buff"].toText() + "buff", offer["star"].toInt());
}

}  // namespace drel
