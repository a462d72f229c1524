// The names of the notices that concern the whole game.
#pragma once

namespace drel {

inline constexpr const char* kNoticeWillResignActive = "applicationWillResignActive";
inline constexpr const char* kNoticeWillEnterForeground = "AppDelegateapplicationWillEnterForeground";

// The text is the time spent in the background, in seconds: read it with `leadingInt`.
inline constexpr const char* kNoticeDidBecomeActive = "applicationDidBecomeActive";
inline constexpr const char* kNoticeLongInactivity = "GAME_LONGTIME_UNACTIVE_NOTICE";

// Each comes with a text for the player.
inline constexpr const char* kNoticeDatabaseError = "gamedbErrorNoticefication";
inline constexpr const char* kNoticeDatabaseVersionError = "gamedbversionErrorNoticefication";
inline constexpr const char* kNoticeDeviceConflict = "gamedeviceerrornotice";

// The field "url" tells where a new client is.
inline constexpr const char* kNoticeClientVersionError = "GAME_CLIENT_VERSIONERROR_NOTICE";

}  // namespace drel
