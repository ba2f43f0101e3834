#pragma once

#include "data/Equip.h"
#include "data/PetItem.h"
#include "tests/harness/StageTest.h"

/// The fixture for the shared windows and widgets: the sample tables, a backdrop, and stores that the test fills by hand.
/// There is no server, and the stores' upcalls lead nowhere.
class KitTest : public StageTest {
protected:
  KitTest();
  ~KitTest() override;

  /// These put a record into its store under a new id, as the server never gives an id twice. With a `grid` it is in the fight
  /// team.
  static PetItem* givePet(int configId, int level = 1, int grid = kNoGrid);
  static Equip* giveEquip(int configId, int grid = kNoGrid);
};
