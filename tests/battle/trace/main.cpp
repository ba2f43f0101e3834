#include <cstdio>
#include <iostream>
#include <iterator>
#include <string_view>

#include "Scenario.h"
#include "battle/RandomUtil.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kBetweenWaves = -1;

/// Fights one battle of the scenario and prints it.
class Tracer {
public:
  Tracer(const Scenario::Battle& battle, bool summary) : m_battle(battle), m_summary(summary) {}

  void run() {
    const int result = fight();
    std::printf("end %d %d %d %u\n", result, m_logic.GetSceneId(), m_logic.GetFrame(), RandomUtil::GetInstance()->count());
  }

private:
  BattleLogic::Result fight() {
    const Scenario::Battle& input = m_battle;
    if (!m_logic.InitBattle(input.ours, input.waves[0], input.seed, input.autoFight, input.mode, input.boss)) {
      return BattleLogic::Refused;
    }
    for (const auto& [wave, frame, index] : input.releases) IEvent::GetInstance()->SetSSkill(wave, frame, index);

    BattleLogic::Result result = fightWave();
    for (std::size_t wave = 1; result == BattleLogic::Won && wave < input.waves.size(); ++wave) {
      m_logic.FightSpacing();
      const bool ready = m_logic.InitNextBattlle(input.waves[wave]);
      printEvents(kBetweenWaves);
      result = ready ? fightWave() : BattleLogic::Refused;
    }
    return result;
  }

  BattleLogic::Result fightWave() {
    for (;;) {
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
      std::printf("%d %d %d %d %d%s\n", m_logic.GetSceneId(), frame, event.type, event.soleId, event.camp,
                  inHex(event.payload).c_str());
    }
  }

  /// By hand, because `printf` would take most of the time of a run under emulation.
  static std::string inHex(const FightPack::Payload& payload) {
    constexpr std::size_t kWords = 9;
    constexpr std::size_t kWordWidth = 9;
    std::string text(kWords * kWordWidth, ' ');
    for (std::size_t word = 0; word < kWords; ++word) {
      std::uint32_t bits = payload[word].bits();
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

}  // namespace

int main(int argc, char** argv) {
  const bool summary = argc == 2 && std::string_view(argv[1]) == "--summary";
  if (argc > 1 && !summary) {
    std::fputs("usage: battle-trace [--summary] < scenario.json\n", stderr);
    return kBadInput;
  }

  std::ios::sync_with_stdio(false);
  std::string problem;
  const std::optional<Scenario> scenario = Scenario::parse({std::istreambuf_iterator<char>(std::cin), {}}, problem);
  if (!scenario) {
    std::fprintf(stderr, "battle-trace: not a scenario: %s\n", problem.c_str());
    return kBadInput;
  }

  scenario->install();
  for (int number = 0; const Scenario::Battle& battle : scenario->battles) {
    std::printf("battle %d\n", number++);
    Tracer(battle, summary).run();
  }
}
