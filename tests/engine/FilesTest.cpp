/*
 * Exercises file lookup, property lists, saved defaults and compression, mostly against real files
 * in a temporary folder. The fixture points the search paths at two subfolders, and tests fill
 * these as they go. Warnings are part of the expected result: taking them from the watch also
 * empties it, so the next check starts afresh. The tests of saved defaults open a second object on
 * the same path to see what reached the disk.
 */
#include "engine/io/Files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/io/Audio.h"
#include "engine/io/Compression.h"
#include "engine/io/Plist.h"
#include "engine/io/UserDefaults.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarningWatch.h"

namespace drel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Files : ::testing::Test {
    // One entry lacks the closing slash and the other has it, so lookup has to cope with both
    // forms.
    Files() { files::setSearchPaths({folder.path() + "update", folder.path() + "pack/"}); }

    TempFolder folder;
    WarningWatch warnings;
};

constexpr std::string_view kSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
    <key>name</key><string>关羽 &amp; 张飞</string>
    <key>count</key><integer>-12</integer>
    <key>speed</key><real>0.25</real>
    <key>written</key><string> 7.5</string>
    <key>huge</key><real>1e300</real>
    <key>on</key><true/>
    <key>bytes</key><data>AAEC</data>
    <key>list</key><array><string>a</string><dict/><string></string></array>
</dict></plist>)";

TEST_F(Files, TheFirstSearchPathWinsAndNoNameLeavesThePaths) {
    folder.write("pack/a.txt", "packed");
    folder.write("pack/ui/b.txt", "nested");
    const std::string outside = folder.write("secret.txt", "secret");
    EXPECT_EQ(files::read("a.txt"), "packed");
    // The name was already read from "pack", so this passes only if the lookup visits the folders
    // again.
    folder.write("update/a.txt", "updated");
    EXPECT_EQ(files::read("a.txt"), "updated");
    EXPECT_EQ(files::read("ui/b.txt"), "nested");

    // The length 10 keeps the zero byte and ".png" in the name; a lookup that stopped at the zero
    // would find "a.txt". From "pack/", both names with ".." lead to the file outside.
    for (const std::string& name : {outside, std::string("../secret.txt"), std::string("ui/../../secret.txt"),
                                    std::string("a.txt\0.png", 10), std::string("ui"), std::string()}) {
        EXPECT_EQ(files::read(name), std::nullopt) << name;
        // One warning per name, not one per search path.
        EXPECT_EQ(warnings.take().size(), 1u) << name;
    }
    audio::playEffect("absent.mp3");
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("absent.mp3")));
}

TEST_F(Files, APropertyListReadsLeniently) {
    const Plist list = Plist::parse(kSample);
    EXPECT_EQ(list["name"].toText(), "关羽 & 张飞");
    EXPECT_EQ(list["count"].toInt(), -12);
    EXPECT_EQ(list["speed"].toFloat(), 0.25f);
    EXPECT_EQ(list["written"].toDouble(), 7.5);
    // Converting 1e300 straight to int is undefined in C++, so the value has to be clamped first.
    EXPECT_EQ(list["huge"].toInt(), INT_MAX);
    EXPECT_TRUE(list["on"].toBool());
    EXPECT_EQ(list["bytes"].toText(), std::string("\0\1\2", 3));
    EXPECT_EQ(list["list"].size(), 3u);
    // Keys keep document order; sorted, "bytes" would come first.
    EXPECT_EQ(list.keys().front(), "name");
    EXPECT_EQ(list["name"].toInt(4), 4);
    // Index 9 lies past the three entries and gives null, and looking into null gives null again,
    // so callers can chain without checks.
    EXPECT_TRUE(list["list"][9]["absent"]["deeper"].isNull());
}

TEST_F(Files, ADamagedPropertyListIsNullWithOneWarning) {
    std::vector<std::string> damaged = {"", "no list", "<plist><dict><string>keyless</string></dict></plist>"};
    for (std::size_t length = 1; length < kSample.find("</dict></plist>"); ++length) {
        damaged.emplace_back(kSample.substr(0, length));
    }
    // The tags balance, yet 200000 levels have to be refused without exhausting the stack.
    std::string deep = "<plist>";
    for (const char* tag : {"<array>", "</array>"}) {
        for (int level = 0; level < 200000; ++level) deep += tag;
    }
    damaged.push_back(deep + "</plist>");

    // The message is shortened because the deep list alone runs to 3,000,000 characters.
    for (const std::string& text : damaged) EXPECT_TRUE(Plist::parse(text).isNull()) << text.substr(0, 500);
    folder.write("pack/cut.plist", kSample.substr(0, 100));
    EXPECT_TRUE(Plist::load("cut.plist").isNull());
    EXPECT_TRUE(Plist::load("absent.plist").isNull());
    // Exactly two warnings: parsing the texts above gave none, and loading gave one for each file.
    EXPECT_THAT(warnings.take(), ElementsAre(HasSubstr("cut.plist"), HasSubstr("absent.plist")));
}

