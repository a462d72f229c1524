// The dev server's home: held by one server at a time, refused in one line when it can't be used, and its records
// recovered when the file is damaged on the disk.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/io/Files.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

class DevServerHome : public ServerTest {
protected:
    std::string records() const { return home.path() + AccountStore::kFileName; }

    // Three veterans and a line of chat, whole on the disk.
    std::string savedRecords() {
        for (const char* owner : {"tester", "second", "third"}) ask("luggage", {{"cname", owner}});
        ask("chatsend", {{"content", "有人一起打副本吗"}});
        server.reset();
        return files::readPath(records()).value_or("");
    }

    // The message of what `restart` throws; empty when it starts.
    std::string refusal() {
        try {
            restart();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    // What opening the records refuses in a process of its own, which gives up the superuser's right to write anywhere.
    std::string refusalOfAnotherUser() {
        constexpr uid_t kNobody = 65534;
        int ends[2];
        if (pipe(ends) != 0) return "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            std::string said = "it opened";
            if (geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0)) {
                try {
                    AccountStore store(home.path());
                } catch (const std::exception& error) {
                    said = error.what();
                }
            }
            [[maybe_unused]] const ssize_t written = write(ends[1], said.data(), said.size());
            _exit(0);
        }
        close(ends[1]);
        std::string said;
        char buffer[256];
        for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
        close(ends[0]);
        waitpid(child, nullptr, 0);
        return said;
    }

    std::vector<std::string> recoveryLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : warnings.infoLines()) {
            if (line.find("were damaged") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(DevServerHome, IsOneServersAtATimeAndALeftLockIsTakenOver) {
    const std::string refused = [&] {
        try {
            World second(Options{home.path(), desktop::packFolder()});
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string();
    }();
    EXPECT_THAT(refused,
                AllOf(HasSubstr(home.path()), HasSubstr(strf("in use by process %d", getpid())), HasSubstr("--home")));
    EXPECT_EQ(codeOf("initrole"), kCodeSuccess) << "the first one goes on";

    // A killed server's lock file still names it, but the kernel's lock ended with it.
    server.reset();
    files::writePath(home.path() + HomeLock::kFileName, "999999\n");
    EXPECT_EQ(refusal(), "");
    EXPECT_EQ(codeOf("initrole"), kCodeSuccess);
}

TEST_F(DevServerHome, ThatCannotBeMadeOrWrittenIsNamedAndLeftAsItWas) {
    const std::string file = home.write("a-file", "");
    const std::string underFile = file + "/server/";
    EXPECT_THAT(
        [&] {
            try {
                World world(Options{underFile, desktop::packFolder()});
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
            return std::string();
        }(),
        AllOf(HasSubstr(underFile), HasSubstr("can't be made"), HasSubstr("--home")));

    const std::string saved = savedRecords();
    fs::permissions(home.path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_THAT(refusalOfAnotherUser(),
                AllOf(HasSubstr(home.path()), HasSubstr("can't be written"), HasSubstr("--home")));
    fs::permissions(home.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(files::readPath(records()), saved);
}

// Whatever the damage, the server starts, with every record that still reads and checks, and keeps the damaged file
// whole beside the new one.
TEST_F(DevServerHome, RecoversTheRecordsOfADamagedFile) {
    const std::string whole = savedRecords();
    ASSERT_GT(whole.size(), 3 * 4096);
    const auto damaged = [&](const std::string& what, const std::string& bytes, bool found) {
        SCOPED_TRACE(what);
        for (const auto& file : fs::directory_iterator(home.path())) {
            if (file.path().filename().string().starts_with("records")) fs::remove(file.path());
        }
        files::writePath(records(), bytes);
        const std::size_t linesBefore = recoveryLines().size();
        ASSERT_EQ(refusal(), "");
        EXPECT_EQ(codeOf("initrole"), kCodeSuccess);
        EXPECT_EQ(codeOf("chatsend", {{"content", "还在吗"}}), kCodeSuccess);
        if (!found) return;
        ASSERT_EQ(recoveryLines().size(), linesBefore + 1) << "said once";
        EXPECT_THAT(recoveryLines().back(),
                    AllOf(HasSubstr(home.path()), HasSubstr("records.damaged-1.sqlite"), HasSubstr("are kept and")));
        EXPECT_EQ(files::readPath(home.path() + "records.damaged-1.sqlite"), bytes) << "kept whole";
        server.reset();
        restart();
        EXPECT_EQ(recoveryLines().size(), linesBefore + 1) << "the new file is whole";
    };

    std::string cut = whole;
    cut.resize(whole.size() - 4096);
    damaged("the last page cut", cut, true);

    // Past the header of 100 bytes, as damage on a disk would come.
    for (int seed = 1; seed <= 10; ++seed) {
        std::string flipped = whole;
        std::mt19937 random(seed);
        for (int bit = 0; bit < 50; ++bit) {
            const std::size_t at = 100 + random() % (flipped.size() - 100);
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << (random() % 8)));
        }
        damaged(strf("50 bits flipped under seed %d", seed), flipped, false);
    }

    // A mark of the counters lost, while the count stays.
    damaged("the import's mark lost", whole, false);
    server.reset();
    onRecords("DELETE FROM counters WHERE name = 'imported'");
    EXPECT_EQ(refusal(), "");
    EXPECT_THAT(recoveryLines(), Not(Contains(HasSubstr("imported"))));
    EXPECT_EQ(codeOf("initrole"), kCodeSuccess);
}

}  // namespace
}  // namespace drel::server
