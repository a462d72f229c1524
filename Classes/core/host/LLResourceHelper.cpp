/*
 * Sets the order in which resource files are looked up and refreshes copies of packaged ones. The
 * host does the bulk copying and checking, while a single file is copied here.
 */
#include "core/host/LLResourceHelper.h"

#include <cstdio>
#include <vector>

#include "core/host/LLDevicehelper.h"
#include "engine/io/Files.h"

namespace drel {

std::string LLResourceHelper::getUpdateDirPath() { return LLDevicehelper::getExternalUpdatePath("update/"); }

void LLResourceHelper::setResourceSearchPath() {
    std::vector<std::string> paths{getUpdateDirPath(), LLDevicehelper::getExternalUpdatePath("assets/"),
                                   files::writablePath()};
    // A directory that the host could not give comes back empty and must not become a search path.
    std::erase(paths, "");
    paths.insert(paths.end(), files::searchPaths().begin(), files::searchPaths().end());
    files::setSearchPaths(std::move(paths));
}

void LLResourceHelper::copyResourceToWriteableDir() { LLDevicehelper::copyAssetsResources(); }

void LLResourceHelper::verifyResourceCode() { LLDevicehelper::verifyResources(); }

bool LLResourceHelper::copyResourceToWriteableDir(const std::string& name) {
    // Checked first, because the name becomes part of a path that is deleted and written.
    if (!files::isSafeName(name)) return false;
    const std::string copy = files::writablePath() + name;
    std::remove(copy.c_str());  // or the search would find it ahead of the packaged file
    const std::optional<std::string> bytes = files::read(name);
    return bytes && files::writePath(copy, *bytes);
}

}  // namespace drel
