// The hub's tables and types, with a label in the place of every feature's screen.
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Clock.h"
#include "engine/draw/Sprite.h"
#include "engine/picture/TextureCache.h"
#include "hub/HubState.h"
#include "hub/LLGameScene.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/Cards.h"
#include "model/card/LLCardDataFactory.h"
#include "pvp/ranking/KeptRankings.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenStubs.h"
#include "ui/layout/Layout.h"

namespace drel {
namespace {

// Records what the hub hands to a screen's builder, so the tests can check the type, the answer
// and the arguments without any feature's real screen.
class Navigation : public GameTest {
protected:
    // The stubs come after the login, so the first home screen is the real one with its
    // "home_bg.png". Any screen opened later is a label reading "screen" and its type, and that
    // includes home.
    void enter(Profile profile = Profile::veteran) {
        logIn(profile);
        stubScreens([this](LLLayerType type) {
            return [this, type](const Opening& opening) {
                built = type;
                opened = opening;
                return ui::label(strf("screen %d", type), 30).at(320, 480).get();
            };
        });
    }

    // Swaps only the next answer to this action, and adds the code 1000 so that the hub takes it
    // as a success.
    void answerNext(const std::string& action, const char* members = "{}") {
        wire.replaceNext(action, LLJson::parse(members).with("code", 1000).value());
    }

    // The result is what jumpToLayer returns at once, before settle() lets the request and its
    // answer through. True therefore doesn't mean that a screen has opened.
    bool jump(LLLayerType type, JumpArgument argument = {}) {
        const bool result = hub().jumpToLayer(type, std::move(argument));
        driver.settle();
        return result;
    }

    // Plays the return from a fight. The old home scene is replaced and gets a frame to go before
    // the new one is made, so the two hubs don't overlap. The default answer, null, stands for a
    // return that brings no data.
    void comeBack(int initType, const char* answer = "null") {
        emptyScene();
        driver.step();
        director().replaceScene(LLGameScene::create(static_cast<eGameSceneInitType>(initType), LLJson::parse(answer)));
        driver.settle();
    }

