#pragma once

#include <string>

/// One step of the road to the game: where it went, and whether it got there.
struct tagWriteUrl {
  std::string url = "NULL";
  bool succeeded = false;
};

struct tagFileInfo {
  std::string phoneModel = "NULL";
  std::string networkType = "NULL";
  std::string systemVersion = "NULL";
  std::string loginHost = "NULL";
  tagWriteUrl cdn;
  tagWriteUrl resources;
  tagWriteUrl login;
  tagWriteUrl goGame;
};

/// Keeps "tessan.txt", which a player who cannot connect can send to support. Every setter writes the file anew.
/// Nothing makes one in an ordinary build.
class CCGWriteFile {
public:
  /// The first instance, for as long as it lives.
  static inline CCGWriteFile* m_pGlobalWriteFile = nullptr;
  /// Deletes that instance, which has to come from `new`.
  static void purge() { delete m_pGlobalWriteFile; }

  CCGWriteFile();
  CCGWriteFile(const CCGWriteFile&) = delete;
  CCGWriteFile& operator=(const CCGWriteFile&) = delete;
  ~CCGWriteFile();

  void setPhoneModel(std::string text) { change(m_info.phoneModel, std::move(text)); }
  void setNetworkType(std::string text) { change(m_info.networkType, std::move(text)); }
  void setPhoneSystemVersion(std::string text) { change(m_info.systemVersion, std::move(text)); }
  void setPlayerLoginIpOrDns(std::string text) { change(m_info.loginHost, std::move(text)); }
  void setCDN(std::string url) { change(m_info.cdn.url, std::move(url)); }
  void setBCDN(bool succeeded) { change(m_info.cdn.succeeded, succeeded); }
  void setResources(std::string url) { change(m_info.resources.url, std::move(url)); }
  void setBResources(bool succeeded) { change(m_info.resources.succeeded, succeeded); }
  void setLogin(std::string url) { change(m_info.login.url, std::move(url)); }
  void setBLogin(bool succeeded) { change(m_info.login.succeeded, succeeded); }
  void setGoGame(std::string url) { change(m_info.goGame.url, std::move(url)); }
  void setBGoGame(bool succeeded) { change(m_info.goGame.succeeded, succeeded); }

  /// A file that cannot be written is logged.
  void OnWriteFile() const;

private:
  template <class T>
  void change(T& field, T value) {
    field = std::move(value);
    OnWriteFile();
  }

  tagFileInfo m_info;
};
