// How a new player climbs the story campaign: the guide, then stage after stage with the growth that a player does in
// between (free draws, offering the spare generals, wearing and levelling what drops, replaying won stages), all
// through the dev server's own requests. Each fight is decided by the battle's rules with the device's luck, as the
// client decides it, so the numbers that come out are those of a real play-through.
#include <cstdio>
#include <set>
#include <span>

#include "battle/FightAnswer.h"
#include "battle/rules/Fight.h"
#include "devserver/rules/Dice.h"
#include "devserver/rules/Records.h"
#include "tests/devserver/ServerTest.h"

namespace drel::server {
namespace {

constexpr int kNormal = 1;
constexpr int kElite = 3;
constexpr int kSeeds = 10;             // lucks that a fight is judged by
constexpr Time kSession = 12 * kHour;  // a player who comes twice a day finds 72 food grown back
constexpr int kMostOfferings = 6;
constexpr int kSilverKept = 20000;
constexpr int kMostSessionsForAStage = 20;  // a climb that stalls gives up there

struct Stage {
    int kind = kNormal;
    int chapter = 0;
    int id = 0;
    int suggestedLevel = 0;
    int food = 0;
};

// Where the player stood when he first won a stage.
struct Milestone {
    Stage stage;
    int session = 0;
    int level = 0;
    std::vector<int> generalLevels;  // by seat
    int fights = 0;                  // all fought so far, won or lost
    int food = 0;                    // all spent so far
    int winsOfTen = 0;               // of the winning team against that stage, over ten lucks
};

class CampaignClimb : public ServerTest {
protected:
    CampaignClimb() : ServerTest(Profile::newcomer) {}

    LLJson must(const std::string& action, std::initializer_list<JsonMember> members = {}) {
        const LLJson answer = ask(action, members);
        EXPECT_EQ(answer["code"].toInt(), 1000) << action << ": " << answer["errorMsg"].toText();
        return answer;
    }

    // By chapter, in playing order.
    std::vector<std::vector<Stage>> chaptersOf(int kind) {
        std::vector<std::vector<Stage>> chapters;
        for (LLJson record : ask("tasklist", {{"type", kind}, {"taskversion", -1}})["tasklist"]) {
            std::vector<Stage>& stages = chapters.emplace_back();
            for (LLJson stage : record["info"]) {
                stages.push_back({kind, record["btid"].toInt(), stage["stid"].toInt(), stage["suggestlv"].toInt(),
                                  stage["provender"].toInt()});
            }
        }
        return chapters;
    }

    std::vector<Stage> stagesOf(int chapter) {
        for (const std::vector<Stage>& stages : chaptersOf(kNormal)) {
            if (!stages.empty() && stages.front().chapter == chapter) return stages;
        }
        return {};
    }

    struct Outcome {
        bool won = false;
        int fallen = 0;
    };

    // The fight's answer played out with one luck.
    Outcome playOut(const LLJson& answer, std::uint32_t seed) {
        Outcome outcome;
        server->edit([&](Player& player) {
            FightAnswer read = FightAnswer::read(answer, kBattleTypeTask, player.catalogue.cards());
            Dice dice(seed);
            const auto luck = [&dice] { return static_cast<std::uint32_t>(dice.below(1 << 30)); };
            outcome.won = battle::Fight({read.players, 0}, {read.enemies, 0}, battle::Chance(luck)).playOut();
            outcome.fallen = static_cast<int>(
                std::ranges::count_if(read.players, [](const battle::Fighter& fighter) { return !fighter.alive; }));
        });
        return outcome;
    }

    int winsOfTen(const LLJson& answer) {
        int wins = 0;
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) wins += playOut(answer, seed * 7919).won;
        return wins;
    }

