/*
 * Builds the three dialogs of the dig screen, each from one answer of the server. The confirmation
 * is the one that acts: it holds the screen weakly and sends the protection request through it
 * again. The other two just display their answer, as a pair of gain lines or as a table of
 * robberies.
 */
#include "pvp/mine/MiningDialogs.h"

#include "engine/base/Format.h"
#include "model/card/LLCardDataFactory.h"
#include "pvp/mine/LLMiningLayer.h"
#include "ui/button/Buttons.h"
#include "ui/card/LLCardIconSprite.h"

namespace drel {
namespace {

constexpr int kShield = 21073;  // 免战牌
constexpr Size kProtectFrame{570, 420};
constexpr Size kResultFrame{550, 386};
constexpr Size kRecordFrame{592, 554};
constexpr float kLineSize = 28;

// "获得:" and the like, with the resource's picture and the amount.
void addGainLine(Node* frame, std::string_view caption, const std::string& icon, const std::string& amount, float y) {
    // Each part is placed after the one before it, so the line flows from x = 150 whatever the
    // caption's length.
    auto* shown = ui::label(caption, kLineSize, palette::kValue).anchor(kLeft).at(150, y).in(frame);
    Node* picture = ui::optionalPicture(icon).fit(44, 44).after(shown, 10);
    ui::label(amount, kLineSize, palette::kValue).after(picture, 10);
}

}  // namespace

// Gives the largest unit that is not zero, rounded down: 200000 seconds are 2 days, 7300 are 2
// hours, 300 are 5 minutes. Anything under 60, zero and negative values included, ends at the last
// line.
std::string robberyAge(std::int64_t seconds) {
    const std::int64_t days = seconds / 86400;
    if (days > 0) return strf("%d天前", days);
    const std::int64_t hours = seconds % 86400 / 3600;
    if (hours > 0) return strf("%d小时前", hours);
    const std::int64_t minutes = seconds % 3600 / 60;
    if (minutes > 0) return strf("%d分钟前", minutes);
    return "1分钟内";
}

LLMiningProtectdAlert::LLMiningProtectdAlert(int mineId, const LLJson& answer, LLMiningLayer* owner)
    : LLAlertLayerNew(kProtectFrame), mineId_(mineId), owner_(owner) {
    // "msg" wins when the answer has both texts. The dig screen opens this dialog when at least
    // one of them is there.
    const std::string text = answer.has("msg") ? answer["msg"].toText() : answer["buy"].toText();
    ui::label(text, 28, palette::kValue)
        .box(480, 0, HAlign::center)
        .anchor(kTop)
        .at(kProtectFrame.width / 2, kProtectFrame.height - 40)
        .in(frame());

    // The shield's name, description and picture come from the card data, so the dialog holds no
    // texts of its own for it.
    LLBaseCardData* shield = LLCardDataFactory::Instance()->getCardData(kShield);
    const float middle = kProtectFrame.height / 2;
    auto* icon = ui::put(LLCardIconSprite::create(shield)).scale(0.7f).at(130, middle).in(frame());
    // Measured from the icon's bounds after scaling, so the texts keep their 16 points of distance
    // if the scale changes.
    const float textX = icon->bounds().right() + 16;
    auto* name = ui::label(shield->getCardName(), 30, palette::kValue).anchor(kLeft).at(textX, middle + 40).in(frame());
    ui::label(shield->getDesc(), 24, palette::kValue).box(300).anchor(kTopLeft).below(name, 8);

    dismissButton("取 消", 30, {120, 60}).at(kProtectFrame.width / 4, 60).in(frame());
    ui::button("确 定", 30, {120, 60}, [this] { confirmBtnOnTouched(); })
        .at(kProtectFrame.width * 3 / 4, 60)
        .in(frame());
}

void LLMiningProtectdAlert::confirmBtnOnTouched() {
    // type_ is 1 here, which sets this request apart from the row's first one with 0. If the
    // screen is gone, nothing is sent and the dialog just closes. The members are read before
    // close(), so nothing here touches the dialog afterwards.
    if (LLMiningLayer* owner = owner_.get()) owner->requestForProtect(mineId_, type_);
    close();
}

LLMiningResultAlert::LLMiningResultAlert(const LLJson& answer) : LLAlertLayerNew(kResultFrame) {
    addTitlePicture("mining_result_title.png");
    addCloseButton(50, 50);
    const std::string icon = answer["icon"].toText();
    auto* caption = ui::label("矿洞:", kLineSize, palette::kValue).anchor(kLeft).at(150, 230).in(frame());
    ui::label(answer["minename"].toText(), kLineSize, palette::kValue).after(caption, 10);
    // What was gained and what was robbed are amounts of the same resource, so both lines use the
    // one icon. The three lines stand 65 points apart, at 230, 165 and 100.
    addGainLine(frame(), "获得:", icon, strf("%d", answer["num"].toInt()), 165);
    addGainLine(frame(), "被抢:", icon, strf("%d", answer["berobnum"].toInt()), 100);
}

LLGrabbedRecordAlert::LLGrabbedRecordAlert(const LLJson& answer) : LLAlertLayerNew(kRecordFrame) {
    addTitlePicture("begrabbed_record_title.png");
    addCloseButton(50, 50);
    const Size rowSize{kRecordFrame.width, 140};
    // The table reaches from 16 to 16 + 454 = 470 in a frame 554 high, which leaves 84 points
    // above it for the title. The row builder captures nothing and takes all it shows from its
    // record.
    table_ = ui::jsonTable({{0, 16}, {kRecordFrame.width, kRecordFrame.height - 100}}, rowSize,
                           [](LLTableViewCell& row, const LLJson& record) {
                               // Centred in a row of 592 by 140, the panel leaves 21 points at
                               // either side and 5 above and below.
                               auto* cell = ui::panel("common_cellbg.png", {550, 130}).centered().in(&row);
                               // At 0.8 of its length: whole, centred at 45 %, it would reach 12 points past
                               // the dialog's left edge.
                               ui::picture("common_cellline.png").scale(0.8f, 1).atFraction(0.45f, 0.5f).in(cell);
                               auto* name = ui::label(record["enemyname"].toText(), 26, palette::kValue)
                                                .fit(200)
                                                .anchor(kLeft)
                                                .at(30, 95)
                                                .in(cell);
                               auto* lv = ui::picture("lv.png").anchor(kLeft).at(260, 95).in(cell);
                               ui::label(record["enemylv"].toInt(), 26, palette::kValue).after(lv, 4);
                               // "dateline" is used as the seconds passed since the robbery, not
                               // as a time of day. The label belongs to the row and not to the
                               // cell, so the cell's own offset is added: 5 + 95 puts it level
                               // with the name.
                               ui::label(robberyAge(record["dateline"].toInt64()), 24, palette::kValue)
                                   .anchor(kRight)
                                   .at(row.width() - 30, cell->bounds().y + 95)
                                   .in(&row);
                               // Takes its x from the name, so the two lines of a record stay
                               // aligned if the name is moved.
                               auto* robbed =
                                   ui::label("抢夺了你", 24, palette::kValue).anchor(kLeft).at(name->x(), 38).in(cell);
                               Node* icon = ui::optionalPicture(record["icon"].toText()).fit(44, 44).after(robbed, 8);
                               ui::label(record["num"].toText(), 24, palette::kValue).after(icon, 8);
                           })
                 .in(frame());
    // Set before the rows are loaded, so that it is in place when the record list turns out empty.
    table_->setEmptyText("还没有人抢过大哥的矿", 26);
    table_->reloadToTop(answer["robrecord"]);
}

}  // namespace drel
