/*
 * Plays one music track and cached effects through SDL_mixer. The name and pause flag of the music
 * live outside the device, so they change even while no device is open; whatever needs the mixer
 * checks `device` first. Starting a track goes through stop, which goes through resume, so a new
 * track begins unpaused.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr int kEveryChannel = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kEndlessly = -1;
constexpr int kChannels = 16;
constexpr int kBufferSamples = 1024;

/// What exists only while a device is open.
struct Device {
  std::shared_ptr<Mix_Music> music;
  std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
};

std::unique_ptr<Device> device;
std::string track;
bool trackPaused = false;

bool isPresent(std::string_view path) {
  const bool present = files::exists(path);
  if (!present) reportMissing("sound", path);
  return present;
}

}  // namespace

bool open() {
  if (device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    log("no sound: %s", SDL_GetError());
    return false;
  }
  Mix_AllocateChannels(kChannels);
  device = std::make_unique<Device>();
  return true;
}

void close() {
  stopBackgroundMusic();
  if (!device) return;
  // The deleters call into the mixer, so music and effects are freed before it closes.
  device.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playBackgroundMusic(std::string_view path, bool loop) {
  stopBackgroundMusic();
  if (!isPresent(path)) return;
  track = path;
  if (!device) return;
  device->music = {Mix_LoadMUS(files::fullPath(path).c_str()), Mix_FreeMusic};
  // The mixer counts plays for music but repeats for effects, so once is 1 here and 0 in
  // `playEffect`.
  if (!device->music || Mix_PlayMusic(device->music.get(), loop ? kEndlessly : 1) != 0)
    reportMissing("sound", track + ": " + SDL_GetError());
}

void stopBackgroundMusic() {
  resumeBackgroundMusic();
  track.clear();
  if (device) device->music.reset();
}

void pauseBackgroundMusic() {
  trackPaused = true;
  if (device) Mix_PauseMusic();
}

void resumeBackgroundMusic() {
  trackPaused = false;
  if (device) Mix_ResumeMusic();
}

const std::string& backgroundMusic() { return track; }

// Answers from the state kept here without asking the mixer, so it works with no device too.
bool isBackgroundMusicPlaying() { return !track.empty() && !trackPaused; }

void playEffect(std::string_view path, bool loop) {
  if (!isPresent(path) || !device) return;
  const auto [effect, isNew] = device->effects.try_emplace(files::fullPath(path));
  // A failed load stays in the map as null, so the file is reported at each call but not loaded
  // again until the device is closed and reopened.
  if (isNew) effect->second = {Mix_LoadWAV(effect->first.c_str()), Mix_FreeChunk};
  if (!effect->second) return reportMissing("sound", path);
  Mix_PlayChannel(kAnyFreeChannel, effect->second.get(), loop ? kEndlessly : 0);
}

void pauseAllEffects() {
  if (device) Mix_Pause(kEveryChannel);
}

void resumeAllEffects() {
  if (device) Mix_Resume(kEveryChannel);
}

void stopAllEffects() {
  if (device) Mix_HaltChannel(kEveryChannel);
}

}  // namespace engine::audio
