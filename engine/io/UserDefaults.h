// Texts kept under keys from one run to the next, in a property list in the writable path.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace drel {

class UserDefaults {
public:
    static constexpr const char* kFileName = "UserDefaults.plist";

    // Those of the current writable path.
    static UserDefaults& shared();

    // A damaged file is set aside as "<path>.damaged", and the defaults start empty.
    explicit UserDefaults(std::string path = {});

    // Empty when the key has no text.
    std::string get(std::string_view key) const;

    // Changes reach the file at the next `flush`.
    void set(std::string_view key, std::string text);
    bool flush();

    // The same, written by a worker, counted as such, so that the frame doesn't wait for the disk. What it gives
    // becomes ready once the file holds the changes, with whether it does. A later flush writes after it.
    std::shared_future<bool> flushOnWorker();

private:
    void awaitWriting();

    std::string path_;
    std::map<std::string, std::string, std::less<>> texts_;
    bool changed_ = false;
    std::shared_future<bool> writing_;
    std::shared_ptr<std::future<void>> writer_;  // its thread, which the last copy waits for
};

}  // namespace drel
