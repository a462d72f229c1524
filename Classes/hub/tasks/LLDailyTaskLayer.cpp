/*
 * Shows the day's tasks in a table under a header with the activity bar, four chests, two counters
 * and two paid buttons. The constructor builds the header and the table empty, and `reload` fills
 * both from a server answer. Claiming, finishing and refreshing bring a whole new answer, which
 * goes through `reload` again; accepting a task or opening a chest changes just the one record and
 * redraws it. Button callbacks carry ids or indexes, not references to records, since a reload
 * replaces those.
 */
#include "hub/tasks/LLDailyTaskLayer.h"

#include <algorithm>

#include "core/player/StaleBags.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "ui/card/CardViews.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr const char* kTaskFinished = "恭喜大哥，任务已完成";
constexpr Size kBoxSize{620, 250};
constexpr float kBoxFromTop = 139;
constexpr Size kRowSize{640, 140};

// The marks of 0 to 100 stand a fifth of the box apart from 50 in; the chests stand over those of 25 to 100.
constexpr float kBandY = 200;
constexpr float kZeroX = 50;
// The marks fall at 50, 174, 298, 422 and 546 in the box, which is 620 wide.
constexpr float kMarkPitch = 124;

constexpr const char* kChestPictures[] = {"treasurechests_unable.png", "treasurechests_able.png",
                                          "treasurechests_abled.png"};

// The state comes from the server and is clamped, so that a value out of range can't read past the
// three pictures: 5 shows the last one, -1 the first.
const char* chestPicture(int state) { return kChestPictures[std::clamp(state, 0, 2)]; }

// An answer without cards opens no empty reward dialog.
void showRewardsIfAny(const LLJson& records) {
    if (const CardArray cards = ui::rewardCards(records); !cards.empty()) ui::showRewards(cards);
}

struct Destination {
    int type;
    LLLayerType screen;
    int activity = 0;  // that the activity centre opens on
};

// Types 10 and 11 share a screen, 9 has none, and only 8 names an activity. A new type needs a
// line here before its button leads anywhere.
constexpr Destination kDestinations[] = {
    {1, kLayerArena},        {2, kLayerTask},   {3, kLayerEmploy},     {4, kLayerRoleUpLevel},
    {5, kLayerEquipUpLevel}, {6, kLayerBaZhen}, {7, kLayerFriend},     {8, kLayerActivity, 50400},
    {10, kLayerMine},        {11, kLayerMine},  {12, kLayerHuLaoGuan}, {13, kLayerTemperEquip},
    {14, kLayerGodAnimal},
};

}  // namespace

DailyTask DailyTask::from(const LLJson& row) {
    // Several keys differ from the field names: "type" becomes `goTo`, and "tid" the id of the
    // reward, not of the task. Designated initializers must keep the order in which the struct
    // declares its fields.
    return {.id = row["taskid"].toInt(),
            .state = row["state"].toInt(),
            .goTo = row["type"].toInt(),
            .rewardId = row["tid"].toInt(),
            .rewardCount = row["num"].toInt(),
            .name = row["name"].toText(),
            .description = row["des"].toText(),
            .progress = row["cur"].toInt(),
            .goal = row["total"].toInt(),
            .activity = row["active"].toInt()};
}

LLDailyTaskLayer* LLDailyTaskLayer::create(const LLJson& answer) {
    // Callers have to check for null before they add the layer to a scene.
    return answer.isNull() ? nullptr : drel::create<LLDailyTaskLayer>(answer);
}

LLDailyTaskLayer::LLDailyTaskLayer(const LLJson& answer) {
    LLTools::addLayerBg("common_listbg.png", this);
    // Header and table have to exist before `reload` at the end, which writes into their labels,
    // chests and rows.
    addHeader();
    // The lower edge of the header box, and so the upper edge of the table: 139 + 250 = 389 below
    // the window's top.
    const float top = winSize().height - kBoxFromTop - kBoxSize.height;
    // 100 above the foot, not 90: at 768 x 1024 the bottom bar cut the reward count of the lowest row at rest.
    const Rect area{pointWithPlank(0, ui::kAboveBottomBar), {kRowSize.width, top - ui::kAboveBottomBar}};
    table_ = ui::table<DailyTask>(area, kRowSize, [this](LLTableViewCell& row, const DailyTask& task) {
                 buildRow(row, task);
             }).in(this);
    table_->showRestingRowsClearOfCorner();
    table_->setEmptyText("当前暂无任务");
    reload(answer);
}

