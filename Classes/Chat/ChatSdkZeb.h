#pragma once

#include <string>

#include "engine/core/Ref.h"

/// The game's side of the outside chat on the channel that has no chat of its own: it hands the SDK the player's data at each
/// entry into the town and each return to the foreground, and opens the SDK's chat view from the chat building. It is never
/// added to a scene, so it is no layer; the one instance lives from first use to the end of the run, unless `purge` forgets it.
class ChatSdkZeb : public engine::Ref {
public:
  static ChatSdkZeb* GetInstance();
  static void purge();
  ~ChatSdkZeb() override = default;
  /// Registers the front end's handlers with the bridge and shows the loudspeaker bar.
  bool init();

  /// Tears the SDK down and sets it up again for this player.
  void SetData(const std::string& account, const std::string& name, const std::string& playerId, int serverId, int guildId);
  void menuChatCallback(engine::Ref* sender);

private:
  /// The servers from this number on are test servers to the SDK.
  static constexpr int kFirstTestServer = 1000;

  void chatViewCallBack();
  void lianHuaCallBack(const std::string& text);
  void rechargeCallBack(const std::string& text);
  void userInfoCallBack(const std::string& text);

  /// Whether the loudspeaker bar is shown again after each set-up. The bar that creation shows stays up through a set-up, so
  /// nothing raises it.
  bool m_loudSpeaker = false;
  std::string m_account;
  int m_guildId = -1;
};

/// The current player's data handed to the outside chat, as every caller hands it.
void handPlayerToChatSdk();
