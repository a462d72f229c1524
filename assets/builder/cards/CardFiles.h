// The files that the game reads its cards from: the database, the texts, the card book's exceptions and the pictures.
#pragma once

#include "assets/builder/Source.h"

namespace drel::assets {

class Art;
class Pack;

void addCards(Pack& pack, Art& art, const Path& folder);

}  // namespace drel::assets
