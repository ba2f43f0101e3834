/*
 * Plays music and effects under one stored switch, which ZV_SetMusic writes and both play
 * functions consult.
 */
#include "shell/Sound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"

namespace {

constexpr const char* kSwitchKey = "BackgroundMusicplaying";

}  // namespace

void ZV_PlayBackMusic(std::string_view path, bool loop) {
  engine::audio::playBackgroundMusic(path, loop);
  if (!ZV_GetMusicCan()) engine::audio::pauseBackgroundMusic();
}

void ZV_PlayEffectMusic(std::string_view path, bool loop) {
  // With the switch off the effect is dropped, not held back for later.
  if (ZV_GetMusicCan()) engine::audio::playEffect(path, loop);
}

// The choice is stored first, then applied to the current track.
void ZV_SetMusic(bool on) {
  engine::settings().setBool(kSwitchKey, on);
  on ? engine::audio::resumeBackgroundMusic() : engine::audio::pauseBackgroundMusic();
}

bool ZV_GetMusicCan() { return engine::settings().getBool(kSwitchKey); }
