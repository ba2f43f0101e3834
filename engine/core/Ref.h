#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// The reference-counted root of every engine object. It is always the first base and never a virtual one, because scripts
/// hold these objects by address. An object starts with one reference, its creator's. Main thread only.
class Ref {
public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain() { ++m_references; }
  void release();
  /// Hands one reference to the innermost `AutoreleasePool`.
  void autorelease();
  int referenceCount() const { return m_references; }

  /// The script host marks the objects that scripts have seen, and hears of their end through the hook.
  void markSeenByScript() { m_seenByScript = true; }
  static void setDestructionHook(void (*hook)(Ref*));

private:
  template <class T>
  friend class WeakPtr;

  std::weak_ptr<void> lifetime() const;

  mutable std::shared_ptr<void> m_lifetime;
  int m_references = 1;
  bool m_seenByScript = false;
};

/// Shares the ownership of a `Ref`.
template <class T>
class RefPtr {
public:
  RefPtr() = default;
  RefPtr(T* object) : m_object(object) {
    if (m_object) m_object->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
  RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }
  ~RefPtr() {
    if (m_object) m_object->release();
  }

  T* get() const { return m_object; }
  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  operator T*() const { return m_object; }

private:
  T* m_object = nullptr;
};

/// Points at a `Ref` without keeping it alive, and reads as null from the moment its last reference is released.
template <class T>
class WeakPtr {
public:
  WeakPtr() = default;
  WeakPtr(T* object) : m_object(object) {
    if (object) m_lifetime = static_cast<const Ref*>(object)->lifetime();
  }

  T* get() const { return m_lifetime.expired() ? nullptr : m_object; }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

private:
  T* m_object = nullptr;
  std::weak_ptr<void> m_lifetime;
};

/// While it stands it collects what is autoreleased, and it releases all of that when it ends. The engine puts one around
/// every callback, action step and touch dispatch, which is why a handler may close its own window and carry on.
class AutoreleasePool {
public:
  AutoreleasePool();
  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;
  ~AutoreleasePool();

  /// Releases what was autoreleased while no pool stood. The director does so once a frame.
  static void drainOutermost();

private:
  std::size_t m_start;
};

/// Two-phase creation: constructs, calls `init()` where there is one, and autoreleases. Null when `init()` fails.
template <class T, class... Args>
T* create(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  if constexpr (requires { object->init(); }) {
    if (!object->init()) {
      object->release();
      return nullptr;
    }
  }
  object->autorelease();
  return object;
}

/// A callback that calls `method` on `target` for as long as the target lives, and does nothing afterwards.
template <class T, class Base, class... Args>
auto weakCallback(T* target, void (Base::*method)(Args...)) {
  return [weak = WeakPtr<T>(target), method](Args... args) {
    if (const RefPtr<T> alive = weak.get()) (alive.get()->*method)(std::forward<Args>(args)...);
  };
}

/// The same for a function, typically a lambda that has captured `target`.
template <class Function>
auto weakCallback(Ref* target, Function function) {
  return [weak = WeakPtr<Ref>(target), function = std::move(function)](auto&&... args) {
    if (const RefPtr<Ref> alive = weak.get()) function(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
