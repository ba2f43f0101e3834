// What the climb screen shows: the floors, who waits on them, and the leader's walk.

#include "data/PetManager.h"
#include "data/TowerRules.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "stages/tower/CCTowerCellLayer.h"
#include "stages/tower/CCTowerLayer.h"
#include "stages/tower/TowerParts.h"
#include "ui/Armatures.h"

using namespace engine;

namespace {

// One cell for the floor below the leader, one for the leader's own and two above. On the ground,
// where nothing lies below, it is the leader's own and three above.
constexpr int kCells = 4;
constexpr float kFloorHeight = CCTowerCellLayer::kHeight;
constexpr int kLeaderZOrder = 2;
/// The leader is drawn at this height on every floor but the ground; the tower moves instead.
constexpr float kLeaderHeight = 260;
constexpr Vec2 kEntrance{180, 50};
constexpr Vec2 kFootOfStairs{355, 50};
constexpr float kSecondsToStairs = 0.3f;
constexpr float kSecondsPerFloor = 2;

/// The creatures' common rig is drawn for the battle field; on a floor, a leader and the monster it faces would touch.
constexpr float kFigureScale = 0.85f;

bool isOdd(int floor) { return floor % 2 != 0; }

// Mirroring is a negative horizontal scale, so both axes are set each time and a figure can be
// turned back without keeping an old sign.
void face(Node* figure, bool mirrored) {
  figure->setScaleX(mirrored ? -kFigureScale : kFigureScale);
  figure->setScaleY(kFigureScale);
}

/// Where the stairs that start on this floor end.
Vec2 GetUpstairsPoint(int floor) { return {isOdd(floor) ? 355.0f : 550.0f, kLeaderHeight}; }

/// Null for a pet that the tables lack.
Armature* OnCreatePet(int petId) {
  // Picture 0 stands for a pet without an entry.
  const int picture = PetManager::getInstence()->getPetConfig(petId)->icon_id;
  if (picture == 0) return nullptr;
  Armature* figure = Armature::load("pet" + std::to_string(picture));
  figure->play("stand");
  return figure;
}

}  // namespace

// Builds the view from nothing for the current m_floor; recycleLowestCell() does the same one
// floor at a time.
void CCTowerLayer::buildFloors() {
  m_floorPanel->removeAllChildren();
  // The map is emptied first, so it holds no pointers to monsters that are being removed.
  for (const auto& [floor, monster] : std::exchange(m_monsters, {})) monster->removeFromParent();
  removeTrainerPortrait();

  // On floor 5 the cells are 4 to 7, and floors 5, 6 and 7 get their figures 0, 1 and 2 floors
  // above the leader's height. On floor 0 the cells are 0 to 3, with figures from floor 1 up.
  const int lowest = std::max(m_floor - 1, 0);
  for (int place = 0; place < kCells; ++place) {
    addCell(lowest + place, place);
    if (place > 0) AddPet(lowest + place, place - 1);
  }
}

void CCTowerLayer::addCell(int floor, int place) {
  if (floor > tower::topFloor()) return;
  CCTowerCellLayer* cell = CCTowerCellLayer::create(floor);
  cell->setPosition({0, kFloorHeight * static_cast<float>(place)});
  // Tags run from 1 for the lowest cell to kCells for the highest; recycleLowestCell() finds the
  // lowest by its tag.
  m_floorPanel->addChild(cell, 0, place + 1);
}

void CCTowerLayer::AddPet(int floor, int floorsUp) {
  // Nobody waits on the leader's floor once it is cleared, nor above the top.
  if ((floor == m_floor && towerRun().bFloorCleared) || floor > tower::topFloor()) return;
  const Vec2 position{isOdd(floor) ? 450.0f : 455.0f, kLeaderHeight + kFloorHeight * static_cast<float>(floorsUp)};
  const float facing = isOdd(floor) ? 1 : -1;
  if (isUserTier(floor)) {
    addTrainerPortrait(position);
    return m_trainerPortrait->setScaleX(facing);
  }
  // One figure stands for the whole floor: the last monster of the first row.
  Armature* monster = OnCreatePet(m_tables.towerFloor(tower::stageOf(floor)).monsterRows.front().back().petId);
  if (!monster) return;
  monster->setPosition(position);
  face(monster, !isOdd(floor));
  m_root->addChild(monster);
  m_monsters[floor] = monster;
}

void CCTowerLayer::addTrainerPortrait(Vec2 position) {
  removeTrainerPortrait();
  m_trainerPortrait = ImageView::create("gonggong/touxiangkuang1.png");
  m_trainerPortrait->setAnchorPoint({0.5f, 0});
  for (const char* picture : {"belqunta/xunlianshi.png", "belqunta/BQTUI_touxiangkuang.png"}) {
    ImageView* part = ImageView::create(picture);
    part->setPosition({0, m_trainerPortrait->getSize().height / 2});
    m_trainerPortrait->addChild(part);
  }
  // The portrait hangs on the layer and not on m_root like the monsters, so the root's position is
  // added to line it up with them.
  m_trainerPortrait->setPosition(m_root->getPosition() + position);
  addChild(m_trainerPortrait);
}

