// Steps that set the campaign up through the dev server, as the fights of earlier days would have.
#pragma once

#include <initializer_list>

#include "core/store/LLAccount.h"
#include "devserver/DevServer.h"
#include "engine/io/Plist.h"
#include "tests/support/Tester.h"

namespace drel {

// Asks the dev server on behalf of the player who has logged in, past the wire.
inline LLJson askAsPlayer(Tester& tester, Json::Value request) {
    const LLJson login = tester.wire.sent("initrole");
    for (const char* key : {"cname", "uuid", "service"}) request[key] = login[key].value();
    return tester.devServer().answer(request);
}

// Wins the stages of a chapter without a battle, in this order, each with that many generals lost.
inline void winStages(Tester& tester, int type, int chapterId, std::initializer_list<int> stages, int fallen = 0) {
    for (int stage : stages) {
        askAsPlayer(tester,
                    jsonObject({{"action", "fighting"}, {"type", type}, {"taskid", stage}, {"btaskid", chapterId}}));
        askAsPlayer(tester, jsonObject({{"action", "fightresult"},
                                        {"taskid", stage},
                                        {"result", 1},
                                        {"btaskid", chapterId},
                                        {"type", type},
                                        {"dienum", fallen}}));
    }
}

// The first stage list that a player of some level sees introduces what the level has opened. Tests of something
// else have met it before.
inline void markIntroductionsSeen() {
    const Plist introductions = Plist::load("funIntro.plist");
    for (const std::string& key : introductions.keys()) {
        LLAccount::Instance()->setFunctionGuideInfo(std::string_view(key).substr(2));  // "lv8" is level 8
    }
}

// Opens a mode from the campaign panel by its button, and waits for its screen and for the panel to go.
inline void openFromCampaignPanel(Tester& tester, const char* button, const char* shows) {
    tester.tap("nav_task.png");
    tester.tap(button);
    tester.until(shows);
    tester.wait(0.5);
}

// The chapter's reward row comes last, and on a low window the player scrolls down to its button.
inline void scrollToReward(Tester& tester) {
    tester.until("task_reward_title.png");
    tester.scrollTo("领 取", {320, 300}, {320, 600});
}

inline constexpr std::initializer_list<int> kFirstChapterStages = {30001, 30005, 30010, 30015, 30020};

}  // namespace drel
