/*
 * Shows one activity's dungeons as rows that open, and starts the fight of the one chosen. The
 * page holds the dungeon records and serves the table as delegate and data source: loadData
 * replaces the records and has the rows built, while refresh takes the cached records and rewrites
 * the titles of rows that exist. A row knows its page by a weak reference and hands it the id of
 * its dungeon; the page looks up the record, checks fights and food, asks the server, and changes
 * to the battle scene on the answer.
 */
#include "campaign/dungeon/LLTimeTaskLayer.h"

#include <cstdlib>

#include "battle/LLBattleManager.h"
#include "battle/LLBattleScene.h"
#include "campaign/dungeon/DungeonState.h"
#include "core/host/LLDataRecord.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "ui/button/Buttons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"

namespace drel {
namespace {

constexpr Size kTitle{620, LLTimeTaskCell::kTitleHeight};
constexpr float kRowHeight = 130;
constexpr Size kDescriptionRow{640, 118};
constexpr float kListBelowWindowTop = 358;
constexpr std::int64_t kHour = 3600;
// Wider than the 580-point panel less 20 at each end, a reward text would run over its border; the game's are 312.
constexpr float kRewardsRoom = 540;

// The description row never opens.
class DescriptionRow : public LLDetailTableViewCell {
public:
    explicit DescriptionRow(const std::string& text) {
        setSize(kDescriptionRow);
        ui::label(text, 28, palette::kTangerine)
            .box(560, 90)
            .anchor(kTopLeft)
            .at(40, kDescriptionRow.height - 20)
            .in(this);
    }

