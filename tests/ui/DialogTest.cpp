/*
 * Opens dialogs, blocking layers, an input box and a toast, and checks who receives a touch and
 * when callbacks run. Most tests write what happened to log or to a recording list and compare the
 * whole sequence, so an extra event fails as surely as a missing one. Callbacks are registered
 * with an Owner, and once that has gone they must not run.
 */
#include "core/player/LLPlayerManager.h"
#include "tests/ui/UiTest.h"
#include "ui/dialog/LLInputAlert.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/dialog/Toast.h"

namespace drel {
namespace {

using testing::ElementsAre;

class UiDialog : public UiTest {
protected:
    void SetUp() override { emptyScene(); }

    // A dialog with one button in the middle of the window, which logs its name.
    LLAlertLayerNew* showDialog(const std::string& name) {
        auto* dialog = create<LLAlertLayerNew>(Size(400, 400));
        ui::button(name, [this, name] { log.push_back(name); }).centered().in(dialog->frame());
        dialog->show();
        return dialog;
    }

    // Stands for the screen that opened a dialog; callbacks tied to it may run as long as it
    // lives.
    Owner owner;
    std::vector<std::string> log;
};

TEST_F(UiDialog, LayersBlockInTheOrderOfTheirPriorities) {
    const Point middle = winSize().center();
    show(ui::button("screen", [this] { log.push_back("screen"); }).at(middle).get());
    LLAlertLayerNew* lower = showDialog("lower");
    LLAlertLayerNew* upper = showDialog("upper");
    tap(middle);
    upper->close();

    // Without rectangles this layer blocks the whole window, so the tap after it logs nothing
    // although the lower dialog's button is right there.
    auto* guide = show(create<LLNotouchLayerColor>(0, touch_priority::kGuide));
    tap(middle);
    ui::messageBox(owner, "标题", "正文", {{"好", [this] { log.push_back("box"); }}});
    // The waiting layer covers even the message box, which itself lies above the guide; hence the
    // first tap on the box's button is lost and the second one counts.
    LLPlayerManager::waitingLayerShow();
    tap("好");
    EXPECT_THAT(log, ElementsAre("upper"));
    LLPlayerManager::waitingLayerHidden();
    tap("好");

    guide->addUnTouchRect({0, 0, 100, 100});
    // Once rectangles are given, touches outside them pass. This one has no width and therefore
    // blocks nothing, not even at its own corner, where the next tap lands.
    guide->addUnTouchRect({middle, {0, 50}});
    tap(middle);
    lower->close();
    tap(middle);
    EXPECT_THAT(log, ElementsAre("upper", "box", "lower", "screen"));
}

TEST_F(UiDialog, HandsTouchesOnToAListButNoTapOnceItHasClosed) {
    RecordingList list;
    auto* dialog = create<LLAlertLayerNew>();
    LLTableView* table = ui::put(list.makeTable()).in(dialog);
    dialog->show();
    tap(Point(200, 550));
    drag({200, 100}, {200, 300});
    EXPECT_NEAR(table->getContentOffset().y, -200, 1);

    list.events.clear();
    // The drag of 200 has brought row 2 to where row 0 was. Closing between down and up must still
    // take the highlight off, but may not select the row.
    down({200, 550});
    dialog->close();
    up({200, 550});
    EXPECT_THAT(list.events, ElementsAre("on 2", "off 2"));
}

// A touch let through beside the blocking rectangles is not handed on as well: its list would hold its start twice.
TEST_F(UiDialog, ATouchLetThroughReachesAHandedOnListOnlyOnce) {
    RecordingList list;
    LLTableView* table = show(list.makeTable());
    auto* guide = show(create<LLNotouchLayerColor>(0, touch_priority::kGuide));
    guide->addCanTouchLayers(table);
    // The rectangle lies above all the touches that follow, so they pass the guide by themselves
    // while the table is also on its list of layers to hand touches to.
    guide->addUnTouchRect({0, 700, 640, 100});
    tap(Point(200, 550));
    drag({200, 100}, {200, 300});
    EXPECT_NEAR(table->getContentOffset().y, -200, 1);
    EXPECT_THAT(list.events, ElementsAre("on 0", "off 0", "tap 0", "on 5", "off 5"));
}

TEST_F(UiDialog, MessageBoxSpreadsItsButtonsAndReportsBeforeItCloses) {
    const RefPtr<LLSmallAlertLayer> box =
        LLSmallAlertLayer::create(std::nullopt, "正文", {"甲", "乙", "丙", "丁", "戊"});
    box->onButton(owner, [&](int index) { log.push_back(strf("%d on stage %d", index, box->isOnStage())); });
    box->setCallfuncO(owner, [&] { log.push_back("closed"); });
    box->setShowAnimation(false);
    box->show();
    // A button's tag is its index. The five are 116 wide and stand side by side, so the second
    // begins at 1 * 116.
    const Rect second = box->frame()->childWithTag(1)->bounds();
    EXPECT_NEAR(second.x, 116, 0.01);
    EXPECT_NEAR(second.width, 116, 0.01);
    EXPECT_NEAR(second.center().y, 53, 0.01);

    tap("丁");
    // The box is still on stage while the button's callback runs, and the closing callback comes
    // after it.
    EXPECT_THAT(log, ElementsAre("3 on stage 1", "closed"));
}

TEST_F(UiDialog, NothingReachesAnOwnerThatHasGone) {
    struct Screen : Owner, LLSmallAlertLayerDelegate {
        void LLAlertLayerButtonOnTouched(LLSmallAlertLayer*, int) override { ADD_FAILURE(); }
    };
    auto screen = std::make_unique<Screen>();
    // Three ways lead back to the screen: the button's action, the delegate and the closing
    // callback. None may be used after the reset, yet the box must still close.
    LLSmallAlertLayer* box = ui::messageBox(*screen, "标题", "正文", {{"好", [] { ADD_FAILURE(); }}});
    box->setDelegate(screen.get());
    box->setCallfuncO(*screen, [] { ADD_FAILURE(); });
    screen.reset();
    tap("好");
    absent("正文");
}

TEST_F(UiDialog, InputTakesChineseUpToItsLimitAndRefusesAnEmptyText) {
    LLInputAlert* alert = LLInputAlert::create();
    alert->onSend(owner, [this](const std::string& text) { log.push_back(text); });
    alert->setMaxLength(4);
    alert->show();
    shows("发表聊天内容最多4字");
    tap(Thing("发送").exactly());
    shows("请不要发送空消息");

    tap(alert->frame());
    // Five characters against a limit of 4: the limit counts characters, not bytes, so no
    // character is cut in half.
    type("桃园三结义");
    tap(Thing("发送").exactly());
    EXPECT_THAT(log, ElementsAre("桃园三结"));
    absent("取消");
}

TEST_F(UiDialog, ToastRisesFadesAndGoes) {
    // The text contains a format sign on purpose and has to appear as it is, not be used as a
    // format.
    LLTools::showAlertBar("100%d 粮草");
    const float start = rectOf("100%d 粮草").center().y;
    EXPECT_NEAR(start, winSize().height * 0.66, 1);
    wait(0.3);
    EXPECT_NEAR(rectOf("粮草").center().y, start + 50, 1);
    wait(2.3);
    shows("粮草");
    // 2.75 seconds after the start the toast must have left the scene, not merely have become
    // invisible.
    wait(0.15);
    EXPECT_TRUE(director().runningScene()->children().empty());
}

}  // namespace
}  // namespace drel