    // Fights the stage once, and reports how it went; nothing when the server refuses the fight.
    std::optional<bool> fight(const Stage& stage, bool judged = false) {
        const LLJson answer = ask("fighting", {{"type", stage.kind}, {"taskid", stage.id}, {"btaskid", stage.chapter}});
        if (answer["code"].toInt() != 1000) return std::nullopt;
        ++fights_;
        food_ += stage.food;
        if (judged) lastWinsOfTen_ = winsOfTen(answer);
        const Outcome outcome = playOut(answer, static_cast<std::uint32_t>(luck_.below(1 << 30)));
        const bool won = outcome.won;
        if (won) {
            must("fightresult", {{"taskid", stage.id},
                                 {"result", 1},
                                 {"btaskid", stage.chapter},
                                 {"type", stage.kind},
                                 {"dienum", outcome.fallen}});
        } else {
            must("fightresult", {{"taskid", stage.id}, {"result", 0}});
        }
        return won;
    }

    void nextSession() {
        now += kSession;
        ++session_;
    }

    // The guide's ten tasks, with the requests that its screens send.
    // With the starting general that the player picks.
    void playGuide(int starter = 10102) {
        must("setusername", {{"username", "桃园游侠"}});
        must("createrole", {{"tid", starter}, {"storyid", 2}});
        winFirstTime(stagesOf(Account::kFirstStage)[0]);
        must("buycard", {{"goodsid", 100}});
        must("useprops", {{"lid", server->account().gifts.front().lid()}});
        arrange();
        winFirstTime(stagesOf(Account::kFirstStage)[1]);
        EXPECT_EQ(role()["guide"].toInt(), Account::kGuideFinished);
    }

    void winFirstTime(const Stage& stage) {
        while (!fight(stage, true).value_or(false)) {
            ASSERT_LT(fights_, 50) << "the guide's stage " << stage.id << " is not won";
        }
        milestones_.push_back(milestone(stage));
    }

    Milestone milestone(const Stage& stage) {
        const Account account = server->account();
        Milestone reached{stage, session_, account.level, {}, fights_, food_, lastWinsOfTen_};
        for (int seat = 0; seat < LLBaseCamp::kUnitCount; ++seat) {
            if (const Card* general = account.generalOf(seat)) reached.generalLevels.push_back(general->level);
        }
        return reached;
    }

    // What a general or a piece of equipment is worth in a fight, by its own attributes.
    std::map<int, int> worthByCid() {
        std::map<int, int> worth;
        server->edit([&](Player& player) {
            for (const Card& card : player.account.cards) {
                const Attributes<int> attributes = cardData(player.catalogue, card)->attributes();
                worth[card.cid] = attributes.atk * 4 + attributes.def * 4 + attributes.hp + attributes.speed;
            }
        });
        return worth;
    }

    std::map<int, int> jobByCid() {
        std::map<int, int> jobs;
        server->edit([&](Player& player) {
            for (const Card& card : player.account.cards) {
                if (card.isGeneral())
                    jobs[card.cid] = cardData(player.catalogue, card)->as<LLRoleCardData>()->getJobType();
            }
        });
        return jobs;
    }

    // The best generals of different names in the open seats, those who fight hand to hand in front, and the best
    // piece of each kind on each of them.
    void arrange() {
        const std::map<int, int> worth = worthByCid();
        const Account account = server->account();
        std::vector<const Card*> generals;
        for (const Card& card : account.cards) {
            if (card.isGeneral()) generals.push_back(&card);
        }
        std::ranges::sort(generals, std::greater(), [&](const Card* card) { return worth.at(card->cid); });
        std::vector<int> chosen;
        std::set<int> names;
        for (const Card* general : generals) {
            if (std::ssize(chosen) < account.openUnits() && names.insert(general->tid).second)
                chosen.push_back(general->cid);
        }
        std::vector<int> seated(LLBaseCamp::kUnitCount, 0);
        for (int seat = 0; seat < LLBaseCamp::kUnitCount; ++seat) {
            if (const Card* general = account.generalOf(seat)) seated[seat] = general->cid;
        }
        std::vector<int> newcomers;
        for (int cid : chosen) {
            if (std::ranges::find(seated, cid) == seated.end()) newcomers.push_back(cid);
        }
        const auto isChosen = [&](int cid) { return cid != 0 && std::ranges::find(chosen, cid) != chosen.end(); };
        const auto tidOf = [&](int cid) { return cid == 0 ? 0 : account.findCard(cid)->tid; };
        for (int cid : newcomers) {
            // A namesake can only be replaced in his own seat; seats fill from the first.
            int seat = 0;
            while (seat < account.openUnits() && tidOf(seated[seat]) != tidOf(cid)) ++seat;
            if (seat == account.openUnits()) {
                seat = 0;
                while (isChosen(seated[seat])) ++seat;
            }
            seated[seat] = cid;
            must("changetroop", {{"cid", cid},
                                 {"seat", seat},
                                 {"type", LLTools::campSubTypeForReplace(account.findCard(cid)->subType())},
                                 {"battle", grid(seated)}});
        }
        must("changebattle", {{"battle", grid(seated)}});
        wearBest(worth);
    }

