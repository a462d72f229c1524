// The stand-in game server: it listens on loopback only, on threads of its own, and speaks the true wire form.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "devserver/Options.h"
#include "devserver/World.h"
#include "devserver/rules/Player.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace drel::server {

// How an answer travels. By default it is enciphered, and compressed when it is large.
struct WireForm {
    bool enciphered = true;
    std::optional<bool> compressed;
};

class DevServer {
public:
    using AnswerHook = std::function<void(const Json::Value& request, Json::Value& answer)>;

    // Throws when the pack has no card database.
    explicit DevServer(Options options);
    ~DevServer();

    // Gives the address of the actions, which ends in "/". Throws when the port is taken.
    std::string start();
    void stop();
    const std::string& url() const { return url_; }

    // Sees each answer on one of the server's threads, once the work is saved and before it is sent. It may change
    // the answer, block to delay it, or make it null to break the connection.
    void setAnswerHook(AnswerHook hook);
    void setWireForm(WireForm form);

    // The next request with this action never arrives: nothing is done, and the connection breaks.
    void dropNextRequest(std::string action);

    // For the accounts that are made from now on.
    void setProfile(Profile profile);

    // Changes the account that asked last, or else the first that will. The client learns of it with its next answer.
    void edit(World::Edit edit);

    // A copy of the account that asked last; an empty one before any has.
    Account account();

    // Answers a request at once, with no wire and no hook; see `World::answer`.
    LLJson answer(const LLJson& request, std::set<std::string>* read = nullptr);

private:
    // The one thread that does the world's jobs, one after another, so that a request starts no thread; it finishes
    // those that are waiting and is joined when the server goes.
    class WorldThread {
    public:
        WorldThread();
        ~WorldThread();

        // Runs `job` there and waits for it; `job` throws nothing.
        void run(const std::function<void()>& job);

    private:
        struct Waiting {
            const std::function<void()>* job;
            bool done = false;
            std::condition_variable finished;  // each its own, so that a job's end wakes only its caller
        };

        void work();

        std::mutex mutex_;
        std::condition_variable added_;
        std::deque<Waiting*> waiting_;
        bool stopping_ = false;
        std::thread thread_;
    };

    // Runs a job alone, and on a thread whose autorelease pool is not the game's.
    template <class Job>
    auto inWorld(Job job);

    void serveAction(const httplib::Request& request, httplib::Response& response);
    void servePage(const httplib::Request& request, httplib::Response& response);

    std::mutex worldMutex_;
    World world_;
    WorldThread worldThread_;  // after the world, so that it is joined before the world goes

    std::mutex wireMutex_;
    AnswerHook answerHook_;
    WireForm wireForm_;
    std::multiset<std::string> actionsToDrop_;

    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    std::string url_;
};

}  // namespace drel::server
