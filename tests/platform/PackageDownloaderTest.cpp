/*
 * Runs the package downloader against a local server that can cut, stall or garble an answer, and
 * checks what it reports, stores and leaves on disk. make() builds a downloader, run() starts it
 * and steps the scheduler until the delegate has heard an outcome. Files and settings outlast a
 * single downloader, so calling make() again within a test acts like a new start of the game. The
 * server's list of range headers shows how many requests were sent and where each began.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "devserver/rules/Zip.h"
#include "engine/base/Workers.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefaults.h"
#include "engine/time/Scheduler.h"
#include "platform/update/QZAssetsManager.h"
#include "tests/platform/PackageServer.h"
#include "tests/support/TempFolder.h"

namespace drel {
namespace {

using ::testing::ElementsAre;
using Code = QZAssetsManager::ErrorCode;
using Fault = PackageServer::Fault;

// Holds a folder, a file of 3000 bytes and a text, so that unpacking has to create folders as well
// as files.
const std::string kPackage =
    server::zipArchive({{"pictures/", ""}, {"pictures/a.png", std::string(3000, 'a')}, {"notes.txt", "新版本"}});

// Takes down what the downloader tells its delegate. At success it reads the settings file
// straight from disk, since the values in memory would not show whether they had been saved.
struct Outcome : QZAssetsManagerDelegateProtocol {
    void onError(ErrorCode code) override { error = code; }
    void onProgress(int percent) override { progress.push_back(percent); }
    void onSuccess() override {
        succeeded = true;
        onDisk.emplace(files::writablePath() + UserDefaults::kFileName);
    }

    // Either end counts; progress alone does not.
    bool isOver() const { return error || succeeded; }

    std::optional<ErrorCode> error;
    std::vector<int> progress;
    bool succeeded = false;
    std::optional<UserDefaults> onDisk;  // the settings as a relaunch would have found them at the success
};

struct PackageDownloader : ::testing::Test {
    PackageDownloader() {
        files::setWritablePath(home.path() + "files/");
        files::setSearchPaths({home.path() + "pack/"});
        server.publish("res_26.zip", kPackage);
        server.publish("res.version", "26");
    }
    ~PackageDownloader() override {
        // The downloader goes first, while the paths it works with are still set.
        downloader.reset();
        files::setSearchPaths({});
        files::setWritablePath({});
    }

    // Replacing the old downloader drops its state in memory and leaves the disk and the settings.
    // An empty name gives an empty address rather than the server's root. The stall limit of one
    // second keeps the tests of stalled transfers short.
    QZAssetsManager& make(const std::string& key, const std::string& package, const std::string& versionFile = {}) {
        downloader.emplace(key, package.empty() ? "" : server.url() + package,
                           versionFile.empty() ? "" : server.url() + versionFile, storage());
        downloader->setDelegate(&outcome);
        downloader->setStallTimeout(1);
        return *downloader;
    }

    // The worker is a real thread: each round waits for it to finish its job, then hands its messages over.
    void finish() {
        // The round limit turns a downloader that reports nothing into a failed test instead of an
        // endless loop.
        for (int round = 0; round < 100 && !outcome.isOver(); ++round) {
            workers::waitForAll();
            scheduler().update(0.02);
        }
        ASSERT_TRUE(outcome.isOver()) << "the downloader never finished";
        for (int frame = 0; frame < 5; ++frame) scheduler().update(0.02);  // whatever is left in the list
    }

    Outcome run(const std::function<void(QZAssetsManager&)>& start) {
        // Emptied in place, because the downloader holds a pointer to this very object. Without
        // it, the outcome of the run before would end finish() at once.
        outcome = {};
        start(*downloader);
        finish();
        return outcome;
    }

    std::string storage() const { return home.path() + "update/"; }
    std::string stored(const std::string& key) const { return UserDefaults::shared().get(key); }
    std::optional<std::string> unpacked(const std::string& name) const { return files::readPath(storage() + name); }
    // A missing file also gives 0, so a check for 0 means that nothing was kept, with or without
    // an empty file.
    std::size_t sizeOf(const std::string& path) const {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        return error ? 0 : size;
    }

    TempFolder home;
    PackageServer server;
    Outcome outcome;
    std::optional<QZAssetsManager> downloader;
};

TEST_F(PackageDownloader, NamesItsTemporaryFileAfterKeyAndVersion) {
    QZAssetsManager beta("resource_pkg", "", "", "/sd/update");
    // The slash is added to the folder when it is missing, since file names are appended to it
    // directly.
    EXPECT_EQ(beta.getStoragePath(), "/sd/update/");
    EXPECT_EQ(beta.getDownloadFileName(), "temp_resource_pkg_.zip");
    // Switching the kind of package changes the ending of the name and nothing else here.
    beta.setApplicationPackage(true);
    EXPECT_EQ(beta.getDownloadFileName(), "temp_resource_pkg_.apk");

    QZAssetsManager apk("apk", "", "", "");
    apk.setApplicationPackage(true);
    EXPECT_EQ(apk.getDownloadFileName(), "temp_apk_.apk");
}

TEST_F(PackageDownloader, UnpacksANewVersionAndThenFindsNothingNewer) {
    make("resource_pkg", "res_26.zip", "res.version");
    const Outcome first = run([](QZAssetsManager& it) { it.update(); });
    ASSERT_TRUE(first.succeeded);
    // Read from the copy made inside onSuccess(): the version has to be saved before the game
    // hears of it, or a relaunch at that moment would download again.
    EXPECT_EQ(first.onDisk->get("current-version-code_resource_pkg"), "26") << "on disk before the success is told";
    EXPECT_EQ(unpacked("notes.txt"), "新版本");
    EXPECT_EQ(unpacked("pictures/a.png"), std::string(3000, 'a'));
    EXPECT_EQ(std::filesystem::status(storage() + "pictures").permissions(), std::filesystem::perms::all)
        << "folders are open to all";
    EXPECT_EQ(stored("current-version-code_resource_pkg"), "26");
    // Once unpacked, the zip and the note that it was downloaded are both gone, and only the
    // current version remains.
    EXPECT_EQ(stored("downloaded-version-code_resource_pkg"), "");
    EXPECT_FALSE(files::pathExists(storage() + "temp_resource_pkg_26.zip"));
    EXPECT_EQ(files::searchPaths().front(), storage());
    EXPECT_EQ(downloader->getTotalLength(), static_cast<long>(kPackage.size()));

    // Drops the storage folder from the search paths, so the check below shows that a run without
    // news puts it in front again.
    files::setSearchPaths({home.path() + "pack/"});
    EXPECT_EQ(run([](QZAssetsManager& it) { it.update(); }).error, Code::kNoNewVersion);
    EXPECT_EQ(files::searchPaths().front(), storage());
    EXPECT_EQ(server.ranges().size(), 3u) << "the version twice and the package once";
}

TEST_F(PackageDownloader, ResumesFromWhereTheFileOnDiskEnds) {
    make("resource_pkg", "res_26.zip", "res.version");
    // A true beginning of the package, as a broken transfer would leave it.
    files::writePath(storage() + "temp_resource_pkg_26.zip", kPackage.substr(0, 100));
    EXPECT_TRUE(run([](QZAssetsManager& it) { it.update(); }).succeeded);
    // The empty entry is the request for the version, which asks for no range.
    EXPECT_THAT(server.ranges(), ElementsAre("", "bytes=100-"));
    EXPECT_EQ(unpacked("notes.txt"), "新版本");
}

TEST_F(PackageDownloader, ACutKeepsThePartAndTheNextStartAsksOnlyForTheRest) {
    make("data_pkg", "res_26.zip", "");
    server.breakNext(Fault::cutHalfway);
    EXPECT_EQ(run([](QZAssetsManager& it) { it.updateForcibly("26"); }).error, Code::kNetwork);
    const std::string partial = storage() + "temp_data_pkg_26.zip";
    EXPECT_EQ(sizeOf(partial), kPackage.size() / 2);
    // A part is not noted as downloaded, or the next start would try to unpack it.
    EXPECT_EQ(stored("downloaded-version-code_data_pkg"), "");

    EXPECT_TRUE(run([](QZAssetsManager& it) { it.updateForcibly("26"); }).succeeded);
    // The server sent half the package before the cut, so the second request begins at that byte.
    EXPECT_EQ(server.ranges().back(), strf("bytes=%d-", kPackage.size() / 2));
    EXPECT_EQ(unpacked("pictures/a.png"), std::string(3000, 'a'));
}

TEST_F(PackageDownloader, AServerThatIgnoresRangesIsReadFromByteZero) {
    make("resource_pkg", "res_26.zip", "");
    // The text is 38 bytes long, so the request asks from byte 38. The server answers with the
    // whole package, and appending it would leave the garbage in front; the file has to be written
    // from its beginning.
    files::writePath(storage() + "temp_resource_pkg_27.zip", "garbage that is no part of the package");
    server.breakNext(Fault::ignoreRanges);
    EXPECT_TRUE(run([](QZAssetsManager& it) { it.updateForcibly("27"); }).succeeded);
    EXPECT_EQ(server.ranges().front(), "bytes=38-");
    EXPECT_EQ(unpacked("notes.txt"), "新版本");
    EXPECT_EQ(stored("current-version-code_resource_pkg"), "27");
}

TEST_F(PackageDownloader, ADamagedZipIsForgottenSoThatTheNextStartDownloadsAgain) {
    std::string damaged = kPackage;
    // The text can be found in the archive because it is stored as it is. Changing its first byte
    // leaves the structure whole and spoils only the content.
    damaged[damaged.find("新版本")] ^= 0x55;  // the CRC no longer matches
    server.publish("damaged.zip", damaged);
    // The first 40 bytes lack the directory that a zip keeps at its end.
    server.publish("short.zip", kPackage.substr(0, 40));
    for (const char* package : {"damaged.zip", "short.zip"}) {
        make("resource_pkg", package, "");
        EXPECT_EQ(run([](QZAssetsManager& it) { it.updateForcibly("30"); }).error, Code::kUncompress) << package;
        EXPECT_EQ(stored("downloaded-version-code_resource_pkg"), "");
        // The bad file has to go: if it stayed, the next start would take it for a finished part
        // and resume after it.
        EXPECT_FALSE(files::pathExists(storage() + "temp_resource_pkg_30.zip"));
        EXPECT_EQ(stored("current-version-code_resource_pkg"), "");
        EXPECT_FALSE(unpacked("notes.txt")) << "a damaged entry never lands among the resources";
    }
}

TEST_F(PackageDownloader, AnEntryThatWouldLeaveTheFolderFailsTheWholeUnpacking) {
    const std::string outside = home.path() + "outside.txt";
    // One name climbs out with dots and the other is an absolute path; both aim at the same file.
    const std::pair<std::string, std::string> escapes[] = {{"../outside.txt", "x"}, {outside, "x"}};
    for (const auto& escape : escapes) {
        server.publish("slip.zip", server::zipArchive({{"inside.txt", "y"}, escape}));
        make("resource_pkg", "slip.zip", "");
        EXPECT_EQ(run([](QZAssetsManager& it) { it.updateForcibly("31"); }).error, Code::kUncompress) << escape.first;
        EXPECT_FALSE(files::pathExists(outside));
        // The harmless entry comes first in the archive and still must not land, so a bad name
        // later on spoils the whole package.
        EXPECT_FALSE(unpacked("inside.txt"));
    }
}

TEST_F(PackageDownloader, AFolderThatCannotBeWrittenIsErrorZero) {
    files::writePath(home.path() + "blocked", "a file where the folder should be");
    // Built without make(), which would use the usual storage folder. A file named "blocked" is in
    // the way, so no folder can be created below it.
    downloader.emplace("resource_pkg", server.url() + "res_26.zip", "", home.path() + "blocked/update");
    downloader->setDelegate(&outcome);
    EXPECT_EQ(run([](QZAssetsManager& it) { it.updateForcibly("26"); }).error, Code::kCreateFile);
}

TEST_F(PackageDownloader, AnEntryThatCannotBeWrittenFailsTheUnpacking) {
    // A folder already has the name of the entry, so the file cannot be opened for writing.
    QZAssetsManager::createDirectory(storage() + "notes.txt");
    make("resource_pkg", "res_26.zip", "");
    EXPECT_EQ(run([](QZAssetsManager& it) { it.updateForcibly("26"); }).error, Code::kUncompress);
    EXPECT_EQ(stored("current-version-code_resource_pkg"), "");
}

TEST_F(PackageDownloader, AnErrorPageIsNeitherVersionNorPackage) {
    make("resource_pkg", "res_26.zip", "res.version");
    server.breakNext(Fault::errorPage);
    EXPECT_EQ(run([](QZAssetsManager& it) { it.update(); }).error, Code::kNetwork);

    make("resource_pkg", "res_26.zip", "");
    server.breakNext(Fault::errorPage);
    EXPECT_EQ(run([](QZAssetsManager& it) { it.updateForcibly("26"); }).error, Code::kNetwork);
    // The error page's body must not be kept, as a later start would resume behind it.
    EXPECT_EQ(sizeOf(storage() + "temp_resource_pkg_26.zip"), 0u);

    make("resource_pkg", "missing.zip", "missing.version");
    EXPECT_EQ(run([](QZAssetsManager& it) { it.update(); }).error, Code::kNetwork);
    EXPECT_EQ(stored("current-version-code_resource_pkg"), "");
}

TEST_F(PackageDownloader, ATimeOutIsANetworkErrorAndKeepsWhatArrived) {
    make("resource_pkg", "res_26.zip", "");
    server.breakNext(Fault::stallHalfway);
    EXPECT_EQ(run([](QZAssetsManager& it) { it.updateForcibly("26"); }).error, Code::kNetwork);
    // The half that arrived stays, so that a later start can go on from there.
    EXPECT_EQ(sizeOf(storage() + "temp_resource_pkg_26.zip"), kPackage.size() / 2);
}

TEST_F(PackageDownloader, UnusableAddressesAreErrorFour) {
    // No package, no version address, and an .apk while the downloader expects a zip. The last
    // check shows that they are refused before any request.
    for (const auto& [package, versionFile] : {std::pair("", "res.version"), {"res_26.zip", ""}, {"res.apk", "v"}}) {
        make("resource_pkg", package, versionFile);
        EXPECT_EQ(run([](QZAssetsManager& it) { it.update(); }).error, Code::kBadUrl) << package << versionFile;
    }
    EXPECT_TRUE(server.ranges().empty());
}

TEST_F(PackageDownloader, AnApplicationPackageResumesOnlyOntoItsOwnVersion) {
    const std::string apk(5000, 'k');
    server.publish("game.apk", apk);
    const auto makeApk = [&] {
        make("apk", "game.apk", "");
        // Set after make() and before the start, as each new downloader begins as one for zips.
        downloader->setApplicationPackage(true);
    };
    makeApk();
    server.breakNext(Fault::cutHalfway);
    EXPECT_EQ(run([](QZAssetsManager& it) { it.updateForcibly("21"); }).error, Code::kNetwork);

    makeApk();
    EXPECT_TRUE(run([](QZAssetsManager& it) { it.updateForcibly("21"); }).succeeded);
    // Half of 5000 bytes arrived, and the new downloader goes on from there because the version is
    // the same.
    EXPECT_EQ(server.ranges().back(), "bytes=2500-");
    EXPECT_EQ(files::readPath(storage() + "temp_apk_.apk"), apk);
    EXPECT_EQ(stored("current-version-code_apk"), "21");
    // Unlike a zip, an application package stays on disk and stays noted as downloaded, which is
    // what lets the next start skip the transfer.
    EXPECT_EQ(stored("downloaded-version-code_apk"), "21");

    // Complete on disk: installed again without a transfer.
    makeApk();
    EXPECT_TRUE(run([](QZAssetsManager& it) { it.updateForcibly("21"); }).succeeded);
    EXPECT_EQ(server.ranges().size(), 2u);

    // A part of version 21 is no start for version 22.
    files::writePath(storage() + "temp_apk_.apk", apk.substr(0, 1000));
    server.publish("game.apk", std::string(4000, 'n'));
    makeApk();
    EXPECT_TRUE(run([](QZAssetsManager& it) { it.updateForcibly("22"); }).succeeded);
    // No range is asked for. The file name carries no version, so the stored version has to tell
    // that the part is foreign; resuming would have joined 1000 old bytes to 3000 new ones.
    EXPECT_EQ(server.ranges().back(), "");
    EXPECT_EQ(files::readPath(storage() + "temp_apk_.apk"), std::string(4000, 'n'));
}

TEST_F(PackageDownloader, GoingAwayBreaksOffAStalledTransfer) {
    make("resource_pkg", "res_26.zip", "");
    downloader->setStallTimeout(3600);
    server.breakNext(Fault::stallHalfway);
    // Started without run(), which would wait for the worker to finish.
    downloader->updateForcibly("26");
    while (!server.stalled()) std::this_thread::yield();
    // Were the transfer not broken off, this would wait out the hour that the stall is allowed.
    downloader.reset();
    // Gives late messages of the broken transfer a chance to arrive; none may reach the delegate
    // once the downloader is gone.
    for (int frame = 0; frame < 3; ++frame) scheduler().update(0.02);
    EXPECT_FALSE(outcome.isOver());
}

}  // namespace
}  // namespace drel
