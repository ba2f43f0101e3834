/*
 * Lays the pet map out as pages of tappable cells and keeps a page number beside the view. m_page
 * counts from 1 while the page view counts from 0, so each step between them adds or takes one. A
 * tap on a cell opens a detail window that is only held weakly. An activation comes back through
 * two separate calls: OnCellActivation turns the cell's frame golden, OnActivationUpdata tells the
 * detail window if it still exists.
 */
#include "collection/CCPetMapLayer.h"

#include <vector>

#include "collection/CCPetMapCellImage.h"
#include "common/PetDetailLayer.h"
#include "data/GlobalPetMap.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"

using namespace engine;

namespace {

constexpr int kColumns = 7;
constexpr int kRows = 4;
constexpr float kCellMargin = 5;

}  // namespace

void CCPetMapLayer::show() {
  removeWindow<CCPetMapLayer>(kTag);
  // Without a running scene nothing opens, though the earlier window has been removed by then.
  if (runningScene()) runningScene()->addChild(create(), 0, kTag);
}

bool CCPetMapLayer::init() {
  Widget* body = addLayout(this, "tujianUI_1.json")->find("Image_bg_0");
  m_pages = body->find<PageView>("PagetView_3");
  body->find("Button_guanbi")->onTap(this, &CCPetMapLayer::OnButtonExit);
  body->find("Button_zuo")->onTap(this, &CCPetMapLayer::OnLeftButton);
  body->find("Button_you")->onTap(this, &CCPetMapLayer::OnRightButton);
  m_pageLabel = body->find<AtlasLabel>("AtlasLabel_5_0");
  CCGlobalPetMap& book = *CCGlobalPetMap::GetInstance();
  body->find<AtlasLabel>("AtlasLabel_num")->setText(std::to_string(book.getTotalActiveNum()));
  body->find<AtlasLabel>("AtlasLabel_num_0")->setText(std::to_string(book.getTotalActiveStars()));

  // Seven columns by four rows, row by row from the top left, in ascending pet id.
  const Size page = m_pages->getContentSize();
  Widget* current = nullptr;
  std::vector<CCPetMapCellImage*> cells;
  int i = 0;
  for (const auto& [petId, entry] : book.getPetMap()) {
    // i restarts at 0 with each page, so it is the slot within the page: slot 9 stands in column 2
    // of row 1, both counted from 0. The first pass always comes in here, so current is set before
    // a cell needs it.
    if (i % kCellsPerPage == 0) {
      current = Panel::create();
      current->setContentSize(page);
      m_pages->addPage(current);
      i = 0;
    }
    CCPetMapCellImage* cell = CCPetMapCellImage::create(petId);
    const Size size = cell->getContentSize();
    cell->setPosition({static_cast<float>(i % kColumns) * (page.width / kColumns) + size.width / 2 + kCellMargin,
                       page.height - static_cast<float>(i / kColumns) * (page.height / kRows) - size.height / 2});
    if (entry.Enum_PA != kHandbookNeverOwned) {
      cell->setTouchEnabled(true);
      cell->onTap(this, &CCPetMapLayer::OnClickPet);
    }
    current->addChild(cell);
    cells.push_back(cell);
    ++i;
  }
  CCPetMapCellImage::shareNameSize(cells);
  m_pageCount = m_pages->getPageCount();
  body->find<AtlasLabel>("AtlasLabel_5")->setText(std::to_string(m_pageCount));
  m_pages->addEventListener(this, &CCPetMapLayer::OnPageViewEventType);
  UpdataCurrPage();
  return true;
}

void CCPetMapLayer::UpdataCurrPage() { m_pageLabel->setText(std::to_string(m_page)); }

void CCPetMapLayer::turnTo(int page) {
  m_page = page;
  // Page 3 on the label is index 2 in the view.
  m_pages->scrollToPage(page - 1);
  UpdataCurrPage();
}

void CCPetMapLayer::OnLeftButton() {
  if (m_page > 1) turnTo(m_page - 1);
}

void CCPetMapLayer::OnRightButton() {
  if (m_page < m_pageCount) turnTo(m_page + 1);
}

void CCPetMapLayer::OnPageViewEventType(PageView* pages, PageEvent event) {
  if (event != PageEvent::Turning || !pages->isTouchEnabled()) return;
  m_page = pages->getCurPageIndex() + 1;
  UpdataCurrPage();
}

void CCPetMapLayer::OnClickPet(Widget* cell) {
  CCGlobalPetMap& book = *CCGlobalPetMap::GetInstance();
  const int petId = cell->getTag();
  m_detail =
      PetDetailLayer::showTujianDetail(petId, book.getProperty(petId), book.getHp(petId), book.getAtk(petId), book.getDef(petId),
                                       book.getActivation(petId) == kHandbookActivated, book.getStars(petId));
}

int CCPetMapLayer::getPage(int petId) const {
  int k = 0;
  int page = 0;
  for (const auto& [id, entry] : CCGlobalPetMap::GetInstance()->getPetMap()) {
    // Must walk the same map with the same page size as init. A page begins at k = 0, 28, 56, so
    // the 29th pet has k = 28 and lands on page 2.
    if (k++ % kCellsPerPage == 0) ++page;
    if (id == petId) return page;
  }
  return -1;
}

void CCPetMapLayer::OnCellActivation(int petId) {
  const int page = getPage(petId);
  if (page < 1) return;
  Widget* pageWidget = m_pages->getPage(page - 1);
  // The cell's tag is its pet id, so no list of cells has to be kept after init.
  if (auto* cell = pageWidget ? pageWidget->getChildByTag<CCPetMapCellImage>(petId) : nullptr) cell->setActivation();
}

void CCPetMapLayer::OnActivationUpdata() {
  if (PetDetailLayer* detail = m_detail.get()) detail->setTujianActiveState(true);
}

void CCPetMapLayer::OnButtonExit() {
  // The window leaves the scene before the caches are emptied.
  removeFromParent();
  purgeLayouts();
  purgeSpriteFrames();
  purgeTextures();
  purgeArmatureData();
}
