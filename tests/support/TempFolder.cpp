/*
 * Makes a uniquely named folder under GoogleTest's temporary one and removes it with its contents
 * when the object goes.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"

namespace drel {

TempFolder::TempFolder() : path_(::testing::TempDir() + "drel-XXXXXX") {
    // `mkdtemp` writes over the six X, which must end the path, so the slash comes after.
    EXPECT_NE(mkdtemp(path_.data()), nullptr) << "Cannot make " << path_;
    path_ += '/';
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view bytes) const {
    EXPECT_TRUE(files::writePath(path_ + name, bytes)) << "Cannot write " << name;
    return path_ + name;
}

}  // namespace drel
