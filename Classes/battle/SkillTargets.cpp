/*
 * Decides where a release goes and whom it hits directly. `findEndPoint` must succeed first: it
 * stores the end point and a sole id through `aimAt`, and `hitDirectly` then picks fighters by the
 * same `skill_type`. Camps are searched in their stored order, front first, or backwards for the
 * rear, so a change of that order would change the targets. The end point and the list of enemies
 * already taken last from one release of a use to the next.
 */
#include <ranges>

#include "battle/Hit.h"
#include "battle/PetWarriors.h"
#include "battle/RandomUtil.h"
#include "battle/Skill.h"

using namespace battle;

namespace {

/// Fighters whose x differs by less than this stand in one column.
constexpr float kColumnWidth = 30;
constexpr Point kFieldCentre{kFieldWidth / 2, kFieldHeight / 2};

auto rearFirst(const Fighters& camp) { return std::views::reverse(camp); }

bool isAlive(const PetWarriors& fighter) { return !fighter.IsDeath(); }

/// The first of the qualifying fighters with the least `measure`, or null.
const PetWarriors* least(const Fighters& camp, auto measure, auto qualifies) {
  const PetWarriors* best = nullptr;
  for (const PetWarriors* fighter : camp) {
    if (qualifies(*fighter) && (!best || (fighter->*measure)() < (best->*measure)())) best = fighter;
  }
  return best;
}

}  // namespace

bool Skill::aimAt(const PetWarriors* fighter) {
  if (!fighter) return false;
  m_endPoint = fighter->GetPos();
  m_targetSoleId = fighter->GetSoleID();
  return true;
}

// No fighter is aimed at here, so the caster's own sole id is recorded as the target.
bool Skill::aimAt(Point point) {
  m_endPoint = point;
  m_targetSoleId = m_owner->GetSoleID();
  return true;
}

bool Skill::canReach(const PetWarriors& fighter) const {
  return isAlive(fighter) && within(fighter.GetPos().x, m_owner->GetPos().x, GetRange());
}

/// The first enemy in range, or one in the same column that is nearer the caster's row. The search starts from the end
/// point of the previous release, so a use keeps to its column.
bool Skill::aimByColumn(auto&& enemies) {
  const float row = m_owner->GetPos().y;
  bool found = false;
  for (const PetWarriors* enemy : enemies) {
    if (enemy->IsDeath()) continue;
    const Point at = enemy->GetPos();
    // For a caster at row 300, an enemy in range at (500, 200) is taken first and then gives way
    // to one at (510, 320): the columns differ by 10 and the row gap falls from 100 to 20. This
    // second way in does not check the range.
    const bool nearerInColumn = gap(m_endPoint.x, at.x) < kColumnWidth && gap(m_endPoint.y, row) > gap(at.y, row);
    if (nearerInColumn || (!found && canReach(*enemy))) found = aimAt(enemy);
  }
  return found;
}

const PetWarriors* Skill::weakestEnemy() const {
  return least(m_owner->enemies(), &PetWarriors::GetHp, [this](const PetWarriors& enemy) { return canReach(enemy); });
}

/// Takes a draw when an enemy is in range.
const PetWarriors* Skill::drawEnemy() const {
  // The view is lazy and cannot be indexed, hence one walk to count and another to reach the drawn
  // enemy.
  auto inRange = std::views::filter(m_owner->enemies(), [this](const PetWarriors* enemy) { return canReach(*enemy); });
  const auto count = static_cast<std::uint32_t>(std::ranges::distance(inRange));
  if (count == 0) return nullptr;
  const std::uint32_t draw = RandomUtil::GetInstance()->nextDouble();
  return *std::next(inRange.begin(), draw % count);
}

const PetWarriors* Skill::chooseNewEnemy() {
  for (const PetWarriors* enemy : m_owner->enemies()) {
    if (!canReach(*enemy) || std::ranges::count(m_hitTargets, enemy->GetId()) > 0) continue;
    // Noted when aimed at, not when hit. Once every enemy in range is listed, the result is null
    // and the release goes no further.
    m_hitTargets.push_back(enemy->GetId());
    return enemy;
  }
  return nullptr;
}

