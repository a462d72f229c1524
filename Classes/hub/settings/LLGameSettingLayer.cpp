/*
 * Builds the settings list from a table of rows, each with its texts and the action of its button,
 * and the dialogs which those actions open. The constructor fills the table, sizes the scroll
 * content and lets `addRow` place each row; a tap then comes back through the row's function to a
 * handler of the layer. The two sound switches keep the player's state, the saved key, the marker
 * and the button text in step. The dialogs for codes send their own requests, and the help dialog
 * only reads a local list.
 */
#include "hub/settings/LLGameSettingLayer.h"

#include "core/data/UiText.h"
#include "core/host/LLDataRecord.h"
#include "core/host/SoundHelper.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/player/StaleBags.h"
#include "engine/base/Format.h"
#include "engine/io/Plist.h"
#include "engine/widgets/EditBox.h"
#include "hub/HubState.h"
#include "hub/notice/LLNoticeMgr.h"
#include "ui/button/ControlButtons.h"
#include "ui/dialog/LLInputAlert.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"
#include "ui/list/Lists.h"

namespace drel {
namespace {

// The button names what a tap will do, not the present state: while the music plays it reads
// `kTurnOff`.
constexpr const char* kTurnOn = "打  开";
constexpr const char* kTurnOff = "关  闭";
constexpr const char* kLook = "查  看";
// A row is its picture, 599 x 108, 5 in from the view's left and 110 below the one above. The view is 604 wide, not
// 590: at 590 its clip cut 14 points off every row's right end.
constexpr Size kRowSize{599, 108};
constexpr float kRowLeft = 5;
constexpr float kRowPitch = 110;
constexpr float kViewWidth = kRowLeft + kRowSize.width;
constexpr int kFeedbackLength = 50;

}  // namespace

// A row of the list: what it shows and what its button does.
struct LLGameSettingLayer::Row {
    const char* icon;
    const char* caption;
    const char* button;
    // A plain function pointer, so the lambdas in the table can't capture; the layer and the
    // tapped button come in as arguments instead.
    void (*onTap)(LLGameSettingLayer&, LLCellMenu&);
    // Names the layer's field that receives this row's "off" marker. Null for a row that isn't a
    // switch, and such a row gets no marker.
    RefPtr<Node> LLGameSettingLayer::*offMarker = nullptr;
};

LLGameSettingLayer::LLGameSettingLayer() {
    const Size window = winSize();
    ui::picture("common_brick_bg.png").anchor(kBottom).at(window.width / 2, 90).z(-1).in(this);
    // Its top where it was, 146 below the window's top; from 84 the bottom bar would cover the last row's button.
    const float top = window.height - 146;
    rows_ = ui::scrollView({pointWithPlank(20, ui::kAboveBottomBar), {kViewWidth, top - ui::kAboveBottomBar}}).in(this);
    rows_->showRestingRowsClearOfCorner();

    // Whatever isn't `kSwitchOff` counts as on. The tap handlers make the same test, so the first
    // button text and the first tap agree.
    const bool musicOn = player().getBgmState() != kSwitchOff;
    const bool effectsOn = player().getEffState() != kSwitchOff;
    std::vector<Row> rows = {
        {"setting_voice.png", "背景音乐", musicOn ? kTurnOff : kTurnOn,
         [](LLGameSettingLayer& screen, LLCellMenu& button) { screen.bgmBtnOnTouched(button); },
         &LLGameSettingLayer::musicOff_},
        {"setting_music.png", "音       效", effectsOn ? kTurnOff : kTurnOn,
         [](LLGameSettingLayer& screen, LLCellMenu& button) { screen.effectBtnOnTouched(button); },
         &LLGameSettingLayer::effectsOff_},
        {"setting_email.png", "公       告", kLook,
         [](LLGameSettingLayer&, LLCellMenu&) { LLNoticeMgr::loadLocalNotice(); }},
        {"setting_email.png", "邀  请  码", kLook,
         [](LLGameSettingLayer& screen, LLCellMenu&) { screen.requstForInvitationInfo(); }},
    };
    // An optional row: without it the rows after it move up, since a row's place comes from its
    // index alone.
    if (hubState().getCanExchangeCode()) {
        rows.push_back({"setting_email.png", "礼包兑换", kLook,
                        [](LLGameSettingLayer&, LLCellMenu&) { LLCdkeySpreeAlert::create()->show(); }});
    }
    rows.push_back({"setting_ques.png", "帮       助", kLook, [](LLGameSettingLayer&, LLCellMenu&) {
                        LLDataRecord::record("helpbutton");
                        LLQuestionAlert::create()->show();
                    }});
    rows.push_back({"setting_star.png", "反馈意见", "联系我们",
                    [](LLGameSettingLayer& screen, LLCellMenu&) { screen.showInputAlert(); }});
    rows.push_back({"setting_relogin.png", "切换账号", "账号切换",
                    [](LLGameSettingLayer& screen, LLCellMenu&) { screen.changeAccountBtnOnTouched(); }});

    // Must come before `addRow`, which measures down from the content's height. Seven rows need
    // 770, eight with the gift code row 880.
    rows_->setContentSize({kViewWidth, kRowPitch * static_cast<float>(rows.size())});
    for (int index = 0; index < std::ssize(rows); ++index) addRow(rows[index], index);
    // Only now do the markers exist: `addRow` has just stored them through the rows' `offMarker`.
    musicOff_->setVisible(!musicOn);
    effectsOff_->setVisible(!effectsOn);
    rows_->scrollToStart();
}

// The first row on top, the last at the bottom of the content.
void LLGameSettingLayer::addRow(const Row& row, int index) {
    Node* content = rows_->getContainer();
    // In a content 770 high, row 0 has its bottom at 660 and row 6 at 0.
    const float bottom = content->height() - kRowPitch * static_cast<float>(index + 1);
    auto* background = ui::picture("task_cell_bg.png").anchor(kBottomLeft).at(kRowLeft, bottom).in(content);
    const Size size = background->size();
    auto* icon = ui::picture(row.icon).at(size.width * 0.1f, size.height / 2).in(background);
    // Writes the new marker into `musicOff_` or `effectsOff_`, whichever field the row names, and
    // lays it over the icon.
    if (row.offMarker) this->*row.offMarker = ui::picture("setting_close.png").at(icon->position()).z(1).in(background);
    ui::label(row.caption, 32, palette::kBrown).anchor(kLeft).at(size.width * 0.18f, icon->y()).in(background);
    LLCellMenu* button = ui::button(row.button, 32, {160, 64}, {}).at(size.width * 0.8f, icon->y()).in(background);
    // Set after the button is made, because the callback needs the button's own pointer. It copies
    // `onTap` and doesn't refer to `row`, whose table is gone once the constructor returns.
    button->setTarget([this, onTap = row.onTap, button] { onTap(*this, *button); });
}

void LLGameSettingLayer::onExit() { server_.withdraw(); }

// Switches the music to the opposite of the player's state and brings sound, marker, stored state
// and button text along. All of them follow from `turnsOff`, so a change here should keep using
// that one value.
void LLGameSettingLayer::bgmBtnOnTouched(LLCellMenu& button) {
    const bool turnsOff = player().getBgmState() != kSwitchOff;
    musicOff_->setVisible(turnsOff);
    if (turnsOff) {
        SoundHelper::stopBGM();
        LLDataRecord::record("stopBGM");
    } else {
        SoundHelper::playBGM("bgm_1.mp3", true);
    }
    const eSwitchState state = turnsOff ? kSwitchOff : kSwitchOn;
    player().setBgmState(state);
    // Saved as the enum's number in text form, beside the copy that the player object holds for
    // this run.
    saveStringForKey(kKeyBgmState, std::to_string(state));
    button.setText(turnsOff ? kTurnOn : kTurnOff);
}

// Works like the music switch, except that turning on starts no sound: effects have nothing to
// resume.
void LLGameSettingLayer::effectBtnOnTouched(LLCellMenu& button) {
    const bool turnsOff = player().getEffState() != kSwitchOff;
    effectsOff_->setVisible(turnsOff);
    if (turnsOff) {
        SoundHelper::stopAllEffect();
        LLDataRecord::record("stopEffect");
    }
    const eSwitchState state = turnsOff ? kSwitchOff : kSwitchOn;
    player().setEffState(state);
    saveStringForKey(kKeyEffState, std::to_string(state));
    button.setText(turnsOff ? kTurnOn : kTurnOff);
}

// The dialog is built from the answer, so it opens only when that has arrived.
void LLGameSettingLayer::requstForInvitationInfo() {
    server_.call("inviteinfo").then([](LLJson answer) { LLInvitationCodeAlert::create(answer)->show(); });
}

void LLGameSettingLayer::showInputAlert() {
    LLInputAlert* input = LLInputAlert::create();
    input->setMaxLength(kFeedbackLength);
    input->setTitle(strf("发表意见内容最多%d字", kFeedbackLength));
    // Empty at first, afterwards the text that was sent last.
    input->setString(feedback_);
    input->onSend(*this, [this](const std::string& text) {
        // Stored before the request, which reads the field and not the dialog; the failure path
        // reads it again to fill the new dialog.
        feedback_ = text;
        requestForSendSuggest();
    });
    input->show();
}

void LLGameSettingLayer::requestForSendSuggest() {
    server_.call("proposal", {{"content", feedback_}})
        .then([] { LLTools::showAlertBar("感谢您的宝贵意见,我们会尽快改进"); })
        .otherwise([this] { showInputAlert(); });
}

void LLGameSettingLayer::changeAccountBtnOnTouched() {
    // Only the second choice carries an action; the first has none, so declining leaves the game
    // as it is.
    ui::messageBox(*this, ui::kKindReminder, LLTools::getUItextForKey("relogin_text"),
                   {{"不 要"}, {"要", [] { LLGameManager::Instance()->restartGameNotLoginOut(); }}});
}

// The gift code.

LLCdkeySpreeAlert::LLCdkeySpreeAlert() : LLAlertLayerNew({580, 350}, {winSize().width / 2, winSize().height * 0.6f}) {
    // Title, prompt, field and button hang below one another, so moving one of them moves those
    // under it.
    addCloseButton(50, 40);
    Sprite* title = addTitlePicture("setting_title_cdkey.png", 50);
    auto* prompt = ui::label("请输入礼品兑换码:", 28).below(title, 50);
    // In the value yellow, not brown (82, 33, 0), which doesn't read on the dark well.
    code_ = ui::editBox({245, 65}, "common_blackframe.png", 30).below(prompt, 10);
    code_->setMaxLength(32);
    ui::button("确 定", 32, {156, 66}, [this] { requestForGetSpree(); }).below(code_, 10);
}

// The server judges every code, also an empty one.
void LLCdkeySpreeAlert::requestForGetSpree() {
    server_.call("exchangegift", {{"giftkey", code_->text()}}).then([this] {
        LLTools::showAlertBar("恭喜大哥兑换成功");
        // Runs only on success, so a refused code stays in the field and can be corrected.
        code_->setText("");
        // The gift may have added to the player's bags, so what was loaded of them no longer
        // counts.
        markBagsStale();
    });
}

// The help.

LLQuestionAlert::LLQuestionAlert() : LLAlertLayerNew({600, 700}) {
    addCloseButton(50, 40);
    constexpr float kWidth = 600;
    constexpr float kAnswerWidth = kWidth * 0.8f;
    std::vector<Node*> cells;
    for (const Plist& entry : Plist::load("Q&A.plist")) {
        if (!entry.isDictionary()) continue;  // what a damaged file holds beside its questions
        Sprite* icon = ui::picture("setting_ques.png");
        const std::string question = entry.has("question") ? entry["question"].toText() : "NULL";
        // Both texts are wrapped at 480 and measured before they have a parent, because the cell's
        // height depends on them.
        auto* asked = ui::label(question, 24, palette::kValue).box(kAnswerWidth).get();
        auto* answer = ui::label(entry["answer"].toText(), 24).box(kAnswerWidth).get();
        // The 30 are three gaps of 10: above the question, between the two texts and below the
        // answer. With texts 30 and 60 high the cell is 120; the question spans 110 to 80 and the
        // answer 70 to 10.
        const float height = asked->height() + answer->height() + 30;
        Node* cell = ui::group({kWidth, height});
        // 10 below the cell's top, not at 90 % of its height: in a cell over 100 high the answer ran into the next
        // cell.
        ui::put(icon).anchor(kTopLeft).at(24, height - 10).in(cell);
        const float textX = 24 + icon->width() + 10;
        ui::put(asked).anchor(kTopLeft).at(textX, icon->bounds().top()).in(cell);
        ui::put(answer).anchor(kTopLeft).at(textX, asked->bounds().y - 10).in(cell);
        cells.push_back(cell);
    }
    // Reaches from 10 to 626 in a frame 700 high, which leaves the top 74 to the close button.
    auto* view = ui::scrollView({{0, 10}, {kWidth, 616}}).in(frame());
    ui::stackFromTop(*view, cells);
}

// The invitation code.

LLInvitationCodeAlert::LLInvitationCodeAlert(const LLJson& answer)
    : LLAlertLayerNew({620, 730}, {winSize().width / 2, winSize().height * 0.6f}) {
    const Size size = frame()->size();
    addCloseButton(60, 45);
    Sprite* title = addTitlePicture("setting_title_invcode.png", 50);

    // A code that was already entered is shown as text. In that case neither field nor button is
    // made and `code_` stays null, so other methods can't count on it.
    if (const std::string entered = answer["inputcode"].toText(); !entered.empty()) {
        ui::label(strf("大哥,你已经填写过邀请码了:%s", entered), 30)
            .box(size.width - 40, 0, HAlign::center)
            .at(size.width / 2, size.height * 0.7f)
            .in(frame());
    } else {
        auto* prompt = ui::label("请输入邀请码:", 28).below(title, 30);
        code_ = ui::editBox({300, 60}, "common_blackframe.png", 30).below(prompt, 30);
        code_->setKeyboard(KeyboardKind::phone);
        code_->setMaxLength(16);
        ui::button("确 定", 32, {156, 66}, [this] { requestForInputCode(code_->text()); }).below(code_, 40);
    }

    auto* own = ui::label(strf("您的邀请码:%s", answer["mycode"].toText()), 30, palette::kValue)
                    .at(size.width / 2, size.height * 0.46f)
                    .in(frame());
    // Hangs 20 under the measured bottom of the player's own code, so it follows that label when
    // its font or place changes.
    ui::label(LLTools::getUItextForKey("invcode_rule"), 28, palette::kSand)
        .box(size.width - 40, 200)
        .anchor(kTop)
        .at(size.width / 2, own->bounds().y - 20)
        .in(frame());
    float y = 120;
    // The answer holds each level's progress under the level as text, such as "30". The three
    // lines stand at 120, 80 and 40.
    for (const int level : {30, 40, 50}) {
        createRewardLabel(level, answer[std::to_string(level)], y);
        y -= 40;
    }
}

void LLInvitationCodeAlert::createRewardLabel(int level, const LLJson& progress, float y) {
    ui::row({ui::label(strf("%d级邀请礼包:", level), 28, palette::kSand),
             ui::label(strf("%d / %d", progress["cur"].toInt(), progress["total"].toInt()), 28, palette::kValue)},
            10)
        .anchor(kCenter)
        .at(frame()->width() / 2, y)
        .in(frame());
}

void LLInvitationCodeAlert::requestForInputCode(const std::string& code) {
    // Stopped here with a message of its own, so an empty code isn't sent.
    if (code.empty()) return LLTools::showAlertBar("大哥,邀请码不能为空");
    server_.call("setinviter", {{"iuid", code}}).withoutFailureToast().then([this] {
        LLTools::showAlertBar("邀请码已填写");
        // Closes only on success; after a refusal the dialog stays, with the code still in its
        // field.
        close();
    });
}

}  // namespace drel
