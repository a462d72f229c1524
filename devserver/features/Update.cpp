// The update check and the packages that it offers. A package is published by putting it into the server's home:
//     updates/resource_pkg/27.zip    updates/data_pkg/27.zip    updates/apk/21.apk (21: the application's version code)
// and is served with ranges from /packages/, beside a version file that holds its version.
#include <algorithm>
#include <filesystem>

#include "core/tools/Texts.h"
#include "devserver/Feature.h"
#include "engine/io/Files.h"

namespace drel::server {
namespace {

constexpr const char* kUpdates = "updates/";
constexpr const char* kPackages = "/packages/";
constexpr const char* kPackageKeys[] = {"resource_pkg", "data_pkg", "apk"};

struct Published {
    std::string version;
    std::string file;  // below the updates folder
};

bool isVersion(const std::string& text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char letter) { return std::isdigit(letter) || letter == '.'; });
}

// What lies in updates/<key>/, the oldest first. Only files named after a version count.
std::vector<Published> published(const World& world, const std::string& key, const std::string& extension) {
    std::vector<Published> packages;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(world.options.homeFolder + kUpdates + key, error)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != extension || !isVersion(path.stem())) continue;
        packages.push_back({path.stem(), key + "/" + path.filename().string()});
    }
    std::ranges::sort(packages, [](const Published& a, const Published& b) {
        return LLTools::compareVersionNo(a.version, b.version) < 0;
    });
    return packages;
}

// Alternating package and version-file addresses of every package newer than the client's.
Json::Value newerThan(const World& world, const PageRequest& request, const std::string& key,
                      const std::string& clientVersion) {
    Json::Value addresses(Json::arrayValue);
    for (const Published& package : published(world, key, ".zip")) {
        if (LLTools::compareVersionNo(package.version, clientVersion) <= 0) continue;
        addresses.append(request.serverUrl + (kPackages + 1) + package.file);
        addresses.append(request.serverUrl + (kPackages + 1) + key + "/" + package.version + ".version");
    }
    return addresses;
}

std::string query(const PageRequest& request, const std::string& name) {
    const auto value = request.query.find(name);
    return value == request.query.end() ? "" : value->second;
}

Page checkUpdate(World& world, const PageRequest& request) {
    Json::Value answer = jsonObject({{"code", kCodeSuccess}});
    answer["resourcepkg"] = newerThan(world, request, "resource_pkg", query(request, "resourceversion"));
    answer["datapkg"] = newerThan(world, request, "data_pkg", query(request, "dataversion"));
    answer["flag"] = 0;

    const std::vector<Published> applications = published(world, "apk", ".apk");
    if (!applications.empty() &&
        LLTools::compareVersionNo(applications.back().version, query(request, "version")) > 0) {
        const std::string address = request.serverUrl + (kPackages + 1) + applications.back().file;
        answer["flag"] = 1;
        answer["apkurl"] = address;
        answer["url"] = address;
        answer["versioncode"] = leadingInt(applications.back().version);
    }
    return {writeJson(answer)};
}

// "/packages/<key>/<version>.zip" or ".apk" gives the file, and "<version>.version" the version.
Page package(World& world, const PageRequest& request) {
    const std::string name = request.path.substr(std::string_view(kPackages).size());
    const std::filesystem::path path(name);
    const bool known = std::ranges::find(kPackageKeys, path.parent_path().string()) != std::end(kPackageKeys);
    if (!known || !files::isSafeName(name) || !isVersion(path.stem())) return {.status = 404};
    if (path.extension() == ".version") return {path.stem()};
    const std::optional<std::string> bytes = files::readPath(world.options.homeFolder + kUpdates + name);
    if (!bytes) return {.status = 404};
    return {*bytes};
}

const bool added = addFeature({.pages = {{"/checkupdate.php", checkUpdate}, {kPackages, package}}});

}  // namespace
}  // namespace drel::server
