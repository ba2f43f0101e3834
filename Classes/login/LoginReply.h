#pragma once

namespace login {
class SLogin;
}

/// Writes what a login reply carries into the profile, the settings and the server clock, whatever its result, and tells the
/// channel and the analytics who is playing.
void storeLoginReply(const login::SLogin& reply, bool isNewRole);
