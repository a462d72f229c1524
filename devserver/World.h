// The game server without its wire: the card data, the accounts, the invented players, the records that they share,
// and the way a request is carried out.
#pragma once

#include <functional>
#include <memory>

#include "devserver/Options.h"
#include "devserver/rules/Dice.h"
#include "devserver/rules/Params.h"
#include "devserver/rules/Player.h"
#include "devserver/rules/Refusal.h"
#include "devserver/state/AccountStore.h"
#include "devserver/state/Catalogue.h"

namespace drel::server {

struct Feature;
struct Page;
struct PageRequest;
struct SavedRecord;

// The "service" of a client that has chosen no server yet, who keeps an account of his own under it.
inline constexpr int kNoService = -1;

// For one thread at a time, which drains its autorelease pool afterwards.
class World {
public:
    using Edit = std::function<void(Player&)>;

    explicit World(Options options);
    ~World();

    Options options;
    const Catalogue catalogue;
    AccountStore accounts;
    const std::uint32_t seed;  // the one given, or else one of this run
    Dice dice;

    Time now() const { return static_cast<Time>(options.clock()); }

    // The invented players as they were last saved: the strongest first, from the highest level down to the lowest.
    const std::vector<Account>& rivals();

    // Refuses when no invented player has this role id.
    const Account& rival(int rid);

    // Whatever the request is, the answer has a "code", and an "errorMsg" unless that is success. The names of the
    // members that were read go into `read`, if one is given.
    Json::Value answer(const LLJson& request, std::set<std::string>* read = nullptr);
    Page serve(const PageRequest& request);

    // Runs `work` on copies of every account and shared record that it opens, and saves them all together once it
    // returns; if it throws, nothing is kept. Within another, it is part of that one. The save is written after it
    // returns (see `AccountStore::save`): what it answers waits for `accounts.waitSaved(accounts.lastSave())`.
    void transact(const std::function<void()>& work);

    // Before the next request: once a save could not be written, the world goes back to what the disk has.
    void takeBackUnsaved();

    // Within `transact`: another role, a client's or an invented player's, by role id, which refuses when there is
    // none; or a client's role by its key, which is made if need be. The same role gives the same copy every time.
    Player& player(int rid);
    Player& player(const AccountKey& key);

    // Whether a role of this id is there: an invented player, or a client whose save was not set aside.
    bool knows(int rid);

    // Within `transact`: the copy of a shared record, which a feature declares.
    template <class T>
    T& shared() {
        requireDeclared(T::kKey, typeid(T));
        return sharedCopies().open<T>(accounts.shared());
    }

    // Within `transact`: a shared record only to read, as the request has it so far, without a copy of its own. Once
    // the request opens it to change, a reference taken before doesn't show what it changes.
    template <class T>
    const T& readShared() {
        requireDeclared(T::kKey, typeid(T));
        if (const T* copy = sharedCopies().find<T>()) return *copy;
        return accounts.shared().get<T>();
    }

    // Changes an account, which is made if need be, from outside its own requests. Nothing is kept if `edit` throws.
    void edit(const AccountKey& key, const Edit& edit);

    // The account of the latest action. Until there is one, an edit waits for the first.
    const Account* current() const { return current_ ? accounts.find(*current_) : nullptr; }
    void editCurrent(Edit edit);

private:
    struct Deal;

    Json::Value carryOut(const Params& params);
    Deal& deal();
    SharedCopies& sharedCopies();
    Player& openRole(const AccountKey& key, bool savedAnyway);
    void commit(Deal& deal);
    void playActs(Player& player);
    static void requireDeclared(const char* key, const std::type_info& type);

    // Checks the records of a kind that features declare, each as its struct says.
    RecordsCheck checkOf(std::vector<SavedRecord> Feature::*kind) const;

    std::vector<Account> rivals_;
    std::unique_ptr<Deal> deal_;
    std::optional<AccountKey> current_;
    std::vector<Edit> waitingEdits_;
};

template <class T>
T& Player::shared() {
    return world.shared<T>();
}

template <class T>
const T& Player::readShared() {
    return world.readShared<T>();
}

Json::Value answerOf(const Refusal& refusal);

// The answer to a request that failed on the server, which the log names with its action.
Json::Value answerOfFault(const LLJson& request, const std::string& why);

}  // namespace drel::server
