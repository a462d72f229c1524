package com.drel.game;

import com.drel.host.HostLog;

/** The Duoku store's helper. */
public final class platformDuokuHelper {
    private platformDuokuHelper() {}

    public static native void nativeDuokuInitSDKResult(String message);
    public static native void nativeDuokuLoginFinished(String name, String userId, String token);
    public static native void nativeDuokuLoginout();
    public static native void nativeDuokuPlatformLeaved();
    public static native void nativeDuokuRechargeSuccessful();
    public static native void nativeDuokuRechargeFailed(String message);
    public static native void nativeDuokuRechargeCancelled();
    public static native void nativeDuokuUpdateFinished(int code, String description);

    public static void init() {
        HostLog.record("platformDuokuHelper.init");
    }

    public static void showLoginView() {
        HostLog.record("platformDuokuHelper.showLoginView");
    }

    public static void loginout() {
        HostLog.record("platformDuokuHelper.loginout");
    }

    public static boolean isLogined() {
        HostLog.record("platformDuokuHelper.isLogined");
        return true;
    }

    public static String getUid() {
        HostLog.record("platformDuokuHelper.getUid");
        return "uid-Duoku";
    }

    public static String getUserName() {
        HostLog.record("platformDuokuHelper.getUserName");
        return "name-Duoku";
    }

    public static String getAccesstoken() {
        HostLog.record("platformDuokuHelper.getAccesstoken");
        return "token-Duoku";
    }

    public static void showRechargeView(String first, String second, String third, String fourth) {
        HostLog.record("platformDuokuHelper.showRechargeView", first, second, third, fourth);
    }

    public static void versionUpdate() {
        HostLog.record("platformDuokuHelper.versionUpdate");
    }

    public static void loginServerLog(String server) {
        HostLog.record("platformDuokuHelper.loginServerLog", server);
    }

    public static void createRoleLog(String first, String second) {
        HostLog.record("platformDuokuHelper.createRoleLog", first, second);
    }

    public static void roleLevelLog(String first, String second) {
        HostLog.record("platformDuokuHelper.roleLevelLog", first, second);
    }
}
