// How the hub opens the shop, and the recharge and VIP dialogs that other screens show.
#pragma once

namespace drel {

class Screens;

void addShopScreens(Screens& screens);

}  // namespace drel
