/*
 * Builds the entry screen of a boss event and keeps it current. The constructor first measures the
 * pictures, lets entryPlaces choose between two layouts, and creates the nodes for both phases;
 * loadData then fills them and shows the group that fits the state. The countdown writes each
 * second into content_ and calls loadData again, and at 0 it fetches a new content, which starts
 * the next count. The buttons fetch either the fight, whose answer opens the next screen, or the
 * last run's ranking.
 */
#include "campaign/boss/LLBossBeginLayer.h"

#include "campaign/boss/BossStates.h"
#include "campaign/boss/LLLastFightAlertLayer.h"
#include "core/player/FeatureState.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "ui/button/Buttons.h"
#include "ui/layout/Design.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Layout.h"
#include "ui/layout/ReservedCorner.h"

namespace drel {
namespace {

constexpr float kPanelBottom = 70;
constexpr float kBarBelowTop = 180;
constexpr float kNavigationBar = 100;  // the hub's bar at the bottom of the window
constexpr float kLineGap = 34;
constexpr float kLinesX = 40;
constexpr float kTextWidth = 600;
constexpr float kUnderBar = 20;  // the panel's top edge lies under the bar

// Measured on a real label, since a line's height need not equal its font size.
float lineHeight(float fontSize) { return ui::label("国", fontSize).get()->height(); }

}  // namespace

// As the event's design has them, with the boss at 0.73 of the panel's height and the lines hanging from its plate,
// where that leaves the boss clear of the bar and the lowest line clear of the hub's bar at the bottom. Else from the
// bottom up, with the boss smaller where the window is too low for it.
EntryPlaces entryPlaces(const BossEvent& event, Size panel, float bossHeight, float plateHeight) {
    const float text = lineHeight(30);
    const float caption = lineHeight(24);
    const float killer = lineHeight(event.killerFontSize);
    // In panel coordinates: the hub's bar ends at 100 in the window, which is 30 in a panel
    // starting at 70, and 4 points of air make 34.
    const float lowest = kNavigationBar - kPanelBottom + 4;
    const float visibleTop = panel.height - kUnderBar;

    EntryPlaces designed{.bossY = 0.73f * panel.height, .scale = event.entryScale};
    // The plate's centre lies on the boss's lower edge: a boss 400 high at scale 1 and centred at
    // 511 puts it at 311.
    designed.plateY = designed.bossY - bossHeight * designed.scale / 2;
    designed.descriptionY = designed.plateY - (15 + plateHeight / 2 + text / 2) * winSize().height / 960;
    designed.countdownY = designed.descriptionY - text - 20;
    // Starts from the middle of the space below the countdown, then moves up by half a caption, 10
    // points and 2% of the panel. With the countdown at 200, text 36, caption 28 and a panel of
    // 700 that is 91 + 14 + 10 + 14 = 129.
    designed.topY = (designed.countdownY - text / 2) / 2 + caption / 2 + 10 + 0.02f * panel.height;
    designed.luckyY = designed.topY - caption - 20;
    designed.killerY = designed.luckyY - caption / 2 - 20 - killer / 2;
    if (designed.bossY + bossHeight * designed.scale / 2 <= visibleTop && designed.killerY - killer / 2 >= lowest) {
        return designed;
    }

    EntryPlaces stacked;
    // Counts up from the limit of 34: killer 46, lucky 80, top 114, countdown 154, description
    // 194. A plate 100 high is then centred at 279.
    stacked.killerY = lowest + 12;
    stacked.luckyY = stacked.killerY + kLineGap;
    stacked.topY = stacked.luckyY + kLineGap;
    stacked.countdownY = stacked.topY + 40;
    stacked.descriptionY = stacked.countdownY + 40;
    stacked.plateY = stacked.descriptionY + 35 + plateHeight / 2;
    const float room = visibleTop - 10 - stacked.plateY;
    // The boss shrinks to the room left but never grows beyond the event's scale. With visibleTop
    // at 680 and the plate at 279 the room is 391, so a boss 500 high gets at most 0.782. The test
    // avoids dividing by a height of 0.
    stacked.scale = std::min(event.entryScale, bossHeight > 0 ? room / bossHeight : 1);
    stacked.bossY = stacked.plateY + bossHeight * stacked.scale / 2;
    return stacked;
}

LLBossBeginLayer::LLBossBeginLayer(const BossEvent& event, const LLJson& answer) : event_(event) {
    const Size window = winSize();
    // Tests for an empty string, so the pointer itself must not be null.
    if (*event.pageBackground) LLTools::addLayerBg(event.pageBackground, this);
    Sprite* bar = ui::picture("common_topbar.png").at(window.width / 2, window.height - kBarBelowTop).z(1).in(this);
    ui::label(event.title, 34, palette::kCaption).centered().in(bar);

    const float panelTop = bar->y() - bar->height() / 2 + kUnderBar;
    Node* panel = ui::put(bossPanel(event, {640, panelTop - kPanelBottom}))
                      .anchor(kBottom)
                      .at(window.width / 2, kPanelBottom)
                      .in(this);
    const Size size = panel->size();

    Sprite* plate = ui::picture("xuezhan_desbg.png").get();
    Sprite* boss = ui::picture(event.bossPicture).in(panel);
    const EntryPlaces places = entryPlaces(event, size, boss->height(), plate->height());
    // The names bind by position and must follow the order of the fields in EntryPlaces.
    const auto [bossY, scale, plateY, descriptionY, countdownY, topY, luckyY, killerY] = places;
    boss->setScale(scale);
    boss->setPosition({size.width / 2, bossY});
    ui::put(plate).at(boss->x(), plateY).in(panel);
    Sprite* description = ui::picture(event.descriptionPicture).at(plate->width() / 2, 86).in(plate);
    // Anchored on its right at the plate's middle, where the level's picture begins, so the two
    // meet there whatever the name's width.
    Sprite* name = ui::picture(event.namePicture).anchor(kRight).in(plate);
    // Under the description by its own height, the immortal's 10 points higher, but never over the description.
    const float belowDescription = description->y() - description->height() / 2 - name->height() / 2;
    name->setPosition(
        {plate->width() / 2, std::min(description->y() - name->height() + event.nameRaise, belowDescription)});
    Sprite* lv = ui::picture("lv.png").anchor(kLeft).at(name->x(), name->y()).in(plate);
    level_ = ui::label("40", 24, palette::kValue).anchor(kLeft).after(lv, 10);

    beforeStart_ = ui::group(size).in(panel);
    description_ = ui::label("111", 30, palette::kGreen).at(size.width / 2, descriptionY).in(beforeStart_.get());
    countdownText_ = ui::label("", 30, palette::kValue).at(size.width / 2, countdownY).in(beforeStart_.get());

    // Lies inside beforeStart_, so hiding either group hides the last run's lines, the killer
    // included.
    result_ = ui::group(size).in(beforeStart_.get());
    // The last run's lines start clear of the chat button's corner where it stands beside them, at 40 elsewhere.
    const float panelLeft = (window.width - size.width) / 2;
    // The reserved corner is in window coordinates and the lines are in the panel's, so the
    // rectangle is shifted by the panel's origin and the result shifted back. It reaches 15 points
    // beyond the outer lines' centres.
    const Rect lines{{panelLeft + kLinesX, kPanelBottom + killerY - 15}, {kTextWidth, topY - killerY + 30}};
    const float linesX = ui::leftClearOf(ui::reservedCorner(), lines, 12) - panelLeft;
    Label* topCaption =
        ui::label(event.topCaption, 24, palette::kGreen).anchor(kLeft).at(linesX, topY).in(result_.get());
    top_ = ui::label("", 20, palette::kValue).anchor(kLeft).after(topCaption, 5);
    Label* luckyCaption =
        ui::label("幸运玩家:", 24, palette::kGreen).anchor(kLeft).at(linesX, luckyY).in(result_.get());
    lucky_ = ui::label("无", 20, palette::kValue).anchor(kLeft).after(luckyCaption, 0);
    killer_ = ui::label("", event.killerFontSize, palette::kGreen).anchor(kLeft).at(linesX, killerY).in(result_.get());
    history_ = ui::button("上次战况", 32, {166, 67}, [this] { requestForHistory(); })
                   .anchor(kRight)
                   .at(size.width - 20, (topY + killerY) / 2)
                   .in(result_.get());
    // The button hangs from its right edge: at x = 620 and 166 wide it begins at 454, so names
    // stop at 444.
    namesEnd_ = history_->x() - history_->width() - 10;

    running_ = ui::group(size).in(panel);
    fight_ = ui::button("开 战", 32, {150, 67}, [this] { requestForWorldbossinfo(); })
                 .at(size.width / 2, 0.82f * (plateY - plate->height() / 2))
                 .in(running_.get());
    timeLeft_ = ui::label("", 24, palette::kGreen).at(fight_->x(), fight_->y() - 65).in(running_.get());

    content_ = answer["content"];
    // Runs before the count starts, so the first value is on the screen without waiting a second.
    loadData(content_);
    startCountdown();
}

void LLBossBeginLayer::loadData(const LLJson& content) {
    if (content.isNull() || content.empty()) return;
    level_->setText(strf("%d", content["bosslv"].toInt()));
    const int state = content["state"].toInt();
    const int seconds = content["starttime"].toInt();
    // States 0 and 2 share the waiting view and 1 is the running one; with another value only the
    // level changes.
    if (state == 0 || state == 2) {
        beforeStart_->setVisible(true);
        running_->setVisible(false);
        fight_->setEnabled(false);
        killer_->setVisible(true);
        result_->setVisible(true);
        history_->setEnabled(true);
        setTextWithin(*description_, content["des"].toText(), kTextWidth);
        countdownText_->setText(bossStartText(event_, seconds));
        // Without top players the whole result group goes, even if the lucky and killer texts are
        // still filled in below.
        if (content["top"].empty()) {
            result_->setVisible(false);
            history_->setEnabled(false);
        } else {
            setTextWithin(*top_, joinedNames(content["top"]), namesEnd_ - top_->x());
        }
        setTextWithin(*lucky_, content["lucky"].empty() ? "暂无数据" : joinedNames(content["lucky"]),
                      namesEnd_ - lucky_->x());
        // Either a name or a time of at least one minute is enough to count as a kill.
        const bool killed = !content["killusername"].isNull() || content["killtime"].toInt() >= 1;
        killer_->setVisible(killed);
        if (killed) {
            setTextWithin(
                *killer_,
                strf("开战%d分钟后被%s击杀", content["killtime"].toInt(), content["killusername"].toText().c_str()),
                namesEnd_ - killer_->x());
        }
    } else if (state == 1) {
        beforeStart_->setVisible(false);
        running_->setVisible(true);
        fight_->setEnabled(true);
        history_->setEnabled(false);
        timeLeft_->setText(bossEndText(seconds));
    }
}

// Each step takes a second off the start time, never below 0, writes it into the content and shows it; the step that
// leaves 0 asks for a fresh content, also where the content came at 0, so that a server that keeps answering 0 is
// asked once a second. The background comes off at the next step.
void LLBossBeginLayer::startCountdown() {
    if (content_.isNull() || content_.empty()) return;
    countdown_.count(
        content_["starttime"].toInt(), {.away = ui::Ticking::Away::atNextTick, .end = ui::Ticking::End::atZero},
        [this](int left) {
            // The content is replaced rather than just the label, so content() and a later
            // loadData agree with the time shown.
            content_ = content_.with("starttime", left);
            loadData(content_);
        },
        [this] { requestForFresh(); });
}

ServerCall LLBossBeginLayer::ask(const char* action) {
    ServerCall call = server_.call(action);
    // An event without its own failure text keeps the call's default.
    if (*event_.entryFailure) call.failureText(event_.entryFailure);
    return call;
}

void LLBossBeginLayer::requestForFresh() {
    ask(event_.openAction).then([this](LLJson answer) {
        content_ = answer["content"];
        loadData(content_);
        // Closes the circle: the new content brings its own start time. An empty one starts no
        // count and leaves the view as it was.
        startCountdown();
    });
}

void LLBossBeginLayer::requestForWorldbossinfo() {
    // Sends the dateline that the fight screen last stored, and hands the whole answer on as that
    // screen's opening answer.
    ask(event_.infoAction).with({"lastdateline", loginState<BossStates>().feedDateline}).then([this](LLJson answer) {
        hub().jumpToLayer(event_.fightType, answer);
    });
}

void LLBossBeginLayer::requestForHistory() {
    ask(event_.killTopAction).then([this](LLJson answer) {
        LLLastFightAlertLayer::create(answer, event_.displayName)->show();
    });
}

}  // namespace drel
