/*
 * Shows one or two pictures in turn on a black backdrop, then removes itself and starts the intro
 * video. init() picks the first picture and the number to show; SetSplashScreen() fades each in
 * and out and ends in TimeOver(), which either starts the next picture or finishes.
 */
#include "login/CCSplashScreenLayer.h"

#include "data/Config.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "login/IntroVideo.h"
#include "shell/ChannelActivity.h"
#include "ui/Window.h"
#include "ui/WindowTags.h"

using namespace engine;

namespace {

constexpr int kZOrder = 9999;
constexpr float kFadeSeconds = 1;
constexpr float kHoldSeconds = 2;

constexpr const char* kMakersPicture = "flash/brimvo.png";
constexpr const char* kSolePicture = "flash/channel18.png";
constexpr std::initializer_list<int> kChannelsShownAlone = {18, 26};
constexpr std::initializer_list<int> kChannelsWithPicture = {1, 8, 21, 24, 25, 28, 29, 31, 38};
constexpr int kChannelWithPhoto = 38;

std::string GetSplashScreenName() {
  // The maker's picture doubles as the sign that the channel has none, which init() tests for.
  if (!channel::isOneOf(kChannelsWithPicture)) return kMakersPicture;
  const int platform = Config::getInstence()->getSDK_platform();
  return "flash/channel" + std::to_string(platform) + (platform == kChannelWithPhoto ? ".jpg" : ".png");
}

}  // namespace

void CCSplashScreenLayer::show() { runningScene()->addChild(engine::create<CCSplashScreenLayer>(), kZOrder); }

bool CCSplashScreenLayer::init() {
  if (!TouchGroup::init()) return false;
  setTouchPriority(kModalPriority);
  Panel* backdrop = Panel::create();
  backdrop->setSize(visibleSize());
  backdrop->setBackGroundColor(kBlack);
  addChild(backdrop, -1);

  const std::string picture = GetSplashScreenName();
  if (picture != kMakersPicture) m_pictureCount = 2;
  // Channels 18 and 26 are not among those with a picture, so their count stays 1 and the sole
  // picture is not followed by the maker's.
  SetSplashScreen(channel::isOneOf(kChannelsShownAlone) ? kSolePicture : picture);
  return true;
}

void CCSplashScreenLayer::SetSplashScreen(std::string_view path) {
  ImageView* picture = ImageView::create(path);
  picture->setPosition(visibleSize().center());
  picture->setOpacity(0);
  addWidget(picture);
  picture->runAction(act::sequence({act::fadeIn(kFadeSeconds), act::delay(kHoldSeconds), act::fadeOut(kFadeSeconds),
                                    act::call(this, &CCSplashScreenLayer::TimeOver)}));
}

void CCSplashScreenLayer::TimeOver() {
  // With a count of 2, the first call compares 1 with 2 and shows the maker's picture, and the
  // second compares 2 with 2 and ends. With a count of 1 the first call ends.
  if (m_pictureNumber++ != m_pictureCount) return SetSplashScreen(kMakersPicture);
  removeFromParent();
  log("playe vedio");
  playVedio("video/video1.mp4");
}
