// Texts kept under keys from one run to the next, in a property list in the writable path.
#pragma once

#include <map>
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

private:
    std::string path_;
    std::map<std::string, std::string, std::less<>> texts_;
    bool changed_ = false;
};

}  // namespace drel
