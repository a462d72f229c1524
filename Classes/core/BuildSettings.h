// The values that a build is configured with; cmake/Settings.cmake describes them.
#pragma once

namespace drel::settings {

extern const char* const kCipherKey;
extern const char* const kServerUrl;

}  // namespace drel::settings
