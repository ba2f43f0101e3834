/*
 * Checks the battle core from its helpers up to whole fights, and above all that a fight can be
 * run again with the same outcome. The BattleFlow tests drive the fixture's own battle frame by
 * frame. The BattleReplay tests build BattleLogic objects themselves, play a battle, take the
 * recorded super skill releases from IEvent and hand them to a replay or a server verification.
 * IEvent and RandomUtil are shared instances, so releases and draw counts must be read before the
 * next battle starts.
 */
#include "Arena.h"
#include "ScratchFile.h"
#include "battle/BattleInterface.h"
#include "battle/Log.h"
#include "battle/RandomUtil.h"

using namespace battle;
using namespace testing;

namespace {

// Draw number n adds n squared to the running value: 7+1=8, 8+4=12, 12+9=21, 21+16=37. The three
// Random calls are draws five to seven. A chance of -5 succeeds because it is huge as an unsigned
// number, so a negative chance does not mean never.
TEST(BattleArithmetic, GeneratorAddsSquaresAndComparesUnsigned) {
  RandomUtil random;
  random.setSeed(7);
  for (unsigned expected : {8, 12, 21, 37}) EXPECT_EQ(random.nextDouble(), expected);
  EXPECT_FALSE(random.Random(7, 0));
  EXPECT_TRUE(random.Random(1, 1));
  EXPECT_TRUE(random.Random(100, -5));
  EXPECT_EQ(random.count(), 7u);
}

TEST(BattleArithmetic, ConversionSaturates) {
  // 2 to the power of 31 is one more than INT_MAX. A plain cast of it, of infinity or of NaN would
  // be undefined behaviour, so toInt has to test before it converts.
  const std::pair<float, int> cases[] = {{-1.9f, -1}, {0x1p31f, INT_MAX}, {-3e9f, INT_MIN}, {INFINITY, INT_MAX}, {NAN, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(toInt(value), expected) << value;
}

TEST(BattleArithmetic, TheSortIsStableAndMovesOnlyWhatIsOutOfPlace) {
  using Entry = std::pair<int, char>;  // key, then where it came from
  const std::vector<std::vector<Entry>> cases = {
      {},
      {{1, 'a'}},
      {{1, 'a'}, {2, 'b'}, {2, 'c'}, {3, 'd'}},
      {{3, 'a'}, {2, 'b'}, {1, 'c'}},
      {{2, 'a'}, {3, 'b'}, {4, 'c'}, {1, 'd'}},
      {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {2, 'e'}},
      {{5, 'a'}, {1, 'b'}, {5, 'c'}, {3, 'd'}, {3, 'e'}, {0, 'f'}},
  };
  const auto byKey = [](const Entry& a, const Entry& b) { return a.first < b.first; };
  for (const std::vector<Entry>& input : cases) {
    std::vector<Entry> sorted = input, expected = input;
    IEvent::sort(sorted, byKey);
    std::ranges::stable_sort(expected, byKey);
    EXPECT_EQ(sorted, expected);
  }
}

// Of two buff rows with the same id the later one counts, hence a time of 2. Asking for skill 3001
// at level 4 yields its level 1 row, recognisable by buff 5, and 3002, which has a row for level 4
// only, yields null.
TEST(BattleTables, GiveTheLevelOneRowAndTheLaterOfTwo) {
  BattleInterface tables;
  tables._LoadBuffTable({{.buff_id = 5, .buff_time = 1}, {.buff_id = 5, .buff_time = 2}});
  tables._LoadSkillTable({{.skill_id = 3001, .skill_level = 1, .buff_id = 5},
                          {.skill_id = 3001, .skill_level = 4},
                          {.skill_id = 3002, .skill_level = 4},
                          {.skill_id = 3003, .buff_id = 6}});
  EXPECT_EQ(tables.GetSkillData(3001, 4)->buffRow->buff_time, 2);
  EXPECT_EQ(tables.GetSkillData(3002, 4), nullptr);
  EXPECT_EQ(tables.GetSkillData(3003)->buffRow, nullptr);

  // Reloading the buff table must renew the links in skill rows that are already loaded; a link
  // kept from the old table would point at a row that is gone.
  tables._LoadBuffTable({});
  EXPECT_EQ(tables.GetSkillData(3001)->buffRow, nullptr);
}

TEST(BattleLog, WritesEachEntryAtOnceAndSurvivesAFileThatCannotBeOpened) {
  const ScratchFile file;
  Log log(Log::ToFile);
  log.SetLogFile(file.path() + "/below-a-file");
  log.WriteLogBody("lost");
  log.SetLogFile(file.path());
  log.WriteLogHeader(Log::Warning, "Replay.cpp", 12);
  log.WriteLogBody("seed %d", 7);
  // The log is still open when the file is read, so this passes only if each entry reaches the
  // file straight away.
  EXPECT_THAT(file.contents(), MatchesRegex("\\[WARN\\] [0-9-]{10} [0-9:]{8} Replay.cpp\\(12\\): seed 7\n"));

  log.ClearLog();
  log.SetBufferSize(4);
  log.WriteLogBody("too long");
  EXPECT_EQ(file.contents(), "too ");
}

using BattleFlow = Arena;

TEST_F(BattleFlow, LinesUpByRangeThenConfigIdThenListOrder) {
  SkillData close = idle();
  close.skill_range = 100;
  Team ours{pet(), pet(), pet(), petWith(close)};
  for (int index = 0; int configId : {5, 3, 5, 9}) ours[index++].uu_id = configId;
  start(ours, {pet()});

  // The fourth pet has the shortest range and gets place 0 despite the largest config id. Config
  // id 3 gets place 1, and the two fives keep their list order as places 2 and 3.
  EXPECT_THAT((std::vector{our(0).GetId(), our(1).GetId(), our(2).GetId(), our(3).GetId()}), ElementsAre(2, 1, 3, 0));
  EXPECT_EQ(our(1).GetPos(), (Point{400, 250}));
  EXPECT_EQ(m_logic->GetSortId(3), 0);
  EXPECT_EQ(m_logic->GetSortId(4), -1);
}

// A sixth fighter, or a normal skill without a table row in the base or the mega form, refuses the
// battle. Missing rows for extra skills and specialities are passed over instead, and the fight
// goes on without them.
TEST_F(BattleFlow, IsRefusedWithoutASlotOrANormalSkill) {
  PetData unskilled = pet(), unskilledAsMega = pet(), sparse = pet();
  unskilled.normal_skill = {99};
  addMegaForm(unskilledAsMega, MegaData::kActive, {});
  sparse.skill_data = {{99}};
  sparse.speciality = {{Speciality::kAtTime, 0, 99}, {Speciality::kAtTime, 0, pet().normal_skill.skill_id}};
  loadTables();
  for (const Team& team : {Team(6, pet()), Team{unskilled}, Team{unskilledAsMega}}) {
    EXPECT_FALSE(BattleLogic().InitBattle({pet()}, team, 0, false, 0, 0));
    EXPECT_EQ(BattleLogic().ServerPveVerify({pet()}, {{}, team}, 0, 0, {}), BattleLogic::Refused);
  }

  start({sparse}, {pet()});
  runThrough(5);
  EXPECT_EQ(draws(), 0u);
}

TEST_F(BattleFlow, EndsByAnEmptyCampOrTheClock) {
  start({pet()}, {});
  EXPECT_EQ(m_logic->Update(), BattleLogic::Won);
  start({}, {});
  EXPECT_EQ(m_logic->Update(), BattleLogic::Lost);

  start({pet()}, {pet()});
  // A wave may last 1350 frames, which is 90 seconds at 15 frames a second. Frames count from 0,
  // so the next update runs frame 1349 and the one after it meets the limit.
  runThrough(1348);
  EXPECT_EQ(m_logic->Update(), BattleLogic::GoesOn);
  EXPECT_EQ(m_logic->Update(), BattleLogic::TimedOut);
  EXPECT_FALSE(m_logic->InitNextBattlle({pet()}));
  EXPECT_EQ(m_logic->GetSceneId(), 1);
}

TEST_F(BattleFlow, AKillingBlowIsReportedInOrderAndTheBodyRemovedLast) {
  PetData victim = petWith(jab());
  victim.hp = 1;
  start({petWith(jab())}, {victim});
  runThrough(2);
  give(peer(), negative(lasting(Effect::Slow)));
  m_logic->GetWather().ChangeWather(kFire, 0, kPeerCamp, 1, 10);
  forgetEvents();
  runThrough(3);

  // Death is reported before the HP loss that caused it, and the victim's weather and buff end
  // only after the hit has been told in full. Removing the victim sooner would take it away in the
  // middle of its own hit.
  EXPECT_THAT(types(), ElementsAre(FP_ENTITY_LAUNCH, FP_DEATH, FP_HP_LOSS, FP_ANGER_GAIN, FP_ANGER_GAIN, FP_SKILL_HIT,
                                   FP_ANGER_GAIN, FP_WEATHER, FP_BUFF_REMOVE));
  EXPECT_THAT(payloads(FP_ANGER_GAIN, our(), 3), ElementsAre(Words{200.0f, 200.0f, 1}, Words{100.0f, 300.0f, 0}));
  EXPECT_THAT(payloads(FP_WEATHER, peer(), 4), ElementsAre(Words{1, 0, -1, 0}));
  EXPECT_EQ(m_logic->Update(), BattleLogic::Won);
}

TEST_F(BattleFlow, SurvivorsCloseRanksAndKeepOnlyHpAndAnger) {
  PetData survivor = petWith(jab());
  survivor.heal_blood = 500;
  survivor.heal_anger = 50;
  start({pet(), survivor}, {pet()});
  runThrough(10);
  our(0).Death();
  peer().Death();
  our(1).SubHp(200);
  give(our(1), lasting(Effect::Immune));
  runThrough(20);
  forgetEvents();

  m_logic->FightSpacing();
  ASSERT_TRUE(m_logic->InitNextBattlle({pet()}));
  EXPECT_THAT(types(), ElementsAre(FP_HP_GAIN, FP_ANGER_GAIN, FP_STATE_ENTER, FP_BUFF_REMOVE));
  // The healing of 500 is cut to the 200 HP that are missing. Anger rises by the full 50, from the
  // 100 gained in the fight to 150.
  EXPECT_THAT(firstWords(FP_HP_GAIN, our(1)), ElementsAre(200));
  EXPECT_EQ(our(1).GetAnger(), 150);
  EXPECT_EQ(our(1).GetId(), 1);
  EXPECT_EQ(our(1).GetPos(), (Point{400, 200}));
  runThrough(10);
  EXPECT_THAT(frames(FP_SKILL_USE, our(1)), ElementsAre(2));
}

TEST_F(BattleFlow, WeatherFollowsTheElementsAndTheCoin) {
  struct Case {
    int present, next, seed;
    bool set;
    unsigned draws;
  };
  constexpr int kHeads = 0, kTails = 60;
  // Water displaces fire and fire cannot displace water, both without a toss. Other pairs cost one
  // draw: fire holds against a second fire on heads and gives way to wind on tails. With no
  // weather present a draw is made too, but heads does not stop the new weather.
  for (const Case& c :
       {Case{0, kFire, kHeads, true, 1}, Case{kWater, kFire, kTails, false, 0}, Case{kFire, kWater, kHeads, true, 0},
        Case{kFire, kFire, kHeads, false, 1}, Case{kFire, kWind, kTails, true, 1}}) {
    Wather weather;
    weather.ChangeWather(c.present, 0, kOurCamp, 1, 10);
    RandomUtil::GetInstance()->setSeed(c.seed);
    RandomUtil::GetInstance()->Reset();
    EXPECT_EQ(weather.ChangeWather(c.next, 1, kOurCamp, 1, 30), c.set) << c.present << c.next;
    EXPECT_EQ(draws(), c.draws);
    // The dying pet has the caster's number but belongs to the other camp, so the weather must
    // stay. A strength of 30 can only come from the second change.
    weather.PetDie(kPeerCamp, 1);
    EXPECT_EQ(weather.GetWatherUp(c.next) == 30, c.set);
  }
}

/// A stage of two waves that only super skills can win.
class BattleReplay : public Arena {
protected:
  static constexpr int kSeed = 4711;

  BattleReplay() {
    SkillData often = jab(), finisher = jab();
    often.cool_cd = 500;
    finisher.hurt_factor = 400;
    m_ours = {petWith(often), petWith(often)};
    m_ours[1].sole_id = m_ours[1].uu_id = 1;
    for (PetData& member : m_ours) member.s_skill = add(finisher);
    // Our pets already hold rows made with the stronger jab; only the enemies built below get this
    // factor. At attack 1000 it makes about 30 a blow.
    often.hurt_factor = 3;
    m_waves = {{petWith(often)}, {petWith(often)}};
    loadTables();
  }

  /// Fights both waves and returns every event. A player presses whenever a super skill is shown as ready.
  std::vector<FightPack> fight(BattleLogic& logic, bool pressing) {
    std::vector<FightPack> all;
    for (bool more = true; more;) {
      fightWave(logic, pressing ? 7 : 0, all);
      logic.FightSpacing();
      // The scene number is 0 only after the first wave, so the second wave is started once. If
      // the first wave ran out of time, InitNextBattlle returns false and the loop ends there.
      more = logic.GetSceneId() == 0 && logic.InitNextBattlle(m_waves[1]);
    }
    return all;
  }

  /// Fights one wave and adds its events. A player presses whenever a super skill is shown as ready, in the frames that
  /// `pressEvery` divides; nobody presses for 0.
  static void fightWave(BattleLogic& logic, int pressEvery, std::vector<FightPack>& all) {
    // The update that ends the wave leaves the loop before its events are collected. Callers get
    // the result by calling Update once more, since an ended battle repeats it.
    while (logic.Update() == BattleLogic::GoesOn) {
      for (const FightPack& event : IEvent::GetInstance()->GetFightDataVec()) {
        all.push_back(event);
        const bool ready = event.type == FP_SSKILL_READY && event.camp == kOurCamp && event.payload[0].asBool();
        if (pressEvery != 0 && ready && logic.GetFrame() % pressEvery == 0) logic.ReleaseSSkill(event.soleId);
      }
    }
  }

  static BattleLogic::WoundedTeam wounded(const Team& team, int hp, int anger) {
    BattleLogic::WoundedTeam pets;
    for (const PetData& member : team) pets.push_back({member, hp, anger});
    return pets;
  }

  Team m_ours;
  std::vector<Team> m_waves;
};

TEST_F(BattleReplay, APlayedBattleEqualsItsReRun) {
  BattleLogic played, again;
  played.InitBattle(m_ours, m_waves[0], kSeed, false, BattleLogic::kNormalMode, 0);
  const std::vector<FightPack> shown = fight(played, true);
  ASSERT_EQ(played.Update(), BattleLogic::Won);
  const SceneActMap releases = IEvent::GetInstance()->GetSceneActMap();
  ASSERT_EQ(releases.size(), 2u);

  again.InitBattle(m_ours, m_waves[0], kSeed, false, BattleLogic::kReplayMode, 0);
  // The releases go in after InitBattle and before the first update. Nobody presses in this run,
  // so equal event lists show that the map alone brings the super skills in the same frames.
  IEvent::GetInstance()->setSceneActMap(releases);
  EXPECT_TRUE(fight(again, false) == shown);

  EXPECT_EQ(BattleLogic().ServerPveVerify(m_ours, m_waves, kSeed, 0, releases), BattleLogic::Won);
  // A release leaves the map when it fires, so an empty map means that all of them were used.
  EXPECT_THAT(IEvent::GetInstance()->GetSceneActMap(), IsEmpty());
  // Nobody watches the server's re-run, but the next battle on the screen is shown again.
  EXPECT_TRUE(IEvent::GetInstance()->isRecording());
  EXPECT_EQ(BattleLogic().ServerPveVerify(m_ours, m_waves, kSeed, 0, {}), BattleLogic::TimedOut);
  EXPECT_EQ(BattleLogic().ServerPveVerify(m_ours, m_waves, kSeed, BattleLogic::kBoss, releases), BattleLogic::TimedOut);
}

/// The player presses as soon as a super skill is shown, also while the fighter reels from a blow or is still casting its
/// super skill, and is interrupted before the press can be taken. The server, which knows only when each super skill
/// started, must fight the same battle.
TEST_F(BattleReplay, PressesAtAwkwardMomentsFightTheSameAsTheReRun) {
  SkillData blows = jab(), jolt = jab(), barrage = jab();
  blows.stunt_id = Trait::Interrupt;
  // The chant takes 15 frames and the two blows follow about 5 frames apart. Reeling lasts 10
  // frames, so the second blow can strike a target that still reels from the first.
  blows.chant_time = 1000;
  blows.release_num = 2;
  blows.release_interval = 330;
  blows.cool_cd = 2000;
  jolt.stunt_id = Trait::GiveAnger;
  jolt.param = 1000;
  jolt.cool_cd = 1000;
  barrage.hurt_factor = 150;
  barrage.release_num = 3;
  barrage.release_interval = 660;
  barrage.post_rock = 660;

  PetData reeling = pet();
  reeling.anger = 990;
  reeling.s_skill = m_ours[0].s_skill;
  PetData casting = reeling, eager = reeling;
  casting.s_skill = add(barrage);
  eager.anger = 1000;
  const PetData striker = petWith(blows), charger = petWith(jolt);
  struct Case {
    const char* name;
    Team ours, peers;
  };
  const Case cases[] = {
      {"pressed while reeling", {reeling}, {striker}},
      {"pressed while casting", {casting}, {striker, charger}},
      {"pressed with the anger it came in with", {eager}, {petWith(jab())}},
  };
  loadTables();
  for (const auto& [name, ours, peers] : cases) {
    SCOPED_TRACE(name);
    Team numbered = ours, enemies = peers;
    for (Team* team : {&numbered, &enemies}) {
      for (int soleId = 0; PetData & member : *team) member.sole_id = soleId++;
    }
    BattleLogic played, again;
    played.InitBattle(numbered, enemies, kSeed, false, BattleLogic::kNormalMode, 0);
    std::vector<FightPack> shown, replayed;
    fightWave(played, 1, shown);
    const BattleLogic::Result result = played.Update();
    const SceneActMap releases = IEvent::GetInstance()->GetSceneActMap();
    // Without a recorded release the comparison below would pass without having tested a press.
    ASSERT_FALSE(releases.empty());

    again.InitBattle(numbered, enemies, kSeed, false, BattleLogic::kReplayMode, 0);
    IEvent::GetInstance()->setSceneActMap(releases);
    fightWave(again, 0, replayed);
    const auto [mine, theirs] = std::ranges::mismatch(shown, replayed);
    EXPECT_TRUE(mine == shown.end() && theirs == replayed.end()) << "first difference at event " << mine - shown.begin();
    EXPECT_EQ(BattleLogic().ServerPveVerify(numbered, {enemies}, kSeed, 0, releases), result);
  }
}

/// With auto fight on, a super skill that waits for a coin toss fires on the toss that showed it ready; the server, which
/// fights our side with auto fight off, tosses only that coin.
TEST_F(BattleReplay, AutoFightTossesTheSameCoinsAsTheReRun) {
  SkillData toss = jab();
  toss.hurt_factor = 400;
  toss.redo = Trigger::CoinToss;
  const PetSkillInfo tossing = add(toss);
  for (PetData& member : m_ours) member.s_skill = tossing;
  loadTables();
  for (int seed = 0; seed < 8; ++seed) {
    SCOPED_TRACE(seed);
    BattleLogic played;
    played.InitBattle(m_ours, m_waves[0], seed, true, BattleLogic::kNormalMode, 0);
    fight(played, false);
    ASSERT_EQ(played.Update(), BattleLogic::Won);
    // Read before the verification, which draws from the same generator and starts the count
    // afresh. One extra toss on either side would shift the random numbers that follow it and let
    // the two battles drift apart.
    const unsigned playedDraws = draws();
    const SceneActMap releases = IEvent::GetInstance()->GetSceneActMap();

    BattleLogic again;
    EXPECT_EQ(again.ServerPveVerify(m_ours, m_waves, seed, 0, releases), BattleLogic::Won);
    EXPECT_EQ(draws(), playedDraws);
  }
}

TEST_F(BattleReplay, RecordedSuperSkillsNeedAngerThatHasFilledUp) {
  for (PetData& enemy : m_waves[0]) enemy.hp = 1000;
  const SceneActMap early{{0, {{15, {0}}}}};
  EXPECT_EQ(BattleLogic().ServerTowerDefendVerify(wounded(m_ours, kPlainHp, 0), m_waves[0], 0, early), BattleLogic::TimedOut);
  // The release that found too little anger was not fired and is still in the map.
  EXPECT_THAT(IEvent::GetInstance()->GetSceneActMap(), Not(IsEmpty()));
  EXPECT_EQ(BattleLogic().ServerTowerDefendVerify(wounded(m_ours, kPlainHp, 1000), m_waves[0], 0, early), BattleLogic::Won);
}

TEST_F(BattleReplay, WoundsAreCarriedIn) {
  BattleLogic nobody;
  EXPECT_EQ(nobody.ServerTowerVerify(wounded(m_ours, 0, 0), m_waves, 0, {}), BattleLogic::Lost);
  EXPECT_EQ(nobody.GetFrame(), 0);
  EXPECT_EQ(nobody.GetSceneId(), 0);

  const auto enemies = wounded(m_waves[0], kPlainHp, 0);
  EXPECT_EQ(BattleLogic().ServerAutoFight(wounded(m_ours, kPlainHp, 0), enemies, 0), BattleLogic::Won);
  // Enemy blows take about 30, so pets that come in with 1 HP fall at the first one.
  EXPECT_EQ(BattleLogic().ServerAutoFight(wounded(m_ours, 1, 0), enemies, 0), BattleLogic::Lost);
}

}  // namespace
