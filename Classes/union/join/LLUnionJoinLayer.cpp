/*
 * Lets the player apply to unions and withdraw applications, on two tabs that share one manager. A
 * tap goes from a row or the search field to the page and on to the manager, which sends the
 * request and works the answer's "targetguild" into its two lists. Only then does the page's
 * success callback run, which shows a toast and reads the lists again. The manager has to be
 * filled from the screen's answer before the first page is built, because the pages read it in
 * their constructors.
 */
#include "union/join/LLUnionJoinLayer.h"

#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/ControlButtons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr float kSearchFromTop = 224;
constexpr float kSearchHeight = 120;
constexpr float kListBottom = 90;
constexpr float kCounterBottom = kListBottom + 10;
constexpr float kCounterScaleY = 1.5f;
// The counter starts at 90 + 10 = 100 and is 22 * 1.5 = 33 high, so it ends at 133 and the rows
// begin at 138. The same scale goes to placeCode, which keeps the drawn frame in step with this
// sum.
constexpr float kCounterTop = kCounterBottom + 22 * kCounterScaleY;  // "info_frame.png" is 22 high

int idOf(const LLJson& entry) { return entry["guildid"].toInt(); }

// The list with the first entry of that id put in place of the target; unchanged when none has it.
LLJson replacingFirst(const LLJson& list, const LLJson& target) {
    // Works on a copy, which the loop changes through its reference. A list that is not an array
    // comes back as an empty array, and a target that is not listed is not added.
    Json::Value changed = list.isArray() ? list.value() : Json::Value(Json::arrayValue);
    for (Json::Value& entry : changed) {
        if (LLJson(entry)["guildid"].toInt() == idOf(target)) {
            entry = target.value();
            break;
        }
    }
    return changed;
}

}  // namespace

// The manager.

void LLUnionJoinMgr::init(const LLJson& answer) {
    if (answer.isNull()) return;
    // Each list is taken on its own, so an answer with just one of them leaves the other as it
    // was.
    if (answer["guildlist"].isArray()) unions_ = answer["guildlist"];
    if (answer["applylist"].isArray()) applications_ = answer["applylist"];
}

void LLUnionJoinMgr::requestForApply(int guildId, Callback success, Callback failure) {
    send("guildapply", {"guildid", guildId}, true, std::move(success), std::move(failure));
}

void LLUnionJoinMgr::requestForApply(const std::string& name, Callback success, Callback failure) {
    send("guildapply", {"guildname", name}, true, std::move(success), std::move(failure));
}

void LLUnionJoinMgr::reqeustForCancle(int guildId, Callback success, Callback failure) {
    send("guildapplycancel", {"guildid", guildId}, false, std::move(success), std::move(failure));
}

// All three requests pass through here, and "applying" picks which way the answer changes the
// lists. The callbacks are handed over before the call, so they are in place whenever the answer
// comes.
void LLUnionJoinMgr::send(const std::string& action, JsonMember member, bool applying, Callback success,
                          Callback failure) {
    outcome_.expect(std::move(success), std::move(failure));
    server_.call(action, {member})
        .needs({"targetguild"})
        .then([this, applying](LLJson answer) {
            if (applying) {
                applied(answer["targetguild"]);
            } else {
                cancelled(answer["targetguild"]);
            }
            // Comes after the lists are changed, because the pages' success callbacks read them.
            outcome_.succeeded();
        })
        .onFailure([this] { outcome_.failed(); });
}

// With an application for union 3 held and an answer for union 7, the entry of 7 in the union list
// is replaced and the applications become 3, 7. An empty union list gets the target as its sole
// entry; a filled one that lacks it, as may happen after applying by name, keeps its entries.
void LLUnionJoinMgr::applied(const LLJson& target) {
    if (!unions_.isArray() || unions_.empty()) {
        Json::Value list = Json::Value(Json::arrayValue);
        list.append(target.value());
        unions_ = list;
    } else {
        unions_ = replacingFirst(unions_, target);
    }
    // A repeated answer for the same union adds no second row; the application already held stays
    // as it is.
    for (const LLJson entry : applications_) {
        if (idOf(entry) == idOf(target)) return;
    }
    Json::Value list = applications_.isArray() ? applications_.value() : Json::Value(Json::arrayValue);
    list.append(target.value());
    applications_ = list;
}

