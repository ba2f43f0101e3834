/*
 * Runs a libcurl download on the calling thread, one request per address. perform sets up the
 * handle once and then loops over redirects; in each round libcurl calls back into onBytes with
 * the body and into onProgress with the counts. Either callback can end the transfer: onBytes when
 * write refuses, onProgress when a stop is requested.
 */
#include "login/update/Transfer.h"

#include <curl/curl.h>

#include <memory>

#include "engine/core/HttpOptions.h"
#include "engine/core/Log.h"

namespace {

constexpr int kMostRedirects = 5;

/// What libcurl's callbacks need.
struct Context {
  const Transfer& transfer;
  const std::function<bool(std::string_view)>& write;
  CURL* handle;

  long status() const {
    long code = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
  }
  bool isRedirect() const { return status() / 100 == 3; }
};

std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* data) {
  const auto& context = *static_cast<const Context*>(data);
  // A redirect's own body is dropped but reported as taken, because a count other than the one
  // given makes libcurl fail the transfer.
  return context.isRedirect() || context.write({bytes, count}) ? count : 0;
}

int onProgress(void* data, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  const auto& context = *static_cast<const Context*>(data);
  // 512 of 2048 bytes give 25; a redirect's bytes are not reported.
  if (context.transfer.onProgress && !context.isRedirect())
    context.transfer.onProgress(total > 0 ? static_cast<int>(static_cast<double>(received) / total * 100) : 0);
  return context.transfer.stop.stop_requested();
}

void configure(Context& context) {
  engine::http::setSharedOptions(context.handle);
  curl_easy_setopt(context.handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(context.transfer.connectSeconds));
  // Less than 1 byte a second over stallSeconds fails the transfer; a limit of 0 switches the
  // check off.
  curl_easy_setopt(context.handle, CURLOPT_LOW_SPEED_LIMIT, context.transfer.stallSeconds > 0 ? 1L : 0L);
  curl_easy_setopt(context.handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(context.transfer.stallSeconds));
  curl_easy_setopt(context.handle, CURLOPT_WRITEFUNCTION, onBytes);
  curl_easy_setopt(context.handle, CURLOPT_WRITEDATA, &context);
  // Without this libcurl does not call onProgress, and a stop would go unheard.
  curl_easy_setopt(context.handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(context.handle, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(context.handle, CURLOPT_XFERINFODATA, &context);
}

}  // namespace

Transfer::Result Transfer::perform(const std::function<bool(std::string_view)>& write) const {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  if (!handle) {
    engine::log("can not init curl");
    return {CURLE_FAILED_INIT};
  }
  Context context{*this, write, handle.get()};
  configure(context);

  // Redirects are followed by hand, so that the policy sees each address.
  std::string address = url;
  // Five redirects make up to six requests; a sixth redirect ends in CURLE_TOO_MANY_REDIRECTS.
  for (int redirects = 0; redirects <= kMostRedirects; ++redirects) {
    if (!policy.allows(address)) {
      engine::log("address refused: %s", address.c_str());
      return {CURLE_UNSUPPORTED_PROTOCOL};
    }
    curl_easy_setopt(handle.get(), CURLOPT_URL, address.c_str());
    const CURLcode code = curl_easy_perform(handle.get());
    char* next = nullptr;
    curl_easy_getinfo(handle.get(), CURLINFO_REDIRECT_URL, &next);
    if (code != CURLE_OK || !next) return {code, context.status()};
    // Copied, because libcurl owns the string and may free it at the next request.
    address = next;
  }
  return {CURLE_TOO_MANY_REDIRECTS};
}
