/*
 * Assigns the callbacks one by one in the table that `upcalls()` returns by reference, so that
 * code holding just that table can send messages, raise events, open dialogs and reload the chat.
 * It has to run before anything relies on those entries.
 */
#include "shell/Wiring.h"

#include "Chat/ChatLable.h"
#include "Chat/ChatLayer.h"
#include "Chat/RePlayerChat.h"
#include "data/Upcalls.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "hub/MainUIScene.h"
#include "net/GameSend.h"
#include "net/msg/MessageLog.h"
#include "shell/SDKReports.h"
#include "shell/TalkingData.h"
#include "ui/CCUpgradeLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"

void wireLibraries() {
  setProtocolLog([](ProtocolLine line) { engine::logLater(std::move(line)); });

  Upcalls& calls = upcalls();
  calls.send = GAME_SEND;
  calls.dispatchEvent = [](QorEvent event) { QorEventCenter::getInstence()->dispatchEvent(event); };
  calls.windowHeight = [] { return engine::director().getWinSize().height; };
  calls.showDialog = [](const std::string& title, const std::string& text) {
    UIDialogLayer::initDialog(nullptr, nullptr, title, text, MB_ONE_BUTTON);
  };

  calls.showLevelUp = &CCUpgradeLayer::show;

  calls.updateTop = refreshHub;

  calls.passTollgate = OnPassTollgate;
  // The level that the caller passes is dropped, since `setLevel` is called without an argument.
  calls.reportLevel = [](int) { TalkingData::setLevel(); };

  // The result tells the caller whether a chat window was there to reload.
  calls.reloadChat = [](int channel) {
    ChatLayer* window = ChatLayer::GetChatLayer();
    if (window) window->ReLoad(channel);
    return window != nullptr;
  };
  calls.showBarrage = showBarrageLine;
  calls.showReplayCard = [](const ReplayerPack& replay) { RePlayerChat::ShowChatReplayer(&replay); };
}
