#pragma once

#include <string_view>

// The player's one switch for music and effects alike. Every sound of the game goes through these.

/// With the switch off the track is started and paused, so that switching on resumes it.
void ZV_PlayBackMusic(std::string_view path, bool loop);
void ZV_PlayEffectMusic(std::string_view path, bool loop = false);
/// Effects that are playing finish.
void ZV_SetMusic(bool on);
bool ZV_GetMusicCan();
