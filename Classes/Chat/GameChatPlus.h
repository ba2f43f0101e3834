#pragma once

#include <functional>
#include <string>

/// The native side of the outside chat SDK: one call for each static method of its Java service class, and the four slots that
/// its callbacks fill. A method that the Java side lacks is logged and skipped; the game relies on no result. It lives from first
/// use to the end of the run.
///
/// The outgoing calls run on the main thread. The callbacks arrive on whichever Java thread the SDK uses, so what the slots hold
/// must touch no game state.
class GameChatPlus {
public:
  static constexpr const char* kServiceClass = "com/wrox/gameimsdk/jni/GameBZSDKService";
  static constexpr int kLoudSpeakerWidth = 100;

  using TextCallback = std::function<void(const std::string&)>;

  static GameChatPlus* getInstance();
  virtual ~GameChatPlus() = default;

  void unInitWBZPlus();
  void initChatParams(const std::string& nation, const std::string& guild, const std::string& ingots,
                      const std::string& moneyIcon, bool isTestServer);
  void initWBZPlus(int gameKind, int serverId, int zone, const std::string& account, const std::string& playerId,
                   const std::string& name, const std::string& passCode, bool first, bool second, int third, int guildId,
                   int fourth);
  /// The flag is not handed on: the SDK's view has one form.
  void showWBZPlus(bool withLoudSpeaker = false);
  void showWBZLoudSpeaker(int width);
  void destroyWBZLoudSpeaker();
  void showRefine();
  void noticeSDK_FlashMoney();
  void showUserInfo();
  /// "0.0.0" when the SDK has no such method.
  std::string getSDKVersion();

  template <class T>
  void setUserInforViewCallBackFunc(T* target, void (T::*handler)(const std::string&)) {
    m_userInfo = bind(target, handler);
  }
  template <class T>
  void setChatViewCallBackFunc(T* target, void (T::*handler)()) {
    m_chatView = [target, handler] { (target->*handler)(); };
  }
  template <class T>
  void setLHCallBackFunc(T* target, void (T::*handler)(const std::string&)) {
    m_lianhua = bind(target, handler);
  }
  template <class T>
  void setRCCallBackFunc(T* target, void (T::*handler)(const std::string&)) {
    m_recharge = bind(target, handler);
  }

  void onUserInforViewCallBack(const std::string& text);
  void onChatViewCallBack();
  void onLianhuaCallBack(const std::string& text);
  void onRechargeCallBack(const std::string& text);

private:
  GameChatPlus() = default;

  template <class T>
  static TextCallback bind(T* target, void (T::*handler)(const std::string&)) {
    return [target, handler](const std::string& text) { (target->*handler)(text); };
  }

  std::function<void()> m_chatView;
  TextCallback m_userInfo;
  TextCallback m_lianhua;  ///< The refine view's.
  TextCallback m_recharge;
};
