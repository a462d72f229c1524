/*
 * Locates the checkout from the running executable, whatever the working directory.
 */
#include "desktop/Folders.h"

#include <filesystem>

namespace drel::desktop {

std::string inCheckout(const std::string& relativePath) {
    // Programs are built into <checkout>/build/<preset>/bin/.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    // From /c/build/x/bin, "build/pack/" gives "/c/build/pack/".
    return (program.parent_path() / "../../.." / relativePath).lexically_normal();
}

}  // namespace drel::desktop
