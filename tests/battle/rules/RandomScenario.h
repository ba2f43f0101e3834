#pragma once

#include <string>

/// A scenario for battle-trace on made-up tables that use every target rule, release form, trigger, trait and effect.
/// `wild` mixes in zeros, negative numbers, huge ones and references to rows that are not there. Every team has
/// `teamSize` fighters, or two to five at random when it is 0.
std::string randomScenario(unsigned seed, int battles, bool wild, int teamSize = 0);
