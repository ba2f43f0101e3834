#pragma once

#include <string>
#include <string_view>

/// A TCP client that blocks only while it connects. Each of the two server connections owns one.
class CSocket {
public:
  CSocket() = default;
  CSocket(const CSocket&) = delete;
  CSocket& operator=(const CSocket&) = delete;
  ~CSocket() { close(); }

  /// Ends any earlier connection, and takes the first of the host's addresses that accepts.
  bool connect(const std::string& host, int port);
  void close();
  bool isConnected() const { return m_fd != kNoDescriptor; }
  /// Whether the peer is still there, consuming nothing. The socket closes when it is not.
  bool check();

  /// The number of bytes read: 0 when the peer has closed, -1 on an error and when nothing is waiting.
  int read(char* buffer, int size);
  /// How many bytes have arrived and wait to be read.
  int waiting() const;
  /// The number of bytes written, which may be fewer than given, or -1.
  int write(std::string_view bytes);

private:
  static constexpr int kNoDescriptor = -1;

  static int initSocket6(const std::string& host, int port);
  /// Whether `errno` is worse than "not yet". Logs it if so.
  static bool hasErr();

  int m_fd = kNoDescriptor;
};
