package com.drel.game;

import com.drel.host.HostLog;

/** Music and effects, by the full paths of their files. */
public final class GameSound {
    private GameSound() {}

    public static void preloadMusic(String path) {
        HostLog.record("GameSound.preloadMusic", new java.io.File(path).getName());
    }

    public static void playMusic(String path, boolean loop) {
        HostLog.record("GameSound.playMusic", new java.io.File(path).getName(), loop);
    }

    public static void stopMusic() {
        HostLog.record("GameSound.stopMusic");
    }

    public static void pauseMusic() {
        HostLog.record("GameSound.pauseMusic");
    }

    public static void resumeMusic() {
        HostLog.record("GameSound.resumeMusic");
    }

    public static void preloadEffect(String path) {
        HostLog.record("GameSound.preloadEffect", new java.io.File(path).getName());
    }

    public static void playEffect(String path) {
        HostLog.record("GameSound.playEffect", new java.io.File(path).getName());
    }

    public static void stopEffects() {
        HostLog.record("GameSound.stopEffects");
    }
}
