/*
 * Formats log entries and sends them to standard output directly and to the file through a buffer.
 * `WriteLogHeader` leaves its text in the buffer, and `WriteLogBody` adds the line break and
 * flushes, so one entry needs the two calls in that order.
 */
#include "battle/Log.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace {

constexpr std::size_t kHeaderBytes = 512;
constexpr std::size_t kBodyBytes = 2048;

const char* prefixOf(Log::LOG_LEVEL level) {
  switch (level) {
    case Log::Debug: return "[DEBUG] ";
    case Log::Warning: return "[WARN] ";
    case Log::Error: return "[ERROR] ";
    default: return "";
  }
}

}  // namespace

Log* Log::GetLog() {
  static Log log;
  return &log;
}

void Log::WriteLogHeader(LOG_LEVEL level, const char* file, int line) {
  constexpr int kFirstYear = 1900;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char header[kHeaderBytes];
  std::snprintf(header, sizeof header, "%s%04d-%02d-%02d %02d:%02d:%02d %s(%d): ", prefixOf(level), local.tm_year + kFirstYear,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, file, line);
  write(header, kHeaderBytes);
}

void Log::WriteLogBody(const char* format, ...) {
  char body[kBodyBytes];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(body, sizeof body, format, arguments);
  va_end(arguments);
  // At most 2047 characters come out of `vsnprintf`, so the text with its line break still fits in
  // `kBodyBytes`; a longer message is cut.
  write(std::string(body) + '\n', kBodyBytes);
  FlushLog();
}

void Log::write(std::string_view text, std::size_t roomNeeded) {
  // `write` and `SetBufferSize` both keep `m_buffer` within `m_size`, so this unsigned difference
  // cannot wrap.
  if (m_size - m_buffer.size() < roomNeeded) FlushLog();
  if (m_output & ToFile) m_buffer += text.substr(0, m_size - m_buffer.size());
  if (m_output & ToConsole) std::fwrite(text.data(), 1, text.size(), stdout);
}

void Log::FlushLog() {
  // Leaving here also keeps a log for the console alone from creating the file.
  if (m_buffer.empty()) return;
  std::ofstream(m_fileName, std::ios::app) << m_buffer;
  ZeroBuffer();
}

void Log::ClearLog() {
  std::ofstream(m_fileName, std::ios::trunc).close();
  ZeroBuffer();
}

void Log::SetBufferSize(std::size_t bytes) {
  m_size = bytes;
  if (m_buffer.size() > bytes) m_buffer.resize(bytes);
}
