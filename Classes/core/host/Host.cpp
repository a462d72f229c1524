#include "core/host/Host.h"

#include "engine/base/Lasting.h"

namespace drel {
namespace {

Host* installedHost = nullptr;

}  // namespace

Host& Host::current() { return installedHost ? *installedHost : lasting<Host>(); }

void Host::install(Host* host) { installedHost = host; }

}  // namespace drel
