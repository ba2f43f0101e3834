#pragma once

#include <memory>

void noteSingleton(void (*purge)());
/// Destroys every instance, the youngest first, so that the application can start afresh in the same process.
void purgeAllSingletons();

/// Owns the one instance of a store, made on first use. Stores put their own accessor in front of it:
///
///     static PetManager* getInstence() { return Singleton<PetManager>::get(); }
///
/// Returning to the login scene purges most stores, so nobody keeps the pointer.
template <class Store>
class Singleton {
public:
  static Store* get() {
    if (!m_instance) {
      m_instance = std::make_unique<Store>();
      noteSingleton(&purge);
    }
    return m_instance.get();
  }
  static bool exists() { return m_instance != nullptr; }
  static void purge() { m_instance.reset(); }

private:
  static inline std::unique_ptr<Store> m_instance;
};
