// A folder that lasts as long as one test.
#pragma once

#include <string>
#include <string_view>

namespace drel {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With a trailing "/".
    const std::string& path() const { return path_; }

    // Writes a file in the folder and gives its full path.
    std::string write(const std::string& name, std::string_view bytes) const;

private:
    std::string path_;
};

}  // namespace drel
