/*
 * Reads a scenario from standard input, installs its tables once and fights its battles in order.
 * `Tracer` fights a battle once and prints its events, or just the end line with `--summary`;
 * `Refighter` plays it with simulated touches and then lets the server's check fight it from the
 * record. Events, the record and the random count come from singletons that the battles share, so
 * they are read right after the call that produced them, before another fight begins.
 */
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <set>
#include <string_view>

#include "Scenario.h"
#include "battle/PetWarriors.h"
#include "battle/RandomUtil.h"

namespace {

constexpr int kBadInput = 2;
// Stands in the frame column for events printed after `InitNextBattlle`, before the new wave's
// first `Update`.
constexpr int kBetweenWaves = -1;

/// Fights one battle of the scenario and prints it.
class Tracer {
public:
  // Keeps a reference, so the battle must outlive the tracer.
  Tracer(const Scenario::Battle& battle, bool summary) : m_battle(battle), m_summary(summary) {}

  void run() {
    // Fought before the `printf`, because the order in which a call's arguments are evaluated is
    // unspecified: the scene and the frame could otherwise be read before the fight.
    const int result = fight();
    std::printf("end %d %d %d %u\n", result, m_logic.GetSceneId(), m_logic.GetFrame(), RandomUtil::GetInstance()->count());
  }

private:
  BattleLogic::Result fight() {
    const Scenario::Battle& input = m_battle;
    if (!m_logic.InitBattle(input.ours, input.waves[0], input.seed, input.autoFight, input.mode, input.boss)) {
      return BattleLogic::Refused;
    }
    // Releases are all handed over here, before the first `Update`, whereas `fightWave` fires the
    // presses itself when their frame comes.
    for (const auto& [wave, frame, index] : input.releases) IEvent::GetInstance()->SetSSkill(wave, frame, index);

    BattleLogic::Result result = fightWave();
    // Wave 0 is already fought. With three waves, a defeat in wave 1 ends the loop and wave 2 is
    // never set up.
    for (std::size_t wave = 1; result == BattleLogic::Won && wave < input.waves.size(); ++wave) {
      m_logic.FightSpacing();
      // Kept in a variable so that the events of the setup are printed even when it is refused.
      const bool ready = m_logic.InitNextBattlle(input.waves[wave]);
      printEvents(kBetweenWaves);
      result = ready ? fightWave() : BattleLogic::Refused;
    }
    return result;
  }

  BattleLogic::Result fightWave() {
    for (;;) {
      // Read before `Update`, so that presses act in the update of the frame they name and its
      // events are printed under that same number.
      const int frame = m_logic.GetFrame();
      for (const Scenario::Moment& press : m_battle.presses) {
        if (press.wave == m_logic.GetSceneId() && press.frame == frame) m_logic.ReleaseSSkill(press.fighter);
      }
      const BattleLogic::Result result = m_logic.Update();
      printEvents(frame);
      if (result != BattleLogic::GoesOn) return result;
    }
  }

  void printEvents(int frame) const {
    if (m_summary) return;
    for (const FightPack& event : IEvent::GetInstance()->GetFightDataVec()) {
      // No space stands before the `%s`, since each word from `inHex` brings its own.
      std::printf("%d %d %d %d %d%s\n", m_logic.GetSceneId(), frame, event.type, event.soleId, event.camp,
                  inHex(event.payload).c_str());
    }
  }

  /// By hand, because `printf` would take most of the time of a run under emulation.
  static std::string inHex(const FightPack::Payload& payload) {
    constexpr std::size_t kWords = 9;
    constexpr std::size_t kWordWidth = 9;
    // Nine words of a space and eight digits make 81 characters. Filling with spaces up front
    // leaves the separators in place.
    std::string text(kWords * kWordWidth, ' ');
    for (std::size_t word = 0; word < kWords; ++word) {
      std::uint32_t bits = payload[word].bits();
      // Fills from the right and stops before column 0, which stays a space: 0x1f becomes "
      // 0000001f".
      for (std::size_t digit = kWordWidth - 1; digit > 0; --digit, bits /= 16) {
        text[word * kWordWidth + digit] = "0123456789abcdef"[bits % 16];
      }
    }
    return text;
  }

  const Scenario::Battle& m_battle;
  bool m_summary;
  BattleLogic m_logic;
};

/// Plays one battle as the battle screen does, fights it again as the server does, and prints how each ended.
class Refighter {
public:
  explicit Refighter(const Scenario::Battle& battle) : m_battle(battle) {}

  void run() {
    const BattleLogic::Result played = play();
    // Printed before the refight, because the random count is shared by both fights.
    print("played", played, m_played);
    // A copy, taken while the hub still holds the played battle, so the refight cannot change the
    // record that it is checked against.
    const SceneActMap record = IEvent::GetInstance()->GetSceneActMap();
    print("refight", refight(record), m_refight);
  }

private:
  // Plays in normal mode whatever the scenario's `mode` says, and does not use its `releases`.
  BattleLogic::Result play() {
    const Scenario::Battle& input = m_battle;
    if (!m_played.InitBattle(input.ours, input.waves[0], input.seed, input.autoFight, BattleLogic::kNormalMode, input.boss)) {
      return BattleLogic::Refused;
    }
    // Carried figures go in after the setup and before the first `Update`.
    if (!input.tower.empty()) m_played.SetCurHPAnger(input.tower, battle::kOurCamp);

    BattleLogic::Result result = playWave();
    for (std::size_t wave = 1; result == BattleLogic::Won && wave < input.waves.size(); ++wave) {
      m_played.FightSpacing();
      result = m_played.InitNextBattlle(input.waves[wave]) ? playWave() : BattleLogic::Refused;
    }
    return result;
  }

