/*
 * Lists the union's members with their supplies and lets a player with the right to do so allot
 * them more from the reserve. A row's button stores the member's id, the dialog returns an amount,
 * and the request sends both. Id and amount stay in allotTo_ and amount_ until the answer, which
 * brings just the new reserve; the member's own figure is then raised in members_. The pager
 * builds its rows from members_, so a change there shows after a refresh.
 */
#include "union/war/LLUnionWarehouseLayer.h"

#include <algorithm>

#include "core/Arithmetic.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/TopBar.h"
#include "ui/list/RowPager.h"

namespace drel {
namespace {

constexpr float kTextSize = 27.5;

}  // namespace

// The reserve label and the pager have to exist before reload, which writes to both.
LLUnionWarehouseLayer::LLUnionWarehouseLayer(const LLJson& answer) {
    ui::TopBar* bar = ui::listScreen(*this, "仓 库", [this] { closeBtnOnTouched(); });
    Label* caption = ui::label("储备军资：", kTextSize, palette::kValue).anchor(kLeft).in(bar);
    caption->setPosition({15, caption->height() / 2 + 15});
    reserveLabel_ = ui::label("", kTextSize, palette::kValue).anchor(kLeft).after(caption);
    const Size window = winSize();
    // Its top is that of a view (window height - 319) high from 90; its foot keeps above the hub's bottom bar.
    pager_ = ui::rowPager(ui::listAreaUpTo(window.height - 319 + 90, window.width), [this](int index) {
                 return createRow(index);
             }).in(this);
    pager_->showRestingRowsClearOfCorner();
    reload(answer);
}

void LLUnionWarehouseLayer::onExit() {
    // Answers are handled through a plain pointer to this layer, so open calls are withdrawn on
    // leaving.
    server_.withdraw();
    Layer::onExit();
}

void LLUnionWarehouseLayer::reload(const LLJson& answer) {
    // Anything but a list becomes an empty array, which gives the pager zero rows and keeps
    // members_ indexable.
    members_ = answer["list"].isArray() ? answer["list"].value() : Json::Value(Json::arrayValue);
    mayAllot_ = answer["canuse"].toInt() != 0;
    reserve_ = answer["resource"].toInt();
    reserveLabel_->setText(strf("%d", reserve_));
    pager_->refresh(static_cast<int>(members_.size()));
}

Node* LLUnionWarehouseLayer::createRow(int index) {
    // The row gets the right to allot as it stands now; a change of mayAllot_ shows when the rows
    // are built again.
    return drel::create<LLUnionWarehouseCell>(
        LLJson(members_)[index], [this](int rid) { allocateBtnOnTouched(rid); }, mayAllot_);
}

void LLUnionWarehouseLayer::allocateBtnOnTouched(int rid) {
    // An empty reserve ends here, since the dialog cannot offer less than 1.
    if (reserve_ <= 0) {
        LLTools::showAlertBar("大哥，军资不足，无法分配");
        return;
    }
    // Stored before the dialog opens, because the dialog knows nothing of the member and hands
    // back just an amount.
    allotTo_ = rid;
    showAllocateAlert();
}

void LLUnionWarehouseLayer::showAllocateAlert() {
    // The dialog's upper limit is the reserve at the moment of opening. The weak reference drops
    // the confirmation if the screen has gone by then.
    auto* alert = drel::create<LLUnionSuppliesAllocateAlert>(reserve_, [depot = WeakRef(this)](int amount) {
        if (depot) depot->requestForAllocate(amount);
    });
    if (alert) alert->show();
}

void LLUnionWarehouseLayer::requestForAllocate(int amount) {
    // Kept for allocateSuccess, which adds it to the member's supplies; it reads nothing but
    // "resource" from the answer.
    amount_ = amount;
    server_.call("strongholdallottrophy", {{"mrid", allotTo_}, {"num", amount}})
        .needs({"resource"})
        .then([this](LLJson answer) { allocateSuccess(answer); });
}

// The member's row changes here, without a new list from the server.
void LLUnionWarehouseLayer::allocateSuccess(const LLJson& answer) {
    reserve_ = answer["resource"].toInt();
    reserveLabel_->setText(answer["resource"].toText());
    // Held between 0 and the last page, so an empty list gives page 0 and an empty range below.
    const int page = std::min(pager_->currentPage(), std::max(pager_->pageCount() - 1, 0));
    // The last page may be short: with 8 rows a page and 12 members, page 1 covers the indexes 8
    // to 11.
    const int end = std::min(static_cast<int>(members_.size()), (page + 1) * ui::kRowsPerPage);
    for (int index = page * ui::kRowsPerPage; index < end; ++index) {
        Json::Value& member = members_[index];
        if (LLJson(member)["rid"].toInt() != allotTo_) continue;
        // Written through a reference into members_, so it lasts beyond this refresh. Supplies of
        // 30 and an allotment of 20 become 50, stored as a number.
        member["supplies"] = plus(LLJson(member)["supplies"].toInt(), amount_);
    }
    // Cleared after the loop, which still compares and adds with both values.
    allotTo_ = 0;
    amount_ = 0;
    pager_->refresh(static_cast<int>(members_.size()));
}

void LLUnionWarehouseLayer::closeBtnOnTouched() { hub().jumpToLayer(kLayerUnionBattleMap); }

// A member's row.

LLUnionWarehouseCell::LLUnionWarehouseCell(const LLJson& member, std::function<void(int rid)> onAllot, bool mayAllot) {
    Sprite* ground = ui::picture("common_cellbg.png").anchor(kBottomLeft).at(0, 0).in(this);
    const Size size = ground->size();
    // The row takes its size from the background picture, and every position below is measured
    // from that size.
    setSize(size);
    setAnchor(kCenter);
    ui::picture("common_cellline.png").scale(0.7).at(0.45f * size.width, size.height / 2).in(this);

    const float upper = size.height * 0.7f;
    // A long name shrinks to end before the post's name at 200.
    ui::label(member["rname"].toText(), kTextSize, palette::kValue).fit(150).anchor(kLeft).at(40, upper).in(this);
    ui::label(member["rjobname"].toText(), kTextSize, palette::kValue).anchor(kLeft).at(200, upper).in(this);
    Sprite* level = ui::picture("lv.png").anchor(kLeft).at(320, upper).in(this);
    ui::label(strf("%d", member["lv"].toInt()), kTextSize, palette::kValue).anchor(kLeft).after(level, 5);

    const float lower = size.height * 0.3f;
    Label* power = ui::label("战斗力：", kTextSize, palette::kValue).anchor(kLeft).at(40, lower).in(this);
    Label* battle =
        ui::label(strf("%d", member["battle"].toInt()), kTextSize, palette::kValue).anchor(kLeft).after(power);
    Label* supplies =
        ui::label("军资:", kTextSize, palette::kValue).anchor(kLeft).at(battle->x() + 120, lower).in(this);
    ui::label(member["supplies"].toText(), kTextSize, palette::kValue).anchor(kLeft).after(supplies);

    // An eight-digit number's width keeps the contributions of all rows in one column.
    const float digits = ui::label("00000000", 24).get()->width();
    // With the right to allot, the contribution moves up to the corner to make room for the
    // button; without it, it stands at half height.
    if (mayAllot) {
        Label* contribution = ui::label(member["contribute"].toText(), 24, palette::kValue).anchor(kLeft).get();
        ui::put(contribution).at(size.width - digits - 25, size.height - 25 - contribution->height() / 2).in(this);
        Label* caption = ui::label("贡献:", 24, palette::kValue).anchor(kRight).before(contribution, 5);
        const float left = caption->x() - caption->width();
        // Measured with the width of eight digits instead of the number's own, so the button
        // stands in the same place in every row.
        const float right = contribution->x() + digits;
        const float bottom = contribution->y() - contribution->height() / 2;
        // Copied out, so the button's callback does not depend on the member's data after
        // construction.
        const int rid = member["rid"].toInt();
        ui::button("分 配", 32, {130, 70}, [onAllot, rid] { onAllot(rid); })
            .tag(rid)
            .at((left + right) / 2, bottom / 2)
            .in(this);
    } else {
        Label* contribution = ui::label(member["contribute"].toText(), 23, palette::kValue)
                                  .anchor(kLeft)
                                  .at(size.width - digits - 20, size.height / 2)
                                  .in(this);
        ui::label("贡献:", kTextSize, palette::kValue).anchor(kRight).before(contribution, 5);
    }
}

// The amount.

int LLUnionSuppliesAllocateAlert::stepped(int amount, int step, int most) {
    // The lower limit is applied last and wins even over a limit below 1. With most 250, 1 + 10
    // gives 11, 245 + 10 gives 250, and 11 - 100 gives 1.
    return std::max(std::min(plus(amount, step), most), 1);
}

LLUnionSuppliesAllocateAlert::LLUnionSuppliesAllocateAlert(int most, std::function<void(int amount)> onConfirm)
    : LLAlertLayerNew({560, 440}), most_(most), onConfirm_(std::move(onConfirm)) {
    setOpacity(kDarkDimming);
    NinePatch* box = frame();
    const Size size = box->size();
    Label* title = ui::label("分配军资", 34, palette::kValue).at(size.width / 2, size.height * 0.9f).in(box);
    Label* ask = ui::label("分配军资的数量:", kTextSize, palette::kValue).in(box);
    ask->setPosition({size.width / 2, title->y() - title->height() / 2 - ask->height() / 2 - 15});
    NinePatch* field = ui::panel("info_frame.png", {200, 50}).at(size.width / 2, size.height * 0.6f).in(box);
    amountLabel_ = ui::label("1", 50, palette::kValue).centered().in(field);

    const auto stepButton = [this](const char* picture, int step) {
        return ui::pictureButton(picture, [this, step] { changeNumBtnOnTouched(step); });
    };
    // The steps of 10 stand beside the field and those of 100 outside them, each placed from its
    // neighbour, so the inner button has to be made first.
    LLCellMenu* less = stepButton("buyitem_minbtn1.png", -10).before(field, 10);
    LLCellMenu* muchLess = stepButton("buyitem_minbtn2.png", -100).before(less, 15);
    LLCellMenu* more = stepButton("buyitem_addbtn1.png", 10).after(field, 10);
    stepButton("buyitem_addbtn2.png", 100).after(more, 15);

    // Halfway between the box's foot and the lower edge of the step buttons: an edge at 200 puts
    // the buttons at 100.
    const float y = (muchLess->y() - muchLess->height() / 2) / 2;
    ui::button("取 消", 32, {156, 66}, [this] { cancelBtnOnTouched(); }).at(size.width * 0.3f, y).in(box);
    ui::button("确 认", 32, {156, 66}, [this] { confrimBtnOnTouched(); }).at(size.width * 0.7f, y).in(box);
}

void LLUnionSuppliesAllocateAlert::changeNumBtnOnTouched(int step) {
    // Each step passes through stepped, so the amount handed on later is already within the
    // limits.
    amount_ = stepped(amount_, step, most_);
    amountLabel_->setText(strf("%d", amount_));
}

void LLUnionSuppliesAllocateAlert::confrimBtnOnTouched() {
    // The dialog closes at once without waiting for the server; the list changes when the answer
    // reaches the screen.
    if (onConfirm_) onConfirm_(amount_);
    close();
}

}  // namespace drel
