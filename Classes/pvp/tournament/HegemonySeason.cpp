/*
 * Builds two screens from server answers: the sign-up for a season, with its countdown, and the
 * two-column list of who entered one of last season's divisions. The sign-up screen lays out all
 * its nodes in the constructor and leaves it to showState which of them are seen; the button's
 * request ends in that same function, so the first state and a later one are handled alike. The
 * list screen is built once from its answer and sends no requests of its own.
 */
#include "pvp/tournament/HegemonySeason.h"

#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

// Any other state counts as signed up: showState then hides the hint and the button and shows the
// mark.
constexpr int kMaySignUp = 1;
constexpr Size kPanel{620, 585};
// Of each of its two columns, what a name or a server's tag may take.
constexpr float kColumn = 260;

// Heights grow upwards, so the y of the bounds is the bar's lower edge, and what hangs below it
// subtracts from this.
float barBottom(const ui::TopBar& bar) { return bar.bounds().y; }

}  // namespace

LLHegemonyRegistrationLayer::LLHegemonyRegistrationLayer(const LLJson& ready) : seasonId_(ready["seasonid"].toInt()) {
    ui::TopBar* bar = ui::listScreen(*this, ready["title"].toText(), {}, "common_bg2.png");
    bar->setZ(1);
    const Size window = winSize();
    auto* left =
        ui::label("报名剩余时间", 40, palette::kGreen).anchor(kTop).at(window.width / 2, barBottom(*bar) - 15).in(this);
    countdown_ = ui::label(formateTime(0), 32, palette::kValue).anchor(kTop).below(left, 20);

    hint_ = ui::label("70级以上的大哥可以报名参加", 28, palette::kValue).at(window.center()).in(this);
    signUp_ = ui::button("报 名", 30, {115, 60}, [this] { registrationBtnOnTouched(); })
                  .at(window.width / 2, window.height / 2 - 70)
                  .in(this);
    mark_ = ui::label("已报名", 35, palette::kGreen).at(window.center()).in(this);
    // The hint and the mark stand on the same spot, so this must run once all three nodes exist,
    // and it leaves only one of the two visible.
    showState(ready["state"].toInt());

    const float y = window.height * 0.2f;
    const struct {
        const char* title;
        float x;
        LLLayerType type;
    } buttons[] = {{"规则说明", 0, kLayerHegemonyRule},
                   {"上届天榜", -200, kLayerHegemonyListHeaven},
                   {"上届地榜", 200, kLayerHegemonyListEarth}};
    for (const auto& button : buttons) {
        // The type is copied into the handler because the array is a local of this constructor and
        // is gone by the time of a tap.
        ui::button(button.title, 32, {150, 60}, [type = button.type] { hub().jumpToLayer(type); })
            .at(window.width / 2 + button.x, y)
            .in(this);
    }

    // A second off a tick, the background at the next one, and the count stops at 0 and asks for nothing: the next
    // visit brings the brackets.
    time_.count(ready["time"].toInt(), {.away = ui::Ticking::Away::atNextTick, .end = ui::Ticking::End::atZero},
                [this](int left) { countdown_->setText(formateTime(left)); });
}

void LLHegemonyRegistrationLayer::onExit() {
    // The answer's handler uses this layer, so a call still under way is withdrawn before the
    // layer leaves.
    server_.withdraw();
    Layer::onExit();
}

std::string LLHegemonyRegistrationLayer::formateTime(int seconds) {
    // A negative count would put minus signs into the fields. Hours don't wrap at a day: 90061
    // seconds give "25:01:01".
    seconds = std::max(seconds, 0);
    return strf("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void LLHegemonyRegistrationLayer::showState(int state) {
    const bool maySignUp = state == kMaySignUp;
    hint_->setVisible(maySignUp);
    signUp_->setVisible(maySignUp);
    mark_->setVisible(!maySignUp);
}

void LLHegemonyRegistrationLayer::registrationBtnOnTouched() {
    server_.call("competesign", {{"seasonid", seasonId_}}).then([this](LLJson answer) {
        const int state = answer["state"].toInt();
        // An answer that still holds 1 leaves the button in place for another try, without a
        // toast.
        if (state == kMaySignUp) return;
        LLTools::showAlertBar("大哥,报名成功");
        showState(state);
    });
}

LLHegemonyListLayer::LLHegemonyListLayer(const LLJson& answer) {
    const bool earth = answer["type"].toInt() == 2;
    ui::TopBar* bar = ui::listScreen(
        *this, earth ? "上届地榜" : "上届天榜", [] { hub().jumpBack(); }, "common_bg2.png");
    bar->setZ(1);
    auto* panel = ui::panel("common_titlebg_transparent.png", kPanel)
                      .anchor(kTop)
                      .at(winSize().width / 2, barBottom(*bar) - 5)
                      .in(this);
    ui::label(earth ? "进入地榜的大哥" : "进入天榜的大哥", 30, palette::kCaption)
        .at(kPanel.width / 2, kPanel.height - 60)
        .in(panel);
    const LLJson list = answer["list"];
    // Anything but an array leaves the heading alone on the panel; an empty array also gets a
    // toast.
    if (!list.isArray()) return;
    if (list.empty()) {
        LLTools::showAlertBar("大哥,暂无数据");
        return;
    }
    int index = 0;
    for (LLJson entry : list) {
        // Entries fill row by row, two to a row: index 3 goes to the right column at 310 and to
        // the second row, at 585 - 105 - 60 = 420.
        const float x = static_cast<float>(index % 2) * 310;
        const float y = kPanel.height - 105 - static_cast<float>(index / 2) * 60;
        // The server's tag goes under the name, not 155 to its right: ten letters of a name take up to 220 points, and
        // a tag of a server's six characters 177, past the next column and the panel's edge.
        auto* name = ui::label(entry["username"].toText(), 25, palette::kValue)
                         .anchor(kTopLeft)
                         .at(x + 30, y)
                         .fit(kColumn)
                         .in(panel);
        ui::label(strf("(%s)", entry["servicename"].toText()), 25, palette::kValue)
            .anchor(kTopLeft)
            .at(x + 30, y - name->height())
            .fit(kColumn)
            .in(panel);
        ++index;
    }
}

}  // namespace drel