// Drops every application with the target's id, so 3, 7, 9 less 7 leaves 3, 9. In the union list
// the target is swapped in instead, so that its row there follows the server's latest entry.
void LLUnionJoinMgr::cancelled(const LLJson& target) {
    Json::Value kept = Json::Value(Json::arrayValue);
    for (const LLJson entry : applications_) {
        if (idOf(entry) != idOf(target)) kept.append(entry.value());
    }
    applications_ = kept;
    unions_ = replacingFirst(unions_, target);
}

// A row.

Node* LLUnionListCell::create(const LLJson& entry, int mode, std::function<void(int guildId)> onTap, Node* into) {
    // The applications' table passes its own cell to be filled; the pager passes none and gets a
    // new group of kSize.
    Node* row = into ? into : ui::group(kSize).get();
    auto* cell = ui::picture("common_cellbg.png").centered().in(row);
    const Size size = cell->size();
    ui::picture("common_cellline.png").scale(0.7).at(size.width / 2, size.height / 2 + 8).in(cell);
    ui::label(entry["name"].toText(), 26, palette::kValue).fit(180).anchor(kLeft).at(20, size.height - 40).in(cell);
    ui::row({ui::picture("lv.png"), ui::label(strf("%d", entry["lv"].toInt()), 24, palette::kValue)}, 4)
        .at(220, size.height - 40)
        .in(cell);
    ui::row({ui::label("成员:", 22, palette::kValue),
             ui::label(strf("%d/%d", entry["num"].toInt(), entry["maxnum"].toInt()), 22, palette::kValue)},
            2)
        .at(340, size.height - 40)
        .in(cell);
    ui::row({ui::label("宣言:", 22, palette::kValue),
             ui::label(entry["declaration"].toText(), 22, palette::kValue).fit(340)},
            2)
        .at(20, 40)
        .in(cell);
    const int id = idOf(entry);
    // Applying needs a state of 1, so the entry that comes back from the server decides whether
    // the button can be used again. Cancelling does not look at the state.
    const bool enabled = mode != kApplyMode || entry["state"].toInt() == 1;
    ui::button(mode == kApplyMode ? "申 请" : "取 消", 35, {120, 70}, [onTap, id] { onTap(id); })
        .enabled(enabled)
        .tag(id)
        .pin(kRight, 10)
        .in(cell);
    return row;
}

// The union list.

LLUnionListLayer::LLUnionListLayer(LLUnionJoinMgr* manager) : manager_(manager) {
    const Size window = winSize();
    auto* search = ui::panel("common_cellbg.png", {630, kSearchHeight})
                       .anchor(kTop)
                       .at(window.width / 2, window.height - kSearchFromTop)
                       .in(this);
    search_ = ui::editBox({440, 60}, "union_inputbg.png", 34, palette::kBrown)
                  .anchor(kLeft)
                  .at(30, kSearchHeight / 2)
                  .in(search);
    search_->setPlaceholder("输入势力名称");
    ui::button("申 请", 35, {120, 70}, [this] { applyBtnOnTouched(); }).pin(kRight, 15).in(search);

    // In a window 1136 high this is 1136 - 224 - 120 - 5 = 787, which is 5 under the search panel,
    // and the rows' area runs from 138 up to 787.
    const float top = window.height - kSearchFromTop - kSearchHeight - 5;
    // The rows start 5 over the page counter: from the bottom bar up, the counter would lie over the lowest row's
    // declaration where a fourth row shows (768x1024).
    const Rect area{{0, kCounterTop + 5}, {window.width, top - kCounterTop - 5}};
    pager_ = ui::rowPager(area, [this](int index) {
                 return LLUnionListCell::create(rows_[index], LLUnionListCell::kApplyMode,
                                                [this](int id) { btnInCellOnTouched(id); });
             }).in(this);
    pager_->setEmptyText("当前尚无数据", 40, palette::kBrown, "union_inputbg.png");
    pager_->showRestingRowsClearOfCorner();
    pager_->setCounterColor(palette::kValue);
    // Any list shows its page counter, 10 points over the list's foot, and both arrows beside it: 10 inside the
    // design's sides at 40 % of the window's height they would lie over the 620-wide rows' declarations and buttons.
    pager_->setPagerLook([](LLPageScrollLayerWithCode& pager) {
        pager.setCodeAlwaysShown(true);
        pager.placeCode({.frameScaleX = 0.43f,
                         .frameScaleY = kCounterScaleY,
                         .frameBottom = kCounterBottom,
                         .arrowArea = {},
                         .arrowInset = 0,
                         .besideCounter = 10});
    });
    reload();
}

