#pragma once

#include <vector>

#include "Chat/ChatText.h"
#include "data/GlobalChat.h"
#include "shell/QorLayer.h"
#include "ui/Window.h"

namespace engine {
class Button;
class CheckBox;
class ImageView;
class ScrollView;
class TextField;
enum class CheckBoxEvent;
}  // namespace engine

class InputBox;

/// The chat window: the world and the guild channel, the line being typed, and the switch of the barrage over the town. The
/// lines come from the chat store, which calls `ReLoad` when a channel gains one. The running scene owns the window; it closes
/// itself, and `GetChatLayer` forgets it when it goes.
class ChatLayer : public QorLayer {
public:
  static constexpr int kZOrder = 7;

  static ChatLayer* create() { return engine::create<ChatLayer>(); }
  /// Opens another window even when one is open; the newer one is then the open one.
  static void ShowChatLayer();
  static ChatLayer* GetChatLayer() { return _chat_layer; }
  ~ChatLayer() override;
  bool init() override;

  /// Refills the window when the channel is its current tab.
  void ReLoad(int channel);
  void LabelChange(int tab);
  void WorldChat() { refill(kWorldChannel); }
  void GuildChat() { refill(kGuildChannel); }
  engine::Size GetInnerSize() const;
  int currentTab() const { return m_tab; }

private:
  static ChatLayer* _chat_layer;

  void bindWidgets(engine::Widget* root);
  void refill(int tab);
  void placeLine(int index);
  void Close();
  void Send();
  void WorldTouch();
  void GuildTouch();
  void InputBegin() { m_isFieldTouched = true; }
  void InputEnd();
  void DanmakuSwitch(engine::CheckBox* box, engine::CheckBoxEvent event);
  void showSendButton(int tab);

  engine::ImageView* m_worldTab = nullptr;
  engine::ImageView* m_guildTab = nullptr;
  engine::Button* m_worldSend = nullptr;
  engine::Widget* m_guildSend = nullptr;
  engine::Widget* m_shareCount = nullptr;
  engine::TextField* m_textField = nullptr;
  engine::ScrollView* m_lines = nullptr;
  engine::CheckBox* m_barrage = nullptr;
  InputBox* m_input = nullptr;

  int m_tab = kWorldChannel;
  std::vector<engine::RefPtr<ChatText>> m_pending;
  int m_filledHeight = 0;
  bool m_isFieldTouched = false;
  LifetimeLog m_lifetime{"ChatLayer"};
};
