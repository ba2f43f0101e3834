#pragma once

#include <string_view>

// One-way reports to the channel SDK. Each goes only to the channels that asked for it, so callers make them unconditionally.

// Play.
void SDK_startLevel(std::string_view stageName);
void SDK_finishLevel(std::string_view stageName);
void SDK_failLevel(std::string_view stageName);
void SDK_buy(std::string_view itemName, int count, std::string_view priceType, int price);
void SDK_use(std::string_view itemId, int count, int extra);
void SDK_finishTask(std::string_view taskName);
void OnPassTollgate();
void OnNewbieGuideOver();

// Login.
void SetSDKUserId(std::string_view userId);
void SetSDKServerId(std::string_view serverIdText);
/// For a role that was just created.
void SDK_role(std::string_view nickname);
void SDK_player(std::string_view nickname, int playerId, int sex, std::string_view kind, std::string_view levelText,
                std::string_view serverName, std::string_view extra);
void SDK_setVIP(int vipLevel);
void SDK_setRMBCoin(int diamonds);
void SDK_setUserID(int playerId);
void SDK_setGuildName(std::string_view guildName);

// No channel on this operating system listens to these.
void OnGetFirstPet();
void IOSSDK_player(int playerId, std::string_view userId, std::string_view nickname, int serverId, std::string_view serverName,
                   int level, std::string_view ext);
void SendZebCount();
void SDK_JSONtest(std::string_view text);
