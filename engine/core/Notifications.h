#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

/// The notification centre: named announcements to whoever cares. Observers are held weakly.
namespace engine::notifications {

void observe(Ref* observer, std::string name, std::function<void()> callback);
void forget(const Ref* observer, std::string_view name);
void post(std::string_view name);

}  // namespace engine::notifications
