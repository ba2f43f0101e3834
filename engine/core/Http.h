#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

/// Asynchronous HTTP and HTTPS. Transfers advance with the frames, and callbacks run on the main thread.
namespace engine::http {

struct Request {
  std::string url;
  std::string tag = {};                            ///< Comes back in the response.
  std::optional<std::string> form = std::nullopt;  ///< A body makes the request a POST.
  /// May refuse the address, and each one to which the request is redirected.
  std::function<bool(const std::string& url)> allows = nullptr;
};

struct Response {
  std::string tag;
  int status = 0;  ///< 0 when no server answered.
  std::string body;
  std::string error;

  bool succeeded() const { return status == 200 && error.empty(); }
};

/// The callback is dropped when `target` has gone by then. With a null target it is always made.
void send(Request request, Ref* target, std::function<void(const Response&)> callback);

/// Advances the transfers, waiting up to `waitMilliseconds` for the network, and calls back those that have ended.
void poll(int waitMilliseconds = 0);
bool isBusy();
/// Abandons every transfer, without callbacks.
void cancelAll();

}  // namespace engine::http
