#include "devserver/rules/Society.h"

#include <algorithm>
#include <set>

#include "devserver/Feature.h"

namespace drel::server {
namespace {

// Several features read these, so none of them owns the declaration.
const bool declared = addFeature({.records = {record<ChatChannels>(), record<UnionRoll>(), record<Ladder>()}});

}  // namespace

Time ChatChannels::newest(const std::string& channel) const {
    const auto found = lines.find(channel);
    return found == lines.end() || found->second.empty() ? 0 : found->second.front().dateLine;
}

void ChatChannels::add(const std::string& channel, ChatLine line) {
    line.dateLine = std::max(line.dateLine, newest(channel) + 1);
    std::vector<ChatLine>& kept = lines[channel];
    kept.insert(kept.begin(), std::move(line));
    if (std::ssize(kept) > kKeptLines) kept.pop_back();
}

void ChatChannels::check(RecordCheck& check) {
    for (auto& [channel, kept] : lines) {
        std::erase_if(kept, [&](const ChatLine& line) { return !check.knows(line.rid); });
        for (const ChatLine& line : kept) check.time(strf("%s line's", channel), line.dateLine);
    }
}

const UnionRoll::Union* UnionRoll::unionOf(int rid) const {
    for (const auto& [id, found] : unions) {
        if (std::ranges::find(found.members, rid) != found.members.end()) return &found;
    }
    return nullptr;
}

UnionRoll::Union& UnionRoll::found(std::string name, int leader) {
    leave(leader);
    const int id = ++lastId;
    return unions[id] = {id, std::move(name), leader, {leader}};
}

void UnionRoll::leave(int rid) {
    const Union* left = unionOf(rid);
    if (!left) return;
    Union& changed = unions.at(left->id);
    std::erase(changed.members, rid);
    if (changed.members.empty()) {
        unions.erase(changed.id);
    } else if (changed.leader == rid) {
        changed.leader = changed.members.front();
    }
}

void UnionRoll::check(RecordCheck& check) {
    check("last union id", lastId, 0, Params::kLargestWhole);
    std::set<int> placed;
    for (auto& [id, one] : unions) {
        check.require(one.id == id && id >= 1 && id <= lastId, strf("its union %d is kept under another id", id));
        std::erase_if(one.members, [&](int rid) { return !check.knows(rid); });
        for (int rid : one.members) check.require(placed.insert(rid).second, strf("its role %d is in two places", rid));
        if (!one.members.empty() && std::ranges::find(one.members, one.leader) == one.members.end())
            one.leader = one.members.front();
    }
    std::erase_if(unions, [](const auto& entry) { return entry.second.members.empty(); });
}

int Ladder::rankOf(int rid) const {
    const auto found = std::ranges::find(rids, rid);
    return found == rids.end() ? 0 : static_cast<int>(found - rids.begin()) + 1;
}

int Ladder::enter(int rid) {
    if (!rankOf(rid)) rids.push_back(rid);
    return rankOf(rid);
}

void Ladder::swapIfHigher(int challenger, int beaten) {
    const int mine = enter(challenger);
    const int theirs = enter(beaten);
    if (theirs < mine) std::swap(rids[mine - 1], rids[theirs - 1]);
}

void Ladder::check(RecordCheck& check) {
    std::set<int> placed;
    std::erase_if(rids, [&](int rid) { return !check.knows(rid) || !placed.insert(rid).second; });
}

int powerOf(const Account& account) {
    int power = 0;
    for (const Card& card : account.cards) {
        if (card.inFormation()) power += card.isGeneral() ? 120 * card.level * (card.round + 1) : 40 * card.level;
    }
    return power;
}

}  // namespace drel::server
