package com.drel.host;

import java.util.ArrayDeque;

/** What the test's Java host has been asked, and the reports that it sends back before the next frame. */
public final class HostLog {
    private static final StringBuilder calls = new StringBuilder();
    private static final ArrayDeque<Runnable> reports = new ArrayDeque<>();
    private static String storage = "";
    private static String font = "";

    private HostLog() {}

    /** One line: the method, then its arguments, each after a space. A character beyond U+FFFF is written as <U+hex>. */
    public static void record(String method, Object... arguments) {
        calls.append(method);
        for (Object argument : arguments) calls.append(' ').append(show(argument));
        calls.append('\n');
    }

    /** The lines since the last call. */
    public static String take() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** A report that a real host would post to the renderer's thread. */
    public static void later(Runnable report) {
        reports.add(report);
    }

    /** One frame, as a GLSurfaceView draws it: the queued reports first. */
    public static void frame() {
        while (!reports.isEmpty()) reports.poll().run();
        com.drel.game.GameLib.nativeRender();
    }

    public static void setStorage(String folder) {
        storage = folder;
    }

    public static String storage() {
        return storage;
    }

    public static void setFont(String path) {
        font = path;
    }

    public static String font() {
        return font;
    }

    private static String show(Object argument) {
        if (!(argument instanceof String text)) return String.valueOf(argument);
        StringBuilder shown = new StringBuilder();
        text.codePoints().forEach(point -> {
            if (point > 0xFFFF) {
                shown.append("<U+").append(Integer.toHexString(point).toUpperCase()).append('>');
            } else {
                shown.appendCodePoint(point);
            }
        });
        return shown.toString();
    }
}
