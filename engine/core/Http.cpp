/*
 * Runs HTTP requests on libcurl's multi interface: `send` queues a transfer, and `poll` must be
 * called repeatedly to move it on and to run its callback. A transfer is owned by the client until
 * it ends, then by the `poll` that delivers it. Each address, the first and those of redirects,
 * passes through `start`, where the request may refuse it.
 */
#include "engine/core/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/HttpOptions.h"

namespace engine::http {
namespace {

constexpr long kConnectSeconds = 30;
constexpr long kTransferSeconds = 60;
constexpr int kMostRedirects = 5;
constexpr std::size_t kLargestBody = 64 << 20;

struct Transfer {
  Request request;
  WeakPtr<Ref> target;
  // Tells a request sent without a target, whose callback runs regardless, from one whose target
  // has since gone, whose callback is dropped.
  bool hasTarget;
  std::function<void(const Response&)> callback;
  Response response = {};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
  int redirects = 0;
  bool ended = false;
};

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  // Returning fewer bytes than were given makes curl end the transfer with an error, so a body
  // stops at 64 MiB.
  if (text.size() + count > kLargestBody) return 0;
  text.append(bytes, count);
  return count;
}

class Client {
public:
  ~Client() {
    // Handles leave the multi handle before they are cleaned up, and it goes last.
    for (const auto& transfer : m_transfers) curl_multi_remove_handle(m_multi, transfer->handle.get());
    m_transfers.clear();
    curl_multi_cleanup(m_multi);
  }

  bool isBusy() const { return !m_transfers.empty(); }

  void add(std::unique_ptr<Transfer> transfer) {
    CURL* handle = transfer->handle.get();
    // Curl keeps this address and, below, that of the body; both hold because the transfer stays
    // in place on the heap while its owning pointer moves.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
    setSharedOptions(handle);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer->response.body);
    if (transfer->request.form) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, transfer->request.form->c_str());
    start(*transfer, transfer->request.url);
    m_transfers.push_back(std::move(transfer));
  }

  /// Advances the transfers, and hands over those that have ended.
  std::vector<std::unique_ptr<Transfer>> advance(int waitMilliseconds) {
    int count = 0;
    if (waitMilliseconds > 0) curl_multi_poll(m_multi, nullptr, 0, waitMilliseconds, nullptr);
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) finish(message->easy_handle, message->data.result);

    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : m_transfers) {
      if (transfer->ended) ended.push_back(std::move(transfer));
    }
    // The transfers moved out above left null pointers behind.
    std::erase(m_transfers, nullptr);
    return ended;
  }

private:
  void start(Transfer& transfer, const std::string& url) {
    // Drops the body of a redirect's answer, so that only the last answer is delivered.
    transfer.response = {.tag = transfer.request.tag, .body = {}, .error = {}};
    if (transfer.request.allows && !transfer.request.allows(url)) {
      transfer.response.error = "address refused";
      // Never handed to curl; a later `poll` delivers the refusal, not `send` itself.
      transfer.ended = true;
      return;
    }
    curl_easy_setopt(transfer.handle.get(), CURLOPT_URL, url.c_str());
    curl_multi_add_handle(m_multi, transfer.handle.get());
  }

  void finish(CURL* handle, CURLcode result) {
    Transfer* transfer = nullptr;
    char* redirect = nullptr;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &redirect);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // A handle must be out of the multi handle before `start` can add it again.
    curl_multi_remove_handle(m_multi, handle);

    // Redirects are followed by hand, so that the request can refuse each new address.
    if (result == CURLE_OK && redirect && ++transfer->redirects <= kMostRedirects) return start(*transfer, redirect);
    // A sixth redirect gets here too, and is delivered as it is, with its own status.
    transfer->response.status = static_cast<int>(status);
    if (result != CURLE_OK) transfer->response.error = curl_easy_strerror(result);
    transfer->ended = true;
  }

  CURLM* m_multi = curl_multi_init();
  std::vector<std::unique_ptr<Transfer>> m_transfers;
};

std::unique_ptr<Client> client;

}  // namespace

void send(Request request, Ref* target, std::function<void(const Response&)> callback) {
  if (!client) client = std::make_unique<Client>();
  client->add(std::make_unique<Transfer>(std::move(request), target, target != nullptr, std::move(callback)));
}

void poll(int waitMilliseconds) {
  if (!isBusy()) return;
  // The ended transfers have left the client by now, so a callback may itself call `send` or
  // `cancelAll`.
  for (const auto& transfer : client->advance(waitMilliseconds)) {
    const AutoreleasePool pool;
    const RefPtr<Ref> target = transfer->target.get();
    if (transfer->callback && (target || !transfer->hasTarget)) transfer->callback(transfer->response);
  }
}

bool isBusy() { return client && client->isBusy(); }

void cancelAll() { client.reset(); }

}  // namespace engine::http
