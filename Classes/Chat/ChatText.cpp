/*
 * Builds one line of the chat list out of a message: a plate with the text, the sender's name, the
 * avatar and a level badge. `SetData` picks one of two forms by the length of the text and adds
 * the parts as children. It removes no earlier ones, so it is meant to be called once for each
 * line. A line that shares a fight also takes taps, which `ReplayerTouch` turns into a request to
 * the chat store.
 */
#include "Chat/ChatText.h"

#include "Public/PicturePaths.h"
#include "data/GlobalUserInfo.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

/// Longer texts wrap in a taller line.
constexpr std::size_t kShortTextBytes = 75;
constexpr Color kOwnName{165, 245, 82};
constexpr Color kReplayLink{217, 187, 129};

// The measures of one plate; the places are offsets from its centre.
struct Form {
  const char* picture;
  const char* dimPicture;
  Vec2 text;
  float textSize;
  Vec2 name;
  float nameSize;
  Vec2 avatar;
  Vec2 badge;
};

constexpr Form kShort{
    "liaotian/LTUI_xiaodiban1.png", "liaotian/LTUI_xiaodiban.png", {-270, -1}, 16, {-266, 15}, 18, {-322, 5}, {-328, -10}};
constexpr Form kLong{
    "liaotian/LTUI_xiaodiban2.png", "liaotian/LTUI_xiaodiban3.png", {-270, 18}, 18, {-270, 34}, 16, {-320, 3}, {-330, -8}};
constexpr Size kShortTextBox{610, 22};
constexpr Size kLongTextBox{620, 65};
constexpr float kAvatarScale = 0.5f;
constexpr float kLevelSize = 16;
constexpr engine::Vec2 kLevelPlace{2, 0};

}  // namespace

void ChatText::SetData(const ChatMessage& message) {
  // A copy, because a tap needs the replay id long after this call.
  m_message = message;
  // Counts bytes: 25 Chinese characters of three bytes make 75 and are still short, one more makes
  // 78 and takes the long form.
  const bool isShort = message.talk.size() <= kShortTextBytes;
  const Form& form = isShort ? kShort : kLong;
  // The line keeps its look while it is pressed. Its parts are placed from its centre.
  loadTextures(form.picture, form.picture, form.dimPicture);

  Label* text = Label::create(message.talk, form.textSize);
  // A short text of wide letters shrinks to stay on its plate.
  isShort ? text->setContentSize(kShortTextBox) : text->setTextAreaSize(kLongTextBox);
  // Anchored at the top left, so a text of several lines grows downwards from its place.
  text->setAnchorPoint({0, 1});
  text->setPosition(form.text);
  addChild(text);

  Label* name = Label::create(message.player_name, form.nameSize);
  name->setAnchorPoint({0, 0.5f});
  name->setPosition(form.name);
  if (message.player_id == profile().nUserId) name->setColor(kOwnName);
  addChild(name);

  ImageView* avatar = ImageView::create(GetRoleIconPath(message.icon));
  avatar->setScale(kAvatarScale);
  avatar->setPosition(form.avatar);
  avatar->setTouchEnabled(true);
  addChild(avatar);

  ImageView* badge = ImageView::create("pvp/JJCUI_xiaobiaoti.png");
  badge->setPosition(form.badge);
  addChild(badge);
  Label* level = Label::create("LV: " + std::to_string(message.level), kLevelSize);
  level->setPosition(kLevelPlace);
  badge->addChild(level);

  // Both the words and the plate get the handler, so a tap beside the text opens the fight too.
  // Other lines take no taps of their own.
  if (message.type == kChatReplay) {
    text->setTouchEnabled(true);
    text->setColor(kReplayLink);
    text->onTap(this, &ChatText::ReplayerTouch);
    onTap(this, &ChatText::ReplayerTouch);
    setTouchEnabled(true);
  } else {
    setTouchEnabled(false);
  }
}

void ChatText::ReplayerTouch() { GlobalChat::GetInsatnce()->ShowChatReplayer(m_message.replayer_id); }
