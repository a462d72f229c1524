/*
 * Runs the union's management: editing its texts, renaming it in a dialog, reviewing applicants,
 * and showing the ranking of unions. Management and review look like two tabs of one screen but
 * are separate layers, and their tabs jump between them through the hub. The review and the
 * ranking fill their tables in a reload method, first with the answer they were built from; in the
 * review the server's later answers pass through it too. The rename dialog reports through a
 * dismiss callback as it leaves the scene, whether or not the name was changed.
 */
#include "union/manage/LLUnionManageLayer.h"

#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/ControlButtons.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "ui/list/PlayerRow.h"

namespace drel {
namespace {

constexpr float kBarCentreFromTop = 180;
constexpr float kBarBottomFromTop = 220;

// The management screen and the review share their tabs; each shows its own selected.
void addManagementTabs(ui::TopBar& bar, int selected, std::function<void()> other) {
    const float face = ui::picture("common_btnbg1_h.png").get()->width();
    // The handler ignores the tab's index, as there is just one other screen to go to.
    ui::Tabs* tabs = bar.addTabs({"union_managebtn_text.png", "union_checkbtn_text.png"},
                                 [other = std::move(other)](int) { other(); }, 10, 10, {face + 70, face + 70});
    tabs->select(selected);
    // A tap leads to another layer instead of turning a page in this one, so the mark stays on the
    // screen's own tab.
    tabs->setSelectsOnTap(false);
}

// Stacks the panels. The first, with nothing above it, has its top 220 + 10 = 230 under the
// window's top, and each later one touches the one before. With heights of 160, 135 and 230 the
// third ends 755 under the window's top, and the button follows 6 lower.
NinePatch* headedPanel(Node& screen, Size size, const char* heading, Node* above) {
    auto panel = ui::panel("common_cellbg.png", size).anchor(kTop);
    NinePatch* made = above ? panel.below(above, 0)
                            : panel.at(winSize().width / 2, winSize().height - kBarBottomFromTop - 10).in(&screen);
    ui::label(heading, 28, palette::kSky).anchor(kTopLeft).at(50, size.height - 20).in(made);
    return made;
}

ui::Put<EditBox> textField(Size size, int maxLength, const std::string& text) {
    return ui::editBox(size, "common_blackframe.png", 32).with([&](EditBox& field) {
        field.setMaxLength(maxLength);
        field.setText(text);
    });
}

// Counts characters, not bytes, as the limits shown to the player do: "势力" is 2, though it takes 6
// bytes in UTF-8.
int lengthOf(const EditBox& field) { return static_cast<int>(utf8::length(field.text())); }

}  // namespace

// Management.

LLUnionManageLayer::LLUnionManageLayer(const LLJson& answer) {
    ui::TopBar* bar = ui::listScreen(*this, "", [this] { returnBtnOnTouched(); });
    addManagementTabs(*bar, 0, [this] { checkTabBtnOnTouched(); });

    NinePatch* names = headedPanel(*this, {600, 160}, "势力名称(最多5个字)", nullptr);
    auto* frame = ui::panel("common_blackframe.png", {380, 70}).anchor(kBottomLeft).at(20, 30).in(names);
    // A label and not a field: the name changes through the dialog and its own request, apart from
    // the two texts below.
    name_ = ui::label(answer["name"].toText(), 28, palette::kValue).fit(360).centered().in(frame);
    ui::button("改 名", 32, {122, 60}, [this] { changeNameBtnOnTouched(); })
        .anchor(kBottomRight)
        .at(names->width() - 50, 36)
        .in(names);

    NinePatch* declaration = headedPanel(*this, {600, 135}, "势力宣言(最多15个字)", names);
    declaration_ = textField({540, 60}, kLongestDeclaration, answer["declaration"].toText())
                       .anchor(kBottom)
                       .at(declaration->width() / 2, 15)
                       .in(declaration);

    NinePatch* bulletin = headedPanel(*this, {600, 230}, "势力公告(最多45个字)", declaration);
    bulletin_ = textField({550, 150}, kBulletinField, answer["bulletin"].toText())
                    .anchor(kCenter)
                    .at(bulletin->width() / 2, bulletin->height() - 135)
                    .in(bulletin);

    // The click comes once the texts pass their checks.
    ui::button("修 改", 35, {160, 70}, [this] { changeBtnOnTouched(); }).silent().anchor(kTop).below(bulletin, 6);
}

void LLUnionManageLayer::onExit() {
    server_.withdraw();
    Layer::onExit();
}

void LLUnionManageLayer::checkTabBtnOnTouched() { hub().jumpToLayer(kLayerUnionCheck); }
void LLUnionManageLayer::returnBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }

// Checks the declaration first and stops at the first text that is too long, so one toast shows
// and nothing is sent. Both texts go in one request, even when only one was edited.
void LLUnionManageLayer::changeBtnOnTouched() {
    if (lengthOf(*declaration_) > kLongestDeclaration) {
        LLTools::showAlertBar("大哥，宣言不能超过15个字");
        return;
    }
    if (lengthOf(*bulletin_) > kLongestBulletin) {
        LLTools::showAlertBar("大哥，公告不能超过50个字");
        return;
    }
    LLTools::playButtonEffect();
    server_.call("guildmanage", {{"declaration", declaration_->text()}, {"bulletin", bulletin_->text()}}).then([] {
        LLTools::showAlertBar("恭喜大哥，修改成功");
    });
}

void LLUnionManageLayer::changeNameBtnOnTouched() {
    LLUnionChangeNameAlert* alert = LLUnionChangeNameAlert::create();
    alert->onDismiss(*this, [this](const std::string& name) { alertDismiss(name); });
    alert->show();
    // Hidden while the dialog is up. alertDismiss shows it again, so every way of closing the
    // dialog has to end in the dismiss callback.
    bulletin_->setVisible(false);
}

void LLUnionManageLayer::alertDismiss(const std::string& newName) {
    // An empty name means that no rename took place, so the label keeps its text.
    if (!newName.empty()) name_->setText(newName);
    bulletin_->setVisible(true);
}

LLUnionChangeNameAlert::LLUnionChangeNameAlert() : LLAlertLayerNew({600, 300}, winSize().center()) {
    Node* frame = this->frame();
    addTitle("输入新势力名称", 30, palette::kValue, 50);
    name_ = ui::editBox({frame->width() * 0.8f, 80}, "common_blackframe.png", 32)
                .at(frame->width() / 2, frame->height() / 2 + 36)
                .in(frame);
    ui::label("每次修改势力名称需要花费500元宝", 30, palette::kValue).at(frame->width() / 2, 110).in(frame);
    ui::button("取 消", 35, {200, 75}, [this] { cancelBtnOnTouched(); }).at(frame->width() / 2 - 120, 50).in(frame);
    // The click comes once the name passes its checks.
    ui::button("确 认", 35, {200, 75}, [this] { submitBtnOnTouched(); })
        .silent()
        .at(frame->width() / 2 + 120, 50)
        .in(frame);
}

// Only a successful rename fills newName_, so a cancelled dialog reports an empty string. The
// report comes last, after the dialog's own exit work.
void LLUnionChangeNameAlert::onExit() {
    server_.withdraw();
    LLAlertLayerNew::onExit();
    onDismiss_(newName_);
}

void LLUnionChangeNameAlert::submitBtnOnTouched() {
    // Copied once and captured by the reply's handler, so the name reported is the one that was
    // sent, even if the field is edited while the answer is awaited.
    const std::string name = name_->text();
    if (name.empty()) {
        LLTools::showAlertBar("大哥,请输入工会名称");
        return;
    }
    if (utf8::length(name) > 5) {
        LLTools::showAlertBar("大哥,公会名称不能多于5个字");
        return;
    }
    LLTools::playButtonEffect();
    server_.call("guildrename", {{"guildname", name}}).paying().then([this, name] {
        LLTools::showAlertBar("恭喜大哥，修改成功");
        // Set before close, because onExit passes newName_ on to the management screen.
        newName_ = name;
        close();
    });
}

// The review of applications.

LLUnionCheckLayer::LLUnionCheckLayer(const LLJson& answer) {
    ui::TopBar* bar = ui::listScreen(*this, "", [this] { returnBtnOnTouched(); });
    addManagementTabs(*bar, 1, [this] { manageTabBtnOnTouched(); });

    const float top = winSize().height - kBarCentreFromTop;
    auto* caption = ui::label("申请人数:", 28, palette::kGreen).anchor(kLeft).at(pointWithPlank(25, top - 70)).in(this);
    count_ = ui::label("", 28, palette::kValue).anchor(kLeft).after(caption, 10);
    auto* clear = ui::button("取消全部", 35, {180, 70}, [this] { cancelallBtnOnTouched(); })
                      .anchor(kRight)
                      .at(pointWithPlank(630, top - 80))
                      .in(this);

    // Taken from where the button really lies, so moving or resizing the button also moves the
    // table's top, 5 under it.
    const float tableTop = clear->bounds().y - 5;
    table_ = ui::jsonTable({pointWithPlank(5, 90), {kDesignWidth, tableTop - 90}}, {640, 140},
                           [this](LLTableViewCell& row, const LLJson& entry) {
                               // Copied out of the entry, so the button's callback holds its own
                               // number and no reference to the entry.
                               const int rid = entry["rid"].toInt();
                               ui::playerRow(row,
                                             {.name = entry["username"].toText(),
                                              .level = entry["rolelv"].toText(),
                                              .power = entry["capacity"].toText(),
                                              .lastLogin = entry["lastlogin"].toText()},
                                             "通 过", {115, 60}, [this, rid] { requestForAccept(rid); });
                           })
                 .in(this);
    table_->showRestingRowsClearOfCorner();
    // Needs count_ and table_, so it comes after both are made.
    reload(answer);
}

