// Where the game's resources lie on the device, and the copying that puts them there.
#pragma once

#include <string>

namespace drel {

class LLResourceHelper {
public:
    static std::string getUpdateDirPath();

    // Downloaded updates come first, then the copied assets, the writable path and the paths that the host has set.
    static void setResourceSearchPath();

    // Both only start the host's work on the packaged assets.
    static void copyResourceToWriteableDir();
    static void verifyResourceCode();

    // Copies one packaged file into the writable path, in place of an earlier copy.
    static bool copyResourceToWriteableDir(const std::string& name);
};

}  // namespace drel
