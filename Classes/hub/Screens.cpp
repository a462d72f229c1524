#include "hub/Screens.h"

#include "core/Singleton.h"

namespace drel {
namespace {

Singleton<Screens> sharedScreens(Lifetime::launch);

}  // namespace

Screens& screens() { return *sharedScreens.get(); }

}  // namespace drel