void LLUnionListLayer::reload() {
    if (!manager_) return;
    // Replaced before the refresh, because the pager's builder fetches each row as rows_[index].
    rows_ = ui::JsonTable::entriesOf(manager_->getUnionList());
    if (rows_.empty()) return;
    pager_->refresh(static_cast<int>(rows_.size()));
}

void LLUnionListLayer::applyBtnOnTouched() {
    if (search_->text().empty()) {
        LLTools::showAlertBar("大哥,请输入势力名称");
        return;
    }
    // The name goes to the server as typed, so the union need not be among the rows shown.
    manager_->requestForApply(search_->text(), {*this, [this] { successApply(); }});
}

void LLUnionListLayer::btnInCellOnTouched(int guildId) {
    manager_->requestForApply(guildId, {*this, [this] { successApply(); }});
}

void LLUnionListLayer::successApply() {
    LLTools::showAlertBar("大哥,申请成功,正在等待审批");
    reload();
}

// The applications.

LLUnionApplyedLayer::LLUnionApplyedLayer(LLUnionJoinMgr* manager) : manager_(manager) {
    // Having no manager counts as having no applications. On the empty path table_ stays null,
    // which successCancel allows for.
    const LLJson applications = manager_ ? manager_->getApplyList() : LLJson();
    if (applications.empty()) {
        // The brown words stand on a light plaque, as they would be lost on the dark list.
        ui::emptyPlaque("暂无数据", "union_inputbg.png", 40, palette::kBrown).in(this);
        return;
    }
    const Rect area{pointWithPlank(4, 90), {kDesignWidth, winSize().height - 320}};
    table_ = ui::jsonTable(area, LLUnionListCell::kSize, [this](LLTableViewCell& row, const LLJson& entry) {
                 LLUnionListCell::create(
                     entry, LLUnionListCell::kCancelMode, [this](int id) { btnOnTouched(id); }, &row);
             }).in(this);
    table_->setVerticalFillOrder(LLTableViewVerticalFillOrder::bottomUp);
    table_->showRestingRowsClearOfCorner();
    table_->reloadToTop(applications);
}

void LLUnionApplyedLayer::btnOnTouched(int guildId) {
    manager_->reqeustForCancle(guildId, {*this, [this] { successCancel(); }});
}

void LLUnionApplyedLayer::successCancel() {
    LLTools::showAlertBar("大哥,你已取消加入申请");
    // The manager's list already lacks the cancelled union. Keeping the offset leaves the player
    // where he had scrolled to.
    if (table_) table_->reloadKeepingOffset(manager_->getApplyList());
}

// The join screen.

LLUnionJoinLayer::LLUnionJoinLayer(const LLJson& answer) : manager_(LLUnionJoinMgr::create()) {
    ui::TopBar* bar = ui::listScreen(*this, "", [this] { backBtnOnTouched(); });
    // This picture is made only to measure its width, from which both tabs get theirs.
    const float face = ui::picture("common_btnbg1_h.png").get()->width();
    tabs_ = bar->addTabs({"union_list_text.png", "union_apply_text.png"},
                         [this](int tab) { tab == 0 ? listBtnOnTouched() : applylistBtnOnTouched(); }, 20, 10,
                         {face + 70, face + 40});
    manager_->init(answer);
    showPage(0);
}

// The tabs select themselves, and a tap on the selected one comes to nothing.
void LLUnionJoinLayer::listBtnOnTouched() { showPage(0); }
void LLUnionJoinLayer::applylistBtnOnTouched() { showPage(1); }

void LLUnionJoinLayer::backBtnOnTouched() { hub().jumpBack(); }

// Pages are not kept: each change of tab builds a new one from the manager's current lists, so an
// application made on the first tab shows on the second with no message between them. A typed
// search name and the scrolled place go with the old page.
void LLUnionJoinLayer::showPage(int tab) {
    if (page_) page_->removeFromParent();
    if (tab == 0) {
        page_ = LLUnionListLayer::create(manager_);
    } else {
        page_ = LLUnionApplyedLayer::create(manager_);
    }
    addChild(page_);
}

}  // namespace drel
