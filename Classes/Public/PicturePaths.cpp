/*
 * Builds the file names of pictures from the numbers that game data carries. Some names contain
 * the number itself, and any number is accepted there. Others come from a table of words, where
 * the number is checked against the table's range first.
 */
#include "Public/PicturePaths.h"

#include <span>

#include "data/Attribute.h"

namespace {

constexpr int kAvatarCount = 20;
constexpr const char* kFrames = "pinzhikuang/";

constexpr const char* kEquipQualities[] = {"white", "green", "blue", "blue2", "purple", "purple2", "orange"};
constexpr const char* kPropQualities[] = {"white", "green", "blue", "purple", "orange", "red2"};
constexpr const char* kElements[] = {"fire", "water", "grass", "wind", "elec", "soil", "chaoneng"};
constexpr int kPetNeutral = 1;

std::string numbered(const std::string& stem, int number) { return stem + std::to_string(number) + ".png"; }

/// `names` stand for the numbers from `first` on.
std::string named(const std::string& folder, const char* prefix, std::span<const char* const> names, int number, int first = 1) {
  // With seven names and `first` at 1, the numbers 1 to 7 find a name, while 0 and 8 give the
  // folder.
  if (number < first || number - first >= std::ssize(names)) return folder;
  return folder + prefix + names[number - first] + ".png";
}

}  // namespace

std::string getColorBoxPath(int quality, int refine) {
  // A refine level other than 0 wins, and the quality is then ignored: quality 5 with refine 0
  // gives "pinzhikuang/purple.png", with refine 2 "pinzhikuang/jinglian2.png".
  return refine != 0 ? kFrames + numbered("jinglian", refine) : named(kFrames, "", kEquipQualities, quality);
}

std::string GetEquipBgImgPath(int quality) { return named(kFrames, "bg_", kEquipQualities, quality); }

std::string GetPropBgPath(int quality) { return named(kFrames, "prop_", kPropQualities, quality); }

std::string getSmallPetColorBoxPath(int quality) { return numbered("petpinzhi/petsmall_", quality); }

std::string getShuxingPath(int element) {
  // Neutral is handled apart because the table of names starts at `kPetFire`.
  return element == kPetNeutral ? "petshuxing/normal.png" : named("petshuxing/", "", kElements, element, kPetFire);
}

std::string getShuxingBgPath(int element) {
  // The span is cut just before the psychic element, so that one fails the range check in `named`
  // like an unknown number.
  return named("fanyi/petshuxing/", "bg_", std::span(kElements).first(kPetPsychic - kPetFire), element, kPetFire);
}

std::string getPetPhotoPath(int iconId) { return numbered("pet/icon/", iconId); }

std::string getPetBodyPath(int iconId) { return numbered("pet/full/", iconId); }

std::string getSkillSmallPath(int iconId) { return numbered("skill/icon_skill", iconId); }

std::string GetAttrImgPath(int attrType) { return numbered("gongjishuxing/", attrType); }

std::string GetRoleIconPath(int icon) { return numbered("head/circle/", icon >= 1 && icon <= kAvatarCount ? icon : 1); }

std::string getCampPath(int camp) {
  if (camp == 0) return "zhujiemian/ZJM_wuzhenying.png";
  // Every camp other than 0 and 1 gets this last picture.
  return camp == 1 ? "zhujiemian/ZJM_kamrotel.png" : "zhujiemian/ZJM_vuspanor.png";
}
