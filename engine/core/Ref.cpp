#include "engine/core/Ref.h"

namespace engine {
namespace {

void (*destructionHook)(Ref*) = nullptr;
int standingPools = 0;

/// The pools share one stack. It is never destroyed, so that objects may still be autoreleased while the process exits.
std::vector<Ref*>& autoreleased() {
  static auto& stack = *new std::vector<Ref*>;
  return stack;
}

void drainTo(std::size_t start) {
  auto& stack = autoreleased();
  while (stack.size() > start) {
    Ref* object = stack.back();
    stack.pop_back();
    object->release();
  }
}

}  // namespace

Ref::~Ref() {
  if (m_seenByScript && destructionHook) destructionHook(this);
}

void Ref::release() {
  if (--m_references > 0) return;
  m_lifetime.reset();
  // A destructor may hold its own object for a moment; that must not end it a second time.
  m_references = 1;
  delete this;
}

void Ref::autorelease() { autoreleased().push_back(this); }

void Ref::setDestructionHook(void (*hook)(Ref*)) { destructionHook = hook; }

std::weak_ptr<void> Ref::lifetime() const {
  if (!m_lifetime) m_lifetime = std::make_shared<char>();
  return m_lifetime;
}

AutoreleasePool::AutoreleasePool() : m_start(autoreleased().size()) { ++standingPools; }

AutoreleasePool::~AutoreleasePool() {
  drainTo(m_start);
  --standingPools;
}

void AutoreleasePool::drainOutermost() {
  if (standingPools == 0) drainTo(0);
}

}  // namespace engine
