// The hegemony: a season a week across the servers, in two divisions. Sign-up on Monday and Tuesday; the
// preliminaries at Wednesday's start, where each group's best goes to the division's eight; their quarter-finals at
// ten on Wednesday, the semi-finals at eight on Thursday evening and the final at eight on Friday evening.
#pragma once

#include <map>

#include "devserver/features/tournament/Knockout.h"

namespace drel::server::hegemony {

inline constexpr int kHeaven = 1;
inline constexpr int kEarth = 2;

struct Group {
    std::string title;
    std::vector<int> entrants;            // indexes into the division's field
    std::vector<knockout::Match> rounds;  // one battle each, every one against every other

    void fields(Fields& field) { field("title", title)("entrants", entrants)("rounds", rounds); }
};

struct Division {
    std::vector<knockout::Entrant> field;  // everyone who plays the preliminaries
    std::vector<Group> groups;
    std::vector<int> eight;                // indexes into the field, in slot order
    std::vector<knockout::Match> matches;  // over the eight: four quarter-finals, two semi-finals, the final
    std::map<std::string, int> bets;       // worth that bets have added, by "rid@service"

    void fields(Fields& field_) {
        field_("field", field)("groups", groups)("eight", eight)("matches", matches)("bets", bets);
    }
};

// A client's player who has signed up.
struct SignUp {
    std::string owner;
    int service = 0;
    int rid = 0;

    void fields(Fields& field) { field("owner", owner)("service", service)("rid", rid); }
};

struct Season {
    static constexpr const char* kKey = "hegemony";
    int number = 0;  // weeks since the first season
    std::vector<SignUp> signUps;
    std::map<int, Division> divisions;  // by division, once the preliminaries are drawn

    // Seconds that the season's clock runs ahead of the server's, for a test that needs another phase.
    int shift = 0;

    // A player who is gone is left out of the sign-ups; the divisions' places have to be there.
    void check(RecordCheck& check) {
        constexpr int kLatestSeason = kLatestTime / kDay / 7;
        constexpr int kLongestShift = 520 * 7 * kDay;
        check("season", number, -kLatestSeason, kLatestSeason)("clock's shift", shift, -kLongestShift, kLongestShift);
        std::erase_if(signUps, [&](const SignUp& signUp) { return !check.knows(signUp.rid); });
        for (const auto& [id, division] : divisions) {
            check.require(id == kHeaven || id == kEarth, strf("its division %d is none", id));
            const auto inField = [&](int index, int least) {
                check("place in the field", index, least, std::ssize(division.field) - 1);
            };
            knockout::checkEntrants(check, division.field);
            check("bracket's matches", std::ssize(division.matches), knockout::kBracketMatches,
                  knockout::kBracketMatches);
            for (const Group& group : division.groups) {
                for (int entrant : group.entrants) inField(entrant, 0);
                knockout::checkMatches(check, group.rounds, division.field.size());
            }
            for (int entrant : division.eight) inField(entrant, -1);
            knockout::checkMatches(check, division.matches, division.field.size());
            for (const auto& [who, worth] : division.bets) check("worth of bets", worth, 0, Params::kLargestWhole);
        }
    }

    void fields(Fields& field) { field("number", number)("signUps", signUps)("divisions", divisions)("shift", shift); }
};

}  // namespace drel::server::hegemony
