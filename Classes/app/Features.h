// The one place that knows every feature, and connects them to the hub, the battle and the toolkit.
#pragma once

namespace drel {

// Once for each launch.
void wireFeatures();

}  // namespace drel
