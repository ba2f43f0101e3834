#include "data/Singleton.h"

#include <vector>

namespace {

std::vector<void (*)()>& purges() {
  // Never destroyed: a store may still be made while the process exits.
  static auto& oldestFirst = *new std::vector<void (*)()>;
  return oldestFirst;
}

}  // namespace

void noteSingleton(void (*purge)()) {
  std::erase(purges(), purge);
  purges().push_back(purge);
}

void purgeAllSingletons() {
  while (!purges().empty()) {
    const auto purge = purges().back();
    purges().pop_back();
    purge();
  }
}
