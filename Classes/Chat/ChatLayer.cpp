/*
 * Lists the lines of one chat channel and sends what the player types to that channel. `init`
 * binds the layout's widgets, fills the world tab and adds the input box. Later tab taps and
 * `ReLoad` lead to `refill`, which rebuilds the list from the chat store and has `placeLine` add
 * one line per frame. `m_tab` decides which channel is listed, reloaded and written to, and
 * `m_pending` holds the lines while they wait for their frame.
 */
#include "Chat/ChatLayer.h"

#include <algorithm>

#include "Chat/ChatText.h"
#include "Chat/InputBox.h"
#include "Chat/RePlayerChat.h"
#include "Chat/StringCheck.h"
#include "Public/TextCodec.h"
#include "data/GlobalUserInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/chat.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

// The world tab has two pictures, the guild tab three: the closed one is for a player without a
// guild.
constexpr const char* kWorldChosen = "fanyi/liaotian/LTUI_biaoqianye1.png";
constexpr const char* kGuildAside = "fanyi/liaotian/LTUI_biaoqianye2.png";
constexpr const char* kWorldAside = "fanyi/liaotian/LTUI_biaoqianye4.png";
constexpr const char* kGuildChosen = "fanyi/liaotian/LTUI_biaoqianye5.png";
constexpr const char* kGuildClosed = "fanyi/liaotian/LTUI_biaoqianye6.png";
constexpr const char* kSendPicture = "fanyi/liaotian/fasong2.png";

constexpr float kLineWidth = 662;
/// The scroll view's own height: a shorter list still fills it.
constexpr float kViewHeight = 343;
constexpr float kLineInset = 28;
constexpr float kScrollSeconds = 0.3f;

constexpr Vec2 kInputPlace{530, 495};
constexpr Size kInputWindow{550, 30};
constexpr Size kInputTouchArea{550, 50};
constexpr int kInputFontSize = 20;
constexpr int kInputZOrder = 100;

bool isInGuild() { return GlobalChat::GetInsatnce()->GetGuildID() != 0; }

// The key carries the user id, so accounts on one device keep separate switches.
std::string barrageKey() { return "chat_switch_" + std::to_string(profile().nUserId); }

// Works for a request type that has a `chat_message` field; the world and the guild request differ
// here in type and command alone.
template <class Request>
void sendLine(game_cmd::GameCmd command, const pro_chat::CChatMessage& line) {
  Request request;
  *request.mutable_chat_message() = line;
  GAME_SEND(command, &request, false);
}

}  // namespace

ChatLayer* ChatLayer::_chat_layer = nullptr;

void ChatLayer::ShowChatLayer() {
  if (!runningScene()) return;
  ChatLayer* window = create();
  // A plain pointer without ownership: the scene keeps the window alive, and the destructor clears
  // the pointer.
  _chat_layer = window;
  runningScene()->addChild(window, kZOrder);
}

ChatLayer::~ChatLayer() {
  // A newer window may have taken the pointer already; the end of an older one must not clear it.
  if (_chat_layer == this) _chat_layer = nullptr;
}

bool ChatLayer::init() {
  Widget* root = addLayout(this, "duihuaUI_1.json");
  root->setTouchEnabled(true);
  root->onTap(this, &ChatLayer::InputEnd);
  log("1-------------------------------------------");
  bindWidgets(root);
  log("2------------------------------------------");

  m_barrage->setSelectedState(settings().getInt(barrageKey()) == kBarrageOn);
  if (!isInGuild()) {
    m_guildTab->loadTexture(kGuildClosed);
    m_guildTab->setTouchEnabled(false);
  }
  // Needs the widgets from `bindWidgets`, since `refill` writes to the tabs, the list and the send
  // button.
  WorldChat();

  m_input = InputBox::create();
  m_input->setShowSize(kInputWindow);
  m_input->setFontSize(kInputFontSize);
  m_input->setInputTouchSize(kInputTouchArea);
  m_input->setAnchorPoint({0.5f, 0.5f});
  m_input->setPosition(kInputPlace);
  root->addChild(m_input, kInputZOrder);

  showSendButton(kWorldChannel);
  m_worldSend->loadTextureNormal(kSendPicture);
  log("3------------------------------------------");
  return true;
}

