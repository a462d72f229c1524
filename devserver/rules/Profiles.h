// What a new account starts with.
#pragma once

#include "devserver/Options.h"

namespace drel::server {

class Player;

// Sets the values and cards of the profile, then lets each feature add its own.
void applyProfile(Player& player, Profile profile);

}  // namespace drel::server
