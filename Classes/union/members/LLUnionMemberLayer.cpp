/*
 * Shows the members of a union and lets the player act on them within the limits of rank. The
 * screen feeds the server's answer to a manager, which keeps the list as JSON, and the pager
 * builds its rows from that list by index. A row's button opens one of two popups, depending on
 * whether the row is the player's own. A popup sends its request through the shared manager, which
 * takes in the new list before it runs the popup's callback. So the manager must be filled before
 * the screen reloads, and callbacks can read the fresh list.
 */
#include "union/members/LLUnionMemberLayer.h"

#include <cstdint>
#include <cstdlib>

#include "core/Arithmetic.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "hub/Screens.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "ui/list/PlayerRow.h"

namespace drel {
namespace {

constexpr Size kRowSize{640, 151};

// A member's row: the name at 40, the title at 200 and "等级:" at 320 on the line at 70 % of the height; the combat
// power below the name and the last login after it, on the line at 30 %.
constexpr ui::TextLook kMemberText{24, palette::kValue};
// Smaller than kMemberText, since two captions with their values share the lower line.
constexpr ui::TextLook kDetailText{22, palette::kValue};
constexpr float kTitleX = 200;
constexpr float kLevelX = 320;
// The name is limited to 200 - 40 - 10 = 150 points, so a long one ends 10 points short of the
// title. The second figure is placed after the first one's value, so their order here matters.
constexpr ui::PlayerRowLook kMemberRow{
    .ground = {.picture = "common_cellbg.png"},
    .separator = {.shown = true, .scale = {0.7f, 0.7f}},
    .nameText = {kMemberText.size, kMemberText.color, {kTitleX - 40 - 10, 0}},
    .name = ui::spotAt(kLeft, {0, 0.7f}, {40, 0}),
    .levelCaption = "等级:",
    .levelIcon = ui::spotAt(kLeft, {0, 0.7f}, {kLevelX, 0}),
    .levelText = kMemberText,
    .level = ui::spotAfter(ui::RowPart::levelIcon, 2),
    .figures = {{{.caption = "战斗力:",
                  .captionText = kDetailText,
                  .at = ui::spotAt(kLeft, {0, 0.3f}, {40, 0}),
                  .valueText = kDetailText,
                  .gap = 2},
                 {.caption = "最后上线时间:",
                  .captionText = kDetailText,
                  .at = ui::spotAfter(ui::RowPart::value, 10),
                  .valueText = kDetailText,
                  .gap = 2}}},
    .button = {.at = ui::spotPinned(kRight, 15), .priority = -1},
};
constexpr Size kButtonSize{200, 75};

struct TitlePicture {
    const char* title;
    const char* picture;
};
// Matched by the exact text of the title, so the strings must equal what the server sends in
// "guildclass".
constexpr TitlePicture kTitlePictures[] = {
    {"大哥", "authority_1.png"}, {"二嫂", "authority_2.png"}, {"三弟", "authority_3.png"},
    {"小弟", "authority_4.png"}, {"堂主", "authority_5.png"},
};

}  // namespace

// The manager.

bool LLUnionMemberMgr::init(const LLJson& answer) {
    if (answer.isNull() || !answer.has("members")) return false;
    // Optional: an answer without it keeps the id already known, which the later requests go on
    // sending.
    if (answer.has("guildid")) guildId_ = answer["guildid"].toInt();
    // Unlike the guild id, the rank, the limit and the list are overwritten by each accepted
    // answer.
    myAuthority_ = answer["authority"].toInt();
    maxNum_ = answer["maxnum"].toInt();
    members_ = answer["members"];
    return true;
}

// Searches the list from the front, so the first entry with that id wins. The guild id comes from
// the manager, because it is stored once for the whole list. The record is a copy and doesn't
// follow later changes of the list; holders must fetch it again.
LLUnionMemberMgr::member LLUnionMemberMgr::getMemberById(int rid) const {
    for (const LLJson entry : members_) {
        if (entry["rid"].toInt() != rid) continue;
        return {.rid = rid,
                .guildid = guildId_,
                .authority = entry["authority"].toInt(),
                .rolelv = entry["rolelv"].toInt(),
                .capacity = entry["capacity"].toInt(),
                .guildclass = entry["guildclass"].toText(),
                .username = entry["username"].toText(),
                .lastlogin = entry["lastlogin"].toText()};
    }
    return {};
}

// Takes the player's rank from the member list rather than from myAuthority_, so it is as recent
// as the last list.
LLUnionMemberMgr::member LLUnionMemberMgr::getSelfInfo() const { return getMemberById(player().getRoleId()); }

std::string LLUnionMemberMgr::getMemberAuthorityPicName(const member& record) {
    for (const TitlePicture& title : kTitlePictures) {
        if (record.guildclass == title.title) return title.picture;
    }
    // A title outside the table gets the same picture as "小弟".
    return "authority_4.png";
}

// Passes true because the answer is read as the new member list; the same holds for removing a
// post and for kicking out.
void LLUnionMemberMgr::requestPromotion(int rid, Callback success, Callback failure) {
    send(server_.call("guildpromote", {{"guildid", guildId_}, {"targetrid", rid}}), true, std::move(success),
         std::move(failure));
}

void LLUnionMemberMgr::requestForRemoveJob(int rid, Callback success, Callback failure) {
    send(server_.call("guilddemote", {{"targetrid", rid}, {"guildid", guildId_}}), true, std::move(success),
         std::move(failure));
}

void LLUnionMemberMgr::requestForFire(int rid, Callback success, Callback failure) {
    send(server_.call("guildkickout", {{"targetrid", rid}, {"guildid", guildId_}}), true, std::move(success),
         std::move(failure));
}

void LLUnionMemberMgr::requestForCheckCamp(int rid, Callback success, Callback failure) {
    // False: the answer to a formation lookup must not be taken for a member list, so the stored
    // one stays.
    send(screens().lookUpFormation(server_, rid), false, std::move(success), std::move(failure));
}

// Sends the member's own id as "rid", where the requests about somebody else use "targetrid". The
// stored list is left as it was, since the player is leaving.
void LLUnionMemberMgr::requestForQuit(int rid, Callback success, Callback failure) {
    send(server_.call("guildquit", {{"rid", rid}, {"guildid", guildId_}}), false, std::move(success),
         std::move(failure));
}

void LLUnionMemberMgr::send(ServerCall call, bool changesList, Callback success, Callback failure) {
    // Registered before the handlers are attached, so that an outcome finds its callbacks in
    // place.
    outcome_.expect(std::move(success), std::move(failure));
    std::move(call)
        .then([this, changesList](LLJson answer) {
            // Comes before succeeded(): the popup's callback reads the member again at once and
            // would otherwise show the old rank. An answer without "members" leaves the list
            // unchanged, and success is reported all the same.
            if (changesList) init(answer);
            outcome_.succeeded();
        })
        .onFailure([this] { outcome_.failed(); });
}

// The rights.

MemberRights MemberRights::of(int own, int target) {
    using Mgr = LLUnionMemberMgr;
    // The leader may promote and kick out regardless of the distance in rank. A plain member has
    // no post to take away, so only that button depends on the target.
    if (own == Mgr::kLeader) return {.promote = true, .removeJob = target != Mgr::kMember, .fire = true};
    // A smaller number is a higher rank. Promotion needs a gap of more than one, so that the
    // target stays below the one who promotes: rank 2 may promote a 4, as 4 - 2 = 2, but not a 3,
    // as 3 - 2 = 1. Rank 2 may still remove the post of that 3.
    if (own < target) return {.promote = minus(target, own) > 1, .removeJob = target != Mgr::kMember, .fire = true};
    // For an equal or a higher rank the defaults apply, which leave only the formation lookup.
    return {};
}

// Decides what a press does, apart from whether the button looks enabled. The order of the tests
// matters: the lookup is open to everyone, and a plain member is refused the rest before any ranks
// are compared.
MemberPress checkPress(MemberButton button, int own, int target) {
    using enum MemberPress;
    if (button == MemberButton::checkCamp) return allowed;
    if (own == LLUnionMemberMgr::kMember) return refused;
    switch (button) {
        case MemberButton::promote:
            // The subtraction runs in 64 bits, so extreme ranks from the server can't overflow it.
            return own == LLUnionMemberMgr::kLeader || std::abs(std::int64_t{own} - target) > 1 ? allowed : refused;
        case MemberButton::removeJob:
            // There is no post to remove, so the press passes silently instead of raising the
            // notice about missing rights. For example, rank 2 pressing this on a 4 is ignored,
            // while rank 3 pressing it on a 2 is refused.
            if (target == LLUnionMemberMgr::kMember) return ignored;
            return own < target ? allowed : refused;
        default: return own < target ? allowed : refused;
    }
}

// The popups.

namespace {

// The name at the top, the level and the title below it.
void addMemberLines(LLAlertLayerNew& alert, const LLUnionMemberMgr::member& record, RefPtr<Label>& level,
                    RefPtr<Node>& title, float levelFromTop) {
    Node* frame = alert.frame();
    alert.addTitle(record.username, 32, palette::kValue, 45);
    // Measured down from the top edge, while y grows upwards: in a frame 380 high, 100 from the
    // top gives 280.
    const float y = frame->height() - levelFromTop;
    auto* lv = ui::picture("lv.png").anchor(kRight).at(frame->width() / 2 - 110, y).in(frame);
    // Handed back through the parameters with the title's picture, so that a popup that stays open
    // can update both.
    level = ui::label(strf("%d", record.rolelv), 26, palette::kValue).anchor(kLeft).after(lv, 4);
    auto* caption = ui::label("职务:", 26, palette::kValue).anchor(kLeft).at(frame->width() / 2 + 10, y).in(frame);
    title = ui::picture(LLUnionMemberMgr::getMemberAuthorityPicName(record)).scale(0.8).anchor(kLeft).after(caption, 4);
}

}  // namespace

LLUnionMemberOthersAlert::LLUnionMemberOthersAlert(LLUnionMemberMgr* manager, const LLUnionMemberMgr::member& record)
    : LLAlertLayerNew({580, 380}, {winSize().width / 2, winSize().height * 0.55f}), manager_(manager), record_(record) {
    addCloseButton(50, 40);
    addMemberLines(*this, record, level_, title_, 100);
    struct Place {
        MemberButton button;
        const char* title;
        float x;
        float y;
    };
    // In a frame 580 wide the centres lie at 175 and 405. Buttons 200 wide then cover 75 to 275
    // and 305 to 505, which leaves 30 points between the columns.
    const float left = frame()->width() / 2 - kButtonSize.width / 2 - 15;
    const float right = frame()->width() / 2 + kButtonSize.width / 2 + 15;
    // The lower row covers 60 to 135 and the upper 155 to 230, 20 points apart, with centres at
    // 97.5 and 192.5.
    const float upper = 60 + kButtonSize.height * 1.5f + 20;
    const float lower = 60 + kButtonSize.height / 2;
    for (const Place& place :
         {Place{MemberButton::promote, "提升职务", left, upper},
          Place{MemberButton::checkCamp, "查看阵容", right, upper},
          Place{MemberButton::removeJob, "取消任命", left, lower}, Place{MemberButton::fire, "踢 出", right, lower}}) {
        // Copied out of the loop's element, which is gone by the time the button is pressed.
        const MemberButton button = place.button;
        buttons_[button] = ui::button(place.title, 35, kButtonSize, [this, button] { btnOnTouched(button); })
                               .tag(static_cast<int>(button))
                               .at(place.x, place.y)
                               .in(frame());
    }
    // Has to come last: it uses the level, the title and all four buttons, and sets which of them
    // are enabled.
    reload();
}

void LLUnionMemberOthersAlert::reload() {
    if (!manager_) return;
    // Only the role id of the old record is used; everything else is replaced from the manager's
    // current list.
    record_ = manager_->getMemberById(record_.rid);
    level_->setText(strf("%d", record_.rolelv));
    // The title is held as a plain Node, so the cast is needed to swap its picture in place.
    if (auto* picture = dynamic_cast<Sprite*>(title_.get())) {
        picture->setPicture(LLUnionMemberMgr::getMemberAuthorityPicName(record_));
    }
    // The player's own rank is looked up again too, since an answer replaces the whole list and
    // may have changed it.
    const MemberRights rights = MemberRights::of(manager_->getSelfInfo().authority, record_.authority);
    buttons_[MemberButton::promote]->setEnabled(rights.promote);
    buttons_[MemberButton::checkCamp]->setEnabled(rights.checkCamp);
    buttons_[MemberButton::removeJob]->setEnabled(rights.removeJob);
    buttons_[MemberButton::fire]->setEnabled(rights.fire);
}

void LLUnionMemberOthersAlert::btnOnTouched(MemberButton button) {
    // Read at the press, not remembered from the last reload, so the check uses the list as it
    // stands now.
    const int own = manager_->getSelfInfo().authority;
    switch (checkPress(button, own, record_.authority)) {
        case MemberPress::ignored: return;
        case MemberPress::refused: LLTools::showAlertBar("权限不足,无法操作"); return;
        case MemberPress::allowed: break;
    }
    // One callback serves all four requests and carries the button along, so requestSuccess() can
    // tell them apart. No failure callback is passed.
    const LLUnionMemberMgr::Callback success{*this, [this, button] { requestSuccess(button); }};
    switch (button) {
        case MemberButton::promote: manager_->requestPromotion(record_.rid, success); break;
        case MemberButton::checkCamp: manager_->requestForCheckCamp(record_.rid, success); break;
        case MemberButton::removeJob: manager_->requestForRemoveJob(record_.rid, success); break;
        case MemberButton::fire: manager_->requestForFire(record_.rid, success); break;
    }
}

void LLUnionMemberOthersAlert::requestSuccess(MemberButton button) {
    // A member who was kicked out has no entry to show any more, so the popup closes instead of
    // reloading.
    if (button == MemberButton::fire) return close();
    // A lookup doesn't change the list, so there is nothing to refresh.
    if (button != MemberButton::checkCamp) reload();
}

LLUnionMemberMyAlert::LLUnionMemberMyAlert(LLUnionMemberMgr* manager, const LLUnionMemberMgr::member& record)
    : LLAlertLayerNew({460, 280}, winSize().center()), manager_(manager), record_(record) {
    addCloseButton(40, 35);
    // Locals are enough here, because this popup never updates its lines.
    RefPtr<Label> level;
    RefPtr<Node> title;
    addMemberLines(*this, record, level, title, 100);
    ui::button("退出公会", 35, kButtonSize,
               [this] {
                   manager_->requestForQuit(record_.rid, {*this, [this] {
                                                              LLTools::showAlertBar("大哥,你已成功退出公会");
                                                              hub().jumpToLayer(kLayerHome);
                                                              // Last, so that nothing in this handler touches the
                                                              // popup after it has been closed.
                                                              close();
                                                          }});
               })
        .at(frame()->width() / 2, 70)
        .in(frame());
}

// The list.

LLUnionMemberLayer::LLUnionMemberLayer(const LLJson& answer) : manager_(LLUnionMemberMgr::create()) {
    ui::TopBar* bar = ui::listScreen(*this, "势力成员", [this] { returnBtnOnTouched(); });
    count_ = ui::field("成员:", "", 25, palette::kValue).anchor(kBottomLeft).at(20, 4).in(bar)->value();
    // The pages reach up to the bar's lower edge, 220 points below the window's top, so that the bar in front hides
    // nothing of the first row.
    const Rect area = ui::listAreaUpToBar(winSize().width);
    // The pager asks for rows by their index in the whole list, and row() reads the manager at
    // that moment, not a copy.
    pager_ = ui::rowPager(area, [this](int index) { return row(index); }).in(this);
    pager_->setEmptyText("当前尚无数据", 40, palette::kBrown, "union_inputbg.png");
    pager_->showRestingRowsClearOfCorner();
    // Must precede reload(), which takes both numbers and the rows from the manager. If the answer
    // is rejected, the count reads 0/0 and the pager is given no rows.
    manager_->init(answer);
    reload();
}

Node* LLUnionMemberLayer::row(int index) {
    const LLJson entry = manager_->getMembers()[index];
    Node* row = ui::group(kRowSize).get();
    // The button keeps the role id, not the index, because a new list may put another member at
    // the same index.
    const int rid = entry["rid"].toInt();
    const ui::PlayerRow made = ui::playerRow(*row, kMemberRow,
                                             {.name = entry["username"].toText(),
                                              .level = entry["rolelv"].toText(),
                                              .figures = {entry["capacity"].toText(), entry["lastlogin"].toText()}},
                                             {"操 作", {130, 70}, [this, rid] { btnInCellOnTouched(rid); }});
    // Fitted into 320 - 200 - 10 = 110 points, so that it ends before the level's caption. It
    // takes its height from the name, which keeps the two on one line.
    ui::label(entry["guildclass"].toText(), kMemberText.size, kMemberText.color)
        .fit(kLevelX - kTitleX - 10)
        .anchor(kLeft)
        .at(kTitleX, made.name->y())
        .in(made.ground);
    const Size size = made.ground->size();
    // The value is placed first, as the caption is then set to its left and ends 2 points before
    // it.
    auto* devote = ui::label(entry["devote"].toText(), 22, palette::kValue)
                       .anchor(kTopLeft)
                       .at(size.width - 150, size.height - 12)
                       .in(made.ground);
    ui::label("贡献:", 22, palette::kValue).anchor(kRight).before(devote, 2);
    return row;
}

void LLUnionMemberLayer::reload() {
    const int count = manager_->getMembersNum();
    count_->setText(strf("%d/%d", count, manager_->getMaxNum()));
    // The count is passed on with each refresh, so a list that has become shorter is never indexed
    // past its end.
    pager_->refresh(count);
}

void LLUnionMemberLayer::btnInCellOnTouched(int rid) {
    const LLUnionMemberMgr::member record = manager_->getMemberById(rid);
    // Converted to int to match the type of the ids read from the JSON.
    if (rid == static_cast<int>(player().getRoleId())) {
        drel::create<LLUnionMemberMyAlert>(manager_, record)->show();
        return;
    }
    auto* alert = drel::create<LLUnionMemberOthersAlert>(manager_, record);
    // Lets the popup have the list redrawn, since a promotion or a kick changes rows behind it.
    alert->setCallfuncO(*this, [this] { reload(); });
    alert->show();
}

void LLUnionMemberLayer::returnBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }

}  // namespace drel
