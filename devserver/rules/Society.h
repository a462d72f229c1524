// The shared records that several features read: the chat lines of each channel, who belongs to which union, and the
// arena ladder. Each is changed through `Player::shared<T>()` within a request; the features that own what is
// written here keep the rest of their records themselves.
#pragma once

#include "devserver/state/SaveCheck.h"

namespace drel::server {

// The horn, the item that a line of the world chat costs and that union rewards and letters give.
inline constexpr int kHorn = 21009;

// One line of a chat channel, as the client reads it, with the speaker's role id beside it.
struct ChatLine {
    int rid = 0;
    std::string speaker;
    std::string content;
    Time dateLine = 0;

    void fields(Fields& field) { field("rid", rid)("username", speaker)("content", content)("dateline", dateLine); }
};

struct ChatChannels {
    static constexpr const char* kKey = "chatLines";
    static constexpr int kKeptLines = 20;
    static constexpr const char* kWorld = "world";

    std::map<std::string, std::vector<ChatLine>> lines;  // by channel, such as "world" or "union:7"; the newest first

    Time newest(const std::string& channel) const;

    // The client drops a line whose date line is no later than that of the one before, so a line never shares one.
    void add(const std::string& channel, ChatLine line);

    // Leaves out the lines of those who are gone.
    void check(RecordCheck& check);

    void fields(Fields& field) { field("lines", lines); }
};

// Who belongs to which union. The union's own records (its level, applications, dungeon) belong to its feature.
struct UnionRoll {
    static constexpr const char* kKey = "unionRoll";

    struct Union {
        int id = 0;
        std::string name;
        int leader = 0;            // a role id
        std::vector<int> members;  // role ids, the leader among them

        void fields(Fields& field) { field("id", id)("name", name)("leader", leader)("members", members); }
    };

    std::map<int, Union> unions;  // by id
    int lastId = 0;

    // Null for a role of no union.
    const Union* unionOf(int rid) const;
    Union& found(std::string name, int leader);

    // Does nothing when the role is of no union; a union that loses its last member ends.
    void leave(int rid);

    // Leaves out those who are gone, and a union with nobody left; the first left leads one whose leader is gone.
    void check(RecordCheck& check);

    void fields(Fields& field) { field("unions", unions)("lastId", lastId); }
};

// The arena's ranks, 1 the best. A role that has never fought there holds none.
struct Ladder {
    static constexpr const char* kKey = "ladder";

    std::vector<int> rids;  // the best first

    // 0 for a role that is not on it.
    int rankOf(int rid) const;

    // Puts a role on at the bottom if it isn't there yet, and gives its rank.
    int enter(int rid);

    // The challenger takes the place of the one beaten when that is better, and the beaten one his.
    void swapIfHigher(int challenger, int beaten);

    // Leaves out those who are gone, and a second place of the same role.
    void check(RecordCheck& check);

    void fields(Fields& field) { field("rids", rids); }
};

// The combat power that the lists of friends, unions and the war show: what the formation's generals and their gear
// add up to.
int powerOf(const Account& account);

}  // namespace drel::server
