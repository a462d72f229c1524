/*
 * Builds the screen for founding a union and sends its request. The name panel, the price panel
 * and the button hang one below another, so moving the name panel moves all three. A tap on the
 * button checks the name's length and then calls the server; a successful answer leads to the
 * union's home.
 */
#include "union/join/LLUnionCreateLayer.h"

#include "core/player/LLPlayerManager.h"
#include "engine/base/Utf8.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/ControlButtons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

// The price is bright when the player can pay it.
Label* price(const char* text, bool affordable) { return ui::label(text, 28, affordable ? palette::kValue : kWhite); }

}  // namespace

LLUnionCreateLayer::LLUnionCreateLayer() {
    ui::listScreen(*this, "创建势力", [this] { returnBtnOnTouched(); })->title()->setFontSize(35);

    auto* namePanel =
        ui::panel("common_cellbg.png", {500, 100}).at(winSize().width / 2, winSize().height * 0.7f).in(this);
    auto* well = ui::panel("union_inputbg.png", {400, 50}).centered().in(namePanel);
    // The well is light, as the search's is, so the name is typed in brown to be read.
    name_ = ui::editBox({390, 50}, {}, 32, palette::kBrown).centered().in(well);
    name_->setMaxLength(10);
    name_->setPlaceholder("请输入势力名称");

    auto* pricePanel = ui::panel("common_cellbg.png", {560, 150}).anchor(kTop).below(namePanel, 10);
    const float middle = pricePanel->height() / 2;
    // Being able to pay only picks the colour: the button stays usable and the request names no
    // currency. The amounts in the texts are literals, to be changed together with kGoldPrice and
    // kSilverPrice.
    ui::row({ui::label("1、建立势力需要花费", 28, palette::kSky), price("500元宝", player().getGold() >= kGoldPrice)})
        .at(30, middle + 25)
        .in(pricePanel);
    ui::row({ui::label("2、建立势力需要花费", 28, palette::kSky),
             price("5000000银币", player().getCopper() >= kSilverPrice)})
        .at(30, middle - 25)
        .in(pricePanel);

    ui::button("创建势力", 35, {170, 70}, [this] { createBtnOnTouched(); }).anchor(kTop).below(pricePanel, 30);
}

void LLUnionCreateLayer::onExit() {
    server_.withdraw();
    Layer::onExit();
}

void LLUnionCreateLayer::createBtnOnTouched() {
    // Counts characters, not bytes: five common Chinese characters take 15 bytes and still pass.
    if (utf8::length(name_->text()) > kLongestName) {
        LLTools::showAlertBar("大哥,公会名称不能多于5个字");
        return;
    }
    requestForCreate();
}

void LLUnionCreateLayer::requestForCreate() {
    server_.call("guildsetup", {{"guildname", name_->text()}}).paying().then([] {
        hub().jumpToLayer(kLayerUnionHome);
    });
}

void LLUnionCreateLayer::returnBtnOnTouched() { hub().jumpToLayer(kLayerUnionMain); }

}  // namespace drel
