package com.drel.game;

/** The Pptv store's helper, in a host that has only its native methods: every call of the game finds none. */
public final class platformPptvHelper {
    private platformPptvHelper() {}

    public static native void nativePptvInitSDKResult(String message);
    public static native void nativePptvLoginFinished(String name, String userId, String token);
    public static native void nativePptvLoginout();
    public static native void nativePptvPlatformLeaved();
    public static native void nativePptvRechargeSuccessful();
    public static native void nativePptvRechargeFailed(String message);
    public static native void nativePptvRechargeCancelled();
    public static native void nativePptvUpdateFinished(int code, String description);
}
