#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "tests/harness/game/Game.h"

/// The fixture for a play-through.
class GameTest : public testing::Test, public Game {};
