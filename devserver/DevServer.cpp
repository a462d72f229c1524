/*
 * Answers HTTP requests from the library's worker threads, but does their work in the world one
 * job at a time. `serveAction` and `servePage` hand a job to the world thread through `inWorld`,
 * wait on their own thread until the saves are on the disk, and then send the result.
 * `worldMutex_` guards the world; `wireMutex_` guards the hook, the wire form and the actions to
 * drop, and is released before the world is asked.
 */
#include "devserver/DevServer.h"

#include <httplib.h>

#include <future>

#include "core/cipher/Cipher.h"
#include "devserver/Feature.h"
#include "engine/base/Log.h"
#include "engine/io/Compression.h"

namespace drel::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// A hook that blocks occupies one of these for as long as it does.
constexpr std::size_t kWorkers = 3;
constexpr std::size_t kLargestRequest = 1 << 20;
constexpr std::size_t kLargestUncompressed = 4096;

// The HTTP library compresses text types by itself, and leaves this one alone.
constexpr const char* kContentType = "application/octet-stream";

void send(const Json::Value& answer, WireForm form, httplib::Response& response) {
    std::string body = writeJson(answer);
    if (form.enciphered) {
        body = encipher(body);
    } else {
        response.set_header("No-Encrypt", "1");
    }
    // The size is measured after enciphering: by default 4096 bytes go as they are and 4097 are
    // compressed. The receiver has to decompress first and decipher second.
    if (form.compressed.value_or(body.size() > kLargestUncompressed)) {
        body = compress(body);
        response.set_header("Content-Encoding", "gzip");
    }
    response.set_content(body, kContentType);
}

