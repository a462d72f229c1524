/*
 * Runs the real client against a development server in the same process and compares what both
 * sides hold after each exchange. A request is only started by the call, so each test settles,
 * that is, waits until the shared HTTP client is idle, before it looks at the player or at what
 * the callbacks said. The server's account can be read and edited directly, which gives the
 * expected values.
 */
#include "core/net/Server.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "desktop/Folders.h"
#include "devserver/DevServer.h"
#include "devserver/rules/Records.h"
#include "engine/io/HttpClient.h"
#include "model/card/LLCamp.h"
#include "model/card/LLCardDataFactory.h"
#include "model/card/LLPackage.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

// The real client, entered as a veteran on a server that the test can reach into.
class DevServerWire : public GameTest {
protected:
    // The server has to be started first, since its address is what the client is pointed at. The
    // card data and the managers are set up in the answer's callback, from the role data that the
    // server sent, and settling makes sure that this has happened before a test body begins.
    DevServerWire() {
        setServerUrl(server.start());
        emptyScene();
        client.call("initrole").then([](LLJson answer) {
            const LLJson data = answer["roledata"];
            LLCardDataFactory::Instance()->loadCardJsonDB();
            LLGameManager::init();
            LLGameManager::Instance()->refreshPlayerInfo(data);
            LLGameManager::initCampData(data["troop"], data["battle"], data["godanimal"]);
        });
        settle();
    }

    void settle() {
        until([] { return !HttpClient::shared().isBusy(); });
    }

    // Members are destroyed in reverse order, so the folder outlives the server that keeps its
    // saves there.
    TempFolder saves;
    server::DevServer server{{saves.path(), desktop::packFolder(), server::Profile::veteran}};
    Server client;
};

TEST_F(DevServerWire, EveryAnswerFormUpdatesThePlayer) {
    int gold = server.account().gold;
    for (server::WireForm form : {server::WireForm{true, true}, {true, false}, {false, true}, {false, false}}) {
        server.setWireForm(form);
        client.call("buybagcapacity", {{"type", 1}});
        settle();
        // The expected gold goes down by 50 on each round, so a purchase that one form failed to
        // bring to the client would show at once.
        EXPECT_EQ(static_cast<int>(player().getGold()), gold -= 50);
    }
}

TEST_F(DevServerWire, BothSidesAgreeOnTheFormation) {
    LLJson side;
    server.edit([&](server::Player& veteran) { side = fightSide(veteran.catalogue, veteran.account); });
    // Asserted, as the loop below indexes the troop by unit.
    ASSERT_EQ(side["troop"].size(), LLCamp::kUnitCount);
    for (int unit = 0; unit < LLCamp::kUnitCount; ++unit) {
        const LLRoleCardData* role = player().getCamp()->roleAtIndex(unit);
        EXPECT_EQ(side["troop"][unit].value(),
                  server::fighterRecord(role->getCardId(), role->getFightIdx(), role->getRound(),
                                        player().getCamp()->totalsOfUnit(unit)));
    }
}

TEST_F(DevServerWire, TheBagFetchesOnceAndReportsOnlyToTheLiving) {
    LLPackage& bag = *player().getPackage();
    std::string heard;
    const auto fetch = [&](const Owner& screen) {
        bag.getRolePackageDataFromService(
            screen, [&] { heard += "done "; }, [&] { heard += "failed "; });
    };
    const Owner screen;
    server.dropNextRequest("bag");
    fetch(screen);
    settle();
    EXPECT_EQ(heard, "failed ");

    // This owner is a temporary that is gone at the end of the statement, before the answer is
    // handled. Neither callback may run then, but the bag must still take in the cards.
    fetch(Owner());
    settle();
    EXPECT_EQ(heard, "failed ");
    EXPECT_EQ(std::ssize(bag.cardArrayByType(kCardTypeRole)), server.account().cardCount(kCardTypeRole));
    EXPECT_EQ(bag.cardByPid(server.account().generalOf(0)->cid), player().getCamp()->roleAtIndex(0));

    fetch(screen);
    // Checked without settling in between: no request is needed, so the callback runs inside the
    // call.
    EXPECT_EQ(heard, "failed done ") << "at once, since the list is fresh";

    LLJson luggage;
    bag.getItemPackageDataFromService(screen, [&](LLJson fetched) { luggage = fetched; });
    settle();
    EXPECT_EQ(luggage["item"].size(), std::ssize(server.account().items));
}

}  // namespace
}  // namespace drel
