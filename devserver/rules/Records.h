// The records that many answers share, in the form in which the client reads them.
#pragma once

#include "devserver/rules/Player.h"
#include "model/card/LLBaseCamp.h"

namespace drel::server {

// "role": every key, since the client takes a missing one for 0. Features fill in their own.
Json::Value roleRecord(Player& player);

// The "roundrate" of a card: a general's factor, or what each round adds to a piece of equipment.
double roundRate(const Catalogue& catalogue, const Card& card);

// {"cid", "tid", "lv", "exp", "round", "roundrate", "floc", "loc"}
Json::Value cardRecord(const Catalogue& catalogue, const Card& card);

// {"item": [{"tid", "lid", "num"}], "spree": [gift packs]}
Json::Value luggageRecord(const Account& account);
Json::Value giftRecord(const Gift& gift);

// What `LLBaseCamp` reads: {"troop", "godanimal", "username", "rolelv", "morale"}.
Json::Value formationRecord(const Catalogue& catalogue, const Account& account);

// The client's objects for a card and a formation, for their prices and totals. They last until the handler ends.
LLFightCardData* cardData(const Catalogue& catalogue, const Card& card);
LLBaseCamp* campOf(const Catalogue& catalogue, const Account& account);

// One general of a fight's "troop".
Json::Value fighterRecord(int tid, int position, int round, const Attributes<int>& totals);

// A general of nobody's formation: his own values at that level, with attack, defence and hit points scaled.
Json::Value monsterRecord(const Catalogue& catalogue, int tid, int position, int level, double strength = 1);

// One side of a fight: {"troop": [fighters], "morale", "username", "rolelv"}.
Json::Value fightSide(const Catalogue& catalogue, const Account& account);

}  // namespace drel::server
