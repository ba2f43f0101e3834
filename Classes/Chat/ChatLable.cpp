/*
 * Sends chat lines across the town and limits how many cross at once. `showBarrageLine` checks for
 * a town and for room, places a `ChatLable` just beyond the right edge, counts it on and starts
 * its motion. `MoveToChangeColor` then moves it, recolours it and follows the barrage switch, and
 * the sequence ends in `ReleaseChatLable`. The count in `GlobalChat` is shared by all lines, so
 * each `countOn` needs its one `countOff`.
 */
#include "Chat/ChatLable.h"

#include <cstdlib>

#include "data/Config.h"
#include "data/GlobalChat.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "shell/Hub.h"

using namespace engine;

namespace {

constexpr float kFontSize = 40;
constexpr float kCrossingSeconds = 10;
constexpr int kZOrder = 10000;
/// Of the crossing, between two colours.
constexpr float kRecolourStep = 0.05f;
constexpr int kColorRange = 255;
constexpr Color kEdge{20, 24, 48};
constexpr float kEdgeWidth = 2;

// Gives 0 to 254.
int randomColorPart() { return static_cast<int>(lrand48() % kColorRange); }

// Keeps the lowest eight bits: 300 becomes 44.
std::uint8_t lowByte(int value) { return static_cast<std::uint8_t>(value & 0xff); }

}  // namespace

ChatLable* ChatLable::create(std::string text, float fontSize) {
  ChatLable* label = engine::create<ChatLable>();
  label->setFontSize(fontSize);
  label->setTextHorizontalAlignment(TextAlignment::Center);
  label->setTextVerticalAlignment(VerticalAlignment::Top);
  // A thin dark edge keeps any colour readable over the town.
  label->setOutline(kEdge, kEdgeWidth);
  label->setText(std::move(text));
  return label;
}

ChatLable::~ChatLable() { countOff(); }

void ChatLable::countOn() {
  GlobalChat::GetInsatnce()->AddCurDanmaku();
  m_isCounted = true;
}

void ChatLable::countOff() {
  // Clearing the flag first makes a second call do nothing, so a line that is released and then
  // destroyed is subtracted once.
  if (!std::exchange(m_isCounted, false)) return;
  GlobalChat* chat = GlobalChat::GetInsatnce();
  // A line that outlives its login has nothing to count off from the next one.
  if (chat->GetCurDanmaku() > 0) chat->SubCurDanmaku();
}

void ChatLable::ReleaseChatLable() {
  countOff();
  // The removal may destroy the line, so it comes last.
  removeFromParent();
}

ActionPtr MoveToChangeColor::create(float seconds, Vec2 target, bool changesColor) {
  return std::make_shared<MoveToChangeColor>(seconds, target, changesColor);
}

MoveToChangeColor::MoveToChangeColor(float seconds, Vec2 target, bool changesColor)
    : Action(seconds), m_move(act::moveTo(seconds, target)), m_changesColor(changesColor) {}

void MoveToChangeColor::onStart(Node& target) {
  m_lastRecolour = 0;
  // The inner move is not run by the scene itself: it has to be started here and updated by hand
  // below.
  m_move->start(target);
}

void MoveToChangeColor::update(Node& target, float progress) {
  m_move->update(target, progress);
  // Progress runs from 0 to 1, so a step of 0.05 in a crossing of 10 s is 0.5 s. The mark is set
  // to the progress reached, so a long frame brings one change of colour and not several.
  if (m_changesColor && progress - m_lastRecolour >= kRecolourStep) {
    const int red = randomColorPart();
    const int green = randomColorPart();
    const int blue = randomColorPart();
    target.setColor({lowByte(red), lowByte(green), lowByte(blue)});
    log("Color change time : %.6f", progress);
    m_lastRecolour = progress;
  }
  // A hidden line keeps moving and keeps its place in the count; switched on again, it shows up
  // further along.
  target.setVisible(GlobalChat::GetInsatnce()->GetDamakuSwitch() == kBarrageOn);
}

void showBarrageLine(const BarrageLine& message) {
  Node* town = mainLayerNode();
  if (!runningHub() || !town) return;
  GlobalChat* chat = GlobalChat::GetInsatnce();
  const int most = Config::getInstence()->getConstDataInt("max_barrage");
  // A maximum of 0 means no limit. With 20, a line that comes while 20 are crossing is dropped,
  // not queued.
  if (most != 0 && chat->GetCurDanmaku() >= most) return;

  ChatLable* line = ChatLable::create(message.player_name + ":" + message.talk, kFontSize);
  if (!line) return;
  line->setAnchorPoint({0, 0});
  const Size window = director().getWinSize();
  const Size size = line->getSize();
  const Vec2 start{window.width, static_cast<float>(static_cast<int>(window.height - size.height)) * message.height};
  line->setColor({lowByte(message.r), lowByte(message.g), lowByte(message.b)});
  line->setPosition(start);
  town->addChild(line, kZOrder);
  line->countOn();
  line->runAction(act::sequence({MoveToChangeColor::create(kCrossingSeconds, {-size.width, start.y}, message.change_color),
                                 act::call(line, &ChatLable::ReleaseChatLable)}));
}
