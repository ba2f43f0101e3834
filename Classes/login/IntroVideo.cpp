/*
 * Covers the running scene, silences the music and hands the video to the Java view; if that call
 * fails, the path goes straight to the end step. The end step waits for the next frame on a
 * carrier node, then records the video as seen, restores the music, opens the channel login and
 * lifts the cover.
 */
#include "login/IntroVideo.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/java/Java.h"
#include "shell/SDKCenter.h"
#include "shell/Sound.h"
#include "ui/Window.h"

using namespace engine;

namespace {

constexpr const char* kVideoView = "com/brimvo/tessan/VideoView";
constexpr const char* kHasPlayedKey = "has_played_video";
constexpr int kCoverZOrder = 100;
constexpr int kCoverTag = 10232;

/// The view lets a player who has seen the video skip it.
void setVedioState(bool hasPlayed) {
  if (!java::callStatic(kVideoView, "setFinishLimitState", hasPlayed)) log("not find java setFinishLimitState func");
}

}  // namespace

void playVedio(std::string_view path) {
  setVedioState(settings().getBool(kHasPlayedKey));
  runningScene()->addChild(LayerColor::create(kBlack), kCoverZOrder, kCoverTag);
  ZV_SetMusic(false);
  if (java::callStatic(kVideoView, "playVideo", path)) return;
  log("not find java play video func");
  tempObj::AddToNext();
}

void tempObj::AddToNext() {
  if (!runningScene()) return;
  auto* carrier = engine::create<tempObj>();
  runningScene()->addChild(carrier);
  carrier->scheduleOnce(&tempObj::callback);
}

void tempObj::callback(float) {
  settings().setBool(kHasPlayedKey, true);
  // The player's own setting decides whether the music returns; an unset one counts as on.
  ZV_SetMusic(settings().getBool("music", true));
  OnOpenLogin();
  // The scene owns this node, so nothing after this call may touch a member.
  removeFromParent();
  runningScene()->removeChildByTag(kCoverTag);
}