  // In one frame, taps on Auto come before presses. If both name frame 50 and auto fight was off,
  // the tap turns it on and the press then does nothing; if it was on, the press can take.
  BattleLogic::Result playWave() {
    for (;;) {
      const int wave = m_played.GetSceneId();
      const int frame = m_played.GetFrame();
      for (const Scenario::Switch& tap : m_battle.autoSwitches) {
        if (tap.wave != wave || tap.frame != frame) continue;
        // Switching auto fight on fires every super skill that the player could fire by hand.
        if (!m_played.IsAutoFight()) {
          // Must come before the switch below, as `press` does nothing once auto fight is on. The
          // set yields ascending sole ids.
          for (const int soleId : std::set(m_lit)) press(soleId);
        }
        m_played.SetAutoFight(!m_played.IsAutoFight());
      }
      for (const Scenario::Moment& tap : m_battle.presses) {
        if (tap.wave == wave && tap.frame == frame) press(tap.fighter);
      }
      const BattleLogic::Result result = m_played.Update();
      // Follows `Update`, so a button lit by this pass can be pressed in the next one at the
      // earliest. It also runs when the wave has just ended, so `m_lit` carries over to the next
      // wave.
      for (const FightPack& event : IEvent::GetInstance()->GetFightDataVec()) {
        if (event.type != FP_SSKILL_READY || event.camp != battle::kOurCamp) continue;
        if (event.payload[0].asBool()) {
          m_lit.insert(event.soleId);
        } else {
          m_lit.erase(event.soleId);
        }
      }
      if (result != BattleLogic::GoesOn) return result;
    }
  }

  /// A touch on a fighter's icon, which takes only while auto fight is off and the button is lit, and not while its super
  /// skill runs.
  void press(int soleId) {
    const Fighters& ours = m_played.GetOurPet(battle::kOurCamp);
    const auto fighter = std::ranges::find(ours, soleId, &PetWarriors::GetSoleID);
    // The test for `end()` must return before the next line dereferences the iterator.
    if (m_played.IsAutoFight() || !m_lit.contains(soleId) || fighter == ours.end()) return;
    if ((*fighter)->GetAIControl().GetCurState() != AI_STATE_SSKILL) m_played.ReleaseSSkill(soleId);
  }

  // What the player did reaches the check only through `record`; presses and switches are not
  // passed. A battle with carried figures goes to the tower check, which takes the wounded team
  // and no boss.
  BattleLogic::Result refight(const SceneActMap& record) {
    const Scenario::Battle& input = m_battle;
    if (input.tower.empty()) return m_refight.ServerPveVerify(input.ours, input.waves, input.seed, input.boss, record);
    return m_refight.ServerTowerVerify(carried(), input.waves, input.seed, record);
  }

  /// Our team with the figures that it carries; a pet that the floor does not name carries its own.
  BattleLogic::WoundedTeam carried() const {
    BattleLogic::WoundedTeam team;
    for (const PetData& pet : m_battle.ours) {
      SelfPetData& wounded = team.emplace_back(SelfPetData{pet, pet.hp, battle::toInt(pet.anger)});
      // Runs through without a break, so of two entries with the same `uu_id` the later one
      // counts.
      for (const TowerPet& figures : m_battle.tower) {
        if (figures.uu_id == pet.uu_id) {
          wounded.cur_hp = figures.cur_hp;
          wounded.cur_anger = figures.cur_anger;
        }
      }
    }
    return team;
  }

  static void print(const char* name, BattleLogic::Result result, const BattleLogic& logic) {
    // Sorts a list of pointers, not the team itself. Ordering by sole id lets the HP columns of
    // the two lines be compared one by one.
    std::vector<const PetWarriors*> standing(logic.GetOurPet(battle::kOurCamp).begin(), logic.GetOurPet(battle::kOurCamp).end());
    std::ranges::sort(standing, {}, &PetWarriors::GetSoleID);
    std::printf("%s %d %d %d %u", name, result, logic.GetSceneId(), logic.GetFrame(), RandomUtil::GetInstance()->count());
    for (const PetWarriors* fighter : standing) std::printf(" %d", fighter->GetHp());
    std::printf("\n");
  }

  const Scenario::Battle& m_battle;
  BattleLogic m_played;
  // A logic of its own, so the refight does not start from the state that the played battle left.
  BattleLogic m_refight;
  std::set<int> m_lit;  ///< The sole ids whose last report said ready, as the screen lights their buttons.
};

}  // namespace

int main(int argc, char** argv) {
  const std::string_view option = argc == 2 ? argv[1] : "";
  const bool summary = option == "--summary";
  const bool refight = option == "--refight";
  if (argc > 2 || (argc == 2 && !summary && !refight)) {
    std::fputs("usage: battle-trace [--summary | --refight] < scenario.json\n", stderr);
    return kBadInput;
  }

  // Must precede the first read. Input comes only through `cin` and output goes only through
  // stdio, so the two need no common buffer.
  std::ios::sync_with_stdio(false);
  std::string problem;
  const std::optional<Scenario> scenario = Scenario::parse({std::istreambuf_iterator<char>(std::cin), {}}, problem);
  if (!scenario) {
    std::fprintf(stderr, "battle-trace: not a scenario: %s\n", problem.c_str());
    return kBadInput;
  }

  // Must come before the battles, which fight on these tables.
  scenario->install();
  for (int number = 0; const Scenario::Battle& battle : scenario->battles) {
    std::printf("battle %d\n", number++);
    if (refight) {
      Refighter(battle).run();
    } else {
      Tracer(battle, summary).run();
    }
  }
}
