#pragma once

#include <curl/curl.h>

namespace engine::http {

/// What every transfer of the game shares, whichever client makes it: http and https alone, no proxy for this machine, no
/// signals, and https peers whose certificate chains to a trusted authority and names the host.
///
/// The authorities are libcurl's system bundle. A bundle that SSL_CERT_FILE names takes its place, as it does for OpenSSL's
/// own tools, so that a server with an authority of its own can be trusted without turning verification off.
void setSharedOptions(CURL* handle);

}  // namespace engine::http