    Json::Value grid(const std::vector<int>& seated) {
        const std::map<int, int> jobs = jobByCid();
        constexpr int kFront[] = {2, 1, 3, 5, 4, 6, 8, 7, 9};
        constexpr int kBack[] = {8, 7, 9, 5, 4, 6, 2, 1, 3};
        std::set<int> taken;
        Json::Value battle = jsonObject();
        for (int cid : seated) {
            if (cid == 0) continue;
            const int job = jobs.at(cid);
            const bool inFront = job == 1 || job == 4;  // the warrior and the shield
            for (int place : inFront ? std::span<const int>(kFront) : std::span<const int>(kBack)) {
                if (!taken.insert(place).second) continue;
                battle[std::to_string(place)] = cid;
                break;
            }
        }
        return battle;
    }

    void wearBest(const std::map<int, int>& worth) {
        for (const eCardSubType kind :
             {kCardSubTypeWeapon, kCardSubTypeArmor, kCardSubTypeOrnament, kCardSubTypeHorse}) {
            const Account account = server->account();
            std::vector<const Card*> pieces;
            for (const Card& card : account.cards) {
                if (card.subType() == kind) pieces.push_back(&card);
            }
            std::ranges::sort(pieces, std::greater(), [&](const Card* card) { return worth.at(card->cid); });
            for (int seat = 0; seat < account.openUnits() && seat < std::ssize(pieces); ++seat) {
                if (!account.generalOf(seat) || pieces[seat]->unit == seat) continue;
                must("changetroop",
                     {{"cid", pieces[seat]->cid}, {"seat", seat}, {"type", LLTools::campSubTypeForReplace(kind)}});
            }
        }
    }

    // Free draws, the bag's purses and packs, the spare generals offered to the weakest seated one, and what is worn
    // levelled as far as the silver goes.
    void grow() {
        for (LLJson goods : ask("cardshop")["goods"]) {
            if (goods["isfree"].toBool()) must("buycard", {{"goodsid", goods["goodsid"].toInt()}});
        }
        const Account bag = server->account();
        for (const Gift& gift : bag.gifts) must("useprops", {{"lid", gift.lid()}});
        for (int purse = 0; purse < bag.amountOf(21014); ++purse) must("useprops", {{"lid", 21014}});
        arrange();
        offerSpares();
        arrange();
        splitSpareEquipment();
        // Silver for the next offerings stays.
        const Account account = server->account();
        if (account.silver < kSilverKept) return;
        for (const Card& card : account.cards) {
            if (card.inFormation() && !card.isGeneral() && card.subType() != kCardSubTypeHorse) {
                ask("fastequipgrade", {{"cid", card.cid}});
            }
        }
    }

    void offerSpares() {
        const Account account = server->account();
        const Card* weakest = nullptr;
        for (int seat = 0; seat < account.openUnits(); ++seat) {
            const Card* general = account.generalOf(seat);
            if (general && (!weakest || general->level < weakest->level)) weakest = general;
        }
        if (!weakest) return;
        const int affordable = std::min(kMostOfferings, account.silver / (weakest->level * 100));
        std::string offerings;
        int count = 0;
        for (const Card& card : account.cards) {
            if (!card.isGeneral() || card.inFormation() || count == affordable) continue;
            offerings += (offerings.empty() ? "" : ",") + std::to_string(card.cid);
            ++count;
        }
        if (count > 0) must("cardgrade", {{"target", weakest->cid}, {"cards", offerings}});
    }