void ChatLayer::bindWidgets(Widget* root) {
  Widget* outer = root->child("Image_54");
  Widget* body = outer->child("Image_1");
  body->child("Button_close")->onTap(this, &ChatLayer::Close);
  m_lines = body->child<ScrollView>("ChatMain");
  m_worldTab = body->child<ImageView>("Image_42");
  m_guildTab = body->child<ImageView>("Image_43");
  m_worldSend = body->child<Button>("Button_2");
  m_guildSend = body->child("Button_gonghui");
  m_shareCount = m_worldSend->child("AtlasLabel_3");
  m_textField = body->child<TextField>("TextField_4");
  m_barrage = outer->child<CheckBox>("CheckBox_43");

  for (Widget* tab : {static_cast<Widget*>(m_worldTab), static_cast<Widget*>(m_guildTab)}) tab->setTouchEnabled(true);
  m_worldTab->onTap(this, &ChatLayer::WorldTouch);
  m_guildTab->onTap(this, &ChatLayer::GuildTouch);
  m_worldSend->onTap(this, &ChatLayer::Send);
  m_guildSend->onTap(this, &ChatLayer::Send);
  m_textField->setText("");
  m_textField->onTap(this, &ChatLayer::InputBegin);
  m_textField->setTouchEnabled(false);
  m_textField->setVisible(false);
  m_barrage->addEventListener(this, &ChatLayer::DanmakuSwitch);
}

// A line for the other channel can be ignored, because changing tabs reads that channel's whole
// list from the store again.
void ChatLayer::ReLoad(int channel) {
  if (channel == m_tab) refill(channel);
}

// Besides refilling, swaps the send button, which `refill` alone leaves as it is. Other tab
// numbers are refused before anything changes.
void ChatLayer::LabelChange(int tab) {
  if (tab != kWorldChannel && tab != kGuildChannel) return;
  refill(tab);
  showSendButton(tab);
}

// Leaves exactly one of the two send buttons visible and touchable. Both lead to `Send`, which
// goes by `m_tab`.
void ChatLayer::showSendButton(int tab) {
  const bool isWorld = tab == kWorldChannel;
  m_worldSend->setTouchEnabled(isWorld);
  m_worldSend->setVisible(isWorld);
  m_guildSend->setTouchEnabled(!isWorld);
  m_guildSend->setVisible(!isWorld);
}

void ChatLayer::WorldTouch() {
  // A tap on the tab already chosen does nothing, which spares a rebuild of the list.
  if (m_tab == kGuildChannel) LabelChange(kWorldChannel);
}

void ChatLayer::GuildTouch() {
  if (m_tab == kWorldChannel) LabelChange(kGuildChannel);
}

// Rebuilds the list in two stages: all lines are created at once, because their heights give the
// size of the scroll area, and are then added to it frame by frame.
void ChatLayer::refill(int tab) {
  // The list takes no touches until the last line is placed; the closing step of the fill turns
  // them on again.
  m_lines->setTouchEnabled(false);
  if (tab == kWorldChannel) m_shareCount->setVisible(false);
  m_filledHeight = 0;
  m_pending.clear();
  m_lines->removeAllChildren();

  const bool isWorld = tab == kWorldChannel;
  m_worldTab->loadTexture(isWorld ? kWorldChosen : kWorldAside);
  if (isInGuild()) {
    m_guildTab->loadTexture(isWorld ? kGuildAside : kGuildChosen);
  } else {
    m_guildTab->loadTexture(kGuildClosed);
    m_guildTab->setTouchEnabled(false);
  }
  if (!isWorld) m_worldSend->loadTextureNormal(kSendPicture);
  m_tab = tab;

  GlobalChat* chat = GlobalChat::GetInsatnce();
  const std::list<ChatMessage>& lines = isWorld ? chat->GetWorldMessage() : chat->GetGuildMessage();
  for (const ChatMessage& message : lines) {
    // The reference in `m_pending` keeps the line alive until `placeLine` gives it a parent.
    RefPtr<ChatText> line{ChatText::create()};
    line->SetData(message);
    m_pending.push_back(line);
  }
  const Size inner = GetInnerSize();
  // Must come before the fill: `placeLine` measures down from the top of this container.
  m_lines->setInnerContainerSize(inner);

  const bool showsFights = std::ranges::any_of(lines, [](const ChatMessage& message) { return message.type == kChatReplay; });
  fillOneCellPerFrame(
      this, static_cast<int>(m_pending.size()), [this](int index) { placeLine(index); },
      [this, showsFights] {
        m_filledHeight = 0;
        // The fill ends some frames later, so the tab is read at that moment; on the guild tab the
        // world button stays untouchable.
        m_worldSend->setTouchEnabled(m_tab == kWorldChannel);
        m_lines->setTouchEnabled(true);
        // A shared fight's link opens its card on the server's answer to a tap, a frame after it: too soon to decode the
        // card's pictures then, so they are readied as the links can first be tapped.
        if (showsFights) RePlayerChat::preparePictures();
      });
  // The front line stands at the top. When it is the player's own, the list scrolls there: for a
  // content height of 500 the container goes to 343 - 500 = -157, which brings its top edge to the
  // top of the view.
  if (!lines.empty() && lines.front().player_id == profile().nUserId)
    m_lines->scrollTo({m_lines->getInnerPosition().x, kViewHeight - inner.height}, kScrollSeconds);
  log(isWorld ? "WorldChat------------------------------------------" : "GuildChat------------------------------------------");
}