void CCTowerLayer::replaceLeader() {
  if (m_leader) m_leader->removeFromParent();
  // The first fighter in the list is the one drawn as leader.
  m_leader = towerPets().empty() ? nullptr : OnCreatePet(towerPets().front().uu_id);
  m_root->addChild(m_leader, kLeaderZOrder);
  standLeader();
}

// Actions are stopped first, or a walk still running would move the leader off the new position.
// It stands where the stairs from the floor below end: on floor 3 that is GetUpstairsPoint(2), at
// 550 by 260, and it is mirrored because 3 is odd.
void CCTowerLayer::standLeader() {
  if (!m_leader) return;
  m_leader->stopAllActions();
  m_leader->play("stand");
  m_leader->setPosition(m_floor == 0 ? kEntrance : GetUpstairsPoint(m_floor - 1));
  face(m_leader, isOdd(m_floor));
}

// Returns how long the walk takes, 2.3 seconds from the ground and 2 from higher up. It leaves
// m_floor alone, so the caller has to move it on afterwards.
float CCTowerLayer::walkUp() {
  const bool fromGround = m_floor == 0;
  if (m_leader) {
    ActionPtr climb = act::moveTo(kSecondsPerFloor, GetUpstairsPoint(m_floor));
    m_leader->play("walk");
    m_leader->runAction(fromGround ? act::sequence({act::moveTo(kSecondsToStairs, kFootOfStairs), climb}) : climb);
  }
  // From the ground the leader really climbs, from 50 to 260, so the tower stays still. Higher up
  // the leader only crosses sideways while the cells, monsters and portrait sink by one floor in
  // the same time.
  if (fromGround) return kSecondsToStairs + kSecondsPerFloor;

  const auto sink = [](Node* node) { node->runAction(act::moveBy(kSecondsPerFloor, {0, -kFloorHeight})); };
  for (Node* cell : m_floorPanel->getChildren()) sink(cell);
  for (const auto& [floor, monster] : m_monsters) sink(monster);
  if (m_trainerPortrait) sink(m_trainerPortrait);
  return kSecondsPerFloor;
}

// Meant for after the sinking, when the top place is free, and while m_floor is still the floor
// being left. Leaving floor 1, cells 0 to 3 are up: 0 goes, the others take tags 1 to 3, and floor
// 4 joins at the top.
void CCTowerLayer::recycleLowestCell() {
  m_floorPanel->removeChildByTag(1);
  for (Node* cell : m_floorPanel->getChildren()) cell->setTag(cell->getTag() - 1);
  const int highest = m_floor + kCells - 1;
  addCell(highest, kCells - 1);
  AddPet(highest, kCells - 2);
}

void CCTowerLayer::OnPlayPetDrop() {
  constexpr Vec2 kHitOffset{0, 50};
  constexpr float kDegreesPerSecond = 720;
  // A trainer's floor that the server mopped up without one has nobody to fall; the portrait only leaves.
  if (isUserTier(m_floor)) return removeTrainerPortrait();
  // Checked first because the brackets below would insert a null entry for a missing floor.
  if (!m_monsters.contains(m_floor)) return;
  Armature* monster = m_monsters[m_floor];

  Armature* hit = Armature::load("TX_tongyongmingzhong");
  hit->setPosition(monster->getPosition() + kHitOffset);
  hit->setMovementListener(AnimationEventHuoqiu);
  hit->playByIndex(0);
  m_root->addChild(hit);

  monster->setPartVisible("yz", false);
  monster->stopAllActions();
  // Turned about its middle; the spin repeats without end and stops only when the monster is
  // removed.
  monster->setAnchorPoint({0.5f, 0.5f});
  monster->play("hurt");
  monster->runAction(act::repeatForever(act::rotateBy(1, kDegreesPerSecond)));
  // Up 100 in half a second, then down 300 in one, and only then removed. The floor is copied into
  // the callback because m_floor may have changed by then.
  monster->runAction(act::sequence({act::easeIn(act::moveBy(0.5f, {0, 100}), 0.2f), act::easeOut(act::moveBy(1, {0, -300}), 0.3f),
                                    act::call([this, floor = m_floor] { removeMonster(floor); })}));
}

void CCTowerLayer::removeMonster(int floor) {
  // Extracting does nothing for a floor without an entry, so a call for a monster already gone is
  // harmless.
  if (const auto entry = m_monsters.extract(floor)) {
    entry.mapped()->removeFromParent();
    log("nodes = %d", static_cast<int>(m_root->getChildren().size()));
  }
}

void CCTowerLayer::removeTrainerPortrait() {
  if (m_trainerPortrait) std::exchange(m_trainerPortrait, nullptr)->removeFromParent();
}
