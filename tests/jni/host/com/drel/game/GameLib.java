package com.drel.game;

import com.drel.host.HostLog;

/** The renderer's and the view's side of the game, and what the game asks of the activity. */
public final class GameLib {
    static {
        System.loadLibrary("drel");
    }

    private GameLib() {}

    public static native void nativeSetUp(String resources, String writable, String server);
    public static native void nativeInit(int width, int height);
    public static native void nativeResize(int width, int height);
    public static native void nativeRender();
    public static native boolean nativeStep();
    public static native void nativeSetSurfacePreserved(boolean preserved);
    public static native int[] nativeChangedRects();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeShutDown();
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    public static native boolean nativeKeyDown(int keyCode);
    public static native void nativeInsertText(String text);
    public static native void nativeSetComposingText(String text);
    public static native void nativeDeleteBackward();
    public static native void nativeAccelerometer(float x, float y, float z);

    public static String defaultFontPath() {
        HostLog.record("GameLib.defaultFontPath");
        return HostLog.font();
    }

    public static void showKeyboard(int kind, int x, int y, int width, int height) {
        HostLog.record("GameLib.showKeyboard", kind, x, y, width, height);
    }

    public static void hideKeyboard() {
        HostLog.record("GameLib.hideKeyboard");
    }

    public static void endGame() {
        HostLog.record("GameLib.endGame");
    }
}
