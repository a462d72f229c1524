/*
 * Builds two screens, one leading to the other: a summary above a table of categories, and one
 * category's achievements on two tabs. The first lays out its labels, bar and table once and lets
 * reload fill them from JSON. A row's button goes to requestForAchievement, which takes the list
 * from the cache or asks the server; successToGetAchievement then stores it and pushes the second
 * screen. That one sorts its rows into lists_ while it is built, and shown_ decides which half the
 * table gets and how its rows look.
 */
#include "hub/achievements/LLMoraleLayer.h"

#include <algorithm>

#include "core/data/UiText.h"
#include "engine/base/Format.h"
#include "hub/HubState.h"
#include "hub/LLNavigationLayer.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Line.h"

namespace drel {
namespace {

constexpr float kPanelFromTop = 250;  // to its middle
constexpr Size kPanelSize{628, 180};
constexpr float kMoraleTableFromBottom = 86;
// A row is 148 high and its centred panel 140, which leaves 4 free above and below.
constexpr Size kCategoryRow{640, 148};
constexpr float kCategoryTableFromBottom = 90;
// Taken off the category table's height on top of its distance from the bottom: a window 960 high
// gives 960 - 90 - 225 = 645.
constexpr float kCategoryTableShorter = 225;
constexpr Size kAchievementRow{640, 130};
constexpr const char* kMoraleIcon = "achieve_morale.png";

}  // namespace

// The morale screen.

LLMoraleLayer::LLMoraleLayer(const LLJson& morale) {
    LLTools::addLayerBg("common_listbg.png", this);
    const float panelY = winSize().height - kPanelFromTop;
    auto* panel = ui::panel("common_cellbg.png", kPanelSize).atDesign(320, panelY).in(this);

    // Hands the label back so that a value or the bar can be placed after its caption, whatever
    // the caption's width.
    const auto caption = [panel](const char* text, float x, float y) {
        return ui::label(text, 28, palette::kValue).anchor(kLeft).at(x, y).in(panel);
    };
    const float firstLine = kPanelSize.height - 35;
    const float secondLine = firstLine - 36;
    total_ = ui::label("", 26).anchor(kLeft).after(caption("当前总士气:", 30, firstLine), 8);
    vipBonus_ = ui::label("", 26);
    ui::row({ui::label("(VIP加成", 28, palette::kValue), vipBonus_, ui::label(")", 28, palette::kValue)}, 4)
        .at(kPanelSize.width * 0.6f, firstLine)
        .in(panel);

    auto* band = ui::panel("info_frame.png", {234, 22}).anchor(kLeft).after(caption("成就完成度:", 30, secondLine), 10);
    completion_ = ui::progressBar("playerexp_pgr_bar.png").centered().in(band);
    completionText_ = ui::label("", 24).anchor(kLeft).after(band, 20);
    ui::label(LLTools::getUItextForKey("morale_rule"), 28, palette::kValue)
        .box(kPanelSize.width - 60, 100)
        .anchor(kTopLeft)
        .at(30, secondLine - 22)
        .in(panel);

    // The table takes the height left under the panel. In a window 960 high panelY is 710, so
    // tableTop is 710 - 90 - 4 = 616 and the table is 616 - 86 = 530 high.
    const float tableTop = panelY - kPanelSize.height / 2 - 4;
    const Rect area{pointWithPlank(0, kMoraleTableFromBottom), {kCategoryRow.width, tableTop - kMoraleTableFromBottom}};
    table_ = ui::table<Category>(area, kCategoryRow, [this](LLTableViewCell& row, const Category& category) {
                 buildRow(row, category);
             }).in(this);
    // Comes last, because reload writes into the labels, the bar and the table made above.
    reload(morale);
}

// Runs when the screen enters the stage, so building the screen alone leaves the stored number as
// it was.
void LLMoraleLayer::onEnter() { hubState().setAchieveNum(0); }

// Can be called again on a standing screen: it sets the texts and the bar anew and gives the table
// a fresh set of rows. Lists already held in categories_ stay as they are.
void LLMoraleLayer::reload(const LLJson& morale) {
    total_->setText(morale["totalmorale"].toText());
    vipBonus_->setText(strf("%d%%", morale["vipimprove"].toInt()));

    // Read as a number first, where a text reads as 0, and then leniently as a whole number: "30.5" shows 30.00%.
    const LLJson completion = morale["achievementprocess"];
    double percent = completion.isNumber() ? completion.toDouble() : 0;
    if (percent == 0) percent = completion.toInt();
    setCompleteProgress(percent);

    std::vector<Category> categories;
    for (LLJson row : morale["achievementlist"]) {
        // The values follow the order of Category's fields. Three of them are plain ints, so a
        // swapped pair would still compile.
        categories.push_back({row["type"].toInt(), row["title"].toText(), row["current"].toInt(), row["total"].toInt(),
                              row["morale"].toInt()});
    }
    table_->show(std::move(categories));
}

void LLMoraleLayer::setCompleteProgress(double percent) {
    // Only the bar is held to 0 to 100. The text shows the value as it came: 120 fills the bar and
    // reads "120.00%".
    completion_->setPercentage(static_cast<float>(std::clamp(percent, 0.0, 100.0)));
    completionText_->setText(strf("%.2f%%", percent));
}

void LLMoraleLayer::buildRow(LLTableViewCell& row, const Category& category) {
    auto* panel = ui::panel("common_cellbg.png", {628, 140}).centered().in(row);
    ui::optionalPicture(strf("achieve_type_%d.png", category.type), "achieve_type_0.png")
        .scale(0.6)
        .at(80, 70)
        .in(panel);
    auto* title = ui::label(category.title, 28, palette::kCaption).anchor(kLeft).at(150, 92).in(panel);
    auto* progress = ui::label(strf("%d/%d", category.current, category.total), 26).anchor(kLeft).after(title, 50);
    ui::label("士气", 26, palette::kCaption).anchor(kLeft).at(150, 48).in(panel);
    // Takes its x from the progress text so that the two numbers start in one column, which shifts
    // with the length of the title.
    ui::label(strf("+%d", category.morale), 26, palette::kValue).anchor(kLeft).at(progress->x(), 48).in(panel);
    // The type is captured by value, since the button is pressed long after this call and the
    // reference to category may be gone by then.
    ui::button("查 看", 32, {120, 70}, [this, type = category.type] { requestForAchievement(type); })
        .pin(kRight, 20)
        .in(panel);
}

void LLMoraleLayer::requestForAchievement(int type) {
    // Looked up by key and not by content, so a category whose list came back empty counts as
    // known too.
    if (const auto cached = categories_.find(type); cached != categories_.end()) {
        return successToGetAchievement(type, cached->second);
    }
    server_.call("achievementinfo", {{"type", type}}).then([this, type](LLJson answer) {
        successToGetAchievement(type, answer["list"]);
    });
}

void LLMoraleLayer::successToGetAchievement(int type, const LLJson& list) {
    // On the cached path list refers to the entry inside the map. try_emplace leaves an existing
    // key untouched, so that reference stays good for the push below.
    categories_.try_emplace(type, list);
    hub().pushLayer(LLAchievementLayer::create(list));
}

// The category screen.

LLAchievementLayer::LLAchievementLayer(const LLJson& list) {
    ui::TopBar* bar = ui::listScreen(*this, "", [] { hub().popLayer(); });
    // The pictures stand in the order of Tab, whose values 0 and 1 also index lists_. A change to
    // one has to be made to all three.
    bar->addTabs(
        {"achieve_doing_text.png", "achieve_done_text.png"}, [this](int tab) { itemMenuOnTouched(tab); }, 100 - 65, 20);
    for (const auto& [tab, key] : {std::pair{kDoing, "doing"}, std::pair{kDone, "done"}}) {
        for (LLJson row : list[key]) {
            lists_[tab].push_back(
                {row["title"].toText(), row["lv"].toText(), row["morale"].toText(), row["des"].toText()});
        }
    }
    const float height = winSize().height - kCategoryTableFromBottom - kCategoryTableShorter;
    const Rect area{pointWithPlank(0, kCategoryTableFromBottom), {kAchievementRow.width, height}};
    table_ =
        ui::table<Achievement>(area, kAchievementRow, [this](LLTableViewCell& row, const Achievement& achievement) {
            buildRow(row, achievement);
        }).in(this);
    table_->showEveryRowClearOfCorner();
    table_->setEmptyText("当前暂无数据", 40);
    showTable();
}

// Passed without a move, so that lists_ keeps its rows for the next change of tab.
void LLAchievementLayer::showTable() { table_->show(lists_[shown_]); }

void LLAchievementLayer::itemMenuOnTouched(int tab) {
    // A touch on the tab already shown leaves the table alone. Other numbers are refused before
    // the cast, as shown_ indexes an array of two.
    if (tab == shown_ || (tab != kDoing && tab != kDone)) return;
    // Set before the table is filled, because both showTable and buildRow read it.
    shown_ = static_cast<Tab>(tab);
    showTable();
}

void LLAchievementLayer::buildRow(LLTableViewCell& row, const Achievement& achievement) const {
    auto* panel = ui::panel("common_titlebg_opaque.png", {620, 120}).centered().in(row);
    auto icon = ui::picture(kMoraleIcon);
    // Brings the icon to the panel's height of 120: a picture 96 high is scaled by 1.25. The lower
    // bound of 1 keeps a picture without height from dividing by zero.
    const float iconScale = 120 / std::max(icon.get()->height(), 1.0f);
    auto* placed = icon.scale(iconScale).grey(shown_ == kDoing).pin(kLeft, 20).in(panel);
    // At 54 % of the row's height; the panel stands 5 above the row's bottom.
    ui::label(achievement.morale, 26, palette::kBrown).at(placed->x(), kAchievementRow.height * 0.54f - 5).in(panel);

    // Measured from the icon after scaling, so the text keeps its gap of 20 whatever the picture's
    // proportions.
    const float textX = placed->bounds().right() + 20;
    ui::label(achievement.title, 28, palette::kCaption).anchor(kTopLeft).at(textX, 120 - 20).in(panel);
    auto* lv = ui::picture("lv.png").anchor(kLeft).at(395, 120 - 32).in(panel);
    ui::label(achievement.level, 26, palette::kValue).anchor(kLeft).after(lv, 4);
    // Anchored at its bottom, so a longer description grows upward from 15 and does not run out of
    // the panel below.
    ui::label(achievement.description, 22, palette::kCaption).box(360).anchor(kBottomLeft).at(textX, 15).in(panel);
    if (shown_ == kDone) ui::picture("achieve_finish.png").pin(kRight, 16).in(panel);
}

}  // namespace drel
