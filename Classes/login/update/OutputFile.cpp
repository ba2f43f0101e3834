/*
 * Each step folds its outcome into m_isSound, so a caller may write on and ask once, at close,
 * whether all went well.
 */
#include "login/update/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

OutputFile::OutputFile(const std::string& path) {
  ::unlink(path.c_str());
  m_descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  m_isSound = m_descriptor >= 0;
}

OutputFile::~OutputFile() {
  if (m_descriptor >= 0) ::close(m_descriptor);
}

bool OutputFile::write(std::string_view bytes) {
  while (m_isSound && !bytes.empty()) {
    // The system may take fewer bytes than offered; the rest goes round again, as does a call that
    // a signal interrupted.
    const ssize_t count = ::write(m_descriptor, bytes.data(), bytes.size());
    if (count > 0) bytes.remove_prefix(count);
    m_isSound = count > 0 || (count < 0 && errno == EINTR);
  }
  return m_isSound;
}

bool OutputFile::close() {
  // The exchange leaves -1 behind, so that the destructor does not close the descriptor twice.
  m_isSound = m_isSound && ::fdatasync(m_descriptor) == 0 && ::close(std::exchange(m_descriptor, -1)) == 0;
  return m_isSound;
}

bool makePrivateFolder(const std::string& path) { return ::mkdir(path.c_str(), S_IRWXU) == 0 || errno == EEXIST; }
