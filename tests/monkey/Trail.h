#pragma once

#include <string>

/// The latest things that were done to the game, for whoever has to find out why it failed. There is one for the process.
namespace trail {

/// The first call also arranges for the trail to be printed on a crash or a sanitizer's report.
void add(std::string step);
void print();

}  // namespace trail
