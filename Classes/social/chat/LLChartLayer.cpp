#include "social/chat/LLChartLayer.h"

#include <algorithm>

#include "core/tools/Sounds.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "hub/HubState.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/LLInputAlert.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/CornerRow.h"
#include "ui/layout/Design.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

constexpr float kBarBottomFromTop = 220;  // the top bar's lower edge, below the window's top
constexpr Size kTalkSize{146, 67};
constexpr float kControlsY = 140;  // design points
constexpr float kLineSize = 24;
constexpr float kMeasureSize = 26;  // a little larger than the words, so that they always fit what was measured
constexpr int kMostLeadingSpaces = 200;

float widthOf(std::string_view text, float fontSize) {
    return layOutText(text, {.font = &Font::named(kGameFont), .fontSize = fontSize}).size.width;
}

}  // namespace

int leadingSpacesFor(std::string_view name) {
    const float space = widthOf(" ", kLineSize);
    if (space <= 0) return 0;
    const float words = widthOf(std::string(name) + "  说:", kLineSize);
    return std::clamp(static_cast<int>(words / space + 2), 0, kMostLeadingSpaces);
}

LLChartLayer* LLChartLayer::create(LLChartMgr* manager) {
    return manager ? drel::create<LLChartLayer>(manager) : nullptr;
}

LLChartLayer::LLChartLayer(LLChartMgr* manager) : manager_(manager) {
    manager_->setGetChartListCallFunc(this, [this] { updateChat(); });

    ui::listScreen(*this, "世界聊天");
    const Size window = winSize();
    ui::panel("common_frame3.png", {620, window.height - 425})
        .anchor(kTop)
        .at(window.width / 2, window.height - kBarBottomFromTop - 10)
        .in(this);

    // The chat button rests in that corner: the horn and its count stand to its right.
    Sprite* horn = ui::picture("laba.png").get();
    hornCount_ = ui::label("0", 28, palette::kValue).get();
    const float left = pointWithPlank(70, 0).x - horn->width() / 2;
    auto* row = ui::cornerRow(ui::CornerRow::Way::shift).in(this);
    ui::row({horn, ui::space(6), ui::label("数量X", 28, palette::kValue), ui::space(4), hornCount_.get()})
        .at(left, kControlsY)
        .in(row);
    ui::button("说 话", 32, kTalkSize, [this] { talkBtnOnTouched(); })
        .atDesign(kDesignWidth - 70 - kTalkSize.width / 2, kControlsY)
        .in(this);

    const float bottom = kControlsY + kTalkSize.height / 2 + 15;
    const Rect area{{left, bottom}, {window.width - 2 * left, window.height - kBarBottomFromTop - 15 - bottom}};
    view_ = ui::scrollView({{area.x + 20, area.y + 20}, {area.width - 40, area.height - 30}}).in(this);
    empty_ = ui::emptyNote("暂无聊天信息").hidden().in(this);
    updateChat();
}

void LLChartLayer::onEnter() {
    Layer::onEnter();
    manager_->startGetListFromService();
    hubState().setChatNum(0);
}

void LLChartLayer::onExit() {
    manager_->setGetChartListCallFunc(nullptr);
    manager_->endGetListFromService();
    Layer::onExit();
}

void LLChartLayer::updateChat() {
    const std::vector<LLChatObj> lines = manager_->getNewChatArrayAndClean();
    hornCount_->setText(std::to_string(manager_->getHornCount()));
    view_->setVisible(!lines.empty());
    empty_->setVisible(lines.empty());
    if (lines.empty()) return;

    view_->getContainer()->removeAllChildren();
    std::vector<Node*> nodes;
    float total = 0;
    for (const LLChatObj& line : lines) {
        nodes.push_back(createRecordCell(&line));
        total += nodes.back()->height() + kGap;
    }
    view_->setContentSize({view_->width(), total});
    float y = total;
    for (Node* node : nodes) {
        ui::put(node).anchor(kTopLeft).at(10, y).in(view_);
        y -= node->height() + kGap;
    }
    // Short content starts at the top; longer content stays where the player scrolled, the newest line lowest.
    if (total < view_->height()) view_->setContentOffset(view_->minContainerOffset());
}

Node* LLChartLayer::createRecordCell(const LLChatObj* line) const {
    if (!line) return Node::create();
    // The spaces push the words past the name, so that they flow on after it and wrap below it. They are measured
    // with the words, or a line that they push over would be cut off.
    const std::string shown = std::string(leadingSpacesFor(line->userName), ' ') + line->content;
    const Size measured = layOutText(shown, {.font = &Font::named(kGameFont),
                                             .fontSize = kMeasureSize,
                                             .box = {view_->width() - 20, 0},
                                             .horizontal = HAlign::left})
                              .size;
    Node* cell = ui::group(measured).get();
    auto* name = ui::label(line->userName, kLineSize, palette::kAzure)
                     .box(0, 0, HAlign::left, VAlign::top)
                     .anchor(kTopLeft)
                     .at(0, measured.height)
                     .in(cell);
    ui::label("说:", kLineSize, palette::kValue).anchor(kTopLeft).at(name->width() + 2, measured.height).in(cell);
    ui::label(shown, kLineSize, palette::kValue)
        .box(measured.width, measured.height, HAlign::left, VAlign::top)
        .anchor(kTopLeft)
        .at(0, measured.height)
        .in(cell);
    return cell;
}

void LLChartLayer::talkBtnOnTouched() {
    if (manager_->getHornCount() > 0) return showInputForChat();
    LLTools::showAlertBar("小喇叭数量不足");
}

void LLChartLayer::showInputForChat() {
    // The screen sounds the confirm again, after the dialog's own button.
    LLInputAlert::open(*this, pending_, [this](const std::string& text) {
        LLTools::playButtonEffect();
        requestForChatSend(text);
    });
}

void LLChartLayer::requestForChatSend(const std::string& text) {
    pending_ = text;
    // A line costs a horn: a lost answer may have been charged.
    server_.call("chatsend", {{"content", text}})
        .paying()
        .then([this](LLJson answer) {
            pending_.clear();
            manager_->successToGetChartList(answer);
        })
        .onFailure([this] { showInputForChat(); });
}

}  // namespace drel
