// The chairman's list of applications in the guild window: asking for it, accepting or refusing each applicant, and closing
// up the rows that are left. The guild window owns the list as a child and hides it while it is closed.

#include <algorithm>

#include "data/GuildManger.h"
#include "engine/ui/Widgets.h"
#include "guild/GuildLayer.h"
#include "guild/GuildMemberCells.h"
#include "guild/GuildWindowParts.h"
#include "net/GameSend.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"

using namespace engine;

namespace {

// The distance from one applicant row to the next, shared by filling the list and closing it up so
// that moved rows land on the same places.
constexpr float kApplicantStep = 55;
constexpr float kApplicantListWidth = 472;
constexpr float kApplicantListHeight = 350;

}  // namespace

// Only asks for the applications; the list opens when requestApplyerListCallback gets the reply.
void GuildLayer::shenqingTouch() {
  log("open guild remember list");
  GAME_SEND(game_cmd::CRequestJoinList, nullptr, true);
}

void GuildLayer::requestApplyerListCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SRequestJoinList>(data, len);
  if (!reply) return;
  // Old rows go first, so a repeated reply replaces the list rather than doubling it. With no
  // applications the list still opens, empty.
  m_applicantList->removeAllChildren();
  m_applicants->show();
  const int count = reply->join_reqs_size();
  // The last row's own height, rather than a whole step, below the others.
  const float rows = count == 0 ? 0 : static_cast<float>(count - 1) * kApplicantStep + kMemberStep;
  m_applicantList->setInnerContainerSize({kApplicantListWidth, std::max(kApplicantListHeight, rows)});
  const float height = m_applicantList->getInnerContainerSize().height;
  for (int i = 0; i < count; ++i) {
    ApplyerCell* row = ApplyerCell::create();
    row->setData(reply->join_reqs(i));
    // Tags count from 0 without gaps, which closeUpApplicants relies on.
    row->setTag(i);
    row->setPosition({kRowX, height - static_cast<float>(i) * kApplicantStep - kFirstRowY});
    m_applicantList->addChild(row);
  }
  m_applicantList->jumpToTop();
}

void GuildLayer::listCloseTouch() { m_applicants->hide(); }

// The reply is read only for its result. Who was decided on, and which way, comes from targetId
// and isAcceptTarget in GuildManger, so both must still hold that decision when the reply arrives.
void GuildLayer::dealApplyerCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SDealJoinRequest>(data, len);
  if (!reply) return;
  if (!succeeded(reply)) return logRefusal(reply->ret());
  GuildManger& state = guild();
  // Counted before the removal, since the highest tag still in use may be one less than this
  // number.
  const int rowsBefore = static_cast<int>(m_applicantList->getChildren().size());
  ApplyerCell* decided = nullptr;
  for (const auto& child : m_applicantList->getChildren()) {
    auto* row = dynamic_cast<ApplyerCell*>(child.get());
    if (row && row->getData().player_id == state.targetId) {
      decided = row;
      break;
    }
  }
  // Leaving before addMember means that a repeated reply, whose row is already gone, does not add
  // the member twice.
  if (!decided) return;
  if (state.isAcceptTarget) {
    const ApplyerInfo& applicant = decided->getData();
    const GuildMember member{
        .icon_id = applicant.icon_id, .id = applicant.player_id, .lv = applicant.level, .gx = 0, .name = applicant.name};
    state.addMember(&member);
    updateUI();
    // Once the guild is full, the other applications leave the list too, and it is hidden.
    if (state.isGuildFull()) {
      m_applicantList->removeAllChildren();
      m_applicants->hide();
      return;
    }
  }
  decided->removeFromParent();
  closeUpApplicants(rowsBefore);
}

// Walks the tags upwards and gives each remaining row the next free place: after tag 1 is removed
// from 0 to 3, the rows 0, 2 and 3 become 0, 1 and 2. A place is never above the tag being
// visited, so a new tag cannot clash with a row still to come. The content keeps its height, so
// the top row stays where it was.
void GuildLayer::closeUpApplicants(int rowsBefore) {
  const float height = m_applicantList->getInnerContainerSize().height;
  int place = 0;
  for (int tag = 0; tag < rowsBefore; ++tag) {
    ApplyerCell* row = m_applicantList->getChildByTag<ApplyerCell>(tag);
    if (!row) continue;
    row->setTag(place);
    row->setPosition({kRowX, height - static_cast<float>(place) * kApplicantStep - kFirstRowY});
    ++place;
  }
}
