#pragma once

#include <map>
#include <string>

/// All that the client's stores say of the player and that a login brings back, as named numbers. Zeros are left out.
using Holdings = std::map<std::string, int>;

Holdings currentHoldings();
/// One line for each number that differs; empty when none does.
std::string differences(const Holdings& held, const Holdings& afterLogin);
