// The server's own copy of the card data, read from the asset pack.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/card/CardDatabase.h"
#include "model/card/CardKinds.h"

namespace drel::server {

class Catalogue {
public:
    // Throws when the pack has no readable card database.
    explicit Catalogue(const std::string& packFolder);

    const CardDatabase& cards() const { return cards_; }

    // For a fragment, that of its whole card. Throws for an unknown id, which would stop the client with an alert.
    const CardEntry& entry(int tid) const;
    bool knows(int tid) const { return cards_.find(wholeCardId(tid)) != nullptr; }
    std::string nameOf(int tid) const;

    // The ids that a draw or a drop may give. Legends and the cards made to be used up are not among the generals.
    std::vector<int> generals(int star) const;
    std::vector<int> equipment(int star, eCardSubType subType = kCardSubTypeNone) const;

private:
    std::vector<int> idsOf(eCardType type, int star) const;

    CardDatabase cards_;
    std::map<int, std::string> namesByTextId_;
};

}  // namespace drel::server
