/*
 * Keeps one list of subscriptions, at most one per living observer and name, and a post calls the
 * matching ones in the order in which they were added.
 */
#include "engine/core/Notifications.h"

#include <memory>
#include <vector>

namespace engine::notifications {
namespace {

struct Subscription {
  WeakPtr<Ref> observer;
  std::string name;
  std::function<void()> callback;
};

std::vector<std::shared_ptr<Subscription>> subscriptions;

}  // namespace

void observe(Ref* observer, std::string name, std::function<void()> callback) {
  forget(observer, name);
  subscriptions.push_back(std::make_shared<Subscription>(observer, std::move(name), std::move(callback)));
}

void forget(const Ref* observer, std::string_view name) {
  for (const auto& subscription : subscriptions) {
    // The entry is shared with the copy that a running post walks, so clearing it here makes that
    // post pass it by; erasing alone would not.
    if (subscription->observer.get() == observer && subscription->name == name) subscription->observer = nullptr;
  }
  std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->observer; });
}

void post(std::string_view name) {
  for (const auto& subscription : std::vector(subscriptions)) {
    const RefPtr<Ref> observer = subscription->observer.get();
    if (observer && subscription->name == name) subscription->callback();
  }
}

}  // namespace engine::notifications
