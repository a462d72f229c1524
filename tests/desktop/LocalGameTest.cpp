/*
 * Plays the desktop game through the GameTest fixture and checks what reaches beyond a single run
 * or request. Accounts and files have to survive a relaunch, a home folder has to refuse a second
 * game, and the game's time has to wait for an answer unless the test holds it back. The last test
 * builds a DesktopHost alone to check its paths, and the tour at the end takes a picture of the
 * entry.
 */
#include "core/host/LLDataRecord.h"
#include "core/net/Server.h"
#include "core/player/LLPlayerManager.h"
#include "desktop/LocalGame.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefaults.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tour.h"

namespace drel {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using LocalGame = GameTest;

TEST_F(LocalGame, TheAccountAndTheSavedFilesOutlastALaunch) {
    logIn(Profile::pastGuide);
    const unsigned roleId = player().getRoleId();
    EXPECT_EQ(player().getLevel(), 1);
    UserDefaults::shared().set("kept", "yes");
    // Written out now, because the check at the end opens the file afresh instead of asking the
    // shared object.
    UserDefaults::shared().flush();
    LLDataRecord::record("buyitems", "21009");

    relaunch();
    EXPECT_EQ(player().getRoleId(), 0u);
    // The account already has a role, so the veteran profile changes nothing: role id and level 1
    // stay as they were.
    logIn(Profile::veteran);
    EXPECT_EQ(player().getRoleId(), roleId);
    EXPECT_EQ(player().getLevel(), 1);
    EXPECT_EQ(UserDefaults(files::writablePath() + UserDefaults::kFileName).get("kept"), "yes");
    EXPECT_THAT(*files::readPath(game().host().analyticsLogPath()), ::testing::HasSubstr("\tbuyitems\t21009\n"));
}

// A second game on a home in use would start a second dev server on its records, and the last save would win.
TEST_F(LocalGame, AHomeIsOneGamesAtATime) {
    // Gives the text of the exception, or an empty one if the second game did start, which then
    // fails the checks on its content.
    const auto refusal = [](const std::string& home) {
        try {
            desktop::LocalGame second(desktop::GameSettings{.home = home});
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // Taken before the attempt, so the comparison shows that the refusal comes before the records
    // are touched.
    const std::string before = *files::readPath(home.path() + "server/records.sqlite");
    EXPECT_THAT(refusal(home.path()), AllOf(HasSubstr("in use by process"), HasSubstr("--home")));
    EXPECT_EQ(files::readPath(home.path() + "server/records.sqlite"), before) << "untouched";
    logIn();

    // A plain file stands where a directory would be needed, so the home can't be created below
    // it.
    const std::string file = home.path() + "a-file";
    files::writePath(file, "");
    EXPECT_THAT(refusal(file + "/home"), AllOf(HasSubstr(file + "/home can't be made"), HasSubstr("--home")));
}

TEST_F(LocalGame, TimeStandsStillForARequestUnlessItsAnswerIsHeld) {
    logIn();
    Server gameServer;
    std::vector<std::string> outcomes;
    const auto ask = [&] {
        gameServer.call("luggage")
            .silently()
            .then([&] { outcomes.push_back("done"); })
            .onRefusal([&](LLJson answer) { outcomes.push_back(answer["errorMsg"].toText()); })
            .onFailure([&] { outcomes.push_back("lost"); });
    };

    // Each applies to one coming "luggage" request, in this order, which leaves the third to the
    // real server. A single step brings all three outcomes.
    wire.refuseNext("luggage", 1001, "refused");
    wire.loseNext("luggage");
    for (int times = 0; times < 3; ++times) ask();
    driver.step();
    EXPECT_THAT(outcomes, ElementsAre("refused", "lost", "done"));
    EXPECT_EQ(wire.sent("luggage")["rid"].toUInt(), player().getRoleId());

    outcomes.clear();
    // While answers are held, time runs on for the 3 seconds with no outcome; releasing them
    // delivers the answer without another step.
    holdAnswers();
    ask();
    wait(3);
    EXPECT_THAT(outcomes, ElementsAre());
    releaseAnswers();
    EXPECT_THAT(outcomes, ElementsAre("done"));
}

TEST(DesktopHost, NoAccountOrDirectoryNameLeavesTheHome) {
    const TempFolder home;
    // Dots and slashes of the name are percent-encoded, so it stays one directory below devices/.
    // A storage directory with ".." gets an empty path.
    desktop::DesktopHost host(home.path(), "../../x");
    EXPECT_EQ(files::writablePath(), home.path() + "devices/%2E%2E%2F%2E%2E%2Fx/files/");
    EXPECT_EQ(host.getAbsolutePathForStorage("../update/"), "");
}

DREL_TOUR(Entry) {
    logIn(Profile::veteran, true);
    background(60);
    wait(5);
    screenshot("entry");
}

}  // namespace
}  // namespace drel
