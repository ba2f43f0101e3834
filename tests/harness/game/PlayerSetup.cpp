/*
 * Builds a test's starting player as a list of edits to a preset. Each `with...` method wraps its
 * change in a function and returns a new setup with it at the end; nothing is changed until
 * `applyTo` runs the list on a player. The edits capture their arguments by value, so they can run
 * long after the call that made them.
 */
#include "tests/harness/game/PlayerSetup.h"

#include "net/msg/equip.pb.h"

using sandbox::Player;

PlayerSetup PlayerSetup::with(Edit edit) const {
  // Works on a copy, so one setup can be the base of several others.
  PlayerSetup changed = *this;
  changed.m_edits.push_back(std::move(edit));
  return changed;
}

void PlayerSetup::applyTo(Player& player) const {
  // Runs in the order of the calls, so the later one wins: `withGold(5).withGold(9)` ends at 9. An
  // edit that walks a list, such as `withPetLevel`, reaches only what is there by then.
  for (const Edit& edit : m_edits) edit(player);
}

PlayerSetup PlayerSetup::withLevel(int level, int exp) const {
  return with([=](Player& player) {
    player.mutable_info()->set_level(level);
    player.mutable_info()->set_exp(exp);
  });
}

PlayerSetup PlayerSetup::withVip(int level) const {
  return with([=](Player& player) { player.mutable_info()->set_vip_level(level); });
}

PlayerSetup PlayerSetup::withEnergy(int energy) const {
  return with([=](Player& player) { player.mutable_info()->set_energy(energy); });
}

PlayerSetup PlayerSetup::withGold(int gold) const {
  return with([=](Player& player) { player.mutable_info()->set_gold_coin(gold); });
}

PlayerSetup PlayerSetup::withDiamonds(int diamonds) const {
  return with([=](Player& player) { player.mutable_info()->set_diamond(diamonds); });
}

PlayerSetup PlayerSetup::withItem(int itemId, int count) const {
  return with([=](Player& player) {
    // Erased first, so that a count of 0 or less leaves no entry at all instead of one with a
    // zero.
    player.mutable_items()->erase(itemId);
    if (count > 0) (*player.mutable_items())[itemId] = count;
  });
}

PlayerSetup PlayerSetup::withPetLevel(int level) const {
  return with([=](Player& player) {
    for (pro_pet::PetInfo& pet : *player.mutable_pets()) pet.set_level(level);
  });
}

PlayerSetup PlayerSetup::withLoosePiece(int configId, int refineLevel) const {
  return with([=](Player& player) {
    // Takes the next number from the player's own counter and moves the counter on, so that ids
    // stay distinct: from a `last_id` of 40, two calls make the pieces 41 and 42.
    player.set_last_id(player.last_id() + 1);
    pro_equip::EquipInfo& piece = *player.add_equips();
    piece.set_equip_id(player.last_id());
    piece.set_config_id(configId);
    piece.set_refine_level(refineLevel);
    piece.set_grid(-1);
  });
}

PlayerSetup PlayerSetup::withStagesPassed(int first, int last, int stars) const {
  return with([=](Player& player) {
    player.mutable_progress()->clear_tollgate_infos();
    for (int id = first; id <= last; ++id) {
      pro_tollgate::TollgateInfo& stage = *player.mutable_progress()->add_tollgate_infos();
      stage.set_tollgate_id(id);
      stage.set_max_star(stars);
    }
  });
}
