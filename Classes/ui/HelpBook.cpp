/*
 * Turns a help topic into the name of a layout file and shows that layout as a window. The pages
 * share one tag, through which the previous page is found and removed.
 */
#include "ui/HelpBook.h"

#include "ui/WindowTags.h"

namespace {

// Without a `default`, a compiler can warn about a topic that has no layout here. A value outside
// the enum reaches the last return.
const char* layoutOf(HelpBookType type) {
  switch (type) {
    case HELP_PET_FUSION: return "chongwuronghe.json";
    case HELP_PET_TRAIN: return "chongwuxunlian.json";
    case HELP_PET_ADVANCE: return "chongwujingjie.json";
    case HELP_PET_EVOLVE: return "chongwujinghua.json";
    case HELP_EQUIP_ENHANCE: return "zhuangbeiqianghua.json";
    case HELP_EQUIP_ENCHANT: return "zhuangbeifumo.json";
    // Differs from the enchanting page's file only by the `_0`.
    case HELP_TEAM: return "zhuangbeifumo_0.json";
    case HELP_PET_FEED: return "chongwuweiyang.json";
    case HELP_TOWER: return "belquntaDes.json";
    case HELP_CATCH_CONTEST: return "zhuochongdasai.json";
    case HELP_OCCUPATION: return "shiyingzhengba.json";
    case HELP_PET_RESTORE: return "Pet_huanyuan.json";
    case HELP_EQUIP_LEVEL_UP: return "zhuangbeishengji.json";
    case HELP_TEAM_BATTLE: return "xinyangzhizhan.json";
    case HELP_PET_CULTIVATE: return "PTEpeiyang.json";
    case HELP_EQUIP_REFINE: return "jianglian.json";
    case HELP_PET_PLAY: return "pet_wanshua.json";
    case HELP_PET_BREAK: return "pet_tupo.json";
    case HELP_EQUIP_TRANSFORM: return "zhuangbeizhuanhua.json";
    case HELP_PET_ASSIST: return "chongwuzhuzhan.json";
  }
  return "";
}

}  // namespace

HelpBook* HelpBook::createAndAddToCurrentScene(HelpBookType type) {
  // Has to come first: afterwards the new page would carry the same tag.
  removeWindow<HelpBook>(TAG_HELP_BOOK);
  return addWindow(engine::create<HelpBook>(type), TAG_HELP_BOOK);
}

// The handler sits on the root of the layout, so no separate close button is needed.
HelpBook::HelpBook(HelpBookType type) { addLayout(this, layoutOf(type))->onTap(this, &HelpBook::close); }
