#pragma once

#include <string>

// How pictures are named, relative to the search paths. A quality or element that has no picture gives its folder alone.

/// The frame (pinzhikuang) of a piece of equipment: by its refine level, or by its quality until it is refined.
std::string getColorBoxPath(int quality, int refine);
/// Equipment has seven qualities, items have six.
std::string GetEquipBgImgPath(int quality);
std::string GetPropBgPath(int quality);
std::string getSmallPetColorBoxPath(int quality);
inline std::string getBigPetColorBoxPath(int quality) { return getSmallPetColorBoxPath(quality); }

/// By `PetShuXing`. The psychic element has no background.
std::string getShuxingPath(int element);
std::string getShuxingBgPath(int element);

/// These take a row's icon id, not its config id.
std::string getPetPhotoPath(int iconId);
std::string getPetBodyPath(int iconId);
std::string getSkillSmallPath(int iconId);
inline std::string getSkillBigPath(int iconId) { return getSkillSmallPath(iconId); }

std::string GetAttrImgPath(int attrType);
/// An avatar, 1 to 20; any other number gives the first.
std::string GetRoleIconPath(int icon);
/// Camp 0 is none.
std::string getCampPath(int camp);
