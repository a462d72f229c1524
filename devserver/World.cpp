#include "devserver/World.h"

#include <algorithm>

#include "devserver/Feature.h"
#include "devserver/rules/Profiles.h"
#include "devserver/rules/Rivals.h"
#include "devserver/state/SaveCheck.h"
#include "engine/base/Log.h"

namespace drel::server {
namespace {

template <class Handler>
Handler handlerOf(std::map<std::string, Handler> Feature::*table, const std::string& name) {
    for (const Feature& feature : features()) {
        if ((feature.*table).contains(name)) return (feature.*table).at(name);
    }
    return nullptr;
}

// A feature's own kind of an action comes before the action's common handler.
void (*handlerOf(const std::string& action, const Params& params))(Call&) {
    const LLJson type = params.raw()["type"];
    if (type.isNumber() || type.isText()) {
        const std::pair<std::string, int> kind{action, type.toInt()};
        for (const Feature& feature : features()) {
            if (feature.kinds.contains(kind)) return feature.kinds.at(kind);
        }
    }
    return handlerOf(&Feature::actions, action);
}

// A visitor has no account name and goes by his device.
std::string ownerOf(const Params& params) { return params.text(params.has("cname") ? "cname" : "uuid"); }

void runAction(Call& call, const std::string& action, void (*handler)(Call&)) {
    Player& player = call;
    runHooks(&Feature::before, player);
    handler(call);
    call.did(action);
    runHooks(&Feature::after, player);
    Json::Value& holder = call.roleHolder.empty() ? call.answer : call.answer[call.roleHolder];
    holder["role"] = roleRecord(call);
}

// When each act of the invented players last had its turn, counted in turns since 1970.
struct ActClock {
    static constexpr const char* kKey = "acts";
    std::map<std::string, Time> lastTurns;

    void check(RecordCheck& check) {
        for (const auto& [act, turn] : lastTurns) check(act + "'s last turn", turn, 0, kLatestTime);
    }

    void fields(Fields& field) { field("lastTurns", lastTurns); }
};

const bool declared = addFeature({.records = {record<ActClock>()}});

// FNV-1a over the seed, the act and the turn, so that a turn's luck depends on nothing else.
std::uint32_t turnSeed(std::uint32_t seed, const std::string& act, Time turn) {
    std::uint32_t hash = 2166136261u;
    const auto mix = [&](std::uint64_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) hash = (hash ^ ((value >> (8 * byte)) & 0xff)) * 16777619u;
    };
    mix(seed, 4);
    for (char c : act) mix(static_cast<unsigned char>(c), 1);
    mix(static_cast<std::uint64_t>(turn), 8);
    return hash;
}

}  // namespace

// The copies that one request works on.
struct World::Deal {
    struct Role {
        Account account;
        bool invented = false;
        std::optional<Player> player;
        std::optional<Json::Value> opened;  // as it was once caught up; none for a role that is saved anyway
    };

    std::map<int, std::unique_ptr<Role>> roles;  // by role id; a pointer, so that a role keeps its place
    SharedCopies shared;
    int nextRoleId = 0;

    // A saved role is caught up with the time, which by itself needs no saving.
    Player& add(World& world, Account account, bool invented, bool compared = true) {
        auto& role = roles[account.rid];
        role = std::make_unique<Role>(Role{std::move(account), invented});
        Player& player = role->player.emplace(world, role->account);
        player.catchUp();
        if (compared) role->opened = store(role->account);
        return player;
    }
};

Json::Value answerOf(const Refusal& refusal) {
    return jsonObject({{"code", refusal.code}, {"errorMsg", refusal.message}});
}

World::World(Options given)
    : options(std::move(given)),
      catalogue(options.packFolder),
      accounts(options.homeFolder,
               {[this](const Account& account) { return absurdityIn(account, catalogue); }, checkOf(&Feature::records),
                checkOf(&Feature::state), checkOf(&Feature::stateToday)}),
      seed(options.seed ? *options.seed : std::random_device()()),
      dice(seed) {}

World::~World() = default;

RecordsCheck World::checkOf(std::vector<SavedRecord> Feature::*kind) const {
    return [this, kind](Json::Value& records, const std::set<int>& roles) {
        RecordCheck check(records, roles, catalogue);
        for (const Feature& feature : features()) {
            for (const SavedRecord& record : feature.*kind) record.check(check);
        }
        return check.problems();
    };
}

const std::vector<Account>& World::rivals() {
    if (rivals_.empty()) {
        rivals_ = inventRivals(*this);
        for (const auto& [rid, saved] : accounts.invented()) {
            if (isInvented(rid)) rivals_[rid - kFirstInventedRid] = saved;
        }
    }
    return rivals_;
}

const Account& World::rival(int rid) {
    require(isInvented(rid), "大哥,找不到这位玩家");
    return rivals()[rid - kFirstInventedRid];
}

Json::Value World::answer(const LLJson& request, std::set<std::string>* read) {
    try {
        require(request.isObject(), "请求无法识别", kCodeBadRequest);
        Json::Value answer = carryOut(Params(request, read));
        if (!answer.isMember("code")) answer["code"] = kCodeSuccess;
        return answer;
    } catch (const Refusal& refusal) {
        return answerOf(refusal);
    } catch (const std::exception& fault) {
        return answerOfFault(request, fault.what());
    }
}

Json::Value answerOfFault(const LLJson& request, const std::string& why) {
    logWarning("dev server: \"%s\" failed: %s", request["action"].toText(), why);
    return answerOf({"服务器开小差了,请稍后再试", kCodeServerFault});
}

void World::takeBackUnsaved() {
    // The invented players are invented again, with what the disk has of them.
    if (accounts.takeBackUnsaved()) rivals_.clear();
}

