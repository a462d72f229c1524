/*
 * Holds the dialog that places a bet on a throne match and the page that lists the results of
 * bets. The dialog keeps the server's answer, because the two choices, player and amount, are
 * looked up in it by index when tapped. Both start empty, and quizCallback sends nothing until
 * both are made. Once the server accepts, the chosen name and amount go to the placed_ callback
 * and the dialog closes. The result page has no such state: it stacks one panel per log record in
 * a single frame.
 */
#include "pvp/tournament/ThroneBets.h"

#include <cmath>

#include "core/data/UiText.h"
#include "core/tools/Sounds.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Line.h"
#include "ui/layout/TopBar.h"

namespace drel {
namespace {

constexpr Size kQuizFrame{620, 665};
constexpr Size kChoiceFrame{560, 310};
// Two of these fill the choice frame's width exactly: 10 + 260 + 20 + 260 + 10 = 560.
constexpr Size kPlayerPanel{260, 110};
constexpr Size kStandard{150, 60};
constexpr float kAmountPitch = 175;

constexpr Size kRecordFrame{621, 530};
constexpr Size kRecordPanel{590, 140};

// Captions and values share one colour in this dialog.
constexpr Color kText = palette::kValue;

}  // namespace

LLGameQuizLayer::LLGameQuizLayer(const LLJson& answer)
    : LLAlertLayerNew(kQuizFrame, {winSize().width / 2, winSize().height * 0.6f}), answer_(answer) {
    NinePatch* panel = frame();
    const float w = kQuizFrame.width;
    auto* title = ui::picture("throne_gamequiz.png").anchor(kTop).at(w / 2, kQuizFrame.height - 25).in(panel);
    addCloseButton(50, 40);

    auto* choices =
        ui::panel("common_blackframe.png", kChoiceFrame).anchor(kTop).at(w / 2, title->bounds().y - 10).in(panel);
    const float top = kChoiceFrame.height;
    auto* caption = ui::label("选择晋级的大哥：", 20, kText).anchor(kTopLeft).at(10, top - 10).in(choices);
    // Heights count upwards from the frame's bottom, so the layout runs down by subtracting from
    // the bottom edge of the piece placed before. Moving one piece moves those under it.
    const float panelTop = caption->bounds().y - 5;
    for (int index = 0; index < 2; ++index) {
        const LLJson player = answer["players"][index];
        auto* card = ui::panel("common_titlebg_opaque.png", kPlayerPanel)
                         .anchor(kTopLeft)
                         .at(10 + (kPlayerPanel.width + 20) * static_cast<float>(index), panelTop)
                         .in(choices);
        ui::label(player["name"].toText(), 28, kText).at(130, 75).fit(240).in(card);
        ui::label("身价:", 24, kText).at(50, 35).in(card);
        ui::picture("copper_icon.png").at(82, 35).in(card);
        // Starts 3 points clear of the coin: centred at 128, a five-digit worth would reach 3 points under it.
        ui::label(player["value"].toInt(), 24, kText).anchor(kLeft).at(100, 35).in(card);

        LLCellMenuChoose* choose = LLCellMenuChoose::create("选择", 32, kStandard, [this, index] {
            LLTools::playButtonEffect();
            chooseCallback(index);
        });
        // Neither player is picked at the start, which matches the empty target_ that quizCallback
        // tests.
        choose->unselected();
        // Kept for chooseCallback, which switches the pair, and for the amount caption below,
        // which hangs on the first button's bottom edge and so must come after this loop.
        players_[index] = ui::put(choose).anchor(kTop).below(card, 5);
    }

    auto* amountCaption =
        ui::label("请选择竞猜金额:", 20, kText).anchor(kTopLeft).at(10, players_[0]->bounds().y - 10).in(choices);
    const float amountY = amountCaption->bounds().y - 28;
    int grade = 0;
    for (LLJson amount : answer["bet"]) {
        // Amounts stand at 50, 225 and 400. A fourth would fall at 575, outside the 560-wide
        // frame.
        const float x = 50 + kAmountPitch * static_cast<float>(grade);
        auto* button =
            ui::pictureButton("wash_point_n.png", "wash_point_h.png", [this, grade] { chooseMoneyCallback(grade); })
                .scale(0.8f)
                .at(x, amountY)
                .tag(grade)
                .in(choices);
        // An amount's place in the answer's "bet" list serves as the button's tag, the callback's
        // argument and the "grade" sent to the server, so the list must not be sorted or filtered
        // here.
        amounts_.push_back(button);
        auto* coin = ui::picture("copper_icon.png").anchor(kLeft).at(button->bounds().right() + 8, amountY).in(choices);
        ui::label(amount.toInt(), 21, kText).anchor(kLeft).after(coin, 4);
        ++grade;
    }

    auto* info = ui::panel("common_blackframe.png", {kChoiceFrame.width, 164})
                     .anchor(kTop)
                     .at(w / 2, choices->bounds().y - 2)
                     .in(panel);
    ui::label(LLTools::getUItextForKey("quiz_money_info"), 22, kText)
        .box(kChoiceFrame.width - 20)  // not 575 wide: from 10 in, that runs 25 points past the frame's right edge
        .anchor(kTopLeft)
        .at(10, 164 - 15)
        .in(info);
    ui::button("竞 猜", 32, kStandard, [this] { quizCallback(); }).anchor(kTop).below(info, 10);
}

void LLGameQuizLayer::chooseCallback(int player) {
    target_ = answer_["players"][player]["rid"];
    chosenName_ = answer_["players"][player]["name"].toText();
    players_[player]->selected();
    // There are exactly two players, so 1 - player is the other one: 0 gives 1 and 1 gives 0.
    players_[1 - player]->unselected();
}

void LLGameQuizLayer::chooseMoneyCallback(int grade) {
    grade_ = grade;
    // The amount is kept for the summary alone; the server is sent the grade. With a list of 100,
    // 500 and 1000, grade 2 keeps 1000.
    chosenMoney_ = answer_["bet"][grade].toInt();
    // Matching the tags lights the tapped button and puts out the others, so one amount at most is
    // shown as chosen.
    for (const RefPtr<LLCellMenu>& amount : amounts_) amount->setSelected(amount->tag() == grade);
}

void LLGameQuizLayer::quizCallback() {
    if (!target_) return LLTools::showAlertBar("请选择晋级的大哥");
    // Tests whether a grade was chosen, not its value: the first amount is grade 0 and passes.
    if (!grade_) return LLTools::showAlertBar("请选择竞猜的金额");
    server_
        // The match and the player go back as they came.
        .call("thronegamble", {{"againstid", answer_["againstid"]}, {"target", *target_}, {"grade", *grade_}})
        .paying()
        .then([this] {
            LLTools::showAlertBar("下注成功");
            // Called before close, while the dialog and the name and amount it holds are sure to
            // exist.
            placed_(chosenName_, chosenMoney_);
            close();
        });
}

LLQuizResultLayer::LLQuizResultLayer(const LLJson& answer) {
    ui::TopBar* bar = ui::listScreen(*this, "竞猜结果", [] { hub().jumpBack(); });
    bar->setZ(1);
    // The frame must stand before the records are shown, as showQuizResult puts its panels into
    // it.
    frame_ = ui::panel("common_frame3.png", kRecordFrame)
                 .anchor(kTop)
                 .at(winSize().width / 2, bar->bounds().y - 40)
                 .in(this);
    int index = 0;
    for (LLJson record : answer["log"]) showQuizResult(record, index++);
}

void LLQuizResultLayer::showQuizResult(const LLJson& record, int index) {
    // Panels 140 high at a pitch of 150 leave 10 points between them. The first three tops are at
    // 480, 330 and 180, and the third panel ends 40 points above the frame's bottom.
    const float top = std::trunc(kRecordFrame.height - 50 - static_cast<float>(index) * 150);
    auto* panel =
        ui::panel("common_titlebg_opaque.png", kRecordPanel).anchor(kTop).at(kRecordFrame.width / 2, top).in(frame_);
    // Two long names can outgrow the panel, so the whole row is fitted into 590 - 30 = 560 points.
    // The lines below hang on its measured bottom edge and so follow its final height.
    auto* match = ui::row({ui::label("竞猜场次:", 28, kText), ui::label(record["p1"].toText(), 28, kText),
                           ui::label("对阵", 28, kText), ui::label(record["p2"].toText(), 28, kText)},
                          5)
                      .anchor(kTopLeft)
                      .at(15, kRecordPanel.height - 15)
                      .fit(kRecordPanel.width - 30)
                      .in(panel);
    auto* target = ui::row({ui::label("竞猜大哥:", 28, kText), ui::label(record["quizname"].toText(), 28, kText)}, 5)
                       .anchor(kTopLeft)
                       .at(15, match->bounds().y - 10)
                       .in(panel);
    ui::row({ui::label("竞猜结果:", 28, kText), ui::label(record["reward"].toText(), 28, kWhite)}, 5)
        .anchor(kTopLeft)
        .at(15, target->bounds().y - 10)
        .fit(kRecordPanel.width - 30)
        .in(panel);
}

}  // namespace drel
