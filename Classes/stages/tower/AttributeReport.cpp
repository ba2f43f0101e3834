// A developer's report on where the server's idea of the team differs from the client's.

#include <fmt/core.h>

#include <ctime>
#include <fstream>

#include "Public/TimeText.h"
#include "data/TeamManager.h"
#include "engine/core/Log.h"
#include "net/msg/Reply.h"
#include "net/msg/pet.pb.h"
#include "stages/tower/TowerParts.h"

namespace {

std::string heading() {
  const std::time_t now = getNowTime();
  std::tm local = {};
  ::localtime_r(&now, &local);
  return fmt::format("{:*<28}{:02}:{:02}:{:02}{:*<43}\n", "", local.tm_hour, local.tm_min, local.tm_sec, "");
}

/// Empty when the two sides agree. Each difference is logged too.
std::string differencesOf(TeamMember& member, const pro_pet::PetAttr& theirs) {
  std::string text;
  // The prefix goes into the report only; the log gets the bare line, passed through %s so that a
  // percent sign in it is not read as a format.
  const auto note = [&](const std::string& line, const char* prefix = "") {
    engine::log("%s", line.c_str());
    text += prefix + line;
  };
  const auto compareSkill = [&](std::string_view name, int client, int server) {
    if (client != server) note(fmt::format("{} err>>>:client:{}\tserver:{}", name, client, server));
  };

  member.fresh();
  // The server's list drives the comparison, so an attribute that it leaves out is not compared.
  for (const pro_pet::AttrInfo& attribute : theirs.attr_infos()) {
    const int ours = member.attrs.getAttr(attribute.attr_type());
    if (ours == attribute.attr_value()) continue;
    note(fmt::format("type:{}\tclient value:{}\tserver value:{}\n", attribute.attr_type(), ours, attribute.attr_value()),
         "\terr>>>:");
  }

  PetItem& pet = *member.pet;
  pet.updateSkillInfo(&member);
  compareSkill("normal skill", pet.normal_skill.id, theirs.normal_skill());
  compareSkill("final skill", pet.final_skill.id, theirs.final_skill());
  // The client's slots drive this loop. With four of them and two skills from the server, slots 0
  // and 1 are compared, and slots 2 and 3 are noted only if their id is not 0, which counts as
  // empty.
  for (int slot = 0; slot < std::ssize(pet.skills); ++slot) {
    const int ours = pet.skills[slot].id;
    if (slot < theirs.skills_size()) {
      compareSkill(fmt::format("skill {}", slot), ours, theirs.skills(slot));
    } else if (ours != 0) {
      note(fmt::format("skill {} err>>>:client:{}\tserver:NULL", slot, ours));
    }
  }
  return text;
}

}  // namespace

void OnPetAttrCallback(const char* data, int len) {
  const auto reply = parseReply<pro_pet::SFightPetAttr>(data, len);
  // Leaves before the file is opened, so a reply that can't be parsed adds not even a heading.
  if (!reply) return;
  // Appending keeps the earlier reports; the heading with its time of day separates one from the
  // next.
  std::ofstream report("pet_attr.attr", std::ios::app | std::ios::binary);
  report << heading();
  for (int grid = 0; grid < reply->pet_attrs_size(); ++grid) {
    const pro_pet::PetAttr& theirs = reply->pet_attrs(grid);
    TeamMember* member = TeamManager::getInstence()->findMember(theirs.pet_id());
    // A pet that the client's team lacks is passed over, but grid still counts it, so the number
    // printed is the place in the reply.
    if (!member) continue;
    const std::string differences = differencesOf(*member, theirs);
    report << fmt::format("grid :{}\tpet id:{}\n", grid, theirs.pet_id());
    report << (differences.empty() ? "\tthis pet attr is the same .\n" : differences);
  }
}
