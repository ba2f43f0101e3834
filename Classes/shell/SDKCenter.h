#pragma once

#include <string>
#include <string_view>

// What the game asks of the distribution channel's SDK. Each channel's build has an activity class of its own, chosen by
// `Config::getSDK_platform`. A Java method that the build lacks is logged and skipped.
// The one-way reports are in SDKReports.h, the channel's answers in SDKCallbacks.h.

std::string GetJavaClassName();

/// False where the channel decides when the game leaves its first scene.
bool SDK_Init();
void OnOpenLogin();
/// Quits the game on a channel that has no logout.
void SDKCenter_LogOut();

/// Composes the order id and starts a payment, whose outcome arrives through `SDKCenter_OnPaySuccess`.
void OnOpenPay(int price, std::string_view name, std::string_view desc, std::string_view productId,
               std::string_view serverIdText);
void OnOpenPay(int price, std::string_view name, std::string_view desc, std::string_view productId, std::string_view serverIdText,
               int a, int b, int c);
void OnOpenPay(int price, std::string_view name, std::string_view desc, std::string_view productId, std::string_view serverIdText,
               int a, int b, int c, int d);

/// Quits the game, in the way that the channel wants.
void OnCloseClient();
/// True when the channel has an exit dialog of its own, which it has then been asked to show.
bool OnCloseSDKClient();

std::string SDKCenter_GetDeviceId();
/// The expansion file's path; empty on a build that knows of none.
std::string getVirtualObbFileFullpath();
std::string getSDKAssetsUrl();
int get_anySdkPlatform();
bool SDKCenter_IsWiFi();
bool isHaveOBB();

// Pages that the channel shows.
void runService();
void SDK_Bind();
void invitFriends();
void OnOpenFaceBook();
/// Always true.
bool OpenURL(std::string_view url);