    int built = -1;  // the type whose builder ran last
    // What that builder was given. Neither field is cleared between jumps, so after a jump that
    // opens nothing they still describe the screen before.
    Opening opened;
};

TEST_F(Navigation, AnAnswerDecidesTheScreenAndItsType) {
    // The screen is the builder that must have run, and the type is what the hub must hold
    // afterwards. They differ for a guild with state 0: screen 35 is built, but the type stays 38.
    struct Case {
        LLLayerType asked;
        const char* action;
        const char* answer;
        // The mark shows which part of the answer reached the builder. With {"list":{"mark":1}}
        // the builder must see 1 at the top, so it was given the list and not the whole answer.
        int screen, type, mark = 0, number = 0;
    };
    const Case cases[] = {
        {kLayerMorale, "achievementlist", R"({"list":{"mark":1}})", 22, 22, 1},
        {kLayerUnionHome, "guild", R"({"state":1})", 38, 38},
        {kLayerUnionHome, "guild", R"({"state":0})", 35, 38},
        {kLayerUnionBattleMap, "strongholdmap", R"({"list":[1]})", 49, 49},
        {kLayerUnionBattleMap, "strongholdmap", R"({"list":[]})", 0, 0},
        {kLayerUnionBattleMap, "strongholdmap", R"({"mystronghold":{"id":4,"mark":2}})", 54, 54, 2},
        {kLayerUnionBattleMap, "strongholdmap", R"({"myattackinfo":{"mark":3}})", 58, 58, 3},
        {kLayerUnionBattleMap, "strongholdmap", R"({"myattackinfo":{},"time":5,"list":[1]})", 0, 0},
        {kLayerUnionBattleMapSimple, "strongholdmap", R"({"mystronghold":{},"list":[1]})", 49, 49},
        {kLayerUnionStronghold, "strongholdinfo", R"({"id":5,"mystronghold":{"id":4},"strongholdinfo":{}})", 59, 59},
        {kLayerUnionStronghold, "strongholdinfo", R"({"strongholdinfo":{"mark":4}})", 59, 59, 4, 1},
        {kLayerQuizResult, "thronegamblelog", R"({"log":[]})", 0, 0},
        {kLayerQuizResult, "thronegamblelog", "{}", 72, 72},
        {kLayerHegemonyHeaven, "competition", R"({"ready":{"mark":5},"fight":{}})", 76, 76, 5},
        {kLayerHegemonyEarth, "competition", R"({"fight":{"mark":6}})", 75, 75, 6},
        {kLayerHegemonyRegistration, "competition", R"({"fight":{"type":1}})", 74, 74},
        {kLayerHegemonyRegistration, "competition", R"({"fight":{"type":2}})", 75, 75},
        {kLayerHegemonyRegistration, "competition", "{}", 0, 0},
    };
    enter();
    for (const Case& each : cases) {
        SCOPED_TRACE(strf("%d: %s", static_cast<int>(each.asked), each.answer));
        // Each case starts from home, whose builder sets built to 0. A 0 in the table therefore
        // means that the answer opened nothing.
        hub().openWithAnswer(kLayerHome, {});
        answerNext(each.action, each.answer);
        // The stronghold is the one case that needs an argument, the number 5, and it must come
        // out as the request's id.
        jump(each.asked, each.asked == kLayerUnionStronghold ? JumpArgument(5) : JumpArgument());
        EXPECT_EQ(built, each.screen);
        EXPECT_EQ(hub().currentType(), each.type);
        EXPECT_EQ(opened.answer["mark"].toInt(), each.mark);
        EXPECT_EQ(opened.number, each.number);
    }
    EXPECT_EQ(wire.sent("strongholdinfo")["id"].toInt(), 5);
    EXPECT_FALSE(wire.sent("competition").has("type"));
}

TEST_F(Navigation, AClosedGateSaysSoAndOpensNothing) {
    // The last member is what the jump returns. It differs from gate to gate, although no screen
    // opens in either case, so a caller can't tell a closed gate by it.
    const std::tuple<LLLayerType, const char*, bool> gates[] = {
        {kLayerArena, "大哥现在斗阵太危险了，请15级后再来", false},
        {kLayerRoleNirvana, "级", true},
        {kLayerTemperEquip, "级", false},
        {kLayerGodAnimal, "级", false},
        {kLayerMine, "级", false},
        {kLayerThrone, "大哥,登基将在22级开启", true},
        {kLayerHegemonyRegistration, "大哥,争霸将在70级开启", true},
    };
    enter(Profile::pastGuide);
    // The login has sent requests of its own. With the log emptied, the check at the end covers
    // the jumps alone.
    wire.forget();
    for (const auto& [type, toast, result] : gates) {
        EXPECT_EQ(jump(type), result) << type;
        shows("alertbar_bg.png");
        shows(toast);
        // Several gates are checked only for the one character "级", which the toast before could
        // also supply, so that one must leave first.
        untilGone("alertbar_bg.png");
    }
    EXPECT_EQ(built, -1);
    EXPECT_TRUE(wire.actions().empty());
}

TEST_F(Navigation, AJumpWithoutItsArgumentOrBuilderSendsNothing) {
    enter();
    // The friends' screen stays known but has an empty builder, which covers the second reason for
    // sending nothing.
    screens().add(kLayerFriend, Screens::Builder());
    wire.forget();
    // True is returned for all of these, even for -1, which is no screen's type. Only a jump to
    // the screen that is already current gives false, as home does below.
    for (const int type : {14, 23, 30, 32, 53, 54, 55, 57, 58, 59, 66, 80, 81, 82, 90, -1}) {
        EXPECT_TRUE(jump(static_cast<LLLayerType>(type))) << type;
    }
    EXPECT_FALSE(jump(kLayerHome));
    EXPECT_EQ(built, -1);
    EXPECT_TRUE(wire.actions().empty());
}

TEST_F(Navigation, ArgumentsAndTheFeaturesMembersReachTheRequestAndTheBuilder) {
    enter();
    ScreenRow elite = *screenRow(kLayerEliteTask);
    // The capture copies the feature's function before the assignment replaces it, so the new one
    // can call the old one and add a member. The request must then carry both the added 7 and its
    // usual type.
    elite.members = [feature = elite.members](int id) { return LLJson(feature(id)).with("taskversion", 7).value(); };
    screens().addRow(elite);
    answerNext("tasklist");
    jump(kLayerEliteTask);
    EXPECT_EQ(wire.sent("tasklist")["taskversion"].toInt(), 7);
    EXPECT_EQ(wire.sent("tasklist")["type"].toInt(), 3);

    // The card goes straight to the builder. The answer arrives already narrowed to its "luggage"
    // member, and from names the screen that the jump started on.
    LLBaseCardData* general = makeCard(10000, 1);
    jump(kLayerRoleNirvana, general);
    EXPECT_EQ(opened.card, general);
    EXPECT_EQ(opened.answer, wire.answered("luggage")["luggage"]);
    EXPECT_EQ(opened.from, kLayerEliteTask);

    jump(kLayerRoleList);
    // Going back opens the earlier screen by its type alone: the card it was first given is not
    // kept.
    EXPECT_TRUE(hub().jumpBack());
    driver.settle();
    EXPECT_EQ(built, kLayerRoleNirvana);
    EXPECT_EQ(opened.card, nullptr);
}

TEST_F(Navigation, CachedAnswersSaveTheRequestWhileTheyAreGood) {
    enter();
    // Goes home after each visit, since a jump to the current screen would do nothing. The number
    // returned counts all such requests so far, so an unchanged number means the visit sent none.
    const auto requestsAfterVisit = [this](LLLayerType type, const char* action) {
        jump(type);
        EXPECT_EQ(built, type);
        jump(kLayerHome);
        return wire.count(action);
    };
    answerNext("specialtask");
    EXPECT_EQ(requestsAfterVisit(kLayerDungeons, "specialtask"), 1);
    EXPECT_EQ(requestsAfterVisit(kLayerDungeons, "specialtask"), 1);

    // Stores a ranking that is the given number of seconds old. At 1799 it still serves and at
    // 1800 it is asked for again, so the limit of half an hour is itself too old.
    const auto cacheRanking = [](int age) {
        keptRankings().set(0, jsonObject({{"refreshtime", static_cast<int>(wallClock()) - age}}));
    };
    answerNext("top");
    cacheRanking(1799);
    EXPECT_EQ(requestsAfterVisit(kLayerTopRanking, "top"), 0);
    cacheRanking(1800);
    EXPECT_EQ(requestsAfterVisit(kLayerTopRanking, "top"), 1);

    ScreenRow trial = *screenRow(kLayerBaZhen);
    // A row whose cached function returns a null value still saves the request: the hub must not
    // take the null as a reason to ask the server.
    trial.cached = [] { return LLJson(); };
    screens().addRow(trial);
    EXPECT_EQ(requestsAfterVisit(kLayerBaZhen, "eightsided"), 0);
}

TEST_F(Navigation, ThePicturesThatAScreensAnswerLedToAreDecodedWhileItsNextRequestIsOut) {
    enter();
    const std::vector<std::string> pictures{"fightworld.png", "speeduptip.png"};
    screens().add(*screenRow(kLayerActivity), [&](const Opening&) {
        Node* screen = Layer::create();
        for (const std::string& picture : pictures) screen->addChild(Sprite::create(picture));
        return screen;
    });
    // What the main thread decoded or waited for as the screen opened, its pictures having gone before; the waiting
    // layer's stays.
    const RefPtr<Texture> waiting = textureCache().get("swordloading.png");
    // Each step depends on the one before. Leaving the screen and draining the pool release its
    // sprites, and only then can trimming the cache to 0 drop their pictures and make the next
    // opening decode them again.
    const auto waitedOnOpening = [this] {
        jump(kLayerHome);
        AutoreleasePool::drain();
        textureCache().trimTo(0);
        const PictureWatch watch;
        jump(kLayerActivity);
        return watch.waited();
    };
    // On the first opening the hub doesn't yet know what the screen draws, so the main thread
    // waits for both pictures. That opening teaches it the list for the second.
    answerNext("eventlist");
    EXPECT_THAT(waitedOnOpening(), testing::IsSupersetOf(pictures));
    answerNext("eventlist");
    EXPECT_THAT(waitedOnOpening(), testing::IsEmpty()) << "the workers decoded them while the answer was out";
    EXPECT_TRUE(textureCache().contains(pictures[1]));

    // The refused opening builds no screen. It must not replace the list learnt earlier with an
    // empty one, so the opening after it still has its pictures ready.
    wire.refuseNext("eventlist", 1001, "");
    jump(kLayerHome);
    jump(kLayerActivity);
    answerNext("eventlist");
    EXPECT_THAT(waitedOnOpening(), testing::IsEmpty()) << "a refusal teaches nothing";
}

TEST_F(Navigation, ThePicturesThatARowNamesAreDecodedWhileItsFirstRequestIsOut) {
    enter();
    const std::string named = "fightworld.png";
    const std::string unnamed = "speeduptip.png";
    ScreenRow row = *screenRow(kLayerActivity);
    row.pictures = {named};
    screens().add(row, [&](const Opening&) {
        Node* screen = Layer::create();
        for (const std::string& picture : {named, unnamed}) screen->addChild(Sprite::create(picture));
        return screen;
    });
    // The test would prove nothing if the picture were in the cache already.
    ASSERT_FALSE(textureCache().contains(named));
    answerNext("eventlist");
    const PictureWatch watch;
    jump(kLayerActivity);
    // Both pictures are used, but only the one that the row doesn't name holds up the main thread.
    // It serves as the control for the other.
    EXPECT_THAT(watch.pictures(), testing::IsSupersetOf({named, unnamed}));
    EXPECT_THAT(watch.waited(), testing::Contains(unnamed));
    EXPECT_THAT(watch.waited(), testing::Not(testing::Contains(named))) << "decoded while the answer was out";
}

TEST_F(Navigation, AFailedOpeningLeavesTheScreenAndTheTypeThatWasAskedFor) {
    enter();
    // A refusal shows the server's own text, while a lost request shows the game's. The waiting
    // layer must go after either, and the home page stays.
    wire.refuseNext("manual", 1001, "图鉴维护中");
    jump(kLayerCardBook);
    shows("图鉴维护中");
    wire.loseNext("chat");
    tap("common_chat.png");
    wire.loseNext("dailyquests");
    jump(kLayerDailyTask);
    shows("大哥,你的网络不给力啊");
    absent("swordloading.png");
    shows("home_bg.png");

    // A layer added without a type leaves the hub's type alone, so this reads the type that the
    // failed jump left behind.
    hub().addNewLayer(Layer::create());
    EXPECT_EQ(hub().currentType(), kLayerDailyTask);
    absent("nav_home_h.png");
    // The first chat request was lost, and that must not keep the button from sending another.
    tap("common_chat.png");
    shows("screen 21");
}

TEST_F(Navigation, TheOverlayIsOneDeep) {
    enter();
    const auto push = [](const char* text) { hub().pushLayer(ui::label(text, 30).at(320, 480).in(Node::create())); };
    // Popping with nothing pushed does nothing.
    hub().popLayer();
    push("first");
    absent("home_bg.png");
    // Only one covered layer is remembered. The second push puts "first" in the place of the home
    // page, the first pop brings "first" back, and the second pop finds nothing left to return to.
    push("second");
    hub().popLayer();
    hub().popLayer();
    shows("first");

    push("third");
    // Opening a screen also forgets the covered layer, so the pop that follows leaves camp in
    // place.
    jump(kLayerCamp);
    hub().popLayer();
    EXPECT_EQ(hub().currentLayer()->shownText(), "screen 1");
}

// The types change after the new screen is shown: one that jumps as it enters still finds the types before it.
TEST_F(Navigation, AScreenThatJumpsAsItEntersFindsTheTypesOfTheScreenBefore) {
    enter();
    struct Jumper : Node {
        void onEnter() override {
            Node::onEnter();
            // The function is taken out before it is called, so if the node enters again during
            // the jump it doesn't jump a second time.
            if (entered) std::exchange(entered, nullptr)();
        }
        std::function<void()> entered;
    };
    const RefPtr refused = drel::create<Jumper>();
    // Starts as true, so the false below can only come from the jump itself.
    bool result = true;
    refused->entered = [&result] { result = hub().jumpToLayer(kLayerHome); };
    hub().addNewLayer(kLayerMorale, refused.get());
    EXPECT_FALSE(result) << "home was still the current screen";
    EXPECT_EQ(hub().currentType(), kLayerMorale);
    EXPECT_EQ(hub().currentLayer(), refused.get());

    const RefPtr onward = drel::create<Jumper>();
    // This jump runs inside addNewLayer, before that call has finished. Camp must be the screen
    // and the type that remain when the outer call goes on to its own changes.
    onward->entered = [] { hub().jumpToLayer(kLayerCamp); };
    hub().addNewLayer(kLayerDailyTask, onward.get());
    EXPECT_EQ(hub().currentLayer()->shownText(), "screen 1");
    EXPECT_EQ(hub().currentType(), kLayerCamp);
    EXPECT_FALSE(hub().jumpBack()) << "the screen jumped to is the previous one too";
}

TEST_F(Navigation, ANewHomeSceneReturnsToWhereTheFightBegan) {
    // A case without a message must show no toast at all.
    struct Case {
        int initType;
        const char* answer;
        int type;
        const char* message = nullptr;
        int number = 0;
    };
    // For one init type the answer's members can decide the screen: 24 leads to 54, 58 or 49, or
    // home with a message when there is no answer. An errorMsg is shown with code 2002 but not
    // with 1000.
    const Case cases[] = {
        {0, R"({"code":2002,"errorMsg":"战斗无效"})", 0, "战斗无效"},
        {0, R"({"code":1000,"errorMsg":"无事"})", 0},
        {1, "null", 1},
        {10, "{}", 30},
        {13, "null", 64},
        {14, "null", 63},
        {15, R"({"getdevote":12})", 46, "恭喜大哥获得12势力贡献"},
        {18, R"({"ready":{},"fight":{}})", 76},
        {18, R"({"fight":{"type":2}})", 75},
        {21, "{}", 81, nullptr, 2},
        {22, "{}", 82, nullptr, 1},
        {24, R"({"mystronghold":{}})", 54, "恭喜大哥,成功占领据点"},
        {24, R"({"myattackinfo":{},"getdevote":30})", 58, "恭喜大哥获得30势力贡献"},
        {24, R"({"list":[1]})", 49, "大哥,敌人顽强抵抗,进攻失败"},
        {24, "null", 0, "大哥,数据不同步,请重新登录"},
        {27, R"({"fight":null})", 70},
        {28, R"({"begin":{},"goods":[]})", 67, "大哥,活动已结束"},
        {29, "{}", 0},
    };
    enter();
    for (const Case& each : cases) {
        SCOPED_TRACE(strf("%d: %s", each.initType, each.answer));
        comeBack(each.initType, each.answer);
        EXPECT_EQ(hub().currentType(), each.type);
        EXPECT_EQ(opened.number, each.number);
        // The message is held back at first and appears within the next second, so it is looked
        // for on both sides of the wait.
        absent("alertbar_bg.png");
        wait(1);
        each.message ? shows(each.message) : absent("alertbar_bg.png");
    }

    // This return needs a request of its own before its screen can open, hence until() and not an
    // immediate check.
    answerNext("eventlist");
    comeBack(kSceneInitActivity);
    until("screen 4");
}

TEST_F(Navigation, ABossesRewardsAndAWaitingAchievementShowOnReturn) {
    enter();
    std::string announced;
    screens().showAchievement = [&](LLJson achievement) { announced += achievement["name"].toText(); };
    // Two achievements are waiting, and one return announces only the first.
    hubState().setNewAchievement(LLJson::parse(R"([{"name":"首胜"},{"name":"再胜"}])"));
    // Cleared first, so finding it set at the end shows that the return with the rewards asked for
    // the cards to be loaded again.
    player().setShouldReloadRoleCard(false);
    comeBack(kSceneInitHuLaoGuan, R"({"fight":{},"goods":[{"tid":10000,"num":1},{"tid":21000,"num":500}]})");
    EXPECT_EQ(announced, "首胜");
    until("关羽");
    shows("screen 66");
    EXPECT_TRUE(player().getShouldReloadRoleCard());
}

TEST_F(Navigation, AfterADeviceConflictTheNextLoginStartsAfresh) {
    enter();
    // Leaves marks on the old hub, a previous screen to jump back to and a hidden player bar,
    // neither of which may survive into the next login.
    jump(kLayerCamp);
    hub().showPlayerInfo(false);
    // A weak reference watches the hub without keeping it alive, so it reads null once the old
    // home scene is really gone.
    const WeakRef<Node> first = &hub();
    wire.refuseNext("manual", 2001, "帐号已在别处登录");
    jump(kLayerCardBook);
    tap("确 定");
    wait(0.1);
    EXPECT_EQ(director().runningScene()->tag(), kSceneTagLogin);
    EXPECT_EQ(first.get(), nullptr);

    logIn();
    shows("screen 0");
    shows("nav_playinfo_bg.png");
    EXPECT_FALSE(hub().jumpBack());
}

TEST_F(Navigation, TheHubAndItsPicturesGoWithTheHomeScene) {
    logIn();
    const WeakRef<Node> first = &hub();
    emptyScene();
    wait(0.1);
    EXPECT_EQ(first.get(), nullptr);
    // The cache holds the picture by itself after the hub has gone. Trimming to 0 then drops it,
    // which also shows that no node still refers to it.
    EXPECT_TRUE(textureCache().contains("home_bg.png")) << "kept for the next home scene";
    textureCache().trimTo(0);
    EXPECT_FALSE(textureCache().contains("home_bg.png")) << "unless the pictures need the room";
}

}  // namespace
}  // namespace drel
