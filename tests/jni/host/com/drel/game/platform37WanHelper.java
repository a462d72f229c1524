package com.drel.game;

import com.drel.host.HostLog;

/** The 37Wan store's helper. */
public final class platform37WanHelper {
    private platform37WanHelper() {}

    public static native void native37WanInitSDKResulut(String message);
    public static native void native37WanLoginFinished(String name, String userId, String token, String unixTime);
    public static native void native37WanLoginout();
    public static native void native37WanPlatformLeaved();
    public static native void native37WanRechargeSuccessful();
    public static native void native37WanRechargeFailed(String message);
    public static native void native37WanRechargeCancelled();
    public static native void native37WanUpdateFinished(int code, String description);

    public static void init() {
        HostLog.record("platform37WanHelper.init");
    }

    public static void showLoginView() {
        HostLog.record("platform37WanHelper.showLoginView");
    }

    public static void loginout() {
        HostLog.record("platform37WanHelper.loginout");
    }

    public static boolean isLogined() {
        HostLog.record("platform37WanHelper.isLogined");
        return true;
    }

    public static String getUid() {
        HostLog.record("platform37WanHelper.getUid");
        return "uid-37Wan";
    }

    public static String getUserName() {
        HostLog.record("platform37WanHelper.getUserName");
        return "name-37Wan";
    }

    public static String getAccesstoken() {
        HostLog.record("platform37WanHelper.getAccesstoken");
        return "token-37Wan";
    }

    public static String getUnixTime() {
        HostLog.record("platform37WanHelper.getUnixTime");
        return "1736913600";
    }

    public static void showRechargeView(String first, String second, String third, String fourth) {
        HostLog.record("platform37WanHelper.showRechargeView", first, second, third, fourth);
    }

    public static void versionUpdate() {
        HostLog.record("platform37WanHelper.versionUpdate");
    }

    public static void loginServerLog(String server) {
        HostLog.record("platform37WanHelper.loginServerLog", server);
    }

    public static void createRoleLog(String first, String second) {
        HostLog.record("platform37WanHelper.createRoleLog", first, second);
    }

    public static void roleLevelLog(String first, String second) {
        HostLog.record("platform37WanHelper.roleLevelLog", first, second);
    }
}
