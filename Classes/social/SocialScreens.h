// The builders of the world chat, the friends, the message box and the invitations.
#pragma once

namespace drel {

class Screens;

void addSocialScreens(Screens& screens);

}  // namespace drel
