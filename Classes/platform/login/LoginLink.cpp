/*
 * Keeps the single LoginLink that the app and the login screens share.
 */
#include "platform/login/LoginLink.h"

#include "core/Singleton.h"

namespace drel {
namespace {

Singleton<LoginLink> sharedLink(Lifetime::launch);

}  // namespace

LoginLink& loginLink() { return *sharedLink.get(); }

}  // namespace drel
