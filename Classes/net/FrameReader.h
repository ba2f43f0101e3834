#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "net/MsgHeader.h"

class CSocket;

/// Puts frames together from whatever pieces a socket delivers, however many engine frames that takes.
/// Each of the two server connections owns one.
class FrameReader {
public:
  enum class Progress {
    Dry,        ///< The socket has no more for now.
    Partial,    ///< Part of a body was read.
    Complete,   ///< A frame is ready.
    Oversized,  ///< The header announces too long a body, which will be skipped.
    Corrupt,    ///< The length is negative, so there is no telling where the next frame starts.
  };

  explicit FrameReader(int maxBodyLength) : m_maxBodyLength(maxBodyLength) {}

  /// Lets the reads that follow take from the socket only what waits there now. What arrives while the frames that they
  /// complete are handled, such as the answer to a request that a handler sends, is left for the next round: a round handles
  /// what had come when it began, however fast the server answers.
  void takeOnlyWhatWaits(const CSocket& socket);
  /// Call it before each request goes out on the socket. The answer to one that the engine frame sends before its round, as
  /// the scene changes or an action ends, is left for the next round too: the round handles what had come when the frame
  /// began, which a fast server would otherwise beat.
  void noteRequest(const CSocket& socket);
  /// Call it until it is dry or corrupt, after `takeOnlyWhatWaits`.
  Progress read(CSocket& socket);
  /// Forgets a half-read frame, and whatever else was received with it. A body that is being dispatched stays readable.
  void resetOffset() {
    startFrame();
    m_receivedFrom = m_receivedTo = m_allowance = 0;
    m_requestFrame = 0;
  }

  // The complete frame, until the next read.
  int command() const { return m_header.command; }
  int length() const { return m_header.length; }
  /// Null when it is empty.
  const char* body() const { return length() > 0 ? m_body.data() : nullptr; }
  /// Whether the last read added to a body that an earlier one had begun.
  bool hasContinued() const { return m_hasContinued; }

private:
  static constexpr int kInitialCapacity = 1024;
  /// What one call takes from the socket at most: a burst of small frames costs a call or two, and not two a frame.
  static constexpr int kReceiveSize = 64 * 1024;

  void startFrame() { m_headerRead = m_bodyRead = m_toSkip = 0; }
  /// Up to `size` bytes, from what was received before or else from the socket; as the socket's read, 0 or less when dry.
  int take(CSocket& socket, char* into, int size);
  /// Counts what a read of the socket took against the allowance, and returns the read's result.
  int spend(int count) {
    m_allowance -= std::max(count, 0);
    return count;
  }

  bool skipRefusedBody(CSocket& socket);
  bool readHeader(CSocket& socket);
  Progress readBody(CSocket& socket);
  void resizeBuf(int size);

  int m_maxBodyLength;
  std::array<char, MsgHeader::kSize> m_headerBytes{};
  MsgHeader m_header;
  std::vector<char> m_body = std::vector<char>(kInitialCapacity);
  std::vector<char> m_received = std::vector<char>(kReceiveSize);
  int m_receivedFrom = 0;
  int m_receivedTo = 0;
  int m_headerRead = 0;
  int m_bodyRead = 0;
  int m_toSkip = 0;
  /// What this round may still take from the socket.
  int m_allowance = 0;
  /// The engine frame of the first request since the frame began (0 for none, since the frames count from 1), and what waited
  /// on the socket as it went out.
  std::uint64_t m_requestFrame = 0;
  int m_waitingAtRequest = 0;
  bool m_hasContinued = false;
};
