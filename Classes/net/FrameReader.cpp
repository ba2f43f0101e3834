/*
 * Cuts a socket's byte stream into frames without ever waiting for data. Each read first finishes
 * skipping a refused body, then completes the 8-byte header, then adds to the body. The counters
 * outlive the call, so a frame that stops halfway is taken up again by the next one. All bytes
 * pass through take, which keeps to the round's allowance.
 */
#include "net/FrameReader.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "net/CSocket.h"

void FrameReader::takeOnlyWhatWaits(const CSocket& socket) {
  // If 100 bytes waited when this engine frame's first request went out and 140 wait now, the
  // allowance is 100 and the other 40 stay for a later round.
  m_allowance = socket.waiting();
  if (m_requestFrame == engine::director().frameNumber()) m_allowance = std::min(m_allowance, m_waitingAtRequest);
}

void FrameReader::noteRequest(const CSocket& socket) {
  const std::uint64_t frame = engine::director().frameNumber();
  if (m_requestFrame == frame) return;
  m_requestFrame = frame;
  m_waitingAtRequest = socket.waiting();
}

FrameReader::Progress FrameReader::read(CSocket& socket) {
  m_hasContinued = false;
  if (!skipRefusedBody(socket) || !readHeader(socket)) return Progress::Dry;
  if (length() < 0) return Progress::Corrupt;
  if (length() > m_maxBodyLength) {
    startFrame();
    // Set after startFrame, which would clear it.
    m_toSkip = length();
    return Progress::Oversized;
  }
  return readBody(socket);
}

bool FrameReader::skipRefusedBody(CSocket& socket) {
  while (m_toSkip > 0) {
    const int count = take(socket, m_body.data(), std::min(m_toSkip, static_cast<int>(m_body.size())));
    if (count <= 0) return false;
    m_toSkip -= count;
  }
  return true;
}

bool FrameReader::readHeader(CSocket& socket) {
  while (m_headerRead < MsgHeader::kSize) {
    const int count = take(socket, m_headerBytes.data() + m_headerRead, MsgHeader::kSize - m_headerRead);
    if (count <= 0) return false;
    m_headerRead += count;
  }
  m_header = MsgHeader::decode(m_headerBytes.data());
  return true;
}

FrameReader::Progress FrameReader::readBody(CSocket& socket) {
  if (m_bodyRead < length()) {
    resizeBuf(length());
    const int count = take(socket, m_body.data() + m_bodyRead, length() - m_bodyRead);
    if (count <= 0) return Progress::Dry;
    m_hasContinued = m_bodyRead > 0;
    m_bodyRead += count;
  }
  if (m_bodyRead < length()) return Progress::Partial;
  // Only the counters restart. The header and body bytes stay as they are, for the caller to read.
  startFrame();
  return Progress::Complete;
}

// With two 10-byte frames waiting, one socket read fetches all 20 bytes, and the calls for 8, 2, 8
// and 2 are served from m_received.
int FrameReader::take(CSocket& socket, char* into, int size) {
  if (m_receivedFrom == m_receivedTo) {
    if (m_allowance <= 0) return -1;
    // A long body goes straight where it belongs.
    if (size >= kReceiveSize) return spend(socket.read(into, std::min(size, m_allowance)));
    const int count = spend(socket.read(m_received.data(), std::min(kReceiveSize, m_allowance)));
    if (count <= 0) return count;
    m_receivedFrom = 0;
    m_receivedTo = count;
  }
  const int count = std::min(size, m_receivedTo - m_receivedFrom);
  std::copy_n(m_received.data() + m_receivedFrom, count, into);
  m_receivedFrom += count;
  return count;
}

void FrameReader::resizeBuf(int size) {
  if (size <= static_cast<int>(m_body.size())) return;
  m_body.reserve(size);
  m_body.resize(size);
}
