package com.drel.game;

import com.drel.host.HostLog;

/** The 360 store's helper. */
public final class platform360Helper {
    private platform360Helper() {}

    public static native void native360InitSDKResult(String message);
    public static native void native360LoginFinished(String name, String userId, String token);
    public static native void native360Loginout();
    public static native void native360PlatformLeaved();
    public static native void native360RechargeSuccessful();
    public static native void native360RechargeFailed(String message);
    public static native void native360RechargeCancelled();
    public static native void native360UpdateFinished(int code, String description);

    public static void init() {
        HostLog.record("platform360Helper.init");
    }

    public static void showLoginView() {
        HostLog.record("platform360Helper.showLoginView");
    }

    public static void loginout() {
        HostLog.record("platform360Helper.loginout");
    }

    public static boolean isLogined() {
        HostLog.record("platform360Helper.isLogined");
        return true;
    }

    public static String getUid() {
        HostLog.record("platform360Helper.getUid");
        return "uid-360";
    }

    public static String getUserName() {
        HostLog.record("platform360Helper.getUserName");
        return "name-360";
    }

    public static String getAccesstoken() {
        HostLog.record("platform360Helper.getAccesstoken");
        return "token-360";
    }

    public static void showRechargeView(String first, String second, String third, String fourth, String fifth) {
        HostLog.record("platform360Helper.showRechargeView", first, second, third, fourth, fifth);
    }

    public static void versionUpdate() {
        HostLog.record("platform360Helper.versionUpdate");
    }

    public static void loginServerLog(String server) {
        HostLog.record("platform360Helper.loginServerLog", server);
    }

    public static void createRoleLog(String first, String second) {
        HostLog.record("platform360Helper.createRoleLog", first, second);
    }

    public static void roleLevelLog(String first, String second) {
        HostLog.record("platform360Helper.roleLevelLog", first, second);
    }
}
