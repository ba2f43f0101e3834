#pragma once

#include "sandbox.pb.h"

/// A player's plays and stars, stage by stage.
namespace sandbox {

/// Blank for a stage that the player has never won.
const pro_tollgate::TollgateInfo& progressOn(const Player& player, int stageId);
/// Adds the record if there is none.
pro_tollgate::TollgateInfo& recordFor(Player& player, int stageId);

}  // namespace sandbox
