// What a save that parses has to hold before the server uses it: values within the bounds that the rules can count
// with, and cards, items and fragments that the card database knows. A player's save is checked whole; a record that
// many players share checks its own values, and leaves out the players and unions that are gone.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "devserver/state/Account.h"
#include "devserver/state/Catalogue.h"

namespace drel::server {

inline constexpr Time kLatestTime = 32503680000;  // 3000-01-01: a date beyond it is no date the clock gives

// Collects the first value out of its bounds.
class Bounds {
public:
    Bounds& operator()(const std::string& what, std::int64_t value, std::int64_t least, std::int64_t most);
    Bounds& require(bool holds, const std::string& what);

    // A date, from 1970 up to `kLatestTime`.
    Bounds& time(const std::string& what, Time value) { return (*this)(what + " time", value, 0, kLatestTime); }

    // A count or an id that the rules add to, from 0 up to the largest that a request may name.
    Bounds& count(const std::string& what, std::int64_t value) { return (*this)(what, value, 0, kLargestCount); }

    // An answer kept to be given again: an object, or null while there is none.
    Bounds& answer(const std::string& what, const Json::Value& value);

    static constexpr int kLargestCount = 999'999'999;  // `Params::kLargestWhole`

    const std::string& problem() const { return problem_; }

private:
    std::string problem_;
};

// The first value that can't be used, in a few words; empty when all can be.
std::string absurdityIn(const Account& account, const Catalogue& catalogue);

// Where a record read back differs from what was saved: a member of another type, a list cut to its length or a
// number that doesn't fit. Members that the record doesn't know, or that the save lacks, don't count.
std::string differenceIn(const Json::Value& saved, const Json::Value& restored, const std::string& where = "");

// The shared records as they are read at the start, each checked once before anything uses it. A record checks its
// values in `void check(RecordCheck&)`, if it has one, calling the bounds, and mends itself where it names a role that
// `knows` doesn't or a union that `record<UnionRoll>()` lacks: such a member is left out.
class RecordCheck : public Bounds {
public:
    RecordCheck(Json::Value& records, std::set<int> roles, const Catalogue& catalogue)
        : catalogue(catalogue), records_(records), roles_(std::move(roles)) {}

    const Catalogue& catalogue;

    // An invented player, or a client whose save is kept.
    bool knows(int rid) const;

    // Currencies, items, fragments or cards that the card database knows, in amounts that can be added up.
    void rewards(const std::string& what, const Rewards& rewards);

    // A fight out on what the game no longer has (a stage, a dungeon, a hero, a rival) is forgotten, so that the
    // player can fight again at once: a report of it then reads as one of a fight that is over. `fight` is all that
    // names it.
    template <class... Named>
    void fightOut(bool stillThere, Named&... fight) {
        if (!stillThere) ((fight = Named{}), ...);
    }

    // Another record, checked first; a new one if it was set aside, or while it is being checked.
    template <class T>
    T record() {
        verdict<T>();
        return restored<T>(LLJson(std::as_const(records_)[T::kKey]));
    }

    // Checks the record if that is not done yet. One that can't be used is taken out of the records, and its problem
    // is kept by key; one that has left something out is saved back as it is now.
    template <class T>
    void verdict();

    const std::map<std::string, std::string>& problems() const { return problems_; }

private:
    Json::Value& records_;
    const std::set<int> roles_;
    std::set<std::string> checked_;
    std::map<std::string, std::string> problems_;
};

template <class T>
void RecordCheck::verdict() {
    const std::string key = T::kKey;
    if (!checked_.insert(key).second || !records_.isMember(key)) return;
    const LLJson saved(records_[key]);
    T value = restored<T>(saved);
    const Json::Value read = store(value);
    RecordCheck own(records_, roles_, catalogue);
    own.checked_ = checked_;
    own.require(differenceIn(saved.value(), read).empty(), differenceIn(saved.value(), read));
    if constexpr (requires { value.check(own); }) {
        if (own.problem().empty()) value.check(own);
    }
    checked_.insert(own.checked_.begin(), own.checked_.end());
    problems_.insert(own.problems_.begin(), own.problems_.end());
    if (!own.problem().empty()) {
        problems_[key] = own.problem();
        records_.removeMember(key);
    } else if (Json::Value mended = store(value); mended != read) {
        records_[key] = std::move(mended);
    }
}

}  // namespace drel::server