// Adds up the heights of the pending lines, so it is meaningful only while `m_pending` is filled.
// Three lines of 60 make 180 and are raised to the view's 343; ten make 600. Without lines the
// width is 0.
Size ChatLayer::GetInnerSize() const {
  int height = 0;
  for (const RefPtr<ChatText>& line : m_pending) height = static_cast<int>(height + line->getSize().height);
  return {m_pending.empty() ? 0 : kLineWidth, height < kViewHeight ? kViewHeight : static_cast<float>(height)};
}

// Depends on being called in index order, as `m_filledHeight` carries the height used so far. In a
// container 600 high with lines of 60, the first centre is at 570 and the second at 510.
void ChatLayer::placeLine(int index) {
  ChatText* line = m_pending[index].get();
  const Size inner = m_lines->getInnerContainerSize();
  const float height = line->getSize().height;
  line->setPosition({inner.width * 0.5f + kLineInset, inner.height - m_filledHeight - height / 2});
  m_filledHeight = static_cast<int>(m_filledHeight + height);
  m_lines->addChild(line, 1);
  log("update------------%d------------------", index + 1);
}

void ChatLayer::Close() {
  m_pending.clear();
  // This may destroy the window, so no member is read after it.
  removeFromParent();
  if (_chat_layer == this) _chat_layer = nullptr;
  GlobalChat::GetInsatnce()->updateChatNum();
}

// Text that is not valid UTF-8 brings a message; empty text, or text the filter refuses, is
// dropped silently. In these cases the input stays in the box, which is emptied only after a send.
// The line is not added to the list here.
void ChatLayer::Send() {
  const std::string text = m_input->getStringValue();
  if (!IsUTF8Valid(text, false)) return (void)showMessage("invalid_char");
  if (text.empty() || !StringCheck::CheckFilterString(text)) return;

  pro_chat::CChatMessage line = newChatMessage(kChatText);  // Draws the barrage's height and colour.
  line.set_talk(text);
  if (m_tab == kGuildChannel) {
    line.set_guild_id(GlobalChat::GetInsatnce()->GetGuildID());
    sendLine<pro_chat::CSendToGuild>(game_cmd::CSendToGuild, line);
  } else {
    sendLine<pro_chat::CSendToWorld>(game_cmd::CSendToWorld, line);
  }
  m_input->setText("");
}

void ChatLayer::DanmakuSwitch(CheckBox*, CheckBoxEvent event) {
  // Other events leave the switch alone.
  if (event == CheckBoxEvent::Selected) GlobalChat::GetInsatnce()->DamakuSwitch(kBarrageOn);
  if (event == CheckBoxEvent::Unselected) GlobalChat::GetInsatnce()->DamakuSwitch(kBarrageOff);
}

void ChatLayer::InputEnd() {
  if (!std::exchange(m_isFieldTouched, false)) return;
  m_textField->detachWithIME();
}