const PetWarriors* Skill::frontAlly() const {
  const Fighters& allies = m_owner->allies();
  const auto front = std::ranges::find(allies, false, &PetWarriors::IsDeath);
  return front == allies.end() ? nullptr : *front;
}

// Measured by share, not by HP as for enemies: 300 of 1000 HP goes before 100 of 200.
const PetWarriors* Skill::weakestAlly() const { return least(m_owner->allies(), &PetWarriors::hpRatio, isAlive); }

bool Skill::findEndPoint() {
  const Point from = m_owner->GetPos();
  const float range = toFloat(GetRange());
  switch (m_data->skill_type) {
    case SkillType::FrontEnemy: return aimByColumn(m_owner->enemies());
    case SkillType::RearEnemy: return aimByColumn(rearFirst(m_owner->enemies()));
    case SkillType::WeakestEnemy: return aimAt(weakestEnemy());
    case SkillType::Ahead:
    case SkillType::Boomerang: return aimAt(Point{m_owner->GetCamp() == kOurCamp ? from.x + range : from.x - range, from.y});
    case SkillType::WholeField: return aimAt(kFieldCentre);
    case SkillType::RandomEnemy: return aimAt(drawEnemy());
    case SkillType::EachEnemyOnce: return aimAt(chooseNewEnemy());
    case SkillType::HealFront: return aimAt(frontAlly());
    case SkillType::HealWeakest: return aimAt(weakestAlly());
    case SkillType::HealAround:
    case SkillType::HealAll:
    case SkillType::Weather: return aimAt(from);
    // An unknown type makes `ReleaseSkill` stop before any hit, launch or sacrifice.
    default: return false;
  }
}

/// Whoever stands exactly on the end point comes first, dead or alive; then the others in the rectangle.
void Skill::hitAroundEndPoint(auto&& fighters, Action action) {
  // With `max_target` 2, one fighter on the end point and two others in the rectangle, the first
  // of the others is hit and the second is not. Holding the others back keeps them from using up
  // the hits before the aimed one is reached. A dead fighter on the point uses up a hit too.
  int hitsLeft = m_data->max_target;
  m_bystanders.clear();
  for (PetWarriors* fighter : fighters) {
    if (hitsLeft <= 0) return;
    if (fighter->GetPos() == m_endPoint) {
      --hitsLeft;
      (this->*action)(*fighter);
    } else if (isAlive(*fighter) && inBlast(fighter->GetPos(), m_endPoint, *m_data)) {
      m_bystanders.push_back(fighter);
    }
  }
  for (PetWarriors* fighter : m_bystanders) {
    if (hitsLeft-- <= 0) return;
    (this->*action)(*fighter);
  }
}

void Skill::hitEach(auto&& fighters, Action action, auto qualifies) {
  int hitsLeft = m_data->max_target;
  for (PetWarriors* fighter : fighters) {
    if (hitsLeft <= 0) return;
    // Those who do not qualify leave the count alone.
    if (!qualifies(*fighter)) continue;
    --hitsLeft;
    (this->*action)(*fighter);
  }
}

void Skill::hitDirectly() {
  const auto inRectangle = [this](const PetWarriors& enemy) {
    return isAlive(enemy) && inBlast(enemy.GetPos(), m_endPoint, *m_data);
  };
  switch (m_data->skill_type) {
    // Reversed as in `findEndPoint`, so that the rear fighters get the remaining hits first.
    case SkillType::RearEnemy: return hitAroundEndPoint(rearFirst(m_owner->enemies()), &Skill::AtkAction);
    case SkillType::WholeField: return hitEach(m_owner->enemies(), &Skill::AtkAction, inRectangle);
    case SkillType::HealAround:
    case SkillType::HealFront:
    case SkillType::HealWeakest: return hitAroundEndPoint(rearFirst(m_owner->allies()), &Skill::CureAction);
    case SkillType::HealAll: return hitEach(rearFirst(m_owner->allies()), &Skill::CureAction, isAlive);
    case SkillType::Weather: return changeWeather();
    default: return hitAroundEndPoint(m_owner->enemies(), &Skill::AtkAction);
  }
}
