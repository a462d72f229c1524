/*
 * Runs requests through libcurl on a worker thread and matches answers to callbacks by position
 * alone. `send` queues a receiver and a request, `work` turns requests into answers one at a time,
 * and `deliverAnswers` pairs the oldest answer with the oldest receiver. The queues must therefore
 * keep the same order. The mutex guards requests and answers; the receivers are touched without
 * it, by the main thread alone.
 */
#include "engine/io/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Lasting.h"
#include "engine/base/Ref.h"

namespace drel {
namespace {

constexpr std::size_t kLargestAnswer = 32 << 20;
constexpr long kMostRedirects = 5;

using Session = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// Taking fewer bytes than offered makes libcurl give up.
std::size_t collect(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& text = *static_cast<std::string*>(destination);
    // The limit holds for the headers and the body separately, as each has its own string.
    // Returning 0 fails the transfer, so an answer that is too long does not count as succeeded
    // even with status 200.
    if (text.size() + count > kLargestAnswer) return 0;
    text.append(bytes, count);
    return count;
}

int breakOffIfStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A result other than 0 makes libcurl abort the transfer, which lets `cancelAll` join the
    // worker without waiting for the timeout.
    return *static_cast<std::atomic<bool>*>(stopping) ? 1 : 0;
}

HeaderList headerList(const HttpRequest& request) {
    curl_slist* list = nullptr;
    for (const std::string& line : request.headers) list = curl_slist_append(list, line.c_str());
    // Spares long bodies the round trip of "100 Continue".
    return {curl_slist_append(list, "Expect:"), curl_slist_free_all};
}

void describe(CURL* session, const HttpRequest& request) {
    curl_easy_setopt(session, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(session, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(session, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(session, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(session, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Keeps libcurl from using signals for its timeouts, which would be unsound off the main
    // thread.
    curl_easy_setopt(session, CURLOPT_NOSIGNAL, 1L);
    // On a kept connection that has died libcurl sends the request again, which could buy a thing twice.
    curl_easy_setopt(session, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(session, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout));
    curl_easy_setopt(session, CURLOPT_TIMEOUT, static_cast<long>(request.readTimeout));
    if (!request.body) return;
    // The size is given explicitly, so a body may hold zero bytes. libcurl does not copy the body:
    // the request has to outlive the transfer.
    curl_easy_setopt(session, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(session, CURLOPT_POSTFIELDS, request.body->data());
}

HttpResponse exchange(CURL* session, const HttpRequest& request, std::atomic<bool>& stopping) {
    HttpResponse response;
    const HeaderList headers = headerList(request);
    // The session serves one request after another. Without the reset, a GET after a POST would
    // keep the old body, and options would still point into the previous response.
    curl_easy_reset(session);
    describe(session, request);
    curl_easy_setopt(session, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(session, CURLOPT_HEADERFUNCTION, collect);
    curl_easy_setopt(session, CURLOPT_HEADERDATA, &response.headers);
    curl_easy_setopt(session, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(session, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(session, CURLOPT_XFERINFOFUNCTION, breakOffIfStopping);
    curl_easy_setopt(session, CURLOPT_XFERINFODATA, &stopping);
    // libcurl calls the progress function only when progress is switched on.
    curl_easy_setopt(session, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(session);
    long status = 0;
    curl_easy_getinfo(session, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // 204 / 100 is 2 and succeeds; 304 / 100 is 3 and does not, though its headers and body are
    // kept. The status stays 0 when no answer came.
    response.succeeded = result == CURLE_OK && status / 100 == 2;
    if (!response.succeeded) response.error = result ? curl_easy_strerror(result) : strf("HTTP status %d", status);
    return response;
}

}  // namespace

HttpClient& HttpClient::shared() { return lasting<HttpClient>(); }

HttpClient::~HttpClient() { cancelAll(); }

void HttpClient::send(HttpRequest request, const Owner& owner, Callback callback) {
    // True for the first request and again after `cancelAll`, which joins the worker. The global
    // set-up of libcurl runs once, before any worker starts.
    if (!worker_.joinable()) {
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        worker_ = std::thread([this] { work(); });
    }
    receivers_.push_back({owner.life(), std::move(callback)});
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    changed_.notify_all();
}

void HttpClient::deliverAnswers() {
    // What a callback sends waits for the next frame, however fast its answer comes.
    for (std::size_t due = receivers_.size(); due > 0; --due) {
        // The lock covers only the queue of answers. It is released before the callback, which may
        // call `send` and lock the same mutex.
        std::unique_lock lock(mutex_);
        if (answers_.empty()) return;
        const HttpResponse response = std::move(answers_.front());
        answers_.pop_front();
        lock.unlock();

        // Taken off the queue before the call, so the callback may send or even cancel:
        // `cancelAll` then empties both queues, and the next round finds no answer and returns.
        Receiver receiver = std::move(receivers_.front());
        receivers_.pop_front();
        if (receiver.life.alive()) receiver.callback(response);

        // Whatever this answer removed has to be gone before the next one can call it.
        receiver = {};
        AutoreleasePool::drain();
    }
}

void HttpClient::waitForAnswers() {
    std::unique_lock lock(mutex_);
    // Receivers leave only on delivery, so the two sizes differ while a request is queued or under
    // way. With nothing sent, 0 equals 0 and this returns at once.
    changed_.wait(lock, [this] { return answers_.size() == receivers_.size(); });
}

void HttpClient::cancelAll() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss the wake-up between testing its condition
        // and falling asleep.
        stopping_ = true;
        changed_.notify_all();
    }
    worker_.join();
    stopping_ = false;
    // The worker has ended, so no lock is needed. An answer that it stored while being stopped is
    // dropped here too.
    requests_.clear();
    answers_.clear();
    // Moved out first, so that the callbacks are destroyed when `receivers_` is already empty, in
    // case their destructors reach this client.
    const std::deque<Receiver> forgotten = std::exchange(receivers_, {});
}

void HttpClient::work() {
    const Session session(curl_easy_init(), curl_easy_cleanup);
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (stopping_) return;
        const HttpRequest request = std::move(requests_.front());
        requests_.pop_front();
        // Unlocked during the transfer, so that sending and delivering don't wait for the network.
        lock.unlock();
        HttpResponse response = exchange(session.get(), request, stopping_);
        lock.lock();
        answers_.push_back(std::move(response));
        changed_.notify_all();
    }
}

}  // namespace drel
