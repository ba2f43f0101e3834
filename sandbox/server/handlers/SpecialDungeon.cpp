// The special dungeon: one stage that a player may fight a few times while its activity runs. Its entries and sweeps are the
// stage's, checked as those are; this file only counts them. The client never counts an attempt itself, so nothing here is
// mirrored.

#include "sandbox/server/handlers/SpecialDungeon.h"

#include <charconv>
#include <optional>
#include <string>

#include "data/ActivityRules.h"
#include "net/msg/active.pb.h"
#include "sandbox/server/game/ActivityPlan.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

/// A definition's number, read by its leading digits as the client reads it.
int numberOf(int activityId, std::string_view key) {
  const std::string text = definitionMember(activityId, key).value_or("");
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value < 0 ? 0 : value;
}

/// The running special dungeon: its activity, stage and attempts allowed.
struct Dungeon {
  PlannedActivity run;
  int stageId = 0;
  int times = 0;
};

std::optional<Dungeon> runningDungeon(std::int64_t now) {
  const std::optional<PlannedActivity> run = runningActivity(now, kSpecialDungeonActivity);
  if (!run) return std::nullopt;
  return Dungeon{.run = *run, .stageId = numberOf(run->id, "dungeonID"), .times = numberOf(run->id, "times")};
}

/// Attempts count afresh with each run of the activity.
int attemptsUsed(const Player& player, const Dungeon& dungeon) {
  return player.dungeon_run() == dungeon.run.begin ? player.dungeon_attempts() : 0;
}

pro_active::SGetTollgateActiveNum attemptsOfRun(Turn& turn) {
  pro_active::SGetTollgateActiveNum reply;
  const std::optional<Dungeon> dungeon = runningDungeon(turn.now);
  reply.set_num(dungeon ? attemptsUsed(turn.player, *dungeon) : 0);
  return reply;
}

}  // namespace

err_msg::Result mayAttemptSpecialDungeon(const Turn& turn, int stageId, int attempts) {
  const std::optional<Dungeon> dungeon = runningDungeon(turn.now);
  if (!dungeon || dungeon->stageId != stageId) return err_msg::SUCCESS;
  const int left = dungeon->times - attemptsUsed(turn.player, *dungeon);
  return attempts <= left ? err_msg::SUCCESS : err_msg::NO_ELITE_TIMES;
}

void countSpecialDungeonAttempts(Turn& turn, int stageId, int attempts) {
  const std::optional<Dungeon> dungeon = runningDungeon(turn.now);
  if (!dungeon || dungeon->stageId != stageId) return;
  const int used = attemptsUsed(turn.player, *dungeon);
  turn.player.set_dungeon_run(dungeon->run.begin);
  turn.player.set_dungeon_attempts(used + attempts);
}

void addSpecialDungeonRoutes(Routes& routes) { routes.on(game_cmd::CGetTollgateActiveNum, attemptsOfRun); }

}  // namespace sandbox
