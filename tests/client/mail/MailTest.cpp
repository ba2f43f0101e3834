/*
 * Runs the client with a stored player, opens the mailbox and checks three views of it against
 * each other: the widgets on screen, the player's profile and the mail list held in memory. A test
 * first calls start, then openMailbox, then openMail; row and openMail look only among rows
 * already on show, so they depend on that order. Tests that need other mails edit the stored
 * player inside the start call, because the client has to find them there when it loads its list.
 * Opening and claiming are exchanges with a server, so the helpers and tests step the game until
 * no wait is left before they compare anything.
 */
#include <gmock/gmock.h>

#include "data/GlobalUserInfo.h"
#include "data/GolbalMailList.h"
#include "data/PetManager.h"
#include "data/RewardItem.h"
#include "engine/ui/Widgets.h"
#include "mail/Mail.h"
#include "mail/MailLayer.h"
#include "mail/MailTheme.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/mail.pb.h"
#include "tests/harness/game/GameTest.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/Stars.h"

using namespace engine;
using namespace testing;

namespace {

/// A veteran's mailbox holds a reward of 100 diamonds, 5,000 gold and two potions, and an older notice without goods.
constexpr const char* kReward = "Thanks for playing";
constexpr const char* kNotice = "Guild notice";
/// A pet of the strive that gives it more than one star, and seven scraps of a map.
constexpr int kFox = 6004, kStrive = 30, kScrap = 2, kScraps = 7;

class Mailbox : public GameTest {
protected:
  // The rows are ready once there are as many of them as mails in the list, which holds at zero
  // for an empty mailbox too. A failed assertion here leaves only this helper, so the calling test
  // goes on.
  void openMailbox() {
    tapBuilding("Panel_yx");
    ASSERT_TRUE(advanceUntil([this] { return all<Mail>().size() == GolbalMailList::GetInstance()->GetMailMap().size(); }));
  }
  std::vector<std::string> rowTitles() {
    std::vector<std::string> titles;
    for (Mail* row : all<Mail>()) titles.push_back(row->mail().title);
    return titles;
  }
  // Gives the first match when titles repeat, and null when no row has the title. Look the row up
  // again after a change instead of keeping the pointer, as claiming removes rows.
  Mail* row(std::string_view title) {
    for (Mail* each : all<Mail>()) {
      if (each->mail().title == title) return each;
    }
    return nullptr;
  }
  // The title must be on show, since the row found is tapped without a check. The window can be
  // open while a request is still pending, so both conditions are awaited.
  void openMail(std::string_view title) {
    tap(row(title));
    ASSERT_TRUE(advanceUntil([this] { return isOpen<MailTheme>() && !isWaiting(); }));
    advance(0.4);
  }
  // Reads the list in memory, not the rows. Zero stands for "no such mail", and the claim test
  // relies on that once the mail is gone.
  int mailIdOf(std::string_view title) {
    for (const MailInfo& mail : GolbalMailList::GetInstance()->GetMailMap()) {
      if (mail.title == title) return mail.mail_id;
    }
    return 0;
  }
};

TEST_F(Mailbox, AMailIsReadAndItsGoodsAreClaimedOnceAcrossAFreshLogin) {
  start(veteran());
  openMailbox();
  EXPECT_THAT(rowTitles(), ElementsAre(kReward, kNotice));
  shot("mailbox");

  // Totals are taken before the claim, so the later checks measure the gain and don't depend on
  // what the player starts with.
  const int diamonds = profile().nRMBCoin;
  const int gold = profile().nGameCoin;
  // The id has to be saved now: after the claim the title is no longer in the list, yet the second
  // request needs it.
  const int mailId = mailIdOf(kReward);
  openMail(kReward);
  // Opening alone marks the mail as read; nothing has been claimed at this point.
  EXPECT_EQ(row(kReward)->mail().status, kMailRead);
  EXPECT_TRUE(canTap("Button_LQ"));
  EXPECT_EQ(textOf("Label_faxingren"), kReward);
  EXPECT_NE(widget("reward3"), nullptr);
  EXPECT_EQ(widget("reward4"), nullptr);  // three goods take three slots
  shot("mail-content");

  tap("Button_LQ");
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  advance(0.5);
  EXPECT_FALSE(isOpen<MailTheme>());
  EXPECT_EQ(profile().nRMBCoin, diamonds + 100);
  EXPECT_EQ(profile().nGameCoin, gold + 5'000);
  EXPECT_THAT(rowTitles(), ElementsAre(kNotice));
  // The mailbox's own bar shows the new totals too.
  EXPECT_EQ(textOf("Label_diamond", window<MailLayer>()), std::to_string(diamonds + 100));
  EXPECT_EQ(textOf("Label_gold", window<MailLayer>()), std::to_string(gold + 5'000));
  expectFreshLoginAgrees();

  // The server has no such mail any longer, and gives nothing twice.
  EXPECT_EQ(mailIdOf(kReward), 0);
  // The window and its button are gone, so a second claim can be made only by sending the request
  // directly with the saved id.
  pro_mail::CGetMailReward again;
  again.set_mail_id(mailId);
  GAME_SEND(game_cmd::CGetMailReward, &again, true);
  ASSERT_TRUE(advanceUntil([this] { return !isWaiting(); }));
  // A second payment would show here as 200 diamonds more instead of 100.
  EXPECT_EQ(profile().nRMBCoin, diamonds + 100);
  expectFreshLoginAgrees();
}

TEST_F(Mailbox, AMailWithoutGoodsOffersNothingToClaimAndStays) {
  start(veteran());
  openMailbox();
  openMail(kNotice);
  EXPECT_FALSE(canTap("Button_LQ"));
  EXPECT_EQ(widget("reward1"), nullptr);  // no empty frames
  shot("mail-notice");
  tap("Button_sure");
  advance(0.5);
  EXPECT_FALSE(isOpen<MailTheme>());
  // Read mails come after the unread.
  EXPECT_THAT(rowTitles(), ElementsAre(kReward, kNotice));
  EXPECT_EQ(GolbalMailList::GetInstance()->GetMailMap().back().title, kNotice);
  expectFreshLoginAgrees();
  // Checked after the fresh login, so the read mark must have outlived the session and not just
  // the window. The mail must still be listed, because the result is dereferenced.
  EXPECT_EQ(GolbalMailList::GetInstance()->getMailInfo(mailIdOf(kNotice))->status, kMailRead);
}

TEST_F(Mailbox, AnAttachedPetShowsTheStarsOfItsStrive) {
  start(veteran().with([](sandbox::Player& player) {
    sandbox::StoredMail& mail = *player.add_mails();
    // Takes the next free id and records it as the last one used, so that it can't collide with
    // the mails already stored. From a last id of 2, the mail gets 3 and the player's last id
    // becomes 3.
    mail.set_mail_id(player.last_mail_id() + 1);
    player.set_last_mail_id(mail.mail_id());
    mail.set_title("A new friend");
    mail.set_sender("Keeper");
    mail.set_time(1'800'000'000);
    mail.set_status(kMailNew);
    // Only the first entry names its tuple type; the loop deduces the element type from it and the
    // second entry converts to that.
    for (const auto& [type, id, number] : {std::tuple{reward_type_pet, kFox, kStrive}, {reward_type_propchip, kScrap, kScraps}}) {
      pro_common::RewardInfo& reward = *mail.add_rewards();
      reward.set_reward_type(type);
      reward.set_item_id(id);
      // For a pet this field carries the strive, here 30, while for scraps it is the amount, here
      // 7.
      reward.set_number(number);
    }
  }));
  // With a single star the count further down could not tell a strive that was used from one that
  // was ignored.
  ASSERT_GT(PetManager::getInstence()->getStar(kStrive), 1);
  openMailbox();
  openMail("A new friend");
  shot("mail-pet");

  const std::vector<Stars*> stars = all<Stars>(widget("reward1"));
  ASSERT_EQ(stars.size(), 1u);
  // Each star is one image, so counting images inside the Stars node gives the number drawn.
  EXPECT_EQ(all<ImageView>(stars.front()).size(), static_cast<size_t>(PetManager::getInstence()->getStar(kStrive)));
  // The pet's slot shows no amount, as 30 would read like thirty pets; the scraps do show theirs.
  EXPECT_EQ(textOf("reward_num1"), "");
  EXPECT_EQ(textOf("reward_num2"), std::to_string(kScraps));
}

/// However many goods a mail brings, they stand as one centred row inside their panel, clear of its edges and of each other.
class MailGoods : public Mailbox, public WithParamInterface<int> {};

TEST_P(MailGoods, StandCentredInTheirPanel) {
  const int goods = GetParam();
  const std::string title = std::to_string(goods) + " presents";
  start(veteran().with([&](sandbox::Player& player) {
    sandbox::StoredMail& mail = *player.add_mails();
    mail.set_mail_id(player.last_mail_id() + 1);
    player.set_last_mail_id(mail.mail_id());
    mail.set_title(title);
    mail.set_sender("Keeper");
    mail.set_time(1'800'000'000);
    mail.set_status(kMailNew);
    for (int each = 0; each < goods; ++each) {
      pro_common::RewardInfo& reward = *mail.add_rewards();
      // The first slot holds a pet and the rest hold scraps, so both kinds of cell are measured
      // together as soon as there are two goods.
      reward.set_reward_type(each == 0 ? reward_type_pet : reward_type_propchip);
      reward.set_item_id(each == 0 ? kFox : kScrap);
      reward.set_number(each == 0 ? kStrive : kScraps);
    }
  }));
  openMailbox();
  openMail(title);
  if (goods == MailTheme::kSlots) shot("mail-five-goods");

  // Frames, cells and panel have different parents, so their bounds can be compared only in world
  // coordinates.
  const auto box = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
  constexpr float kClearance = 4;
  const Rect panel = box(widget("Panel_youjiangli"));
  std::vector<Rect> icons;
  for (int slot = 1; slot <= goods; ++slot) {
    Widget* frame = widget("reward" + std::to_string(slot));
    // The cell may reach beyond its frame, so the area measured is the union of the two. A frame
    // without a cell makes at(0) throw.
    const Rect drawn = box(frame).unionWith(box(all<RewardCell>(frame).at(0)));
    // The clearance is asked for at the sides only; at the top and bottom it is enough to stay
    // inside the panel.
    EXPECT_TRUE(drawn.minX() >= panel.minX() + kClearance && drawn.maxX() <= panel.maxX() - kClearance &&
                drawn.minY() >= panel.minY() && drawn.maxY() <= panel.maxY())
        << "slot " << slot << " at " << drawn.minX() << " to " << drawn.maxX() << " in " << panel.minX() << " to "
        << panel.maxX();
    // The first slot has no neighbour to its left. After it, a slot whose neighbour ends at 120
    // must start at 124 or later.
    if (!icons.empty()) {
      EXPECT_GE(drawn.minX(), icons.back().maxX() + kClearance) << "slot " << slot << " runs into the one before";
    }
    icons.push_back(drawn);
  }
  // The middle of the whole row is compared, not that of one slot: a row from 100 to 300 has its
  // middle at 200, which must lie within 1 of the panel's centre.
  EXPECT_NEAR((icons.front().minX() + icons.back().maxX()) / 2, panel.center().x, 1);
}

// One good has no neighbour, two make the shortest row with a gap, and kSlots goods fill the row.
INSTANTIATE_TEST_SUITE_P(Mailbox, MailGoods, Values(1, 2, MailTheme::kSlots));

TEST_F(Mailbox, AnEmptyMailboxShowsItsBackdropAndNoRows) {
  start(veteran().with([](sandbox::Player& player) { player.clear_mails(); }));
  openMailbox();
  EXPECT_TRUE(all<Mail>().empty());
  EXPECT_TRUE(widget("Image_12")->isTouchEnabled());
  shot("mailbox-empty");
  tap("Button_GB");
  EXPECT_EQ(MailLayer::GetMailLayer(), nullptr);
}

}  // namespace
