// One account at one moment, with the rules that every feature shares: paying, rewards, levels, deeds, formation.
#pragma once

#include <string_view>
#include <typeinfo>

#include "devserver/rules/Calendar.h"
#include "devserver/rules/Dice.h"
#include "devserver/rules/Refusal.h"
#include "devserver/state/Account.h"
#include "devserver/state/Catalogue.h"

namespace drel::server {

class World;

// Throws unless a feature declares this struct of its state, or of its state of the day; else true.
bool requireOwnState(const char* key, const std::type_info& type, bool today);

class Player {
public:
    Player(World& world, Account& account);

    World& world;
    Account& account;
    const Catalogue& catalogue;
    Dice& dice;
    const Time now;

    // A feature's own saved struct, and one that starts afresh each day, which the feature declares.
    template <class T>
    T& state() {
        [[maybe_unused]] static const bool declared = requireOwnState(T::kKey, typeid(T), false);
        return account.state.get<T>();
    }
    template <class T>
    T& stateToday() {
        [[maybe_unused]] static const bool declared = requireOwnState(T::kKey, typeid(T), true);
        return account.stateToday.get<T>();
    }

    // The same only to read, which costs no copy: what runs on every request (a hook, the keys of "role") takes these.
    template <class T>
    const T& readState() {
        [[maybe_unused]] static const bool declared = requireOwnState(T::kKey, typeid(T), false);
        return account.state.read<T>();
    }
    template <class T>
    const T& readStateToday() {
        [[maybe_unused]] static const bool declared = requireOwnState(T::kKey, typeid(T), true);
        return account.stateToday.read<T>();
    }

    // A record that many players share, as this request has it; see `World::shared`.
    template <class T>
    T& shared();

    // Such a record only to read, which costs no copy; see `World::readShared`.
    template <class T>
    const T& readShared();

    // Another role as this request has it, a client's or an invented player's; see `World::player`.
    Player& other(int rid);

    // Starts a new day if one has come, and adds the food that has grown back.
    void catchUp();
    int secondsToNextFood() const;

    // Takes a currency, items or fragments, and refuses when there are too few: with `kCodeTooLittleFood` for food,
    // which the client answers with its prompt to buy food, `kCodeTooLittleGold` for gold, `kCodeCannotPay` else.
    void charge(Reward price);
    void charge(const Rewards& prices);
    void chargeGold(int amount) { charge(Reward{kGold, amount}); }
    void chargeSilver(int amount) { charge(Reward{kSilver, amount}); }
    void chargeFood(int amount) { charge(Reward{kFood, amount}); }

    // Gives a currency, experience, items, fragments or cards. A full bag never loses a reward: see `requireRoom`.
    void grant(Reward reward);
    void grant(const Rewards& rewards);
    void grantGift(const Gift& gift);

    // Takes one pack off the stack with this "lid" and gives it back unopened.
    Gift takeGift(int lid);

    // Each level gained brings food, and the horses grow with it.
    void gainExp(int exp);
    void setLevel(int level);

    // Refuses with `kCodeRoleBagFull` or `kCodeEquipBagFull` when the bag for generals or for equipment is full.
    // After a fight the client answers them with its prompt to make room, after a draw or purchase with the text.
    void requireRoom(eCardType type) const;

    Card& addCard(int tid, int level = 1, int round = 0);

    // Refuses unless the player holds the card, and it is of that type if one is given.
    Card& card(int cid, eCardType type = kCardTypeNone);

    // Takes a card out of the bag and gives it back; refuses one that is in the formation.
    Card useUpCard(int cid, eCardType type = kCardTypeNone);

    // Puts a general or a piece of equipment into a unit, in place of what was there. A general takes over his
    // forerunner's battle position, or else the first free one.
    void place(Card& card, int unit);

    // Deeds are what tasks, achievements and the guide go by. Every action that succeeds counts as one under its own
    // name, and paying counts "spent:<tid>"; call `did` for what the name alone doesn't say, such as a win.
    void did(const std::string& deed, int count = 1);
    int deeds(const std::string& deed) const;
    int deedsToday(const std::string& deed) const;
    static std::string spent(int tid);

private:
    static int shortOf(int tid);
    int& counterOf(int tid);
    void regainFood();
    int firstFreePosition() const;
};

}  // namespace drel::server
