#include "tests/monkey/Trail.h"

#include <csignal>
#include <cstdio>
#include <deque>

// A sanitizer that aborts, rather than exits, lets the signal handler have its say.
// The last option is the test preset's too: GCC 12's leak checker sometimes misjudges the size of the graphics driver's
// thread-local storage, and crashes as it scans it.
extern "C" const char* __asan_default_options() { return "abort_on_error=1:intercept_tls_get_addr=0"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1:print_stacktrace=1"; }

namespace trail {
namespace {

/// Enough to reach back past a search for the town, to where the player left it.
constexpr std::size_t kStepsKept = 2000;

/// Never destroyed, because leaks are reported after the statics have gone.
std::deque<std::string>& steps() {
  static auto& kept = *new std::deque<std::string>;
  return kept;
}

void printAndDie(int signal) {
  print();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void watchForCrashes() {
  for (int signal : {SIGABRT, SIGILL, SIGTERM}) std::signal(signal, printAndDie);
#ifndef __SANITIZE_ADDRESS__
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE}) std::signal(signal, printAndDie);
#endif
}

}  // namespace

void add(std::string step) {
  if (steps().empty()) watchForCrashes();
  if (steps().size() == kStepsKept) steps().pop_front();
  steps().push_back(std::move(step));
}

void print() {
  std::puts("The last steps:");
  for (const std::string& step : steps()) std::printf("  %s\n", step.c_str());
  std::fflush(stdout);
}

}  // namespace trail
