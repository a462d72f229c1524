#include "union/home/LLUnionHomeLayer.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/Buttons.h"
#include "ui/button/LLCellMenu.h"
#include "ui/layout/CornerRow.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Layout.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr float kContentHeight = 1178;
constexpr float kPlayerBar = 135;
constexpr float kNewsSize = 24;
constexpr float kNewsGap = 10;
constexpr float kNewsLeft = 20;
constexpr float kNewsTop = 65;  // from the panel's top to the first row's middle

struct HomeButton {
    const char* picture;
    LLLayerType type;
    float x;  // from the content's centre
    float y;  // from the first row
};

// The union war and its two neighbours 10 lower; worship between the dungeon and the hero challenge 120 below the
// first row; the five of the last row 120 lower still.
constexpr float kFirstRowBelowPanel = 160;  // from the panel's middle
constexpr float kSecondRow = -120;
constexpr float kThirdRow = kSecondRow - 120;
constexpr float kNewsTitleBelowRow = 70;
constexpr HomeButton kButtons[] = {
    {"union_home_ufbtn.png", kLayerUnionBattleMap, 0, 0},
    {"union_home_waitbtn.png", kLayerUnionBattleMap, -120, -10},
    {"union_home_waitbtn.png", kLayerUnionBattleMap, 120, -10},
    {"union_home_worshipbtn.png", kLayerUnionWorship, 0, kSecondRow},
    {"union_home_taskbtn.png", kLayerUnionBigTask, -200, kSecondRow},
    {"union_home_herobtn.png", kLayerUnionHero, 200, kSecondRow},
    {"union_home_rankingbtn.png", kLayerUnionRanking, 0, kThirdRow},
    {"union_home_menberbtn.png", kLayerUnionMember, -120, kThirdRow},
    {"union_home_chatbtn.png", kLayerUnionChat, 120, kThirdRow},
    {"union_home_managebtn.png", kLayerUnionManage, -240, kThirdRow},
    {"union_home_exchangebtn.png", kLayerUnionShop, 240, kThirdRow},
};

}  // namespace

LLUnionLayer::LLUnionLayer() {
    // The list's ground fills what the scene leaves above it in a tall window.
    LLTools::addLayerBg("common_listbg.png", this);
    auto* background = ui::picture("union_bg.png").in(this);
    background->setPosition({winSize().width / 2, background->height() / 2 + 90});
    const float y = winSize().height * 0.22f;
    const float offset = 80 + 149 / 2.0f;
    ui::button("创 建", 35, {149, 67}, [this] { createBtnOntouched(); }).at(winSize().width / 2 - offset, y).in(this);
    ui::button("加 入", 35, {149, 67}, [this] { joinBtnOnTouched(); }).at(winSize().width / 2 + offset, y).in(this);
}

void LLUnionLayer::createBtnOntouched() { hub().jumpToLayer(kLayerUnionCreate); }
void LLUnionLayer::joinBtnOnTouched() { hub().jumpToLayer(kLayerUnionJoin); }

LLUnionHomeLayer::LLUnionHomeLayer(const LLJson& answer) {
    // The hall goes on beside the 640 points that scroll, where the window is wider.
    LLTools::addLayerBg("common_bg4.png", this);
    // Short windows would put the banner behind the player's bar, so the view stops below it.
    // The view's top stays where 90 points up it had that height; its foot stands on the bottom bar.
    const float top = 90 + std::min(906 - 0.45f * (1136 - winSize().height), winSize().height - kPlayerBar - 90);
    view_ = ui::scrollView(ui::listAreaUpTo(top)).in(this);
    view_->setContentSize({kDesignWidth, kContentHeight});
    Node* content = ui::group({kDesignWidth, kContentHeight}).in(view_);
    ui::picture("union_home_bg.png").centered().in(content);

    auto* banner =
        ui::picture("union_home_topbg1.png").anchor(kTop).at(kDesignWidth / 2, kContentHeight - 10).in(content);
    name_ = ui::label("", 26, palette::kValue).fit(500).atFraction(0.5, 0.66).in(banner);
    const Size bannerSize = banner->size();
    ui::picture("lv.png").scale(0.8).anchor(kRight).at(bannerSize.width / 2 - 4, bannerSize.height * 0.28f).in(banner);
    level_ =
        ui::label("", 24, palette::kValue).anchor(kLeft).at(bannerSize.width / 2, bannerSize.height * 0.28f).in(banner);

    auto* panel = ui::picture("union_home_topbg2.png").anchor(kTop).below(banner, 6);
    const Size panelSize = panel->size();
    members_ = ui::field("人数:", "", 20, palette::kValue).anchor(kLeft).at(40, panelSize.height - 28).in(panel);
    exp_ = ui::field("经验:", "", 20, palette::kValue)
               .anchor(kLeft)
               .at(panelSize.width / 2 + 20, panelSize.height - 28)
               .in(panel);
    bulletin_ = ui::label("", 20, palette::kValue)
                    .box(panelSize.width * 0.9f, panelSize.height * 0.6f, HAlign::left, VAlign::center)
                    .at(panelSize.width / 2, panelSize.height * 0.4f)
                    .in(panel);

    const float firstRow = panel->bounds().center().y - kFirstRowBelowPanel;
    // Where the chat button rests beside the last row, the row closes up about its middle until its ends clear it.
    auto* lastRow = ui::cornerRow(ui::CornerRow::Way::closeUp).in(content);
    for (const HomeButton& button : kButtons) {
        const LLLayerType type = button.type;
        ui::pictureButton(button.picture, [type] { hub().jumpToLayer(type); })
            .at(kDesignWidth / 2 + button.x, firstRow + button.y)
            .in(button.y == kThirdRow ? lastRow : content);
    }

    auto* title = ui::picture("union_home_newtitle.png")
                      .at(kDesignWidth / 2, firstRow + kThirdRow - kNewsTitleBelowRow)
                      .in(content);
    // The news rows start right of the chat button where the rows can be scrolled beside it.
    auto* news = ui::cornerRow([this](Node&, float inset) {
                     newsLeft_ = std::max(kNewsLeft, inset);
                     for (int i = 0; i < kNewsRows; ++i) {
                         if (Node* row = news_->childWithTag(i)) row->setPosition({newsLeft_, row->y()});
                     }
                 }).in(content);
    news_ = ui::picture("union_home_newbg.png").anchor(kTop).at(title->x(), title->bounds().y - 4).in(news);
    view_->scrollToStart();
    reload(answer);
}

void LLUnionHomeLayer::reload(const LLJson& answer) {
    name_->setText(answer["name"].toText());
    level_->setText(answer["lv"].toText());
    members_->setValue(strf("%d/%d", answer["num"].toInt(), answer["maxnum"].toInt()));
    exp_->setValue(strf("%d/%d", answer["exp"].toInt(), answer["nextexp"].toInt()));
    bulletin_->setText(answer["bulletin"].toText());

    news_->removeAllChildren();
    const Size size = news_->size();
    const LLJson news = answer["news"];
    for (int i = 0; i < kNewsRows; ++i) {
        const LLJson entry = news[i];
        auto* content =
            ui::label(entry["content"].toText(), kNewsSize).fit(size.width * 0.6f).anchor(kLeft).tag(i).in(news_);
        const float y = size.height - i * (content->height() + kNewsGap) - kNewsTop;
        content->setPosition({newsLeft_, y});
        ui::label(entry["time"].toText(), kNewsSize).anchor(kRight).at(size.width - 20, y).tag(i + 10).in(news_);
    }
}

}  // namespace drel
