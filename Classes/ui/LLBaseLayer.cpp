/*
 * Routes the back key, which the constructor enables, to the host's exit alert.
 */
#include "ui/LLBaseLayer.h"

#include "core/host/LLDevicehelper.h"

namespace drel {

void LLBaseLayer::onBackKey() { LLDevicehelper::showExitConfirmAlert(); }

}  // namespace drel
