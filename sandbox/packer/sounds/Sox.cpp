/*
 * Runs sox as a child process whose standard input and output are two temporary files. The input
 * is written before the child starts, and the output is read back after it has ended, so nothing
 * runs side by side.
 */
#include "sandbox/packer/sounds/Sox.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

namespace packer {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Takes the words by value because the argument array needs writable characters. The pointers hold
// only while the words stay unchanged.
bool run(std::vector<std::string> words, std::FILE* input, std::FILE* output) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(input), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // Zero means a normal exit with code 0; an end by a signal gives another status.
  return started && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

std::optional<std::string> runSox(const std::string& arguments, std::string_view input) {
  // Files, unlike pipes, cannot fill up while each side waits for the other.
  const File source(std::tmpfile(), std::fclose), result(std::tmpfile(), std::fclose);
  if (!source || !result) return std::nullopt;
  if (!input.empty() && std::fwrite(input.data(), input.size(), 1, source.get()) != 1) return std::nullopt;
  // Also flushes the buffered bytes. The child shares the file position and would otherwise start
  // reading at the end.
  std::rewind(source.get());

  // Repeatable noise, and no messages but errors.
  std::istringstream words("sox -R -V1 " + arguments);
  // Words are split at white space alone, so no argument can contain a space, and quotes have no
  // meaning.
  if (!run({std::istream_iterator<std::string>(words), {}}, source.get(), result.get())) return std::nullopt;

  std::fseek(result.get(), 0, SEEK_END);
  std::string bytes(std::max(0L, std::ftell(result.get())), '\0');
  std::rewind(result.get());
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), result.get()));
  return bytes;
}

}  // namespace packer