void LLUnionCheckLayer::onExit() {
    // Both replies' handlers capture this layer and write to count_ and table_, so a request still
    // out is withdrawn as the layer leaves.
    server_.withdraw();
    Layer::onExit();
}

// Replaces the count and the whole table and goes back to the top; no row is removed locally. An
// answer to accepting or clearing therefore has to bring "num" and the remaining "applylist", as
// the first answer does.
void LLUnionCheckLayer::reload(const LLJson& answer) {
    count_->setText(answer["num"].toText());
    table_->reloadToTop(answer["applylist"]);
}

void LLUnionCheckLayer::requestForAccept(int rid) {
    server_.call("guildapplyaccept", {{"applicantrid", rid}}).then([this](LLJson answer) {
        LLTools::showAlertBar("通过申请");
        reload(answer);
    });
}

void LLUnionCheckLayer::cancelallBtnOnTouched() {
    server_.call("guildclearapplylist").then([this](LLJson answer) {
        LLTools::showAlertBar("全部取消成功");
        reload(answer);
    });
}

void LLUnionCheckLayer::manageTabBtnOnTouched() { hub().jumpToLayer(kLayerUnionManage); }
void LLUnionCheckLayer::returnBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }

// The ranking.

LLUnionRankingLayer::LLUnionRankingLayer(const LLJson& answer) {
    ui::listScreen(*this, "势力排行", [this] { returnBtnOnTouched(); });
    auto* heading = ui::panel("common_titlebg_opaque.png", {620, 68})
                        .anchor(kTop)
                        .at(winSize().width / 2, winSize().height - kBarBottomFromTop - 5)
                        .in(this);
    struct Column {
        const char* title;
        float x;
    };
    // These places are set apart from those in the rows. In a row 620 wide the texts start at 30,
    // 70, 255, 445 and 515, against 40, 125, 305, 458 and 548 here, so a column has to be moved in
    // both.
    for (const Column& column :
         {Column{"排名", 40}, Column{"势力", 125}, Column{"大哥", 305}, Column{"等级", 458}, Column{"人数", 548}}) {
        ui::label(column.title, 28, palette::kValue).anchor(kLeft).at(column.x, 34).in(heading);
    }
    // In a window 1136 high the heading's top is at 1136 - 225 = 911 and its foot at 843, so the
    // list reaches up to 838.
    const float top = heading->bounds().y - 5;
    table_ =
        ui::jsonTable(ui::listAreaUpTo(top), {640, 110}, [](LLTableViewCell& row, const LLJson& entry) {
            auto* cell = ui::panel("common_titlebg_opaque.png", {620, 105}).centered().in(&row);
            const float width = cell->width();
            const float y = cell->height() / 2;
            auto* place = ui::label(entry["rank"].toText(), 28).anchor(kLeft).at(30, y).in(cell);
            // The name starts 40 right of where the rank starts, not of where it ends, so the
            // names line up whatever the rank's width.
            ui::label(entry["guildname"].toText(), 28, palette::kValue).anchor(kLeft).at(place->x() + 40, y).in(cell);
            ui::label(entry["username"].toText(), 28).anchor(kLeft).at(width - 365, y).in(cell);
            ui::label(entry["lv"].toText(), 28, palette::kValue).anchor(kLeft).at(width - 175, y).in(cell);
            ui::label(strf("%d/%d", entry["num"].toInt(), entry["maxnum"].toInt()), 28)
                .anchor(kLeft)
                .at(width - 105, y)
                .in(cell);
        }).in(this);
    table_->showRestingRowsClearOfCorner();
    reload(answer);
}

void LLUnionRankingLayer::reload(const LLJson& answer) { table_->reloadToTop(answer["list"]); }

void LLUnionRankingLayer::returnBtnOnTouched() { hub().jumpToLayer(kLayerUnionHome); }

}  // namespace drel