    // Once half the bag is spare equipment, keeps the eight best pieces that nobody wears, for the seats still to
    // open, and splits the rest.
    void splitSpareEquipment() {
        const std::map<int, int> worth = worthByCid();
        const Account account = server->account();
        std::vector<const Card*> spares;
        for (const Card& card : account.cards) {
            if (!card.isGeneral() && !card.inFormation()) spares.push_back(&card);
        }
        if (std::ssize(spares) < account.equipCapacity / 2) return;
        std::ranges::sort(spares, std::greater(), [&](const Card* card) { return worth.at(card->cid); });
        std::string split;
        for (std::size_t index = 8; index < spares.size(); ++index) {
            split += (split.empty() ? "" : ",") + std::to_string(spares[index]->cid);
        }
        if (!split.empty()) must("splitcard", {{"cards", split}});
    }

    // A level, a seated general's level or a piece's level that has changed since the last loss.
    std::vector<int> strength() {
        const Account account = server->account();
        std::vector<int> levels{account.level};
        for (const Card& card : account.cards) {
            if (card.inFormation()) levels.push_back(card.tid * 1000 + card.level);
        }
        return levels;
    }

    // Climbs to the stage's first win: tries it whenever the team has grown since the last loss, and meanwhile
    // replays the best won stage that has fights left today. Gives up after so many sessions of play.
    void climbTo(const Stage& target, const std::vector<Stage>& won, int mostSessions) {
        std::vector<int> lostWith;
        for (int sessions = 0; sessions < mostSessions; nextSession(), ++sessions) {
            grow();
            while (true) {
                if (strength() != lostWith) {
                    if (food() < target.food) break;
                    if (fight(target, true).value_or(false)) {
                        milestones_.push_back(milestone(target));
                        claimRewards();
                        return;
                    }
                    lostWith = strength();
                    grow();
                    continue;
                }
                if (!replay(won)) break;
                grow();
            }
        }
        ADD_FAILURE() << "stage " << target.id << " is not won after " << mostSessions << " sessions of play";
    }

    // A stage lost on a replay is passed over for a lower one until the team has grown.
    bool replay(const std::vector<Stage>& won) {
        if (strength() != shakyWith_) shaky_.clear();
        for (auto stage = won.rbegin(); stage != won.rend(); ++stage) {
            if (shaky_.contains(stage->id) || food() < stage->food) continue;
            const std::optional<bool> result = fight(*stage);
            if (!result) continue;
            if (!*result) {
                shaky_.insert(stage->id);
                shakyWith_ = strength();
            }
            return true;
        }
        return false;
    }

    int food() { return role()["provender"].toInt(); }

    void claimRewards() {
        for (const int kind : {kNormal, kElite}) {
            for (const std::vector<Stage>& stages : chaptersOf(kind)) {
                const int chapter = stages.front().chapter;
                ask("receivereward", {{"eid", 3000000 + chapter}, {"type", kind}, {"btaskid", chapter}});
            }
        }
    }

    void print() {
        std::printf("%-8s %-5s %-8s %-6s %-6s %-6s %-10s %s\n", "stage", "sugg", "session", "level", "fights", "food",
                    "wins/10", "generals");
        for (const Milestone& step : milestones_) {
            std::string levels;
            for (int level : step.generalLevels) levels += std::to_string(level) + " ";
            std::printf("%-8d %-5d %-8d %-6d %-6d %-6d %-10d %s\n", step.stage.id, step.stage.suggestedLevel,
                        step.session, step.level, step.fights, step.food, step.winsOfTen, levels.c_str());
        }
    }

