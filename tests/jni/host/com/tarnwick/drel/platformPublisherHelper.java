package com.tarnwick.drel;

/** The publisher's class, which asks the game for a picture of the screen. */
public final class platformPublisherHelper {
    private platformPublisherHelper() {}

    public static native boolean nativeScreenShot(String path, int x, int y, int width, int height);
}
