#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The log of a server that fights battles again; the client does not use it. An entry is a header and then a body.
class Log {
public:
  enum LOG_LEVEL : int { Debug = 1, Warning = 2, Error = 3 };
  enum Output { ToFile = 1, ToConsole = 2, ToBoth = ToFile | ToConsole };

  /// The process's log, which writes "server.log" and the standard output.
  static Log* GetLog();

  explicit Log(Output output = ToBoth) : m_output(output) {}
  ~Log() { FlushLog(); }

  /// The level, the local time and the place in the source.
  void WriteLogHeader(LOG_LEVEL level, const char* file, int line);
  /// Ends the entry and writes it to the file.
  [[gnu::format(printf, 2, 3)]] void WriteLogBody(const char* format, ...);

  /// What is buffered is lost when the file cannot be opened.
  void FlushLog();
  void ZeroBuffer() { m_buffer.clear(); }
  /// Empties the file too.
  void ClearLog();
  void SetLogFile(std::string name) { m_fileName = std::move(name); }
  void SetBufferSize(std::size_t bytes);

private:
  void write(std::string_view text, std::size_t roomNeeded);

  Output m_output;
  std::string m_fileName = "server.log";
  std::string m_buffer;
  std::size_t m_size = 40960;
};
