#pragma once

#include <string>
#include <string_view>

/// One track of music and any number of effects. Until `open` has found a sound device it is all silent, but keeps its state
/// and still reports missing files.
namespace engine::audio {

/// False when there is no device.
bool open();
void close();

void playBackgroundMusic(std::string_view path, bool loop);
void stopBackgroundMusic();
void pauseBackgroundMusic();
void resumeBackgroundMusic();
/// The track that was started last, or an empty text after a stop.
const std::string& backgroundMusic();
bool isBackgroundMusicPlaying();

void playEffect(std::string_view path, bool loop = false);
void pauseAllEffects();
void resumeAllEffects();
void stopAllEffects();

}  // namespace engine::audio
