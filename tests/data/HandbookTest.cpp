/*
 * Checks the pet handbook: its table, the server messages that fill it, and what other parts of
 * the game read from it. Messages are built from short Entry lists, serialized and passed to the
 * real handlers, so parsing is covered too. Entries live in one shared map, and each update is
 * then visible in the totals, in the team's group bonus, in task progress and in the attribute
 * sum.
 */
#include "data/GlobalPetMap.h"
#include "data/TaskManager.h"
#include "net/msg/handbook.pb.h"
#include "tests/data/PetWorldTest.h"

namespace {

struct Entry {
  int petId, canUse, activated, stars;
};

// Works for each of the three handbook messages because they share the repeated field
// hand_book_data.
template <class Message>
Message listing(std::initializer_list<Entry> entries) {
  Message message;
  for (const Entry& entry : entries) {
    pro_handbook::HandBookData& data = *message.add_hand_book_data();
    data.set_pet_id(entry.petId);
    data.set_can_use(entry.canUse);
    data.set_activated(entry.activated);
    data.set_star(entry.stars);
  }
  return message;
}

class Handbook : public PetWorldTest {
protected:
  void SetUp() override {
    PetWorldTest::SetUp();
    // The cub has two rows, and the later one with hp 1 replaces the earlier one with hp 5. The
    // hunter has no row on purpose.
    writeTable("st_pet_handbook", R"([{'pet_id': 101, 'hp': 5}, {'pet_id': 103}, {'pet_id': 202},
      {'pet_id': 101, 'handbook_id': 7, 'prop_id': 5001, 'hp': 1, 'atk': 2, 'def': 3, 'property': 4}])");
    CCGlobalPetMap::loadTable();
  }

  static CCGlobalPetMap& book() { return *CCGlobalPetMap::GetInstance(); }
  static void receive(void (CCGlobalPetMap::*handler)(const char*, int), const std::string& body) {
    (book().*handler)(body.data(), static_cast<int>(body.size()));
  }
  static void update(std::initializer_list<Entry> entries) {
    receive(&CCGlobalPetMap::OnSUpdateHandBook, listing<pro_handbook::SUpdateHandBook>(entries).SerializeAsString());
  }
};

TEST_F(Handbook, LoadsItsTableAndGrowsABlankEntryForAnUnknownPet) {
  EXPECT_THAT((std::vector{book().gethandbook_id(kCub), book().getPet_id(kCub), book().getProp_id(kCub), book().getHp(kCub),
                           book().getAtk(kCub), book().getDef(kCub), book().getProperty(kCub)}),
              testing::ElementsAre(7, kCub, 5001, 1, 2, 3, 4));
  // Merely asking for an unknown pet adds an entry, so the three pets of the table become four.
  EXPECT_EQ(book().getHp(999), 0);
  EXPECT_EQ(book().getPetMap().size(), 4u);
}

TEST_F(Handbook, TheListSetsTheDiscountAndPushesLeaveIt) {
  EXPECT_EQ(book().getDiscount(), kFullRecallPrice);
  // The cub is marked activated but not usable; can_use decides first, so it still reads as never
  // owned below.
  auto list = listing<pro_handbook::SGetHandBook>({{kCub, 0, 1, 5}, {kOtter, 1, 0, 3}});
  list.set_has_active(8);
  receive(&CCGlobalPetMap::OnSGetHandBook, list.SerializeAsString());
  receive(&CCGlobalPetMap::OnSAddPetToHandBook,
          listing<pro_handbook::SAddPetToHandBook>({{kElder, 1, 0, 1}}).SerializeAsString());
  update({{kElder, 1, 1, 4}});
  // The last, two-byte body changes nothing: the discount and the entries below come from the
  // earlier messages.
  receive(&CCGlobalPetMap::OnSGetHandBook, "\x0a\x7f");

  EXPECT_EQ(book().getDiscount(), 8);
  EXPECT_EQ(book().getActivation(kCub), kHandbookNeverOwned);
  EXPECT_EQ(book().getActivation(kOtter), kHandbookUsable);
  EXPECT_EQ(book().getActivation(kElder), kHandbookActivated);
  // Usable and activated pets both count, here the otter with 3 stars and the elder with 4. The
  // cub's 5 stars are left out.
  EXPECT_EQ(book().getTotalActiveNum(), 2);
  EXPECT_EQ(book().getTotalActiveStars(), 7);
}

TEST_F(Handbook, OnlyAnActivatedPetStandsInForItsFamily) {
  update({{kHunter, 1, 1, 4}, {kOtter, 1, 0, 6}});
  EXPECT_FALSE(book().hasActivePet(1, 1, 1)) << "an entry that the table lacks names no pet";
  update({{kElder, 1, 1, 4}});
  // The elder is of family 1, form 3, with 4 stars. It satisfies form 2 and 4 stars as minimums,
  // but not 5 stars, form 4 or family 2.
  EXPECT_TRUE(book().hasActivePet(1, 2, 4));
  EXPECT_FALSE(book().hasActivePet(1, 2, 5));
  EXPECT_FALSE(book().hasActivePet(1, 4, 1));
  EXPECT_FALSE(book().hasActivePet(2, 1, 1));

  // Group 1 wants families 1 and 2 with at least 3 stars. The otter had stars enough but was not
  // activated; once it is, the group works with nobody in the team.
  EXPECT_FALSE(team().isGroupWork(1));
  update({{kOtter, 1, 1, 3}});
  EXPECT_TRUE(team().isGroupWork(1));
}

TEST_F(Handbook, ItsTotalsAreTheProgressOfItsTasks) {
  writeTable("st_mission", "[{'config_id': 1, 'fin_cond': 19, 'param': 3}, {'config_id': 2, 'fin_cond': 20, 'param': 7}]");
  TaskManager& tasks = *TaskManager::getInstence();
  tasks.loadJsonFiles();
  // The tasks must exist before the updates arrive, because the updates are what moves their
  // progress.
  tasks.freshTaskState();
  update({{kCub, 1, 0, 3}});
  update({{kOtter, 1, 1, 4}});
  // Two usable pets are short of the 3 wanted, while their 3 + 4 stars reach the 7 of the second
  // task.
  EXPECT_THAT(*tasks.findTaskInfo(1), testing::FieldsAre(1, kTaskInProgress, 2));
  EXPECT_THAT(*tasks.findTaskInfo(2), testing::FieldsAre(2, kTaskComplete, 7));
}

TEST_F(Handbook, AnEntryAddsOneRecordForEachOfItsFirstThreeLevels) {
  // The records are worth 1, 10 and 100, so the sum shows which ones were added: level 2 gives 11,
  // and level 5 stops at 111.
  for (int index = 0, value = 1; index < PET_MAP_ATTR_MAX_INFO; ++index, value *= 10) {
    book().getPetMap()[kCub].m_tagAttrInfo[index] = {.attr_type = ATTR_HP, .attr_value = value};
  }
  for (const auto& [level, sum] : {std::pair{0, 0}, {2, 11}, {5, 111}}) {
    book().setlv(kCub, level);
    EXPECT_EQ(book().reComputeAtt().getAttr(ATTR_HP), sum);
  }
  EXPECT_EQ(book().getAttrInfo(kCub, 2).attr_value, 100);
  // An index past the last record gives a blank one.
  EXPECT_EQ(book().getAttrInfo(kCub, 3).attr_value, 0);
}

}  // namespace
