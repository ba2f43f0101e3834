#pragma once

#include "shell/QorLayer.h"
#include "ui/Replies.h"
#include "ui/Window.h"

/// Invitation codes. A newcomer who has not yet entered one types the code of the friend who invited them; once a code has
/// been entered, or from level 40 on, the dialog shows the player's own code to pass on. The profile window owns it; it closes
/// itself.
class AskKeyLayer : public QorLayer {
public:
  static AskKeyLayer* create() { return engine::create<AskKeyLayer>(); }
  AskKeyLayer();
  bool init() override;
  void onEnter() override;

  /// The code that players pass on, from the server's form of it.
  static std::string HaxeKey(std::string_view serverForm);
  /// Whether a typed code is one that `HaxeKey` can have made.
  static bool checkKey(std::string_view typed);
  /// The server's form of a code that `checkKey` accepts.
  static std::string ParseKey(std::string_view typed);

  void updateContent();
  /// The own code when `show`, else the field to type a friend's in.
  void setYaoQingMaState(bool show);

private:
  void OnButtonSend();
  void OnButtonClose();
  void OnSShardKey(const char* data, int len);
  void OnSGetShardKey(const char* data, int len);
  void OnSGetBindShardKey(const char* data, int len);

  std::string m_ownKey;
  std::string m_enteredKey;
  bool m_isBound = false;
  engine::Widget* m_panel = nullptr;
  LifetimeLog m_lifetime{"AskKeyLayer"};
  Replies m_replies{this};
};
