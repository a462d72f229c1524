/*
 * Turns resource names into full paths and hands them to the one output that is set, kept as a
 * bare pointer that is never freed here. With no output, a call does nothing beyond logging a
 * missing file.
 */
#include "engine/io/Audio.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace drel::audio {
namespace {

AudioOutput* output = nullptr;

// Empty when there is nothing to play, or nothing to play it on.
std::string playablePath(std::string_view name) {
    // The lookup runs before the output is considered, so a missing sound is logged in a silent
    // run too. A non-empty result also proves that `output` is set, so the callers use it
    // unchecked.
    const std::string path = files::find(name);
    if (path.empty()) logWarning("Missing sound: %s", name);
    return output ? path : std::string();
}

}  // namespace

void setOutput(AudioOutput* newOutput) { output = newOutput; }

void preloadMusic(std::string_view name) {
    if (const std::string path = playablePath(name); !path.empty()) output->preloadMusic(path);
}

void playMusic(std::string_view name, bool loop) {
    if (const std::string path = playablePath(name); !path.empty()) output->playMusic(path, loop);
}

void stopMusic() {
    if (output) output->stopMusic();
}

void pauseMusic() {
    if (output) output->setMusicPaused(true);
}

void resumeMusic() {
    if (output) output->setMusicPaused(false);
}

void preloadEffect(std::string_view name) {
    if (const std::string path = playablePath(name); !path.empty()) output->preloadEffect(path);
}

void playEffect(std::string_view name) {
    if (const std::string path = playablePath(name); !path.empty()) output->playEffect(path);
}

void stopEffects() {
    if (output) output->stopEffects();
}

}  // namespace drel::audio