void LLDailyTaskLayer::addHeader() {
    auto* box = ui::panel("common_blackframe.png", kBoxSize)
                    .anchor(kTop)
                    .atDesign(320, winSize().height - kBoxFromTop)
                    .in(this);
    // Made before the band, which takes its width from the scaled bar, and put into it afterwards.
    ProgressBar* bar = ui::progressBar("playerexp_pgr_bar.png").scale(2.3, 1).get();
    // 20 wider than the bar, not 3.2 times its picture: at 749 points the band was cut by the box and the window.
    auto* band = ui::panel("info_frame.png", {bar->bounds().width + 20, 44}).at(kBoxSize.width / 2, kBandY).in(box);
    activityBar_ = ui::put(bar).centered().in(band);
    for (int mark = 0; mark <= 4; ++mark) {
        ui::label(mark * 25, 24, palette::kSand)
            .at(kZeroX + static_cast<float>(mark) * kMarkPitch, kBandY - 60)
            .in(box);
    }
    for (int index = 0; index < std::ssize(chests_); ++index) {
        Chest& chest = chests_[index];
        // There is no chest over the mark of 0, hence the + 1: chest 0 stands at 174, over 25, and
        // chest 3 at 546, over 100.
        const Point place{kZeroX + static_cast<float>(index + 1) * kMarkPitch, kBandY};
        chest.glow = ui::picture("treasurechests_light.png").at(place).hidden().in(box);
        // Starts with the closed picture until `reload` brings the real state. The callback keeps
        // the index and looks up the chest at the tap; z 1 keeps the button above its glow.
        chest.button =
            ui::pictureButton(chestPicture(0), [this, index] { rewardBtnOnTouched(index); }).at(place).z(1).in(box);
    }

    // Makes a caption and the value to its right, and returns only the value's label, the part
    // that `reload` changes.
    const auto addCounter = [box](const char* caption, float y) {
        auto* name = ui::label(caption, 26, palette::kValue).anchor(kLeft).at(30, y).in(box);
        return ui::label("0", 26, palette::kValue).after(name, 8);
    };
    taskCount_ = addCounter("次数:", kBoxSize.height * 0.3f);
    activityPoints_ = addCounter("活跃:", kBoxSize.height * 0.15f);
    addButtonWithPrice(box, "直接完成", kBoxSize.width / 2, finishPrice_, [this] { requestForFinish(); });
    // One button's width and a gap of 34 to the right of the first: centres at 310 and 494.
    addButtonWithPrice(box, "刷    新", kBoxSize.width / 2 + 150 + 34, refreshPrice_, [this] { requestForRefresh(); });
}

// Hands the price label back through `price`, so that `reload` can set the amount later; until
// then it shows 0.
void LLDailyTaskLayer::addButtonWithPrice(Node* box, const char* title, float x, RefPtr<Label>& price,
                                          TapHandler onTap) {
    const float y = kBoxSize.height * 0.3f;
    // 6 above 30 % of the box: lower, the price under the button would reach over the box's border.
    ui::button(title, 28, {150, 60}, std::move(onTap)).at(x, y + 6).in(box);
    auto* gold = ui::picture("gold.png").scale(0.8).at(x - 30, y - 44).in(box);
    price = ui::label("0", 24, palette::kValue).anchor(kLeft).after(gold, 6);
}

void LLDailyTaskLayer::reload(const LLJson& answer) {
    const int points = answer["activepoint"].toInt();
    const int whole = answer["totalactive"].toInt();
    // A total of zero gives an empty bar instead of a division by zero. 45 of 60 points fill 75
    // percent, and points beyond the total stop at 100.
    activityBar_->setPercentage(
        whole > 0 ? std::clamp(100.0f * static_cast<float>(points) / static_cast<float>(whole), 0.0f, 100.0f) : 0);
    activityPoints_->setText(std::to_string(points));

    const LLJson bonus = answer["bonus"];
    // Chests and bonus records are matched by position, not by `eid`; the id is only kept for the
    // request that opens the chest.
    for (int index = 0; index < std::ssize(chests_); ++index) {
        Chest& chest = chests_[index];
        const LLJson record = bonus[index];
        chest.eid = record["eid"].toInt();
        chest.state = record["state"].toInt();
        // Kept so that a tap on a chest that is still closed can show what is in it without asking
        // the server.
        chest.reward = record["reward"];
        showChest(chest);
    }

    taskCount_->setText(strf("%d/%d", answer["donetask"].toInt(), answer["totaltask"].toInt()));
    finishPrice_->setText(std::to_string(answer["completecost"].toInt()));
    refreshPrice_->setText(std::to_string(answer["refreshcost"].toInt()));

    std::vector<DailyTask> tasks;
    for (LLJson row : answer["task"]) tasks.push_back(DailyTask::from(row));
    table_->show(std::move(tasks));
}

// The glow turns for as long as the chest can be opened.
void LLDailyTaskLayer::showChest(Chest& chest) {
    chest.button->setNormalImage(ui::picture(chestPicture(chest.state)));
    chest.button->setSelectedImage(ui::picture(chestPicture(chest.state)).color(palette::kPressed));
    // Stopped before it may start again: `showChest` runs at every reload, and rotations left
    // running would add up.
    chest.glow->stopAllActions();
    chest.glow->setVisible(chest.state == 1);
    if (chest.glow->isVisible()) chest.glow->run(repeatForever(rotateBy(0.5, 10)));
}

