// The daily dungeons and the gyms: which are open, who may enter, and buying attempts.

#include "sandbox/server/handlers/Dungeons.h"

#include <ctime>

#include "data/Config.h"
#include "data/GlodalTollgate.h"
#include "data/Gyms.h"
#include "sandbox/server/game/Ledger.h"
#include "sandbox/server/game/StageProgress.h"
#include "sandbox/server/handlers/Features.h"

namespace sandbox {
namespace {

using namespace pro_tollgate;
using login::PlayerInfo;

constexpr int kSunday = 0;
constexpr int kDungeonStages = 8;

// Breaks the turn's time down in the server's local time zone, so weekdays change at local
// midnight. The time is first copied to a time_t, because localtime_r takes a pointer to one.
std::tm today(const Turn& turn) {
  const std::time_t now = turn.now;
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

int weekday(const Turn& turn) { return today(turn).tm_wday; }

// The daily dungeons take turns from Monday on, and share the Sunday.
bool isRaiderOpen(const Turn& turn) { return weekday(turn) == kSunday || weekday(turn) % 2 == 1; }
// Sunday is 0 and therefore even, so it needs no test of its own here, unlike in isRaiderOpen.
// That leaves Tuesday, Thursday and Saturday to this dungeon, and Monday, Wednesday and Friday to
// the other.
bool isWaterOpen(const Turn& turn) { return weekday(turn) % 2 == 0; }

/// A gym for each working day; on Sundays they take turns by the week.
int openGym(const Turn& turn) { return weekday(turn) == kSunday ? 1 + today(turn).tm_yday % kGymCount : weekday(turn); }

SRaiderTollgate listDailyDungeons(Turn& turn) {
  SRaiderTollgate reply;
  reply.set_is_raider_open(isRaiderOpen(turn));
  reply.set_is_water_open(isWaterOpen(turn));
  return reply;
}

SDoKawnTollgate nameGym(Turn& turn) {
  SDoKawnTollgate reply;
  // openGym counts gyms from 1. The offset is added only for the client, while mayEnterDungeon
  // uses the bare number.
  reply.set_open_dokawn(openGym(turn) + kGymTypeOffset);
  return reply;
}

// One body serves all three kinds of attempt. The member pointers choose the counter, its setter
// and the VIP allowance, and kPrices chooses the price list, so a route must name four that belong
// together.
template <class Reply, class Request, auto kCount, auto kSetCount, auto kAllowance, ConsumeType kPrices>
Reply buyAttempt(Turn& turn, const Request& request) {
  const Config& config = *Config::getInstence();
  PlayerInfo& info = turn.info();
  const int bought = (info.*kCount)();
  // The client sends the count it believes it has bought. If the same request arrives twice with
  // 1, the first raises the count to 2 and the second is refused here, before any diamonds are
  // spent.
  if (request.buy_times() != bought) return answer<Reply>(err_msg::DIFFERENT_TIMES);
  if (bought >= config.getVipCfg(info.vip_level())->*kAllowance) return answer<Reply>(err_msg::NO_BUY_TIMES);
  // Prices go by the number of the purchase, counted from 1: with 2 bought, this asks for the
  // price of the third.
  if (!spend(turn.player, MONEY_DIAMOND, config.getConsumeByType(kPrices, bought + 1)))
    return answer<Reply>(err_msg::LACK_OF_DIAMOND);

  (info.*kSetCount)(bought + 1);
  auto reply = answer<Reply>(err_msg::SUCCESS);
  reply.set_diamond(info.diamond());
  return reply;
}

/// A dungeon's stages are numbered in a row.
struct Gate {
  bool isOpen;
  int firstStage;
  int attempts;
};

// The stages of a gate share one pool of attempts: two plays on the first stage and one on the
// third make three used.
int attemptsUsed(const Player& player, const Gate& gate) {
  int used = 0;
  for (int slot = 0; slot < kDungeonStages; ++slot) used += progressOn(player, gate.firstStage + slot).play_times();
  return used;
}

}  // namespace

err_msg::Result mayEnterDungeon(const Turn& turn, int stageId) {
  const CGlodalTollgate& rows = *CGlodalTollgate::GetInstance();
  const PlayerInfo& info = turn.info();
  // Attempts are the table's own number plus those bought. Only today's gym gets a gate, so the
  // stages of the other gyms match none.
  const Gate gates[] = {
      {isRaiderOpen(turn), rows.getTollgateVKD_id(0), rows.GetVKMaxTimes() + info.buy_raider_times()},
      {isWaterOpen(turn), rows.getTollgateQMD_id(0), rows.GetQMMaxTimes() + info.buy_water_times()},
      {true, firstStageOfGym(openGym(turn)), rows.GetDGMaxTimes(openGym(turn)) + info.buy_dokawn_times()},
  };
  for (const Gate& gate : gates) {
    // The range is half open: a first stage of 100 would cover 100 to 107. A closed dungeon is
    // passed over like a foreign one, so its stages end in ERROR_TOLLGATE_ID.
    if (!gate.isOpen || stageId < gate.firstStage || stageId >= gate.firstStage + kDungeonStages) continue;
    // Whatever the getter's name suggests, the value is used as the lowest level that may enter.
    if (info.level() < rows.GetMaxLV(stageId)) return err_msg::PLAYER_LEVEL_NOT_ENOUGH;
    return attemptsUsed(turn.player, gate) < gate.attempts ? err_msg::SUCCESS : err_msg::NO_ELITE_TIMES;
  }
  return err_msg::ERROR_TOLLGATE_ID;
}

void addDungeonRoutes(Routes& routes) {
  routes.on(game_cmd::CRaiderTollgate, listDailyDungeons);
  routes.on(game_cmd::CDoKawnTollgate, nameGym);
  routes.on(game_cmd::CBuyRaiderTimes,
            buyAttempt<SBuyRaiderTimes, CBuyRaiderTimes, &PlayerInfo::buy_raider_times, &PlayerInfo::set_buy_raider_times,
                       &VIPConfig::buy_raider_times, kConsumeFirstDailyDungeon>);
  routes.on(game_cmd::CBuyWaterTimes,
            buyAttempt<SBuyWaterTimes, CBuyWaterTimes, &PlayerInfo::buy_water_times, &PlayerInfo::set_buy_water_times,
                       &VIPConfig::buy_water_times, kConsumeSecondDailyDungeon>);
  routes.on(game_cmd::CBuyDokawnTimes,
            buyAttempt<SBuyDokawnTimes, CBuyDokawnTimes, &PlayerInfo::buy_dokawn_times, &PlayerInfo::set_buy_dokawn_times,
                       &VIPConfig::buy_dokawn_times, kConsumeDailyDungeonAttempt>);
}

}  // namespace sandbox
