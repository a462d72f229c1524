#include "social/friends/LLFriendCtrLayer.h"

#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "social/friends/LLOperateAlertLayer.h"
#include "ui/button/Buttons.h"
#include "ui/button/ControlButtons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Design.h"
#include "ui/layout/TopBar.h"
#include "ui/list/PlayerRow.h"

namespace drel {
namespace {

constexpr Size kRowSize{630, 151};
constexpr float kHeaderFromTop = 284;  // the middle of the header's controls, below the window's top
constexpr float kBelowControls = 14;
constexpr float kStrangerSeparator = -40;
constexpr float kGroundMiddle = 65;  // of the row's ground, from the row's bottom
constexpr float kNameSize = 30;      // and the level's
constexpr float kDetailSize = 20;
constexpr float kRoomBeforeLevel = 30;  // between a long name and the level's picture

float headerY() { return winSize().height - kHeaderFromTop; }

// Both tabs stand on the list's ground, with a strip behind the controls at the top.
void addGround(Node& tab) {
    const Size window = winSize();
    ui::picture("common_listbg.png").anchor(kBottom).at(window.width / 2, 0).in(tab);
    ui::picture("common_cellbg.png").scale(1, 0.7).at(window.width / 2, window.height - 280).in(tab);
}

// From the bottom of the list's room up to a little below the lowest control of the header. The list itself ends
// above the chat button where that rests beside its rows.
Rect listBelow(const Node& lowestControl) {
    const float top = lowestControl.bounds().y - kBelowControls;
    return ui::listAreaUpTo(top, kRowSize.width);
}

std::string orDefault(const LLJson& value, std::string_view fallback) {
    return value.isNull() ? std::string(fallback) : value.toText();
}

}  // namespace

// A row shows every value of its own record, and the texts of a new row where the record lacks one.
void addPlayerRow(LLTableViewCell& row, const LLJson& entry, std::string_view buttonTitle, TapHandler onTap,
                  float separatorOffset) {
    const float groundWidth = ui::picture("common_cellbg.png").get()->width();
    constexpr float kLeftEdge = 0.05f;
    constexpr float kLevelPicture = 0.44f;
    constexpr float kNameLine = 0.74f;
    constexpr ui::TextLook kDetail{kDetailSize};
    // The ground sits a little low in the row, as the list was drawn.
    const ui::PlayerRowLook look{
        .ground = {.picture = "common_cellbg.png", .at = ui::spotAt(kCenter, {0.5f, 0}, {0, kGroundMiddle})},
        .separator = {.shown = true,
                      .at = ui::spotAt(kCenter, {0.5f, 0.5f}, {separatorOffset, 0}),
                      .scale = {0.7f, 0.7f}},
        .nameText = {kNameSize,
                     palette::kValue,
                     {groundWidth * kLevelPicture - groundWidth * kLeftEdge - kRoomBeforeLevel, 0}},
        .name = ui::spotAt(kLeft, {kLeftEdge, kNameLine}),
        .levelIcon = ui::spotAt(kCenter, {kLevelPicture, kNameLine}),
        .levelText = {kNameSize},
        .level = ui::spotAt(kLeft, {kLevelPicture, kNameLine}, {26, 0}),
        .figures = {{{.caption = "战斗力:",
                      .captionText = kDetail,
                      .at = ui::spotAt(kLeft, {kLeftEdge, 0.2f}),
                      .valueText = kDetail,
                      .gap = 4},
                     {.caption = "最后上线时间:",
                      .captionText = kDetail,
                      .at = ui::spotAfter(ui::RowPart::value, 30),
                      .valueText = kDetail,
                      .gap = 10}}},
        .button = {.at = ui::spotPinned(kRight, 10)},
    };
    ui::playerRow(row, look,
                  {.name = orDefault(entry["username"], "NULL"),
                   .level = std::to_string(entry["rolelv"].toInt()),
                   .figures = {orDefault(entry["battle"], "XXXX"), orDefault(entry["lastlogin"], "0")}},
                  {buttonTitle, LLCellMenu::kStandardSize, std::move(onTap)});
}

// The friend list.

LLFriendLayer::LLFriendLayer() {
    addGround(*this);
    auto* caption = ui::label("好友数:", 32, palette::kGreen).anchor(kLeft).atDesign(30, headerY()).in(this);
    count_ = ui::label("0/0", 32, palette::kValue).anchor(kLeft).after(caption, 5);
    constexpr Size kSendAllSize{200, 76};
    auto* sendAll = ui::button("一键送粮草", 32, kSendAllSize, [this] { sendAllBtnOnTouched(); })
                        .atDesign(kDesignWidth - 20 - kSendAllSize.width / 2, headerY())
                        .in(this);
    table_ = ui::jsonTable(listBelow(*sendAll), kRowSize, [this](LLTableViewCell& row, const LLJson& entry) {
                 const unsigned rid = entry["rid"].toUInt();
                 addPlayerRow(
                     row, entry, "操作", [this, rid] { showOperateLayer(rid); }, 0);
             }).in(this);
    table_->setEmptyText("大哥还没有好友");
}

void LLFriendLayer::onExit() {
    if (manager_) manager_->forgetAnswers();
    Layer::onExit();
}

void LLFriendLayer::reloadList(const LLJson& answer) {
    if (!answer.isNull()) show(false);
}

void LLFriendLayer::updateState() { show(true); }

void LLFriendLayer::show(bool keepingOffset) {
    if (!manager_) return;
    const int count = manager_->getFriendCount();
    const int cap = manager_->getMaxFriCount();
    count_->setText(strf("%d/%d", count, cap));
    count_->setColor(count >= cap ? palette::kRed : palette::kValue);
    if (keepingOffset) {
        table_->refresh(manager_->getFriendList());
    } else {
        table_->show(manager_->getFriendList());
    }
}

void LLFriendLayer::showOperateLayer(unsigned rid) {
    if (!manager_) return;
    for (const LLJson& entry : manager_->getFriendList()) {
        if (entry["rid"].toUInt() != rid) continue;
        LLOperateAlertLayer* popup = LLOperateAlertLayer::create();
        popup->setFrid(static_cast<int>(rid));
        popup->setFriendInfo(entry["username"].toText(), entry["rolelv"].toText(), entry["state"].toInt() != 0);
        popup->setUpdateStateFunc(*this, [this] { updateState(); });
        popup->setManager(manager_);
        popup->show();
        return;
    }
}

void LLFriendLayer::sendAllBtnOnTouched() {
    if (!manager_) return;
    manager_->fastSendFoodForAll({*this, [] { LLTools::showAlertBar("成功赠送所有好友粮草"); }});
}

// The strangers, and a request by name.

LLStrangerLayer::LLStrangerLayer(LLFriendMgr* manager) : manager_(manager) {
    addGround(*this);
    constexpr Size kInputSize{245, 65};
    input_ =
        ui::editBox(kInputSize, "nameinputtext_bg.png", 32).atDesign(24 + kInputSize.width / 2, headerY()).in(this);
    input_->setPlaceholder("角色名或邀请码");
    input_->setPlaceholderColor(palette::kValue);
    input_->setMaxLength(12);
    auto* add = ui::button("加好友", [this] { addFriendBtnOnTouched(); }).anchor(kLeft).after(input_, 10);
    auto* refresh = ui::button("刷新", [this] { refreshBtnOnToucehd(); }).anchor(kLeft).after(add, 10);
    table_ = ui::jsonTable(listBelow(*refresh), kRowSize, [this](LLTableViewCell& row, const LLJson& entry) {
                 const unsigned rid = entry["rid"].toUInt();
                 addPlayerRow(
                     row, entry, "加好友", [this, rid] { addFriendByRid(rid); }, kStrangerSeparator);
             }).in(this);
    table_->setEmptyText("暂无推荐的玩家");
}

void LLStrangerLayer::onExit() {
    manager_->forgetAnswers();
    Layer::onExit();
}

void LLStrangerLayer::reload() { table_->show(manager_->getStrangerList()); }

void LLStrangerLayer::refreshBtnOnToucehd() {
    manager_->getDataFromServer({*this, [this] { reload(); }});
}

void LLStrangerLayer::addFriendBtnOnTouched() {
    const std::string name = input_->text();
    if (name.empty()) return LLTools::showAlertBar("大哥,请输入好友昵称或邀请码");
    manager_->addFriend(name.c_str(), {*this, [this] { addSuccess(); }});
}

void LLStrangerLayer::addFriendByRid(unsigned rid) {
    manager_->addFriend(rid, {*this, [this] { addSuccess(); }});
}

// The other player has to agree, in his message box: the lists stay as they are.
void LLStrangerLayer::addSuccess() { LLTools::showAlertBar("已飞鸽传书，等待对方同意"); }

// The shell.

LLFriendCtrLayer::LLFriendCtrLayer(LLFriendMgr* manager) : manager_(manager) {
    ui::TopBar* bar = ui::topBar(*this);
    tabs_ = bar->addTabs(
        {"friend_font.png", "addfriend_font.png"},
        [this](int tab) { tab == kFriends ? friendTabBtnOnTouched() : addTabBtnOnTouched(); }, 35, 10);
    tabs_->setSelectsOnTap(false);
    tabs_->setReportsEveryTap(true);  // at the cap, the add-friend tab says so even while it shows
    tabs_->widen(kAdding, 20);
    openFriendTab();
}

void LLFriendCtrLayer::friendTabBtnOnTouched() {
    if (tab_ != kAdding) return;
    openFriendTab();
}

void LLFriendCtrLayer::addTabBtnOnTouched() {
    if (manager_->getFriendCount() >= manager_->getMaxFriCount()) return LLTools::showAlertBar("大哥,好友已达上限");
    if (tab_ == kAdding) return;
    openAddTab();
}

// A new friend list shows the manager's, even when its last answer was lost: built from that lost answer, the tab
// would show no friend at all while the manager holds them.
void LLFriendCtrLayer::openFriendTab() {
    LLFriendLayer* list = LLFriendLayer::create();
    list->setManager(manager_);
    list->showManagerList();
    replaceContent(list);
    tab_ = kFriends;
    tabs_->select(kFriends);
}

void LLFriendCtrLayer::openAddTab() {
    LLStrangerLayer* strangers = LLStrangerLayer::create(manager_);
    strangers->reload();
    replaceContent(strangers);
    tab_ = kAdding;
    tabs_->select(kAdding);
}

void LLFriendCtrLayer::replaceContent(Node* content) {
    if (content_) content_->removeFromParent();
    content_ = content;
    addChild(content);
}

}  // namespace drel
