package com.drel.game;

import com.drel.host.HostLog;
import java.io.File;

/** The device: a stand-in that answers at once, and checks and copies two files of assets a frame later. */
public final class DeviceHelper {
    private DeviceHelper() {}

    public static native void nativeCopybegin(int count);
    public static native void nativeCopyfinish(String file);
    public static native void nativeCopyAllfinish();
    public static native void nativeCopyError(String message);
    public static native void nativeVerifyAssetsFinish(String code, String error);
    public static native void nativeClearTextures();

    public static void dialog() {
        HostLog.record("DeviceHelper.dialog");
    }

    public static int networkState() {
        HostLog.record("DeviceHelper.networkState");
        return 2;
    }

    /** Without a trailing slash, which the game adds. */
    public static String getAbsolutePathForStorage(String directory) {
        HostLog.record("DeviceHelper.getAbsolutePathForStorage", directory);
        File folder = new File(HostLog.storage(), directory);
        folder.mkdirs();
        return folder.getPath();
    }

    public static boolean verifyApk(String path, int versionCode) {
        HostLog.record("DeviceHelper.verifyApk", path, versionCode);
        return true;
    }

    public static boolean installApk(String path, int versionCode) {
        HostLog.record("DeviceHelper.installApk", path, versionCode);
        return true;
    }

    public static void openURL(String url) {
        HostLog.record("DeviceHelper.openURL", url);
    }

    public static String UDID() {
        HostLog.record("DeviceHelper.UDID");
        return "android-\uD840\uDC00";
    }

    public static String packageName() {
        HostLog.record("DeviceHelper.packageName");
        return "com.drel.game";
    }

    public static void copyAssetsFiles() {
        HostLog.record("DeviceHelper.copyAssetsFiles");
        HostLog.later(() -> {
            nativeCopybegin(2);
            nativeCopyfinish("a.png");
            nativeCopyfinish("b.png");
            nativeCopyAllfinish();
        });
    }

    public static void verifyAssetsFiles() {
        HostLog.record("DeviceHelper.verifyAssetsFiles");
        HostLog.later(() -> nativeVerifyAssetsFinish("assets-1", ""));
    }

    public static void showNoticeWebView(String page) {
        HostLog.record("DeviceHelper.showNoticeWebView", page);
    }
}
