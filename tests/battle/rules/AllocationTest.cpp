/*
 * Checks that a running battle makes no heap allocations, by replacing the global operator new
 * with one that counts and comparing the count around 100 updates.
 */
#include <cstdlib>

#include "Arena.h"

namespace {

std::size_t allocations = 0;

}  // namespace

// Replaces the allocator of this test program with one that counts.
void* operator new(std::size_t bytes) {
  // Array new is counted as well, since its default form calls this one.
  ++allocations;
  return std::malloc(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return operator new(bytes); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace battle;
using BattleMemory = Arena;

TEST_F(BattleMemory, RunningTickingAndFlyingAllocateNothing) {
  SkillData slowMissile = jab(), close = idle();
  slowMissile.skill_sora = ReleaseForm::Striking;
  slowMissile.skill_speed = 1;
  close.skill_range = 10;
  const Team team{petWith(slowMissile), petWith(close), pet()};
  start(team, team);
  give(our(1), negative(lasting(Effect::Slow, 99)));
  give(peer(1), negative(lasting(Effect::Slow, 99)));
  give(peer(), lasting(Effect::DamageOverTime, 66));
  runThrough(10);

  const std::size_t before = allocations;
  for (int frame = 0; frame < 100; ++frame) m_logic->Update();
  EXPECT_EQ(allocations, before);
  // The loop collects no events, so this query labels them all with the current frame: 11 after
  // runThrough(10), plus 100 updates, is 111.
  EXPECT_THAT(frames(FP_MOVE, our(1)), testing::Contains(111));
}

}  // namespace
