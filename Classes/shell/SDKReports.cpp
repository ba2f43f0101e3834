/*
 * Passes game events on to the channel SDK, filtered by platform. Each working function names the
 * platforms that take the event and the Java method that receives it, and report makes the call if
 * the current platform is among them. The functions at the end have empty bodies, so calling them
 * does nothing.
 */
#include "shell/SDKReports.h"

#include "shell/ChannelActivity.h"

namespace {

// On an unlisted platform this returns without a call or a log line: SDK_setVIP reaches 6 and 39,
// and does nothing on 7. The arguments go to Java in the order given, so reordering them changes
// what the method receives.
template <class... Args>
void report(std::initializer_list<int> platforms, const char* method, const Args&... args) {
  if (channel::isOneOf(platforms)) channel::tell(method, args...);
}

}  // namespace

void SDK_startLevel(std::string_view stageName) { report({3}, "startLevel", stageName); }

void SDK_finishLevel(std::string_view stageName) { report({3}, "finishLevel", stageName); }

void SDK_failLevel(std::string_view stageName) { report({3}, "failLevel", stageName); }

void SDK_buy(std::string_view itemName, int count, std::string_view priceType, int price) {
  report({3}, "buy", itemName, count, priceType, price);
}

void SDK_use(std::string_view itemId, int count, int extra) { report({3}, "use", itemId, count, extra); }

void SDK_finishTask(std::string_view taskName) { report({3}, "finishTask", taskName); }

void OnPassTollgate() { report({114, 119, 120}, "OnPassTollgate"); }

// The Java method has a different name from this function, so a search for one does not find the
// other.
void OnNewbieGuideOver() { report({114, 119, 120}, "isOverGuide"); }

// Java method names are case-sensitive: this one starts with a small letter, SetSDKServerId below
// with a capital.
void SetSDKUserId(std::string_view userId) {
  report({3, 4, 5, 7, 10, 12, 17, 30, 33, 34, 36, 38, 39, 114, 119, 120}, "setSDKUserId", userId);
}

void SetSDKServerId(std::string_view serverIdText) {
  report({5, 7, 8, 27, 32, 34, 39, 114, 119, 120}, "SetSDKServerId", serverIdText);
}

void SDK_role(std::string_view nickname) { report({3, 7}, "role", nickname); }

void SDK_player(std::string_view nickname, int playerId, int sex, std::string_view kind, std::string_view levelText,
                std::string_view serverName, std::string_view extra) {
  report({3, 5, 11, 12, 14, 17, 27, 32, 33, 34, 36, 39, 40, 114, 119, 120}, "player", nickname, playerId, sex, kind, levelText,
         serverName, extra);
}

void SDK_setVIP(int vipLevel) { report({6, 39}, "SDK_setVIP", vipLevel); }

void SDK_setRMBCoin(int diamonds) { report({6}, "SDK_setRMBCoin", diamonds); }

void SDK_setUserID(int playerId) { report({3, 6}, "SDK_setUserID", playerId); }

void SDK_setGuildName(std::string_view guildName) { report({6}, "SDK_setGuildName", guildName); }

void OnGetFirstPet() {}

void IOSSDK_player(int, std::string_view, std::string_view, int, std::string_view, int, std::string_view) {}

void SendZebCount() {}

void SDK_JSONtest(std::string_view) {}
