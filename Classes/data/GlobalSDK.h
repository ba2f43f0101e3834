#pragma once

#include <cstdint>
#include <string>

#include "data/Singleton.h"

enum SdkLoginState : int { kSdkLoggedOut = 0, kSdkChannelLoggedIn = 1, kSdkVerified = 2 };

/// What the channel SDK's callbacks, the account verification and the payment flow tell one another.
struct tagGlobalSDKData {
  SdkLoginState nLoginState = kSdkLoggedOut;
  std::string strUserName;
  std::string strSessionId;  ///< A secret: sent for verification, never logged.
  std::string strChannelUserId;
  std::string strExt1;
  std::string strExt2;

  // The account server's pass (the profile's `nPassCode`) serves one login, soon after the verification: it is 0 for a pass
  // that did not come from there.
  std::int64_t passVerifiedAt = 0;
  bool isPassSpent = false;

  // Only a channel that verifies the account itself gives these three.
  int nPlatform = 0;
  int nVerifyId = 0;
  bool bCloseClientOnExit = false;

  std::string strOrderId;
  std::string strPayText1;
  std::string strPayText2;
  int nPayAmount = 0;

  int nServerId = 0;
  std::string strCdnPath;
};

/// Holds the SDK login record until the return to the login scene, after which a new channel login is needed.
class GlobalSDK : public tagGlobalSDKData {
public:
  static GlobalSDK* GetInstance() { return Singleton<GlobalSDK>::get(); }
  static void purge() { Singleton<GlobalSDK>::purge(); }

  tagGlobalSDKData* GetGlobalSDKData() { return this; }
};
