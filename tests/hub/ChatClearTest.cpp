// The long lists beside the chat button's resting place: on a window 640 points wide they end above it, so that
// their lowest row can be scrolled clear of it; on a wider one, where it rests left of the rows, they keep their
// height.
#include <algorithm>
#include <functional>

#include "activity/centre/ActivityState.h"
#include "cards/growth/beasts/LLGodAnimalLayer.h"
#include "devserver/DevServer.h"
#include "devserver/features/UnionWar.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "pvp/mine/LLMiningLayer.h"
#include "tests/campaign/AdventureSteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/ListPlaces.h"
#include "ui/layout/ReservedCorner.h"
#include "ui/layout/TopBar.h"
#include "ui/list/LLScrollView.h"

namespace drel {
namespace {

// The ways in to the lists that more than one check visits.
void openArena(Tester& t) {
    t.tap("nav_pvp.png");
    t.tap("nav_alert_dz_btn.png");
    t.until("我在这里");
}

void openPreliminaries(Tester& t) {
    t.open(kLayerHegemonyHeaven);
    t.until("天榜争霸");
    t.wait(0.5);
    t.tap("预 赛");
    t.until("预选赛战报");
}

void openFriends(Tester& t) {
    t.tap("home_friend_btn.png");
    t.until("一键送粮草");
}

void openStrangers(Tester& t) {
    t.tap("home_friend_btn.png");
    t.tap("addfriend_font.png");
    t.until("刷新");
}

void openMessages(Tester& t) {
    t.tap("home_msgbtn.png");
    t.until("领 取");
}

void openSacrificePicker(Tester& t) {
    t.tap("home_rolebtn.png");
    t.scrollTo(Thing("升级").exactly().nth(2), {320, 300}, {320, 400});
    t.tap(Thing("升级").exactly().nth(2));
    t.tap(Thing("+").exactly());
    t.until("确 定");
}

// The card lists' and the item bag's layout sets their foot here, 30 points under the top of the hub's bottom bar,
// where they now end; the rows that a view from here shows whole at rest must still show so.
constexpr float kCardListFoot = 70;

void openMines(Tester& t) {
    t.tap("nav_pvp.png");
    t.tap("nav_alert_jk_btn.png");
    t.until("规则说明");
    t.untilGone("nav_alertframe.png");
}

class ListsBesideChat : public GameTest, public testing::WithParamInterface<Size> {
protected:
    ListsBesideChat() : GameTest(GetParam()) { logIn(); }

