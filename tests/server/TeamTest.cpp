/*
 * Sends requests that seat pets and put on or take off equipment for a veteran's team, and
 * compares the replies with the stored record. Pets and pieces both use `grid` for the seat they
 * belong to, with -1 for a free one, so one value tells where each of them is. A request that
 * succeeds must move exactly the pets or pieces it names; one that is refused must leave the whole
 * record as it was, which isUnchanged() checks against a copy taken before.
 */
#include <gmock/gmock.h>

#include "data/PetItem.h"
#include "data/TeamRules.h"
#include "net/msg/equip.pb.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pet.pb.h"
#include "tests/harness/game/VeteranOnServer.h"

using namespace testing;
using namespace pro_equip;
using namespace pro_pet;

namespace {

// The veteran's team, as the preset seats it, and its pieces.
constexpr int kSeatOfApes = 1;  // 6003, whose family 6001 and 6002 share.
// Shares the family of the pet in seat 1, so it may take that seat but no other while that pet
// sits there.
constexpr int kFreeApe = 6002;
// Its family already sits in seat 0, so it is refused in seat 1.
constexpr int kFreeGuard = 6007;  // The family of the pet in seat 0.

class Team : public VeteranOnServer {
protected:
  // Looks in the record as it is at the time of the call, and returns an empty PetInfo if the
  // player has no pet of that kind.
  PetInfo pet(int configId) {
    const sandbox::Player now = player();
    for (const PetInfo& pet : now.pets())
      if (pet.config_id() == configId) return pet;
    return {};
  }
  // Follows the seat and not the pet, so the same call gives another pet after a change of seats.
  PetInfo petInSeat(int seat) {
    const sandbox::Player now = player();
    for (const PetInfo& pet : now.pets())
      if (pet.grid() == seat) return pet;
    return {};
  }
  /// The pieces that the seat wears, or with -1 the free ones, in id order.
  std::vector<EquipInfo> piecesIn(int seat) {
    std::vector<EquipInfo> found;
    const sandbox::Player now = player();
    for (const EquipInfo& equip : now.equips())
      if (equip.grid() == seat) found.push_back(equip);
    return found;
  }
};

CUsePet seating(int petId, int seat) {
  CUsePet request;
  request.set_pet_id(petId);
  request.set_grid(seat);
  return request;
}

CUseEquip wearing(int equipId, int seat) {
  CUseEquip request;
  request.set_equip_id(equipId);
  request.set_grid(seat);
  return request;
}

TEST_F(Team, APetTakesTheSeatOfItsOwnFamilyAndTheOtherLeaves) {
  // Both pets are read before the request, since afterwards the seat would give the one that
  // joined.
  const PetInfo leaving = petInSeat(kSeatOfApes);
  const PetInfo joining = pet(kFreeApe);
  const SUsePet reply = ask<SUsePet>(game_cmd::CUsePet, seating(joining.pet_id(), kSeatOfApes));
  EXPECT_EQ(reply.ret(), err_msg::SUCCESS);
  EXPECT_EQ(reply.grid(), kSeatOfApes);
  EXPECT_EQ(reply.pet_id(), joining.pet_id());
  EXPECT_EQ(reply.replaced_pet_id(), leaving.pet_id());
  EXPECT_EQ(petInSeat(kSeatOfApes).pet_id(), joining.pet_id());
  EXPECT_EQ(pet(leaving.config_id()).status(), pet_free);
  EXPECT_EQ(pet(leaving.config_id()).grid(), -1);

  // Seating it again changes nothing, and names no pet that left.
  const SUsePet again = ask<SUsePet>(game_cmd::CUsePet, seating(joining.pet_id(), kSeatOfApes));
  EXPECT_EQ(again.ret(), err_msg::SUCCESS);
  EXPECT_FALSE(again.has_replaced_pet_id());
}

TEST_F(Team, ASeatIsRefusedToAnotherSeatsFamilyAStrangerAndNoSeat) {
  const sandbox::Player before = server.player("vera");
  // All requests are built from the record as it stands before the first is sent. That is sound
  // because each must be refused and change nothing. The last one also shows that -1, the mark of
  // a free pet, is not accepted as a seat.
  const std::pair<CUsePet, const char*> cases[] = {
      {seating(pet(kFreeGuard).pet_id(), kSeatOfApes), "a family that sits elsewhere"},
      {seating(petInSeat(0).pet_id(), kSeatOfApes), "a pet from another seat"},
      {seating(9999, kSeatOfApes), "a pet that is not the player's"},
      {seating(pet(kFreeApe).pet_id(), 5), "no seat"},
      {seating(pet(kFreeApe).pet_id(), -1), "no seat"},
  };
  for (const auto& [request, name] : cases) {
    // Any code but SUCCESS will do: the tests fix that the server refuses, not which error it
    // gives.
    EXPECT_NE(ask<SUsePet>(game_cmd::CUsePet, request).ret(), err_msg::SUCCESS) << name;
    EXPECT_TRUE(isUnchanged(before)) << name;
  }

  // The one kind that is never offered a seat is refused one too, though its family sits nowhere.
  sandbox::Player withOddOne = server.player("vera");
  // A copy of a pet that could take the seat, with only its id and kind changed, so that the kind
  // is what the refusal turns on.
  PetInfo& oddOne = *withOddOne.add_pets() = pet(kFreeApe);
  oddOne.set_pet_id(9'000);
  oddOne.set_config_id(kNeverInTeam);
  store(withOddOne);
  // Read back after storing, so that the comparison is with the record as the server returns it.
  withOddOne = server.player("vera");
  EXPECT_NE(ask<SUsePet>(game_cmd::CUsePet, seating(9'000, kSeatOfApes)).ret(), err_msg::SUCCESS);
  EXPECT_TRUE(isUnchanged(withOddOne));
}

TEST_F(Team, FourPiecesSentAtOnceAreAnsweredInOrderNamingOnlyWhatTheyReplaced) {
  constexpr int kSeat = 2;
  const std::vector<EquipInfo> spares = piecesIn(-1);
  const std::vector<EquipInfo> worn = piecesIn(kSeat);
  ASSERT_EQ(worn.size(), 3u);
  // The seat's spares of its pet's element: better ones for part 2 and for the bare part 1, a weaker one for part 3, and then
  // part 2 again.
  const int element = worn[0].config_id() % 100 / 10;
  // Finds a free piece by its config id, made of 20000, the grade in hundreds, the element in tens
  // and the part in units. Grade 4, element 3 and part 2 give 20432, and the line above gets the
  // element back as 20432 % 100 / 10 = 3. The result is 0 if there is no such spare, which the
  // check below rules out.
  const auto spare = [&](int grade, int part) {
    for (const EquipInfo& piece : spares)
      if (piece.config_id() == 20000 + 100 * grade + 10 * element + part) return piece.equip_id();
    return 0;
  };
  std::vector<int> sent = {spare(4, 2), spare(4, 1), spare(2, 3)};
  ASSERT_THAT(sent, Not(Contains(0)));
  sent.push_back(sent[0]);

  std::string burst;
  // The four frames are joined and sent in one go, so the server has later requests waiting while
  // it answers the first.
  for (const int id : sent) burst += sandbox::encodeFrame(game_cmd::CUseEquip, wearing(id, kSeat).SerializeAsString());
  caller().sendBytes(burst);
  std::vector<SUseEquip> replies;
  for (const sandbox::Frame& frame : caller().frames()) {
    // No other command may come between the replies, or matching them to `sent` by index would go
    // wrong.
    ASSERT_EQ(frame.command(), game_cmd::SUseEquip);
    replies.emplace_back().ParseFromString(frame.body());
  }
  ASSERT_EQ(replies.size(), 4u);
  for (std::size_t i = 0; i < replies.size(); ++i) {
    EXPECT_EQ(replies[i].ret(), err_msg::SUCCESS) << i;
    EXPECT_EQ(replies[i].equip_id(), sent[i]) << i;
    EXPECT_EQ(replies[i].grid(), kSeat) << i;
    // Read after all four requests, so this is the final state: no later piece pushed out an
    // earlier one.
    EXPECT_EQ(equip(sent[i]).grid(), kSeat) << i;
  }
  EXPECT_EQ(replies[0].replace_equip_id(), worn[0].equip_id());  // Part 2 was worn.
  EXPECT_FALSE(replies[1].has_replace_equip_id());               // Part 1 was bare.
  EXPECT_EQ(replies[2].replace_equip_id(), worn[1].equip_id());  // Part 3, for a weaker one: the player chose it.
  EXPECT_FALSE(replies[3].has_replace_equip_id());               // The same piece again.
  EXPECT_EQ(equip(worn[0].equip_id()).grid(), -1);
  // No piece was sent for the part that worn[2] covers, so it stays on.
  EXPECT_EQ(equip(worn[2].equip_id()).grid(), kSeat);
}

TEST_F(Team, APieceIsTakenOffOnceAndNeverPutOnAnotherSeatsPet) {
  const EquipInfo worn = piecesIn(0)[0];
  const sandbox::Player before = server.player("vera");
  EXPECT_NE(ask<SUseEquip>(game_cmd::CUseEquip, wearing(worn.equip_id(), 1)).ret(), err_msg::SUCCESS);
  EXPECT_NE(ask<SUseEquip>(game_cmd::CUseEquip, wearing(9999, 1)).ret(), err_msg::SUCCESS);
  // This piece is free, so only the seat, which does not exist, stands in its way.
  EXPECT_NE(ask<SUseEquip>(game_cmd::CUseEquip, wearing(piecesIn(-1)[0].equip_id(), 5)).ret(), err_msg::SUCCESS);
  // One comparison covers the three refusals above, since none of them may leave a trace.
  EXPECT_TRUE(isUnchanged(before));

  CUnUseEquip takeOff;
  takeOff.set_equip_id(worn.equip_id());
  EXPECT_EQ(ask<SUnUseEquip>(game_cmd::CUnUseEquip, takeOff).ret(), err_msg::SUCCESS);
  EXPECT_EQ(equip(worn.equip_id()).grid(), -1);
  // The piece is free by now, so taking it off a second time is an error and not a silent success.
  EXPECT_NE(ask<SUnUseEquip>(game_cmd::CUnUseEquip, takeOff).ret(), err_msg::SUCCESS);
}

}  // namespace
