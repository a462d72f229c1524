// HTTP on one worker thread: requests go out in order, and their answers are handed back on the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Owner.h"

namespace drel {

struct HttpRequest {
    std::string url;                   // http or https only
    std::optional<std::string> body;   // a POST with one, a GET without
    std::vector<std::string> headers;  // whole lines, without line ends
    int connectTimeout = 10;           // seconds
    int readTimeout = 10;              // seconds for the whole exchange
};

struct HttpResponse {
    bool succeeded = false;  // the whole answer arrived, with a status of 2xx
    int status = 0;
    std::string headers;  // as received, line ends included
    std::string body;     // as received: not inflated
    std::string error;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& shared();
    ~HttpClient();

    // The callback runs in a later frame, unless its owner has gone by then. It never leaves the main thread, so it
    // may hold counted objects.
    void send(HttpRequest request, const Owner& owner, Callback callback);

    // Whether a request has been sent whose answer has not been delivered yet, and how many have.
    bool isBusy() const { return !receivers_.empty(); }
    std::size_t unanswered() const { return receivers_.size(); }

    // Runs the callbacks of the answers that have arrived. The director calls it in every frame.
    void deliverAnswers();

    // Blocks until every request has its answer, for hosts that step time by hand. Delivers nothing.
    void waitForAnswers();

    // Breaks off what is out, forgets the callbacks and stops the worker; the next `send` starts a new one.
    void cancelAll();

private:
    struct Receiver {
        Life life;
        Callback callback;
    };

    void work();

    std::deque<Receiver> receivers_;  // main thread only; in the order of the requests, and so of the answers
    std::thread worker_;
    std::atomic<bool> stopping_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<HttpRequest> requests_;
    std::deque<HttpResponse> answers_;
};

}  // namespace drel
