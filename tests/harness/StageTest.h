#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/harness/Stage.h"

/// The fixture for what needs the engine but not the game.
class StageTest : public testing::Test, public Stage {};