TEST_F(Files, UserDefaultsLastOnceFlushedAndDamagedOnesAreSetAside) {
    const std::string path = folder.path() + "defaults";
    UserDefaults first(path);
    first.set("name", " <主公> & co ");
    EXPECT_TRUE(first.flush());
    first.set("unflushed", "1");
    EXPECT_EQ(UserDefaults(path).get("name"), " <主公> & co ");
    EXPECT_EQ(UserDefaults(path).get("unflushed"), "");

    const std::string cut = files::readPath(path)->substr(0, 200);
    folder.write("defaults", cut);
    EXPECT_EQ(UserDefaults(path).get("name"), "");
    // The unreadable bytes are kept beside the original path, not lost.
    EXPECT_EQ(files::readPath(path + ".damaged"), cut);

    // The parent of this path is a plain file, so the write has to fail whatever the permissions.
    UserDefaults unwritable(folder.write("file", "") + "/defaults");
    unwritable.set("name", "x");
    EXPECT_FALSE(unwritable.flush());
}

TEST_F(Files, UserDefaultsWrittenByAWorkerComeBeforeTheNextFlushAndKeepWhatFailed) {
    const std::string path = folder.path() + "defaults";
    UserDefaults defaults(path);
    defaults.set("version", "21");
    const std::shared_future<bool> written = defaults.flushOnWorker();
    defaults.set("version", "22");
    // If the worker's write could land after this one, the disk would end up with 21.
    EXPECT_TRUE(defaults.flush());
    EXPECT_TRUE(written.get());
    EXPECT_EQ(UserDefaults(path).get("version"), "22") << "the later flush wrote last";
    EXPECT_TRUE(defaults.flushOnWorker().get()) << "nothing left to write";

    UserDefaults unwritable(folder.write("file", "") + "/defaults");
    unwritable.set("name", "x");
    EXPECT_FALSE(unwritable.flushOnWorker().get());
    // Flushing with nothing to write returns true, so false here proves that the failed write left
    // the change pending.
    EXPECT_FALSE(unwritable.flush()) << "the change is still to be written";
}

TEST_F(Files, AKilledWriterLeavesTheOldContentOrTheNew) {
    const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 20, 'b')};
    const std::string path = folder.write("saved", versions[0]);
    for (int round = 1; round <= 8; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test
            // program; the signal ends it.
            for (int turn = 0;; turn = 1 - turn) files::writePath(path, versions[turn]);
        }
        // The delay grows from 1.5 to 12 milliseconds, so the kill falls at different points of
        // the writing.
        usleep(round * 1500);
        kill(writer, SIGKILL);
        // Waiting for the child to be gone keeps the read below from racing with its last write.
        waitpid(writer, nullptr, 0);
        const std::optional<std::string> left = files::readPath(path);
        EXPECT_TRUE(left == versions[0] || left == versions[1]);
    }
}

TEST(Compression, RefusesStreamsThatAreCutDamagedOrTooLarge) {
    const std::string bytes(100000, 'x');
    for (const StreamFormat format : {StreamFormat::gzip, StreamFormat::zlib}) {
        std::string stream = compress(bytes, format);
        EXPECT_EQ(decompress(stream), bytes);
        // A limit one byte too small refuses the whole stream and does not return the first 99999
        // bytes.
        EXPECT_EQ(decompress(stream, bytes.size() - 1), std::nullopt);
        EXPECT_EQ(decompress(stream.substr(0, stream.size() - 1)), std::nullopt);
        // The last byte belongs to the trailer, the length in gzip and the checksum in zlib, so
        // the packed data is intact and just the final check can notice.
        stream.back() ^= 1;
        EXPECT_EQ(decompress(stream), std::nullopt);
    }
    EXPECT_EQ(decompress(""), std::nullopt);
}

}  // namespace
}  // namespace drel