    void showDescLayer() override {}
};

}  // namespace

// Hours round up, minutes and days down: 7200 seconds give 2小时, 7201 give 3小时, and 59 or 0 give
// 1分钟, the least shown. Days begin at 25 full hours, and the hour taken off keeps 48 hours at 1天;
// 49 make 2天.
std::string dungeonCountdownText(int seconds) {
    // Widened before the sign is dropped, since the magnitude of the lowest int doesn't fit an
    // int.
    const std::int64_t left = std::llabs(std::int64_t{seconds});
    const std::int64_t hours = left / kHour;
    if (hours >= 25) return strf("%d天", static_cast<int>((hours - 1) / 24));
    if (hours >= 1) return strf("%d小时", static_cast<int>(hours + (left % kHour != 0 ? 1 : 0)));
    return strf("%d分钟", static_cast<int>(std::max<std::int64_t>(left % kHour / 60, 1)));
}

void LLDungeonsLayer::findContentValueByType(LLJson& list) const {
    const LLJson cached = dungeonState().getDungeonsValue();
    if (cached.isNull()) return;
    // The loop runs to the end, so the last activity of the type wins. With no match `list` stays
    // as it was, just as without a cache.
    for (LLJson activity : cached["task"]) {
        if (activity["type"].isNumber() && activity["type"].toInt() == type_) list = activity["content"];
    }
}

// A dungeon's row.

LLTimeTaskCell::LLTimeTaskCell(LLTimeTaskLayer* page) : page_(page) {
    setSize({kDescriptionRow.width, kRowHeight});
    setDescHeight(kDescHeight);
    Node* title = ui::group(kTitle).anchor(kCenter).at(width() / 2, height() / 2).in(this);
    LLCellMenu* face =
        ui::nodeButton(ui::panel("common_titlebg_opaque.png", kTitle), {}).noZoom().silent().centered().in(title);
    setTitleNode(title);
    setTitleHeight(face->height());
    addTitleButton(face);

    const float line = kTitle.height - 35;
    const float lower = kTitle.height * 0.3f;
    const auto x = [](float fraction) { return kTitle.width * fraction; };
    const Node* food = ui::picture("food.png").at(x(0.42f), line).in(title);
    // Wider than the 206 points up to the food icon, a name would run into it; the game's are 104.
    nameRoom_ = food->bounds().x - 35;
    name_ = ui::label("", 26, palette::kGreen).anchor(kLeft).at(35, line).in(title);
    ui::label("消耗:", 24, palette::kValue).at(x(0.5f), line).in(title);
    food_ = ui::label(0, 24).at(x(0.58f), line).in(title);
    ui::picture("common_cellline.png").scale(0.75).at(x(0.45f), kTitle.height / 2).in(title);
    ui::label("挑战次数:", 24, palette::kValue).anchor(kLeft).at(35, lower).in(title);
    fights_ = ui::label(0, 24).at(x(0.25f), lower).in(title);
    caption_ = ui::label("开启剩余:", 24, palette::kCaption).at(x(0.39f), lower).in(title);
    countdown_ = ui::label("", 24).anchor(kLeft).at(x(0.57f), lower).in(title);
    // Disabled until reloadTitle brings an open dungeon, which is also when the tag gets the id
    // that a tap sends.
    challenge_ = ui::button("挑 战", 35, {120, 60}, [this] { fightBtnOnTouched(); })
                     .enabled(false)
                     .at(x(0.86f), kTitle.height / 2)
                     .in(title);
}

void LLTimeTaskCell::reloadTitle(const LLJson& dungeon) {
    if (dungeon.isNull() || dungeon.empty()) return;
    // One "time" serves both states: it counts down to the closing of an open dungeon and to the
    // opening of a closed one, so caption and button must follow the same flag.
    const bool open = dungeon["state"].toBool();
    ui::setTextWithin(*name_, dungeon["dunname"].toText(), nameRoom_);
    food_->setText(strf("%d", dungeon["provender"].toInt()));
    fights_->setText(strf("%d", dungeon["fight"].toInt()));
    caption_->setText(open ? "关闭剩余:" : "开启剩余:");
    countdown_->setText(dungeonCountdownText(dungeon["time"].toInt()));
    // The tag carries the dungeon's id to challengeBtnClicked. It is set anew with each record, so
    // the button stays right if a refresh puts another dungeon in this row.
    challenge_->setTag(dungeon["dunid"].toInt());
    challenge_->setEnabled(open);
}

void LLTimeTaskCell::reloadDetail(const LLJson& dungeon) {
    // The texts are kept as well as shown, because the labels exist only between addDescSprite and
    // removeDescSprite. Whichever of opening and filling comes first, the row ends up with these
    // words; until then it has the "could not read" defaults.
    rewardsText_ = dungeon["items"].toText();
    descriptionText_ = dungeon["des"].toText();
    if (rewards_) ui::setTextWithin(*rewards_, rewardsText_, kRewardsRoom);
    if (description_) description_->setText(descriptionText_);
}

void LLTimeTaskCell::addDescSprite() {
    // At the row's foot: 20 higher, the panel, as high as the part that opens, would reach 17.5 over the title's foot.
    NinePatch* panel = ui::panel("common_frame3.png", {580, kDescHeight}).anchor(kBottomLeft).at(30, 0).in(this);
    panel_ = panel;
    description_ = ui::label(descriptionText_, 21, palette::kTangerine)
                       .box(400, 80)
                       .anchor(kTopLeft)
                       .at(90, kDescHeight - 16)
                       .in(panel);
    // Centred on the panel's lower edge, half of the line would hang under the frame; it stands 26 above it.
    rewards_ = ui::label("", 24, palette::kValue).at(kBottom, 0, 26).in(panel);
    ui::setTextWithin(*rewards_, rewardsText_, kRewardsRoom);
}

void LLTimeTaskCell::removeDescSprite() {
    // Both labels stand in the panel and leave with it. Their references must go too, or
    // reloadDetail would go on writing to labels that are no longer on screen.
    if (panel_) panel_->removeFromParent();
    panel_ = nullptr;
    description_ = nullptr;
    rewards_ = nullptr;
}

void LLTimeTaskCell::fightBtnOnTouched() {
    // The page may be gone before its row; the tap then does nothing.
    if (LLTimeTaskLayer* page = page_) page->challengeBtnClicked(challenge_->tag());
}

// The page.

LLTimeTaskLayer::LLTimeTaskLayer() {
    // The list fills the window from the bottom up to 358 points below its top: a window 1000 high
    // gives a list of 642.
    list_ = LLDetailTableView::create(this, {kDescriptionRow.width, winSize().height - kListBelowWindowTop});
    list_->setDelegate(this);
    ui::put(list_.get()).at(0, 0).in(this);
}

void LLTimeTaskLayer::loadData(const LLJson& list) {
    // The records come before reloadData, since the table's questions about count and rows are
    // answered from them. The description has to be set earlier still: its row copies the text
    // when it is made, and a later setDesc doesn't reach it.
    dungeons_ = list;
    list_->reloadData();
    list_->scrollToStart();
}

int LLTimeTaskLayer::numberOfCellsInTableView(LLDetailTableView*) {
    // Three dungeons make four rows, with index 3 for the description. An empty list still has
    // that one row; a null one has none.
    return dungeons_.isNull() ? 0 : dungeons_.size() + 1;
}

// The description row is lower than the others but takes a dungeon row's room, standing at its bottom.
Size LLTimeTaskLayer::cellSizeForTable(LLDetailTableView* list, int) { return {list->getViewSize().width, kRowHeight}; }

LLDetailTableViewCell* LLTimeTaskLayer::tableCellAtIndex(LLDetailTableView* list, int index) {
    // A row the table already holds is handed back as it is; its title is refresh's business, not
    // this method's.
    if (LLDetailTableViewCell* row = list->cellAtIndex(index)) return row;
    if (index < dungeons_.size()) {
        auto* row = drel::create<LLTimeTaskCell>(this);
        row->reloadTitle(dungeons_[index]);
        row->setInScrollView(list);
        return row;
    }
    return drel::create<DescriptionRow>(desc_);
}

void LLTimeTaskLayer::tableCellTouched(LLDetailTableView*, LLDetailTableViewCell* cell) {
    LLTools::playButtonEffect();
    auto* row = dynamic_cast<LLTimeTaskCell*>(cell);
    // The description row fails the cast, and a touch that leaves a dungeon's row closed needs no
    // details, so only an opened dungeon is filled in and recorded.
    if (!row || !row->isOpen()) return;
    row->reloadDetail(dungeons_[row->getIdx()]);
    LLDataRecord::record("dungeonsinfobutton");
}

bool LLTimeTaskLayer::refresh() {
    // Without a cache, or without this activity in it, the old records stay and their titles are
    // written again.
    findContentValueByType(dungeons_);
    if (dungeons_.isNull()) return false;
    for (int index = 0; index < dungeons_.size(); ++index) {
        const LLJson dungeon = dungeons_[index];
        if (auto* row = dynamic_cast<LLTimeTaskCell*>(list_->cellAtIndex(index))) row->reloadTitle(dungeon);
        // Tested after the row is written, so the dungeon that ran out shows its last state too.
        // Rows after it keep their texts until a later call.
        if (dungeon["time"].toInt() == 0) return true;
    }
    return false;
}

void LLTimeTaskLayer::challengeBtnClicked(int dungeonId) {
    LLJson found;
    for (LLJson dungeon : dungeons_) {
        if (dungeon["dunid"].toInt() == dungeonId) {
            found = dungeon;
            break;
        }
    }
    // A dungeon that is no longer in the list gets the same words as one without fights left.
    // Fights are checked before food, so nobody is asked to buy food for a fight they can't have.
    if (found.isNull() || found["fight"].toInt() <= 0) {
        return LLTools::showAlertBar("大哥，你的挑战次数不足，请下次再来");
    }
    // Exactly enough food will do: 5 in hand pass for a cost of 5.
    if (player().getFood() < found["provender"].toInt()) return prompts_.showBuyFoodAlert();
    server_.call("fighting", {{"type", 2}, {"taskid", dungeonId}})
        .needs([](const LLJson& answer) { return !answer["enemydata"].empty(); })
        .paying()
        .onCode(kCodeRoleBagFull, [this] { prompts_.showRoleBagFullAlert(); })
        .onCode(kCodeEquipBagFull, [this] { prompts_.showEquipBagFullAlert(); })
        .then([this](LLJson answer) { startBattle(answer); });
    // Counts the fights asked for, whatever the server answers; the refusals above return before
    // it.
    LLDataRecord::record("dungeonsfight");
}

void LLTimeTaskLayer::startBattle(const LLJson& answer) {
    LLGameManager::replaceScene(
        LLBattleScene::create(LLBattleManager::create(answer, kBattleTypeDungeons, kSceneInitDungeons)));
}

}  // namespace drel