// Promises a body and hangs up before it.
void breakOff(httplib::Response& response) {
    // One byte is announced and none written; the false makes the library give the response up.
    response.set_content_provider(1, kContentType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

// The library's default would let a second server share the port.
void allowQuickRestart(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// Drains also when a job throws. Declared after the lock in `inWorld`, it goes first, so the pool
// is emptied while the world is still held.
struct PoolDrain {
    ~PoolDrain() { AutoreleasePool::drain(); }
};

}  // namespace

DevServer::DevServer(Options options) : world_(std::move(options)) {}

// The listener must be joined before the members go: destroying a joinable `std::thread` ends the
// program, and the workers use the world thread.
DevServer::~DevServer() { stop(); }

// `thread_` is the last member, so the mutex, condition and queue exist before `work` touches
// them.
DevServer::WorldThread::WorldThread() : thread_([this] { work(); }) {}

DevServer::WorldThread::~WorldThread() {
    {
        // Set under the mutex, or `work` could test the flag, miss the change and then sleep
        // through the notification.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    added_.notify_one();
    thread_.join();
}

void DevServer::WorldThread::run(const std::function<void()>& job) {
    // Lives on the caller's stack; the queue may point to it because `run` does not return before
    // `done`.
    Waiting waiting{&job};
    std::unique_lock lock(mutex_);
    waiting_.push_back(&waiting);
    added_.notify_one();
    waiting.finished.wait(lock, [&] { return waiting.done; });
}

void DevServer::WorldThread::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        added_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // Stopping alone does not end the loop: jobs still queued are run first.
        if (waiting_.empty()) return;
        Waiting* next = waiting_.front();
        waiting_.pop_front();
        // Others can queue their jobs while this one runs.
        lock.unlock();
        (*next->job)();
        lock.lock();
        next->done = true;
        // Notified with the mutex held: the caller cannot wake, return and destroy `finished`
        // until this thread lets go of it.
        next->finished.notify_one();
    }
}

// Must not be called from within a job: the world thread would wait for itself.
template <class Job>
auto DevServer::inWorld(Job job) {
    // Carries the job's result or its exception back to the caller; an exception that left the job
    // would end the world thread and the program.
    std::promise<decltype(job())> result;
    AccountStore::Ticket ticket = 0;
    worldThread_.run([&] {
        try {
            const std::lock_guard lock(worldMutex_);
            const PoolDrain drain;
            world_.takeBackUnsaved();
            if constexpr (std::is_void_v<decltype(job())>) {
                job();
                result.set_value();
            } else {
                result.set_value(job());
            }
        } catch (...) {
            result.set_exception(std::current_exception());
        }
        // Read on the world thread, before the next job can save anything, and also when the job
        // threw.
        ticket = world_.accounts.lastSave();
    });
    // What the job gives may rest on any save before its end, its own or another's, and so waits until all are on
    // the disk, away from the world, which meanwhile goes on with the next job.
    if (const auto why = world_.accounts.waitSaved(ticket)) throw std::runtime_error(*why);
    return result.get_future().get();
}

std::string DevServer::start() {
    if (listener_.joinable()) return url_;
    http_ = std::make_unique<httplib::Server>();
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http_->set_socket_options(allowQuickRestart).set_tcp_nodelay(true).set_payload_max_length(kLargestRequest);
    http_->set_keep_alive_max_count(1);  // an idle connection would hold `stop` up
    http_->Post("/", std::bind_front(&DevServer::serveAction, this));
    // Needs at least one character after the slash, so a POST to "/" stays with the actions, while
    // a GET of "/" is a page.
    http_->Post("/.+", std::bind_front(&DevServer::servePage, this));
    http_->Get("/.*", std::bind_front(&DevServer::servePage, this));

    const int wanted = world_.options.port;
    // With port 0 the system picks a free one, and a negative result means that none could be
    // bound. Binding happens before the listener thread starts, so a failure is thrown to the
    // caller.
    const int port = wanted == 0 ? http_->bind_to_any_port(kLoopback) : wanted;
    if (port < 0 || (wanted != 0 && !http_->bind_to_port(kLoopback, wanted))) {
        throw std::runtime_error(strf("cannot listen on port %d", wanted));
    }
    url_ = strf("http://%s:%d/", kLoopback, port);
    listener_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield();  // until then the library would miss a `stop`
    return url_;
}

void DevServer::stop() {
    if (!listener_.joinable()) return;
    // Joining waits for the requests under way, so a hook must not call this: its own worker would
    // never finish.
    http_->stop();
    listener_.join();
}

void DevServer::setProfile(Profile profile) {
    const std::lock_guard lock(worldMutex_);
    world_.options.profile = profile;
}

void DevServer::edit(World::Edit edit) {
    inWorld([&] { world_.editCurrent(std::move(edit)); });
}

Account DevServer::account() {
    // Read on the caller's thread, so it waits for the job that holds the world but not for those
    // queued, nor for the disk.
    const std::lock_guard lock(worldMutex_);
    world_.takeBackUnsaved();
    return world_.current() ? *world_.current() : Account();
}

LLJson DevServer::answer(const LLJson& request, std::set<std::string>* read) {
    try {
        return inWorld([&] { return world_.answer(request, read); });
    } catch (const std::exception& fault) {
        return answerOfFault(request, fault.what());
    }
}

void DevServer::setAnswerHook(AnswerHook hook) {
    const std::lock_guard lock(wireMutex_);
    answerHook_ = std::move(hook);
}

void DevServer::setWireForm(WireForm form) {
    const std::lock_guard lock(wireMutex_);
    wireForm_ = form;
}

void DevServer::dropNextRequest(std::string action) {
    const std::lock_guard lock(wireMutex_);
    // A multiset, so that naming an action twice drops two requests; `serveAction` takes out one
    // entry for each.
    actionsToDrop_.insert(std::move(action));
}

void DevServer::serveAction(const httplib::Request& request, httplib::Response& response) {
    const LLJson asked = LLJson::parse(decipher(request.body));
    std::unique_lock lock(wireMutex_);
    if (actionsToDrop_.extract(asked["action"].toText())) return breakOff(response);
    // Copied so that the hook can run unlocked; a change made meanwhile counts from a later
    // request.
    const AnswerHook hook = answerHook_;
    const WireForm form = wireForm_;
    lock.unlock();

    Json::Value reply = answer(asked).value();
    if (hook) hook(asked.value(), reply);
    if (reply.isNull()) return breakOff(response);
    send(reply, form, response);
}

void DevServer::servePage(const httplib::Request& request, httplib::Response& response) {
    const PageRequest asked{url_, request.path, {request.params.begin(), request.params.end()}, request.body};
    Page page;
    try {
        // Pages pass by the hook and the wire form: they go out plain, and a fault becomes an
        // empty 500.
        page = inWorld([&] { return world_.serve(asked); });
    } catch (const std::exception& fault) {
        logWarning("dev server: %s failed: %s", request.path, fault.what());
        page = {.status = 500};
    }
    if (page.status != Page().status) response.status = page.status;  // left unset, a range is answered as one
    response.set_header("No-Encrypt", "1");
    response.set_content(page.body, kContentType);
}

}  // namespace drel::server
