#pragma once

#include <string>

// What the channel SDK tells the game, on the main thread. The callbacks fill the SDK record at once and leave the network and
// the change of scene to a later frame.

/// The channel knows the player; the account server is asked next.
void SDKCenter_OnLoginSuccess(const std::string& name, const std::string& userId, const std::string& sessionId);
void SDKCenter_OnLoginSuccess(const std::string& name, const std::string& userId, const std::string& sessionId,
                              const std::string& ext1);
void SDKCenter_OnLoginSuccess(const std::string& name, const std::string& userId, const std::string& sessionId,
                              const std::string& ext1, const std::string& ext2);
/// The channel has verified the account itself, and the session id is the pass code.
void SDKCenter_OnLoginSuccessEX(const std::string& name, const std::string& userId, const std::string& sessionId,
                                int channelPlatform, int verifyId, int exitFlag);
void SDKCenter_OnLoginCancel(const std::string& name, const std::string& userId, const std::string& sessionId);
void SDKCenter_OnNeedLogin(const std::string& name, const std::string& userId, const std::string& sessionId);
/// Forgets the login and returns to the login scene.
void SDKCenter_ReLogin();
void OnCloseSDK();

/// The channel has taken the money; the game server is asked to credit it.
void SDKCenter_OnPaySuccess(const std::string& text1, const std::string& text2, const std::string& orderId, const int& amount);