    // The tallest scroll view of the current screen: its list.
    static LLScrollView* listOf(Node& screen) {
        LLScrollView* tallest = nullptr;
        const std::function<void(Node&)> visit = [&](Node& node) {
            if (auto* view = dynamic_cast<LLScrollView*>(&node); view && view->isVisible()) {
                if (!tallest || view->worldBounds().height > tallest->worldBounds().height) tallest = view;
            }
            for (const RefPtr<Node>& child : node.children()) visit(*child);
        };
        visit(screen);
        return tallest;
    }
};

TEST_P(ListsBesideChat, TheLowestRowEndsAboveTheChatButtonWhereItRestsBesideTheRows) {
    const struct {
        const char* screen;
        float rowWidth;
        std::function<void(Tester&)> open;
    } screens[] = {
        {"the arena ladder", 620, openArena},
        {"the preliminaries report", 620, openPreliminaries},
        {"the friends", 630, openFriends},
        {"the strangers", 630, openStrangers},
        {"the message box", 620, openMessages},
        {"the fragments", 630,
         [](Tester& t) {
             t.tap("home_rolebtn.png");
             t.tap("piece_textpic.png");
             t.until("合并");
         }},
        {"the leaderboards", 516,
         [](Tester& t) {
             t.tap("home_rankbtn.png");
             t.until("排行榜每隔1小时更新");
         }},
        {"the sacrifice picker", 630, openSacrificePicker},
    };
    const Rect chat = hub().chatButtonCorner();
    ASSERT_FALSE(chat.isEmpty());
    const bool beside = GetParam().width < 700;
    for (const auto& [screen, rowWidth, openIt] : screens) {
        open(kLayerHome);
        wait(0.5);
        openIt(*this);
        wait(0.5);
        LLScrollView* list = listOf(*hub().currentLayer());
        ASSERT_TRUE(list) << screen;
        const Rect view = list->worldBounds();
        const Rect rows{{(GetParam().width - rowWidth) / 2, view.y}, {rowWidth, view.height}};
        EXPECT_EQ(rows.x < chat.right(), beside) << screen;
        if (beside) {
            EXPECT_GE(view.y, chat.top() + ui::kBesideCorner) << screen;
            EXPECT_LT(view.y, chat.top() + 20) << screen << " ends just above the button, no higher";
        } else {
            EXPECT_LT(view.y, chat.top()) << screen << " keeps its full height beside the button";
        }
    }
}

// The rows that a list's own area shows whole at rest, down to the bottom it was laid out with, still show whole at
// rest once the list ends above the chat button, and clear of it.
TEST_P(ListsBesideChat, TheRowsThatTheirAreaShowsAtRestStillShowWholeClearOfTheChatButton) {
    const struct {
        const char* screen;
        float areaBottom;  // in the window, as each screen lays its list out
        std::function<void(Tester&)> open;
    } screens[] = {
        {"the arena ladder", ui::kAboveBottomBar, openArena},
        {"the preliminaries report", ui::kAboveBottomBar, openPreliminaries},
        {"the friends", ui::kAboveBottomBar, openFriends},
        {"the strangers", ui::kAboveBottomBar, openStrangers},
        {"the message box", ui::kAboveBottomBar, openMessages},
        {"the union ranking", ui::kAboveBottomBar,
         [](Tester& t) {
             t.tap("home_unionbtn.png");
             t.tap("union_home_rankingbtn.png");
             t.until("桃园结义");
         }},
        {"the union members", ui::kAboveBottomBar,
         [](Tester& t) {
             t.tap("home_unionbtn.png");
             t.tap("union_home_menberbtn.png");
             t.until("势力成员");
         }},
        {"the stronghold's lineup chooser", 90,
         [](Tester& t) {
             t.devServer().edit([](server::Player& player) { server::war::holdTown(player, 0); });
             t.tap("home_unionbtn.png");
             t.tap("union_home_ufbtn.png");
             t.tap("防 守");
             t.tap(Thing("default_icon.png").near("元帅"));
             t.until("选 中");
         }},
        {"the union war depot", ui::kAboveBottomBar,
         [](Tester& t) {
             t.open(kLayerUnionWarehouse);
             t.until("储备军资：");
         }},
        {"the union list", ui::kAboveBottomBar,
         [](Tester& t) {
             t.wire.changeNext("guildlist", [](Json::Value& answer) {
                 for (int k = answer["guildlist"].size(); k < 10; ++k) answer["guildlist"][k] = answer["guildlist"][0];
             });
             t.open(kLayerUnionJoin);
             t.until("输入势力名称");
         }},
        {"the union applications", 90,
         [](Tester& t) {
             t.wire.changeNext("guildlist", [](Json::Value& answer) {
                 for (int k = 0; k < 8; ++k) answer["applylist"][k] = answer["guildlist"][0];
             });
             t.open(kLayerUnionJoin);
             t.tap("union_apply_text.png");
             t.until("取 消");
         }},
        {"the mines to rob", 90,
         [](Tester& t) {
             openMines(t);
             t.tap("抢 矿");
             t.until("最多可获");
         }},
        {"the general list", kCardListFoot, [](Tester& t) { t.tap("home_rolebtn.png"); }},
        {"the equipment list", kCardListFoot, [](Tester& t) { t.tap("home_equipbtn.png"); }},
        {"the fragments", kCardListFoot,
         [](Tester& t) {
             t.tap("home_rolebtn.png");
             t.tap("piece_textpic.png");
             t.until("合并");
         }},
        {"the item bag", kCardListFoot,
         [](Tester& t) {
             t.tap("home_packagebtn.png");
             t.until("使用");
         }},
        {"the generals to decompose", kCardListFoot, [](Tester& t) { t.open(kLayerSellRole); }},
        {"the equipment to decompose", kCardListFoot,
         [](Tester& t) {
             t.tap("home_equipbtn.png");
             t.tap(Thing("分解").exactly());
             t.until("智能选取");
         }},
        {"the sacrifice picker", kCardListFoot, openSacrificePicker},
        {"the daily tasks", 90,
         [](Tester& t) {
             t.wire.changeNext("dailyquests", [](Json::Value& answer) {
                 for (int k = answer["task"].size(); k < 5; ++k) answer["task"][k] = answer["task"][0];
             });
             t.tap("home_etaskbtn_n.png");
             t.until("次数:");
         }},
        {"the morale categories", 86,
         [](Tester& t) {
             t.tap("home_chengjiubtn.png");
             t.until("当前总士气:");
         }},
        {"the settings", 84,
         [](Tester& t) {
             t.scrollTo("home_settingbtn.png", {500, 170}, {150, 170});
             t.tap("home_settingbtn.png");
             t.until("背景音乐");
         }},
        {"the chapters, all of them open", ui::kAboveBottomBar,
         [](Tester& t) {
             t.devServer().edit([](server::Player& player) { player.account.stage = 30620; });
             openFromCampaignPanel(t, "nav_alert_cg_btn.png", "荆州风云");
         }},
        {"an adventure's event", ui::kAboveBottomBar,
         [](Tester& t) {
             findEvents(t, 1);
             openAdventure(t);
             t.tap(Thing("adventure_event_h.png").nth(0));
             t.until("奇遇关卡");
         }},
        {"the month's sign-in calendar", 90,
         [](Tester& t) {
             activityState().setFUNCTION_GUIDER_EID(64300);
             t.open(kLayerActivity);
             t.until("greenCellBg.png");
         }},
        {"the general chooser", kCardListFoot,
         [](Tester& t) {
             t.tap("nav_camp.png");
             t.tap("换 将");
             t.until("选中");
         }},
        {"a chapter's stages", 100,
         [](Tester& t) {
             t.devServer().edit([](server::Player& player) { player.account.stage = 30620; });
             openFromCampaignPanel(t, "nav_alert_cg_btn.png", "荆州风云");
             t.tap("荆州风云");
             t.until("挑战次数:");
         }},
    };
    const Rect chat = hub().chatButtonCorner();
    for (const auto& [screen, areaBottom, openIt] : screens) {
        open(kLayerHome);
        wait(0.5);
        openIt(*this);
        wait(0.5);
        LLScrollView* list = listOf(*hub().currentLayer());
        ASSERT_TRUE(list) << screen;
        const Node* holder = list->getContainer();
        while (holder->children().size() == 1) holder = holder->children()[0].get();
        const Rect view = list->worldBounds();
        const bool moved = view.y > areaBottom + 0.5f;  // a list left where it was laid out meets no button there
        // In the content's own points, which a list that shrinks its rows scales as a whole about the view's top:
        // from the point that rests at the view's top down as far as the area reaches.
        const Node* content = list->getContainer();
        const float restingTop = content->toLocal({view.x, view.top()}).y;
        const float area = view.top() - areaBottom;
        int restsInArea = 0, showsWhole = 0;
        for (const RefPtr<Node>& row : holder->children()) {
            const Rect world = row->worldBounds();
            if (world.height < 1) continue;
            const float bottom = content->toLocal(world.origin()).y;
            const float top = content->toLocal({world.x, world.top()}).y;
            if (top <= restingTop + 0.5f && bottom >= restingTop - area - 0.5f) ++restsInArea;
            const Rect shown = world.intersection(view);
            const Rect under = moved ? world.intersection(chat) : Rect{};
            if (shown.height >= world.height - 0.5f && std::min(under.width, under.height) < 0.01f) ++showsWhole;
        }
        EXPECT_GT(restsInArea, 1) << screen << " has rows to show";
        EXPECT_GE(showsWhole, restsInArea) << screen;
    }
}

// The four mines to dig must all show at rest, the last one's level note too: they shrink just enough to show clear
// of the button where it rests beside them.
TEST_P(ListsBesideChat, EveryMineToDigAndItsLevelNoteShowsWholeAndClearOfTheChatButtonAtRest) {
    openMines(*this);
    tap("采 矿");
    until("选择一种矿洞进行开采");
    const Rect chat = hub().chatButtonCorner();
    const Rect clear{{chat.x, chat.y}, {chat.width + ui::kBesideCorner, chat.height + ui::kBesideCorner}};
    const LLMiningCell* row = nodeOf<LLMiningCell>();
    ASSERT_TRUE(row);
    const LLScrollView* list = dynamic_cast<const LLScrollView*>(row->parent()->parent()->parent());
    ASSERT_TRUE(list);
    const Rect view = list->worldBounds();
    const auto& rows = row->parent()->children();
    ASSERT_EQ(rows.size(), 4u);
    for (const Node* mine : rows) {
        const Rect rect = mine->worldBounds();
        const Rect under = rect.intersection(clear);
        EXPECT_LT(std::min(under.width, under.height), 0.01) << rect.x << ", " << rect.y;
        EXPECT_GE(rect.y, view.y - 0.01) << "a row shows whole";
        EXPECT_LE(rect.top(), view.top() + 0.01) << "a row shows whole";
    }
    const Rect note = rectOf("90级或者vip8开启");
    EXPECT_GE(note.y, view.y);
    EXPECT_LT(view.y, chat.top() + 20) << "the list ends no higher than it must";
}

// The four guardian beasts show at rest, each with its button, under the header and clear of the chat button.
TEST_P(ListsBesideChat, EveryGuardianBeastShowsWholeWithItsButtonAtRest) {
    tap("home_godanimalbtn.png");
    until("白虎之力");
    const Rect chat = hub().chatButtonCorner();
    const Rect clear{{chat.x, chat.y}, {chat.width, chat.height + ui::kBesideCorner}};  // beside the rows, or under
    const std::vector<LLGodAnimalLayerCell*> rows = nodesUnder<LLGodAnimalLayerCell>(nodeOf<LLGodAnimalLayer>());
    ASSERT_EQ(rows.size(), 4u);
    const LLScrollView* list = scrollViewAbove(rows.front());
    ASSERT_TRUE(list);
    const Rect view = list->worldBounds();
    EXPECT_LE(view.top(), rectOf("common_titlebg_opaque.png").y + 0.01) << "under the header";
    for (const LLGodAnimalLayerCell* beast : rows) {
        const Rect rect = beast->worldBounds();
        const Rect under = rect.intersection(clear);
        EXPECT_LT(std::min(under.width, under.height), 0.01) << rect.x << ", " << rect.y;
        EXPECT_GE(rect.y, view.y - 0.01) << "a row shows whole";
        EXPECT_LE(rect.top(), view.top() + 0.01) << "a row shows whole";
    }
    EXPECT_EQ(countOf(Thing("升级").exactly()), 4);
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, ListsBesideChat, testing::Values(kSmallPhone, kTallPhone, kTablet),
                         [](const auto& info) { return strf("%.0fx%.0f", info.param.width, info.param.height); });

}  // namespace
}  // namespace drel
