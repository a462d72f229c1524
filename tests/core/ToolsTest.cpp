/*
 * Checks the core's helpers in two groups: text and number functions against literal values, and
 * the readers and stores that work on files. The second group shares the CoreFiles fixture, which
 * points the file layer at a temporary folder and installs a RecordingHost. Those tests write a
 * file, call the reader and look at the result, or save something and read it back as a new run
 * would.
 */
#include <gmock/gmock.h>

#include "core/Singleton.h"
#include "core/cipher/Cipher.h"
#include "core/data/LLDescManager.h"
#include "core/data/UiText.h"
#include "core/host/LLResourceHelper.h"
#include "core/store/LLAccount.h"
#include "core/tools/Lookups.h"
#include "core/tools/Texts.h"
#include "engine/io/Files.h"
#include "engine/io/UserDefaults.h"
#include "tests/core/RecordingHost.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarningWatch.h"

namespace drel {
namespace {

using testing::ElementsAre;

TEST(CoreTools, NamesHoldOnlyLettersAndWholeChineseCharacters) {
    // One foreign character makes the whole name invalid and both counts zero, as with the digit
    // in "abcdef7". The cut looks only at what it keeps: that digit lies beyond it, so "abcdef"
    // remains, while the blank in "a b" leaves nothing. The last name ends in the middle of a
    // UTF-8 character.
    const struct {
        const char* name;
        int chinese, letters;
        const char* cut;
    } cases[] = {{"ab关羽", 2, 2, "ab关羽"},
                 {"abcdefgh", 0, 8, "abcdef"},
                 {"一二三四五六七", 7, 0, "一二三四五六"},
                 {"abcdef7", 0, 0, "abcdef"},
                 {"a b", 0, 0, ""},
                 {"", 0, 0, ""},
                 {"é", 0, 0, ""},
                 {"a😀", 0, 0, ""},
                 {"a\xe5\x85", 0, 0, ""}};
    for (const auto& [name, chinese, letters, cut] : cases) {
        // Starting from -1 shows that the counts are written for refused names too.
        int chineseCount = -1;
        int letterCount = -1;
        EXPECT_EQ(LLTools::checkNameValid(name, chineseCount, letterCount), chinese + letters > 0) << name;
        EXPECT_EQ(std::pair(chineseCount, letterCount), std::pair(chinese, letters)) << name;
        EXPECT_EQ(LLTools::subNameOfChMixEn(name, 6, 18), cut);
    }
    EXPECT_EQ(LLTools::subNameOfChMixEn("a关羽", 6, 2), "a关");
}

TEST(CoreTools, TimesVersionsAndLists) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Hours don't wrap at a day and may take
    // three digits, and a negative time reads as zero.
    EXPECT_EQ(LLTools::formatRemainTime(3725), "01:02:05");
    EXPECT_EQ(LLTools::formatRemainTime(360000), "100:00:00");
    EXPECT_EQ(LLTools::formatRemainTime(-1), "00:00:00");
    EXPECT_EQ(LLTools::formatRemainTimeWithoutHour(3725), "62:05");
    EXPECT_EQ(LLTools::formateFoodRegainDate(65), "01 : 05");
    // Compared as numbers, since as texts "10" would come before "9"; a part that is no number
    // counts as 0.
    EXPECT_EQ(LLTools::compareVersionNo("10", "9"), 1);
    EXPECT_EQ(LLTools::compareVersionNo("beta", "0"), 0);
    // Empty pieces are kept, including the one after a trailing separator.
    EXPECT_THAT(LLTools::split("a||b|", "|"), ElementsAre("a", "", "b", ""));
    EXPECT_EQ(LLTools::join(std::vector{1, 2}, ","), "1,2");
    EXPECT_EQ(LLTools::getRelatedItemId(21031), 21028);
    EXPECT_EQ(LLTools::getRelatedItemId(21033), 0);
}

class CoreFiles : public testing::Test {
protected:
    // Reading and writing share the folder, so a file written there is found by its bare name.
    CoreFiles() {
        files::setWritablePath(folder.path());
        files::setSearchPaths({folder.path()});
    }

    // Ending the launch lifetime drops the account object, so Instance() builds a new one from
    // what is stored. References taken before the call must not be used after it.
    static LLAccount& accountOfANewRun() {
        endLifetime(Lifetime::launch);
        return *LLAccount::Instance();
    }