    // The next stage of either kind, the lower suggested level first: an elite chapter opens with its normal one.
    std::vector<Stage> climbingOrder() {
        const std::vector<std::vector<Stage>> normal = chaptersOf(kNormal);
        const std::vector<std::vector<Stage>> elite = chaptersOf(kElite);
        std::vector<Stage> order;
        std::size_t chapter = 0, stage = 0, eliteChapter = 0, eliteStage = 0;
        while (chapter < normal.size() || eliteChapter < elite.size()) {
            const bool eliteOpen = eliteChapter < elite.size() && eliteChapter < chapter;
            const bool normalLeft = chapter < normal.size();
            if (!normalLeft && !eliteOpen) break;
            const bool takeElite = eliteOpen && (!normalLeft || elite[eliteChapter][eliteStage].suggestedLevel <
                                                                    normal[chapter][stage].suggestedLevel);
            if (takeElite) {
                order.push_back(elite[eliteChapter][eliteStage]);
                if (++eliteStage == elite[eliteChapter].size()) ++eliteChapter, eliteStage = 0;
            } else {
                order.push_back(normal[chapter][stage]);
                if (++stage == normal[chapter].size()) ++chapter, stage = 0;
            }
        }
        return order;
    }

    // Climbs in the order above up to that stage, or to the end, replaying normal stages in between.
    void climbThrough(int last = 0) {
        std::vector<Stage> won;
        for (const Stage& stage : climbingOrder()) {
            if (stage.kind == kNormal && stage.id <= server->account().stage) {
                won.push_back(stage);
            } else {
                climbTo(stage, won, kMostSessionsForAStage);
                if (stage.kind == kNormal) won.push_back(stage);
            }
            if (stage.id == last || HasFailure()) return;
        }
    }

    const Milestone& milestoneOf(int stage) {
        const auto found = std::ranges::find(milestones_, stage, [](const Milestone& step) { return step.stage.id; });
        EXPECT_NE(found, milestones_.end()) << stage;
        return found == milestones_.end() ? milestones_.front() : *found;
    }

    std::set<int> shaky_;
    std::vector<int> shakyWith_;
    Dice luck_{20250115};
    int session_ = 0;
    int fights_ = 0;
    int food_ = 0;
    int lastWinsOfTen_ = 0;
    std::vector<Milestone> milestones_;
};

// Whichever general he starts with: the fighter, the archer or the strategist.
class CampaignClimbFrom : public CampaignClimb, public ::testing::WithParamInterface<int> {};

TEST_P(CampaignClimbFrom, ANewPlayerTakesTheSecondChapterWithWhatTheFirstGivesAndADayOfPlay) {
    playGuide(GetParam());
    climbThrough(30120);
    const Milestone& end = milestoneOf(30120);
    EXPECT_LE(end.session, 2) << "a day of play";
    EXPECT_LE(end.fights, 60);
    EXPECT_GE(end.level, 6) << "levels come from replaying stages";
    for (const Stage& stage : stagesOf(30100)) {
        const Milestone& step = milestoneOf(stage.id);
        EXPECT_GE(step.level, stage.suggestedLevel - 3) << stage.id;
    }
}

INSTANTIATE_TEST_SUITE_P(Starters, CampaignClimbFrom, ::testing::Values(10102, 10103, 10104));

TEST_F(CampaignClimb, TheGuidesTeamRarelyWinsTheSecondChapter) {
    playGuide();
    for (const Stage& stage : stagesOf(30100)) {
        server->edit([&](Player& player) {
            player.account.stage = stage.id - 1;
            player.account.food = Account::kFullFood;
        });
        const LLJson answer = ask("fighting", {{"type", kNormal}, {"taskid", stage.id}, {"btaskid", stage.chapter}});
        ASSERT_EQ(answer["code"].toInt(), 1000) << answer["errorMsg"].toText();
        EXPECT_LE(winsOfTen(answer), 3) << stage.id;
    }
}

// No stage holds the climb up for long, and each is first won near the level that it suggests.
TEST_F(CampaignClimb, TheWholeCampaignClimbsWithoutAWall) {
    playGuide();
    climbThrough();
    print();
    EXPECT_EQ(milestones_.size(), climbingOrder().size());
    for (std::size_t index = 1; index < milestones_.size(); ++index) {
        const Milestone& step = milestones_[index];
        EXPECT_LE(step.session - milestones_[index - 1].session, 3) << step.stage.id;
        EXPECT_NEAR(step.level, step.stage.suggestedLevel, 4) << step.stage.id;
    }
    EXPECT_LE(milestones_.back().session, 30);
}

}  // namespace
}  // namespace drel::server