Json::Value World::carryOut(const Params& params) {
    const std::string action = params.text("action");
    if (const auto handler = handlerOf(&Feature::guestActions, action)) {
        GuestCall call{*this, params, ownerOf(params)};
        handler(call);
        return std::move(call.answer);
    }
    const auto handler = handlerOf(action, params);
    require(handler, "服务器不支持这个操作", kCodeUnknownAction);

    const AccountKey key{ownerOf(params), params.whole("service", kNoService)};
    Json::Value answer;
    transact([&] {
        // Every action that succeeds is a deed of the caller's, so his role is saved without being compared.
        Call call(*this, openRole(key, true).account, params);
        for (const Edit& edit : waitingEdits_) edit(call);
        playActs(call);
        runAction(call, action, handler);
        answer = std::move(call.answer);
    });
    waitingEdits_.clear();
    current_ = key;
    return answer;
}

void World::transact(const std::function<void()>& work) {
    if (deal_) return work();
    deal_ = std::make_unique<Deal>();
    deal_->nextRoleId = accounts.nextRoleId();
    try {
        work();
        commit(*deal_);
    } catch (...) {
        deal_.reset();
        throw;
    }
    deal_.reset();
}

World::Deal& World::deal() {
    if (!deal_) throw std::logic_error("other roles and shared records are opened within a request");
    return *deal_;
}

Player& World::player(int rid) {
    Deal& open = deal();
    if (const auto found = open.roles.find(rid); found != open.roles.end()) return *found->second->player;
    if (isInvented(rid)) return open.add(*this, rival(rid), true);
    const Account* saved = accounts.findRole(rid);
    require(saved, "大哥,找不到这位玩家");
    return open.add(*this, *saved, false);
}

bool World::knows(int rid) {
    return isInvented(rid) || (deal_ && deal_->roles.contains(rid)) || accounts.findRole(rid);
}

Player& World::player(const AccountKey& key) { return openRole(key, false); }

// `savedAnyway`: the role is saved whether or not the request changes it, and so it need not be compared.
Player& World::openRole(const AccountKey& key, bool savedAnyway) {
    Deal& open = deal();
    for (const auto& [rid, role] : open.roles) {
        if (role->invented || role->account.key != key) continue;
        if (savedAnyway) role->opened.reset();
        return *role->player;
    }
    if (const Account* saved = accounts.find(key)) return open.add(*this, *saved, false, !savedAnyway);
    Player& made = open.add(*this, Account{.key = key, .rid = open.nextRoleId++, .createdAt = now()}, false, false);
    applyProfile(made, options.profile);
    return made;
}

SharedCopies& World::sharedCopies() { return deal().shared; }

void World::requireDeclared(const char* key, const std::type_info& type) {
    server::requireDeclared(SavedRecord{key, std::type_index(type)});
}

// Only what the request changed is written: of the roles and shared records that it opened, those that differ.
void World::commit(Deal& open) {
    Changes changes{.shared = open.shared.changes(accounts.shared()), .nextRoleId = open.nextRoleId};
    std::vector<int> invented;
    for (const auto& [rid, role] : open.roles) {
        if (role->opened && *role->opened == store(role->account)) continue;
        if (role->invented) invented.push_back(rid);
        (role->invented ? changes.invented : changes.accounts).push_back(std::move(role->account));
    }
    accounts.save(std::move(changes));
    for (int rid : invented) rivals_[rid - kFirstInventedRid] = accounts.invented().at(rid);
}

void World::playActs(Player& player) {
    for (const Feature& feature : features()) {
        for (const Act& act : feature.acts) {
            const Time latest = player.now / act.every;
            // Most requests come between two turns, and leave the record unopened.
            const auto& played = readShared<ActClock>().lastTurns;
            if (const auto found = played.find(act.name); found != played.end() && found->second >= latest) continue;
            Time& last = shared<ActClock>().lastTurns[act.name];
            for (Time turn = std::max(last + 1, latest - act.mostMissed + 1); turn <= latest; ++turn) {
                Turn played{*this, player, turn * act.every, Dice(turnSeed(seed, act.name, turn))};
                act.play(played);
            }
            last = std::max(last, latest);
        }
    }
}

void World::edit(const AccountKey& key, const Edit& edit) {
    transact([&] { edit(player(key)); });
}

void World::editCurrent(Edit change) {
    if (current_) return edit(*current_, change);
    waitingEdits_.push_back(std::move(change));
}

Page World::serve(const PageRequest& request) {
    const std::string folder = request.path.substr(0, request.path.find('/', 1) + 1);
    auto page = handlerOf(&Feature::pages, request.path);
    if (!page) page = handlerOf(&Feature::pages, folder);
    if (!page) return {.status = 404};
    try {
        return page(*this, request);
    } catch (const Refusal& refusal) {
        return {writeJson(answerOf(refusal))};
    } catch (const std::exception& fault) {
        logWarning("dev server: %s failed: %s", request.path, fault.what());
        return {.status = 500};
    }
}

// The client's level decides whom a turn picks: those within a few levels of his, or else the nearest.
Player& Turn::actor() {
    constexpr int kLevelsApart = 3;
    const std::vector<Account>& invented = world.rivals();
    const int level = player.account.level;
    const auto apart = [level](const Account& account) { return std::abs(account.level - level); };
    const int nearest = apart(*std::ranges::min_element(invented, {}, apart));
    std::vector<int> near;
    for (const Account& account : invented) {
        if (apart(account) <= std::max(nearest, kLevelsApart)) near.push_back(account.rid);
    }
    return world.player(dice.pick(near));
}

}  // namespace drel::server