    TempFolder folder;
    WarningWatch warnings;
    RecordingHost host;
};

TEST_F(CoreFiles, TheAccountAndDeviceIdAreStoredEnciphered) {
    EXPECT_FALSE(LLAccount::Instance()->saveAccountInfo("", "7", "refused"));
    EXPECT_EQ(accountOfANewRun().getToken(), "");
    EXPECT_TRUE(LLAccount::Instance()->saveAccountInfo("guan", "7", "secret"));
    EXPECT_EQ(LLAccount::Instance()->getUDID(), "device-1");
    EXPECT_EQ(UserDefaults(folder.path() + UserDefaults::kFileName).get("yameidie46"), encipher("secret"));

    host.deviceId = "device-2";
    // The id stored in the first run wins over the one the host reports now.
    EXPECT_EQ(accountOfANewRun().getUDID(), "device-1");
    EXPECT_FALSE(accountOfANewRun().isVisitor());
    LLAccount::Instance()->clearAccountInfo();
    EXPECT_TRUE(accountOfANewRun().isVisitor());
}

// The two numbers given to init() choose the file: 1234 and 5 lead to "49479", 7 and 12 to "3916".
TEST_F(CoreFiles, EachRoleKeepsItsOwnUserFile) {
    LLAccount* account = LLAccount::Instance();
    account->init(1234, 5);
    account->setFightSpeed("1.5");
    account->setFunctionGuideInfo("mine");
    account->saveShouldGuideTimeTask(false);
    account->setShowBind("true");
    EXPECT_EQ(account->saveAppUncheckOrder(jsonObject()), -1);
    EXPECT_TRUE(LLAccount::isUserInfoFileExist(folder.path() + "49479"));

    // An array is valid JSON but not a user file, so init() writes the defaults in its place.
    folder.write("3916", encipher("[]"));
    account->init(7, 12);
    EXPECT_EQ(decipher(*files::read("3916")), R"({"SHOULD_SHOW_BIND":"1","animation":1,"fightspeed":"1.0"})"
                                              "\n");
    EXPECT_TRUE(account->getShouldGuideTimeTask());
    EXPECT_EQ(account->getAnimationState(), kSwitchOn);
    // An object is kept as it stands: the missing "animation" isn't filled in with its default.
    folder.write("3916", encipher(R"({"fightspeed":"1.0"})"));
    account->init(7, 12);
    EXPECT_EQ(account->getAnimationState(), kSwitchUnread) << "as stored, which is not on";

    account->init(1234, 5);
    EXPECT_EQ(account->getFightSpeed(), 1.5f);
    EXPECT_EQ(account->getFunctionGuideInfo("mine"), 1);
    EXPECT_FALSE(account->getShouldGuideTimeTask());
    EXPECT_FALSE(account->getShouldShowBind());
}

TEST_F(CoreFiles, CardTextsAreReadByTextId) {
    // Of two cards with one id the later replaces the earlier entirely, so "gone" doesn't survive
    // and the empty des falls back to the caller's "none". A card without an id and a relation
    // without a name are skipped.
    folder.write("cardDesc.xml", R"(<cards><c id="100010"><name>old</name><des>gone</des></c><c><name>no id</name></c>
        <c id="100010"><name>关羽</name><des/><rs name="桃园"/><rs/><rs name="五虎"/></c></cards>)");
    EXPECT_EQ(LLTools::cardName(100010), "关羽");
    EXPECT_EQ(LLDescManager::shareDesc()->findCardDescByCardId(100010).text("des", "none"), "none");
    EXPECT_THAT(LLDescManager::shareDesc()->findRelationTitleByCardId(100010), ElementsAre("桃园", "五虎"));

    // A file that breaks off fails to load, and the texts read before are no longer given out
    // either.
    folder.write("cardDesc.xml", "<cards><c");
    warnings.expect("loadFile falied:");
    EXPECT_FALSE(LLDescManager::shareDesc()->loadDescriptions());
    EXPECT_EQ(LLTools::cardName(100010), "读取名字失败");
}

TEST_F(CoreFiles, SmallDataFiles) {
    // Ids are accepted as texts and as numbers.
    folder.write("confi.db", encipher(R"({"unactivity": ["10001", 10002]})"));
    EXPECT_THAT(LLXMLReader::readValidCardTextId(), ElementsAre(10001, 10002));

    folder.write("task.xml", R"(<t><c id="1" name="A"><text>intro</text><s id="30001" use="5">go</s></c></t>)");
    const TaskChapterText chapter = LLXMLReader::readResourceOfTask("task.xml").at(0);
    EXPECT_EQ(chapter.bdes, "intro");
    ASSERT_EQ(chapter.info.size(), 1u);
    EXPECT_EQ(chapter.info[0].provender, "5");
}

TEST_F(CoreFiles, InterfaceTextsAreReadFromTheFileAtEachCall) {
    warnings.expect("uitext.plist");
    EXPECT_TRUE(LLTools::getUItextObjForKey("greeting").isNull());
    // The second round would still see "first" if the texts were kept after a read.
    for (const char* text : {"first", "second"}) {
        folder.write("uitext.plist", toPlistXml({{"greeting", text}}));
        EXPECT_EQ(LLTools::getUItextForKey("greeting"), text);
    }
    warnings.expect("No interface text \"farewell\"");
    EXPECT_EQ(LLTools::getUItextForKey("farewell"), "");
}

TEST_F(CoreFiles, UpdatesAreSearchedBeforeCopiedAssets) {
    host.storage = "/card/";
    // Only the packaged path is set here, so the temporary folder in the result comes from the
    // writable path. Earlier entries are searched first.
    files::setSearchPaths({"/packaged/"});
    LLResourceHelper::setResourceSearchPath();
    EXPECT_THAT(files::searchPaths(), ElementsAre("/card/update/", "/card/assets/", folder.path(), "/packaged/"));
}

}  // namespace
}  // namespace drel
