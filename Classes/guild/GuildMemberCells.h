#pragma once

#include <optional>

#include "data/GuildManger.h"
#include "engine/ui/ImageView.h"

namespace pro_guild {
class JoinInfo;
}
namespace engine {
class Label;
}
class RoleIcon;

/// The block that every member row shows at its origin: head, level, name, contribution and id.
class MemberInfoCell : public engine::Widget {
public:
  static MemberInfoCell* create() { return engine::create<MemberInfoCell>(); }
  bool init() override;
  void setData(const GuildMember* member);

private:
  RoleIcon* m_head = nullptr;
  engine::Label* m_level = nullptr;
  engine::Label* m_name = nullptr;
  engine::Label* m_contribution = nullptr;
  engine::Label* m_id = nullptr;
};

/// The chairman's row, first in the list for every viewer. The guild window's member list owns it.
class MemberMasterCell : public engine::ImageView {
public:
  static MemberMasterCell* create() { return engine::create<MemberMasterCell>(); }
  bool init() override;
  void setData(const GuildMember* member) { m_info->setData(member); }

private:
  MemberInfoCell* m_info = nullptr;
};

/// Another member, as a member sees him: nothing to do. The guild window's member list owns it.
class MemberNormalNoramlCell : public engine::ImageView {
public:
  static MemberNormalNoramlCell* create() { return engine::create<MemberNormalNoramlCell>(); }
  bool init() override;
  void setData(const GuildMember* member) { m_info->setData(member); }

private:
  MemberInfoCell* m_info = nullptr;
};

/// A member, as the chairman sees him: hand him the chair, or send him away. Each asks first. It keeps a copy of the member,
/// so that a new list from the server leaves it nothing dangling.
class MemberNormalMasterCell : public MemberNormalNoramlCell {
public:
  static MemberNormalMasterCell* create() { return engine::create<MemberNormalMasterCell>(); }
  bool init() override;
  void setData(const GuildMember* member);
  const GuildMember* member() const { return m_member ? &*m_member : nullptr; }

  void setMaster();
  void kickOut();
  void setMasterCallback(int button);
  void kickOutCallback(int button);

private:
  std::optional<GuildMember> m_member;
};

/// The viewer's own row, for a member who is not the chairman: leave the guild, after a question.
class MemberSelfCell : public engine::ImageView {
public:
  static MemberSelfCell* create() { return engine::create<MemberSelfCell>(); }
  bool init() override;
  void setData(const GuildMember* member);
  const GuildMember* member() const { return m_member ? &*m_member : nullptr; }

  void goOutTouch();
  void dialogCallback(int button);

private:
  MemberInfoCell* m_info = nullptr;
  std::optional<GuildMember> m_member;
};

/// One application to the chairman's guild, with accept and refuse. The applicant list owns it; it stays until the answer
/// to its decision arrives.
class ApplyerCell : public engine::ImageView {
public:
  static ApplyerCell* create() { return engine::create<ApplyerCell>(); }
  bool init() override;
  void setData(const pro_guild::JoinInfo& request);
  const ApplyerInfo& getData() const { return m_applyer; }

  void okOnTouch();
  void noOnTouch();

private:
  void decide(bool isAccept);

  ApplyerInfo m_applyer;
  engine::ImageView* m_head = nullptr;
  engine::Label* m_level = nullptr;
  engine::Label* m_name = nullptr;
  engine::Label* m_id = nullptr;
};
