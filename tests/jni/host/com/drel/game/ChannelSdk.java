package com.drel.game;

import com.drel.host.HostLog;

/** A stand-in channel SDK: every login succeeds, and every payment is paid, a frame later. */
public final class ChannelSdk {
    public static final String USER_NAME = "玩家\uD840\uDC00";

    private ChannelSdk() {}

    public static native void nativeOnLogout(String context);
    public static native void nativeOnLoginSuccess(String channelId, String userId, String userName, String token,
                                                   String productCode, String context);
    public static native void nativeOnLoginFailed(String reason, String context);
    public static native void nativeOnPayFailed(String message);
    public static native void nativeOnPayOrderNo(String orderNumber);
    public static native void nativeOnPaySuccess(String message);

    public static void login(String context) {
        HostLog.record("ChannelSdk.login", context);
        HostLog.later(() -> nativeOnLoginSuccess("10001", "java-user", USER_NAME, "java-token", "drel", context));
    }

    public static void logout(String context) {
        HostLog.record("ChannelSdk.logout", context);
        HostLog.later(() -> nativeOnLogout(context));
    }

    public static void pay(int price, String itemName, int count, String orderId, String extra) {
        HostLog.record("ChannelSdk.pay", price, itemName, count, orderId, extra);
        HostLog.later(() -> {
            nativeOnPayOrderNo(orderId);
            nativeOnPaySuccess(itemName);
        });
    }

    public static void setRoleData(String roleId, String roleName, String roleLevel, String serverId,
                                   String serverName) {
        HostLog.record("ChannelSdk.setRoleData", roleId, roleName, roleLevel, serverId, serverName);
    }

    public static void setData(String key, String json) {
        HostLog.record("ChannelSdk.setData", key, json);
    }
}
