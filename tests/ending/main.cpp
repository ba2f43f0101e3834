#include <cstdlib>
#include <string>

#include "net/MsgPool.h"
#include "shell/Wiring.h"

// The game's client as its process ends: it connects to the port given, on this host, and exits, so that its exit handlers
// say goodbye to the server as the game's do. A test forks no process for this: the fork of one with threads of its own
// would end with whatever they held at the moment of the fork. Exit status 2 when it cannot connect.
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  wireLibraries();
  if (!MsgPool::getInstence()->connect("127.0.0.1", std::stoi(argv[1]))) return 2;
  std::exit(EXIT_SUCCESS);
}
