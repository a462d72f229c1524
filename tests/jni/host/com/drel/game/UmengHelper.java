package com.drel.game;

import com.drel.host.HostLog;

/** The analytics service. */
public final class UmengHelper {
    private UmengHelper() {}

    public static void eventWithoutAttribute(String event) {
        HostLog.record("UmengHelper.eventWithoutAttribute", event);
    }

    public static void eventWithSingleAttribute(String event, String value) {
        HostLog.record("UmengHelper.eventWithSingleAttribute", event, value);
    }

    public static void eventWithoutAttributeStart(String event) {
        HostLog.record("UmengHelper.eventWithoutAttributeStart", event);
    }

    public static void eventWithoutAttributeEnd(String event) {
        HostLog.record("UmengHelper.eventWithoutAttributeEnd", event);
    }

    public static void eventWithSingleAttributeBegin(String event, String value) {
        HostLog.record("UmengHelper.eventWithSingleAttributeBegin", event, value);
    }

    public static void eventWithSingleAttributeEnd(String event, String value) {
        HostLog.record("UmengHelper.eventWithSingleAttributeEnd", event, value);
    }
}