void LLDailyTaskLayer::buildRow(LLTableViewCell& row, const DailyTask& task) {
    auto* panel = ui::panel("common_titlebg_opaque.png", {620, 120}).centered().in(row);
    // 0.52, not 0.65: at 0.65 the 200-point icon stood 130 high in the 120-high panel.
    auto* icon = ui::cardIcon(task.rewardId).scale(0.52).at(76, 60).in(panel);
    const std::string count = std::to_string(task.rewardCount);
    // Grows with the digits, but not below 34: one digit would need 28 and gets 34, three digits
    // get 52.
    auto* badge = ui::panel("unreadnew_frame.png", {std::max(34.0f, 12.0f * static_cast<float>(count.size()) + 16), 30})
                      .at(icon->bounds().right() - 12, icon->bounds().y + 12)
                      .z(1)
                      .in(panel);
    ui::label(count, 20).centered().in(badge);

    // The progress stands inside the parentheses, however long the name.
    auto* title = ui::label(task.name + "(         )", 28, palette::kCaption).anchor(kLeft).at(160, 90).in(panel);
    // Placed back from the title's right end, where the blank parentheses are, so a longer name
    // pushes it along.
    ui::label(strf("%d/%d", task.progress, task.goal), 22, palette::kValue)
        .at(title->bounds().right() - 35, title->y())
        .in(panel);
    auto* activity = ui::label("活跃度:", 22, palette::kSand).anchor(kLeft).at(160, 58).in(panel);
    ui::label(task.activity, 22, palette::kValue).after(activity, 4);
    ui::label(task.description, 20, palette::kSand).box(300).anchor(kLeft).at(160, 26).in(panel);

    // Copied for the callbacks, because `task` is a reference to a record that may be replaced
    // before the tap.
    const int id = task.id;
    const int goTo = task.goTo;
    auto putButton = [panel](const char* title, TapHandler onTap) {
        ui::button(title, 28, {115, 60}, std::move(onTap)).pin(kRight, 20).in(panel);
    };
    // At most one of the three applies. A task in another state gets no button.
    if (task.state == DailyTask::kOffered) putButton("接 受", [this, id] { acceptDailyTask(id); });
    if (task.state == DailyTask::kAccepted) putButton("前 往", [goTo] { goToOtherView(goTo); });
    if (task.state == DailyTask::kDone) putButton("领 取", [this, id] { taskReward(id); });
}

void LLDailyTaskLayer::rewardBtnOnTouched(int index) {
    Chest& chest = chests_[index];
    // A closed chest shows its contents, an opened one only a message; any other state asks the
    // server to open it.
    if (chest.state == 0) {
        showRewardsIfAny(chest.reward);
    } else if (chest.state == 2) {
        LLTools::showAlertBar("该奖励已经领取过");
    } else {
        server_.call("receivereward", {{"eid", chest.eid}}).then([this, index](LLJson answer) {
            showRewardsIfAny(answer["card"]);
            markBagsStale();
            // Set before `showChest`, which picks the picture and stops the glow by this state.
            chests_[index].state = 2;
            showChest(chests_[index]);
        });
    }
}

void LLDailyTaskLayer::acceptDailyTask(int taskId) {
    server_.call("dailyquestsbegin", {{"taskid", taskId}}).then([this, taskId] {
        auto& tasks = table_->records();
        const auto accepted = std::ranges::find(tasks, taskId, &DailyTask::id);
        // The list may have been replaced while the request was under way; a task that is no
        // longer in it has no row to update.
        if (accepted == tasks.end()) return;
        accepted->state = DailyTask::kAccepted;
        // The record is changed in place, so rebuilding its one row is enough: the button turns
        // from accepting to going there.
        table_->updateCellAtIndex(static_cast<int>(accepted - tasks.begin()));
    });
}

void LLDailyTaskLayer::taskReward(int taskId) {
    server_.call("dailyquestsreward", {{"taskid", taskId}}).then([this](LLJson answer) {
        // The reward goes to the bags, while the answer itself only renews this screen.
        markBagsStale();
        reloadAndSay(answer, kTaskFinished);
    });
}

void LLDailyTaskLayer::requestForFinish() {
    server_.call("dailyquestcomplete").paying().then([this](LLJson answer) { reloadAndSay(answer, kTaskFinished); });
}

void LLDailyTaskLayer::requestForRefresh() {
    server_.call("dailyquests", {{"type", 1}}).paying().then([this](LLJson answer) {
        reloadAndSay(answer, "任务刷新成功");
    });
}

// Needs an answer with the full set of fields, since `reload` overwrites header, chests and tasks
// alike.
void LLDailyTaskLayer::reloadAndSay(const LLJson& answer, const char* toast) {
    reload(answer);
    LLTools::showAlertBar(toast);
}

void LLDailyTaskLayer::goToOtherView(int type) {
    const auto found = std::ranges::find(kDestinations, type, &Destination::type);
    if (found == std::end(kDestinations)) return;
    hub().jumpToLayer(found->screen);
    // Comes after the jump, so the activity is chosen with its screen already asked for. 0 means
    // there is none to choose.
    if (found->activity) screens().chooseActivity(found->activity);
}

}  // namespace drel
