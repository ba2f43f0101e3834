/*
 * Decides whether an address may be downloaded from, judging the scheme and host that curl's URL
 * parser finds in it. The package's settings can widen the rule for plain http.
 */
#include "net/AddressPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"

namespace {

std::string partOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  curl_url_get(url, part, &text, 0);
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  // A part that the address lacks leaves the pointer null and becomes an empty string.
  return text ? text : "";
}

bool isLoopback(const std::string& host) {
  in_addr address = {};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

}  // namespace

AddressPolicy AddressPolicy::ofPackage() {
  const auto settings = engine::PropertyList::load(engine::files::packagePath() + "info.xml");
  return {settings && (*settings)["allow_plain_http"].asBool()};
}

/// The parser that will make the connection also names the host here, so no spelling can mean one to each.
bool AddressPolicy::allows(const std::string& url) const {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // With no flags set, an address without a scheme fails here.
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  const std::string scheme = partOf(parsed.get(), CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && (allowsPlainHttp || isLoopback(partOf(parsed.get(), CURLUPART_HOST))));
}
