#include "net/FrameReader.h"

#include <algorithm>

#include "net/CSocket.h"

FrameReader::Progress FrameReader::read(CSocket& socket) {
  m_hasContinued = false;
  if (!skipRefusedBody(socket) || !readHeader(socket)) return Progress::Dry;
  if (length() < 0) return Progress::Corrupt;
  if (length() > m_maxBodyLength) {
    resetOffset();
    m_toSkip = length();
    return Progress::Oversized;
  }
  return readBody(socket);
}

bool FrameReader::skipRefusedBody(CSocket& socket) {
  while (m_toSkip > 0) {
    const int count = socket.read(m_body.data(), std::min(m_toSkip, static_cast<int>(m_body.size())));
    if (count <= 0) return false;
    m_toSkip -= count;
  }
  return true;
}

bool FrameReader::readHeader(CSocket& socket) {
  while (m_headerRead < MsgHeader::kSize) {
    const int count = socket.read(m_headerBytes.data() + m_headerRead, MsgHeader::kSize - m_headerRead);
    if (count <= 0) return false;
    m_headerRead += count;
  }
  m_header = MsgHeader::decode(m_headerBytes.data());
  return true;
}

FrameReader::Progress FrameReader::readBody(CSocket& socket) {
  if (m_bodyRead < length()) {
    resizeBuf(length());
    const int count = socket.read(m_body.data() + m_bodyRead, length() - m_bodyRead);
    if (count <= 0) return Progress::Dry;
    m_hasContinued = m_bodyRead > 0;
    m_bodyRead += count;
  }
  if (m_bodyRead < length()) return Progress::Partial;
  resetOffset();
  return Progress::Complete;
}

void FrameReader::resizeBuf(int size) {
  if (size <= static_cast<int>(m_body.size())) return;
  m_body.reserve(size);
  m_body.resize(size);
}
