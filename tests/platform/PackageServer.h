// A small HTTP server of packages for the downloader's tests, which can misbehave in the ways that networks do.
#pragma once

#include <httplib.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Format.h"

namespace drel {

class PackageServer {
public:
    // How the next answer to a file goes wrong.
    enum class Fault { none, cutHalfway, ignoreRanges, errorPage, stallHalfway };

    PackageServer() {
        server_.Get("/(.+)",
                    [this](const httplib::Request& request, httplib::Response& response) { serve(request, response); });
        url_ = strf("http://127.0.0.1:%d/", server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~PackageServer() {
        release_.set_value();
        server_.stop();
        listener_.join();
    }

    const std::string& url() const { return url_; }

    void publish(const std::string& name, std::string bytes) {
        const std::lock_guard lock(mutex_);
        files_[name] = std::move(bytes);
    }

    void breakNext(Fault fault) { fault_ = fault; }

    // Whether an answer that stalls halfway has got there.
    bool stalled() const { return stalled_; }

    // The Range header of each request, empty where there was none.
    std::vector<std::string> ranges() const {
        const std::lock_guard lock(mutex_);
        return ranges_;
    }

private:
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        ranges_.push_back(request.get_header_value("Range"));
        const auto file = files_.find(request.matches[1]);
        const std::string bytes = file == files_.end() ? "" : file->second;
        lock.unlock();

        const Fault fault = fault_.exchange(Fault::none);
        if (file == files_.end() || fault == Fault::errorPage) {
            response.status = file == files_.end() ? 404 : 500;
            response.set_content("<html><body>Internal error</body></html>", "text/html");
            return;
        }
        if (fault == Fault::cutHalfway || fault == Fault::stallHalfway) {
            const bool stalls = fault == Fault::stallHalfway;
            response.set_content_provider(
                bytes.size(), "application/zip",
                [this, bytes, stalls](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset != 0) {
                        if (stalls) {
                            stalled_ = true;
                            released_.wait();
                        }
                        return false;
                    }
                    sink.write(bytes.data(), bytes.size() / 2);
                    return true;
                });
            return;
        }
        // Left unset, the status lets the library answer a range with 206 and Content-Range.
        if (fault == Fault::ignoreRanges) response.status = 200;
        response.set_content(bytes, "application/zip");
    }

    httplib::Server server_;
    std::thread listener_;
    std::string url_;
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future();

    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> ranges_;
    std::atomic<Fault> fault_ = Fault::none;
    std::atomic<bool> stalled_ = false;
};

}  // namespace drel
