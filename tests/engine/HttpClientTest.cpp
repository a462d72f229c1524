/*
 * Runs the client against a real server on the loopback address, which listens on its own thread.
 * Tests send requests, wait until the answers are in, then have them delivered. Callbacks run
 * during that delivery, which is why they can append to a plain vector without a lock.
 */
#include "engine/io/HttpClient.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/base/Format.h"

namespace drel {
namespace {

struct Http : ::testing::Test {
    Http() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Seen", request.get_header_value("X-Sent"));
            response.body = request.body;
        });
        // Holds the request until the fixture is torn down, so the client has to give up by
        // itself.
        server.Get("/stall", [this](const httplib::Request&, httplib::Response&) { ended.wait(); });
        server.Get("/escape", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/passwd");
        });
        url = strf("http://127.0.0.1:%d", server.bind_to_any_port("127.0.0.1"));
        // Listening blocks, hence the thread; the constructor then waits until the server runs, so
        // no test starts too early.
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Http() override {
        // Order matters: a handler still waiting in "/stall" has to be released first, or the
        // listener could not finish and the join would hang.
        end.set_value();
        server.stop();
        listener.join();
    }

    void send(HttpRequest request, const Owner& sender) {
        client.send(std::move(request), sender, [this](const HttpResponse& answer) { answers.push_back(answer); });
    }

    std::promise<void> end;
    // Has to stay below the promise, from which it is initialised.
    std::shared_future<void> ended = end.get_future();
    httplib::Server server;
    std::thread listener;
    std::string url;
    Owner owner;
    HttpClient client;
    std::vector<HttpResponse> answers;
};

TEST_F(Http, AnswersComeInOrderOnlyWhenDeliveredAndOnlyToLivingOwners) {
    const std::string binary("a\0b", 3);
    send({url + "/echo", binary, {"X-Sent: 7"}}, owner);
    // The temporary owner dies at the end of this statement, so its answer has to be dropped:
    // three requests, two answers.
    send({url + "/echo", "orphan"}, Owner());
    send({url + "/echo", "last"}, owner);
    client.waitForAnswers();
    // Answers that have arrived but are not yet delivered still count as busy.
    EXPECT_TRUE(client.isBusy());
    EXPECT_TRUE(answers.empty());

    client.deliverAnswers();
    EXPECT_FALSE(client.isBusy());
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].succeeded);
    EXPECT_EQ(answers[0].body, binary);
    EXPECT_THAT(answers[0].headers, ::testing::HasSubstr("X-Seen: 7\r\n"));
    EXPECT_EQ(answers[1].body, "last");
}

TEST_F(Http, ErrorsTimeOutsAndOtherProtocolsAreFailures) {
    const std::string urls[] = {url + "/absent",      url + "/stall",       url + "/escape",
                                "file:///etc/passwd", "http://127.0.0.1:1", ""};
    // The short timeout bounds the stalled request.
    for (const std::string& bad : urls) send({.url = bad, .readTimeout = 1}, owner);
    client.waitForAnswers();
    client.deliverAnswers();
    // Each failure is still delivered, so a caller is not left waiting.
    ASSERT_EQ(answers.size(), std::size(urls));
    for (const HttpResponse& answer : answers) {
        EXPECT_FALSE(answer.succeeded);
        EXPECT_NE(answer.error, "");
        EXPECT_EQ(answer.body, "");
    }
}

TEST_F(Http, CancellingBreaksOffAStalledRequestAndTheClientWorksOn) {
    // With so long a timeout, the wait below returns promptly only if cancelling really breaks the
    // request off. The cancelled request delivers no answer, not even a failure.
    send({.url = url + "/stall", .readTimeout = 3600}, owner);
    client.cancelAll();
    send({url + "/echo", "again"}, owner);
    client.waitForAnswers();
    client.deliverAnswers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body, "again");
}

}  // namespace
}  // namespace drel
