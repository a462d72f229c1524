/*
 * Sends the game's requests over real HTTP to an echo server on a local port and checks what comes
 * back to the asker. A test puts the answer it wants into its own request as "reply", lets the
 * driver settle, and then looks at the notes its handlers left, the player's gold, the waiting
 * layer and the toasts. The server runs on its own thread, so what it shares with the test is
 * atomic. The first test needs no server and unpacks raw answers directly.
 */
#include <httplib.h>

#include <thread>

#include "core/cipher/Cipher.h"
#include "core/net/Server.h"
#include "core/net/Wire.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "core/store/LLAccount.h"
#include "engine/io/Compression.h"
#include "social/chat/LLChartMgr.h"
#include "tests/core/RecordingHost.h"
#include "tests/support/GameTest.h"

namespace drel {
namespace {

using testing::ElementsAre;

TEST(RequestWire, ReadsAnAnswerWhateverTheSpellingOfItsHeaders) {
    const std::string json = R"({"code":1000})";
    // Without headers both an enciphered and a plain body are read. A no-encrypt header counts
    // even with an empty value, so the enciphered body under it is taken as plain text and can't
    // be parsed. Bodies are enciphered before they are compressed, so unpacking has to undo gzip
    // first; a gzip stream cut to 12 bytes gives no answer at all.
    const struct {
        const char* headers;
        std::string body;
        bool readable;
    } cases[] = {{"", encipher(json), true},
                 {"", json, true},
                 {"content-encoding:GZIP \n", compress(encipher(json)), true},
                 {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nNo-Encrypt: 0\r\n", compress(json), true},
                 {"no-encrypt:\r\n", encipher(json), false},
                 {"Content-Encoding: gzip\r\n", compress(json).substr(0, 12), false},
                 {"", "<html>", false},
                 {"", "", false}};
    for (const auto& [headers, body, readable] : cases) {
        const auto answer = wire::unpack({.succeeded = true, .status = 200, .headers = headers, .body = body});
        EXPECT_EQ(answer, readable ? LLJson::tryParse(json) : std::nullopt) << headers;
    }
}

// Plays against a server that answers with the request's own "reply" member (a text as it stands), and fails where
// there is none. A refresh of the player is answered with `refreshedGold`.
class Requests : public GameTest {
protected:
    // The handler is set before the thread starts, and the port is bound before the URL is made,
    // because the system picks the port and it is known only then.
    Requests() {
        echo_.Post("/", [this](const httplib::Request& request, httplib::Response& response) {
            const LLJson sent = LLJson::parse(decipher(request.body));
            // Counted before the branches, so `received` includes refreshes and requests that get
            // a 500.
            ++received;
            if (sent["action"].toText() == "refreshroledata") {
                const Json::Value role = jsonObject({{"gold", refreshedGold}});
                return response.set_content(encipher(writeJson(jsonObject({{"code", 1000}, {"role", role}}))), "");
            }
            if (!sent.has("reply")) return void(response.status = 500);
            const LLJson reply = sent["reply"];
            // A text goes out unchanged, which lets a test send a body such as null. Any other
            // reply gets the whole request added as "sent", so that a test can read what the game
            // really transmitted.
            response.set_content(encipher(reply.isText() ? reply.toText() : reply.with("sent", sent.value()).write()),
                                 "text/plain");
        });
        setServerUrl(strf("http://127.0.0.1:%d/", echo_.bind_to_any_port("127.0.0.1")));
        // One request per connection, so no idle connection is left open when the destructor stops
        // the server.
        echo_.set_keep_alive_max_count(1);
        // The loop after this waits until the server runs, so a short test can't reach stop()
        // before the listener has begun.
        listener_ = std::thread([this] { echo_.listen_after_bind(); });
        while (!echo_.is_running()) std::this_thread::yield();
    }

    // listen_after_bind() returns only once the server is stopped, so stop() must come before
    // join(); destroying a thread that is still joinable would end the program.
    ~Requests() override {
        echo_.stop();
        listener_.join();
    }

    // The message carries the code, as in "拒绝1002", so toasts of different refusals can be told
    // apart.
    static JsonMember reply(int code, int gold = 0) {
        const Json::Value role = jsonObject({{"gold", gold}});
        return {"reply", jsonObject({{"code", code}, {"errorMsg", strf("拒绝%d", code)}, {"role", role}})};
    }

    std::function<void()> note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    bool isWaiting() const { return isShown("swordloading.png"); }

    // Built after the GameTest base, so it replaces the host that is current by then and gives it
    // back before the base is destroyed.
    RecordingHost host;
    Server server{kNetworkFailure};
    std::vector<std::string> notes;
    // Written or read on the server's thread while the test uses them on its own, hence atomic.
    std::atomic<int> received = 0;
    std::atomic<int> refreshedGold = 55;

private:
    httplib::Server echo_;
    std::thread listener_;
};

// Notes the tag of a completed request as it is and that of a failed one negated, so 2 that fails
// becomes -2.
struct Receiver : LLRequestDelegate {
    // Delegate and tag are set on the one shared request, and the next send overwrites them; each
    // exchange has to keep the pair it started with.
    void send(int tag, const JsonMember& member) {
        LLRequest::shareRequest()->setDelegate(this);
        LLRequest::shareRequest()->setTag(tag);
        LLRequest::shareRequest()->request(jsonObject({member}));
    }
    void LLRequestDidFailed(LLRequest* request) override { tags.push_back(-request->getTag()); }
    void LLRequestDidComplete(LLRequest* request, LLJson) override { tags.push_back(request->getTag()); }

    std::vector<int> tags;
};

TEST_F(Requests, CarryWhoIsAsking) {
    LLJson sent;
    const auto ask = [&] {
        // The rid of 99 given here arrives as 0: the common members win over the caller's.
        server.call("bag", {reply(1000), {"rid", 99}}).then([&](LLJson answer) { sent = answer["sent"]; });
        driver.settle();
    };
    ask();
    // The whole object is compared, so an additional member would fail too; cname and cuid are
    // absent until an account is saved.
    EXPECT_EQ(sent.with("reply", 0), LLJson::parse(R"({"action": "bag", "reply": 0, "rid": 0, "uuid": "device-1",
        "channel": "10001", "service": -1, "gameversion": 19, "chatdateline": 0, "token": "", "timestamp": ""})"));

    LLAccount::Instance()->saveAccountInfo("guan", "7", "secret");
    ask();
    EXPECT_EQ(sent["cname"].toText() + sent["cuid"].toText() + sent["token"].toText(), "guan7secret");
}

TEST_F(Requests, EachExchangeKeepsItsReceiverAndTag) {
    Receiver first, second, withdrawn;
    first.send(1, reply(1000));
    withdrawn.send(3, reply(1000));
    second.send(2, {"lost", true});
    // This receiver is destroyed at the end of the statement. Its answer must not reach it, yet
    // the role inside still sets the player's gold to 40.
    std::make_unique<Receiver>()->send(4, reply(1000, 40));
    withdrawn.withdrawRequests();
    // Shown once more by hand, the layer must still be gone when the exchanges are over.
    LLPlayerManager::waitingLayerShow();
    driver.settle();

    EXPECT_THAT(first.tags, ElementsAre(1));
    EXPECT_THAT(second.tags, ElementsAre(-2));
    EXPECT_THAT(withdrawn.tags, ElementsAre());
    EXPECT_EQ(player().getGold(), 40);
    EXPECT_FALSE(isWaiting());
}

TEST_F(Requests, SuccessSeesTheUpdatedPlayerAndNoWaitingLayer) {
    server.call("buy", {reply(1000, 25)}).then([&] {
        // By the time the handler runs, the role is taken in and the layer removed, hence "25 0".
        notes.push_back(strf("%d %d", player().getGold(), isWaiting()));
    });
    EXPECT_TRUE(isWaiting());
    driver.settle();
    EXPECT_THAT(notes, ElementsAre("25 0"));
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].name, "waitTime");
}

// 1006 has its own handler, so neither its toast nor otherwise() follows. 1002 has none and gets
// both. onAnswer() takes 1003 although it is a refusal, and that also keeps the toast away.
TEST_F(Requests, ARefusalIsToastedUnlessItsCodeIsTakenOver) {
    for (const int code : {1006, 1002}) {
        server.call("fight", {reply(code)}).then(note("won")).onCode(1006, note("no food")).otherwise(note("else"));
    }
    server.call("poll", {reply(1003)}).onAnswer(note("any"));
    driver.settle();
    EXPECT_THAT(notes, ElementsAre("no food", "else", "any"));
    until("拒绝1002");
    absent("拒绝1006");
    absent("拒绝1003");
}

TEST_F(Requests, ASuccessWithoutWhatItNeedsAndARefusalWithoutAReasonReadAsFailures) {
    const LLJson bare(jsonObject({{"code", 1000}}));
    // A condition on the content: "goods" being 5 is present but no list, so the second request
    // fails, while an empty array passes both kinds of needs().
    const auto listed = [](const LLJson& answer) { return answer["goods"].isArray(); };
    server.call("shop", {{"reply", bare}}).needs({"goods"}).then(note("bare")).onFailure(note("bare failed"));
    server.call("shop", {{"reply", bare.with("goods", 5)}}).needs(listed).then(note("no list")).otherwise(note("5"));
    server.call("shop", {{"reply", bare.with("goods", Json::arrayValue)}})
        .needs({"goods"})
        .needs(listed)
        .then(note("empty list"));
    // Sent as a raw text, null parses but holds no code, so it counts as a failure and not as a
    // refusal.
    server.call("shop", {{"reply", "null"}}).then(note("null")).onRefusal(note("null refused")).onFailure(note("-"));
    server.call("buy", {{"reply", jsonObject({{"code", 1002}})}}).onRefusal(note("refused"));
    driver.settle();
    EXPECT_THAT(notes, ElementsAre("bare failed", "5", "empty list", "-", "refused"));
    until(kNetworkFailure);
    EXPECT_FALSE(isWaiting());

    // A refusal whose toast was taken away stays silent.
    untilGone(kNetworkFailure);
    server.call("buy", {{"reply", jsonObject({{"code", 1002}})}}).withoutRefusalToast();
    driver.settle();
    absent(kNetworkFailure);
}

TEST_F(Requests, APayingRequestThatFailsRefreshesThePlayerBeforeItTellsTheFailure) {
    // Cleared first, so that the flag found set below must come from the failed payment.
    player().setShouldReloadItems(false);
    // Without a reply the server answers 500. The game then asks for "refreshroledata" and gets 55
    // gold, and only after that calls onFailure(), which makes two requests. The purchase itself
    // shows no waiting layer, so the one seen meanwhile belongs to the refresh.
    server.call("buy").paying().withoutWaiting().onFailure([&] {
        notes.push_back(
            strf("%d requests, %d gold, %s", received.load(), player().getGold(), isWaiting() ? "waiting" : "free"));
    });
    bool waitedForTheRefresh = false;
    until([&] {
        waitedForTheRefresh = waitedForTheRefresh || isWaiting();
        return !notes.empty();
    });
    EXPECT_TRUE(waitedForTheRefresh);
    EXPECT_THAT(notes, ElementsAre("2 requests, 55 gold, free"));
    EXPECT_TRUE(player().getShouldReloadItems());
    EXPECT_TRUE(player().getShouldReloadRoleCard());
    until(kNetworkFailure);

    // A success tells nothing and refreshes nothing; an asker that has gone still has the player refreshed.
    refreshedGold = 70;
    server.call("buy", {reply(1000, 20)}).paying();
    auto gone = std::make_unique<Server>();
    gone->call("buy").paying().onFailure(note("gone"));
    gone.reset();
    driver.settle();
    // Two requests from before, one successful purchase, one failed purchase and its refresh make
    // five.
    EXPECT_EQ(received, 5);
    EXPECT_EQ(player().getGold(), 70);
    EXPECT_THAT(notes, ElementsAre("2 requests, 55 gold, free"));
}

TEST_F(Requests, AFailureCountsOnlyAfterItsResends) {
    server.call("poll").silently().onFailure(note("poll"));
    EXPECT_FALSE(isWaiting());
    driver.settle();
    absent(kNetworkFailure);

    server.call("report").resends(3).onFailure(note("report"));
    driver.settle();
    // One request for the poll, then the report's first attempt and three resends: 1 + 4 = 5. Its
    // failure is noted once, not per attempt.
    EXPECT_EQ(received, 5);
    EXPECT_THAT(notes, ElementsAre("poll", "report"));
    until(kNetworkFailure);
    EXPECT_FALSE(isWaiting());
}

TEST_F(Requests, NothingReachesAnAskerThatHasGone) {
    auto asker = std::make_unique<Server>();
    // The handler destroys the Server whose answer is being handled, so nothing of that Server may
    // be used once it returns, not even its second handler.
    asker->call("a", {reply(1000)}).then([&] { asker.reset(); }).then(note("second handler"));
    asker->call("b", {reply(1002, 7)}).otherwise(note("later answer"));
    driver.settle();
    EXPECT_THAT(notes, ElementsAre());
    // The refusal meant for the vanished asker still carried a role, and that is taken in.
    EXPECT_EQ(player().getGold(), 7);
    EXPECT_FALSE(isWaiting());
}

TEST_F(Requests, AnAnswerFromBeforeARestartLeavesTheNextPlayerAlone) {
    server.call("poll", {reply(1000, 7)});
    // Restarts while the answer is on its way; its 7 gold belong to the player before the restart
    // and must be dropped.
    LLGameManager::Instance()->restartGameNotLoginOut();
    driver.settle();
    EXPECT_EQ(player().getGold(), 0);
}

TEST_F(Requests, ADeviceConflictRaisesOneAlertThatRestartsTheGame) {
    emptyScene()->setTag(kSceneTagHome);
    // Both answers report the conflict, and even silent requests raise the alert, but the second
    // adds no other alert.
    for (int times = 0; times < 2; ++times) server.call("poll", {reply(2001, 7)}).silently();
    driver.settle();
    EXPECT_EQ(countOf("拒绝2001"), 1);
    EXPECT_EQ(player().getGold(), 7);

    tap("确 定");
    EXPECT_EQ(director().runningScene()->tag(), kSceneTagLogin);
    EXPECT_EQ(player().getGold(), 0);
}

// The chat's own request has no "reply", so it fails and the text goes to the error callback. One
// note after both waits shows that nothing was polled after the stop.
TEST_F(Requests, TheChatPollsUntilStoppedAndReportsToItsTarget) {
    const Owner screen;
    LLChartMgr& chat = worldChat();
    chat.setGetChartListCallFunc(&screen, note("lines"), [&](const std::string& text) { notes.push_back(text); });
    chat.startGetListFromService();
    wait(11);
    chat.endGetListFromService();
    wait(11);
    EXPECT_THAT(notes, ElementsAre("大哥,你的网络不给力啊"));
}

}  // namespace
}  // namespace drel
