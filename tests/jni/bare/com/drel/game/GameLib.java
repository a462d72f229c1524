package com.drel.game;

/** A host that has nothing but the entry points: no device, sound, analytics, store or SDK class, no font. */
public final class GameLib {
    static {
        System.loadLibrary("drel");
    }

    private GameLib() {}

    public static native void nativeSetUp(String resources, String writable, String server);
    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native boolean nativeStep();
    public static native void nativeSetSurfacePreserved(boolean preserved);
    public static native int[] nativeChangedRects();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeShutDown();
    public static native boolean nativeKeyDown(int keyCode);
    public static native void nativeInsertText(String text);
}
