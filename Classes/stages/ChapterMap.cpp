#include "stages/ChapterMap.h"

#include "data/StageNumbers.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Texture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "stages/CCFBLayer.h"
#include "ui/CCPromptLayer.h"
#include "ui/Usable.h"
#include "ui/Window.h"

using namespace engine;

namespace {

constexpr int kFirstStageTag = 101;
constexpr float kTurnSeconds = 0.5f;
constexpr float kGlowTurnSeconds = 3;

constexpr int kPointerZ = 10;
constexpr Vec2 kPointerOffset{600, 270};
constexpr float kBobHeight = 30;
constexpr float kBobSeconds = 0.25f;

CGlodalTollgate& stages() { return *CGlodalTollgate::GetInstance(); }

/// How long a map waits unseen for the background thread, in frames; then it shows, and decodes what is left as it draws.
constexpr int kMostFramesUnseen = 12;

/// Hands the pictures under the node to the background thread, and returns those that it has still to decode.
std::vector<std::shared_ptr<Texture>> preparePictures(const Node& root) {
  std::vector<std::shared_ptr<Texture>> waiting;
  const auto visit = [&](const auto& self, const Node& node) -> void {
    if (const auto* image = dynamic_cast<const ImageView*>(&node)) {
      if (const Picture picture = Picture::load(image->getTexturePath()); picture.texture) {
        picture.texture->prepare();
        if (!picture.texture->isDecoded()) waiting.push_back(picture.texture);
      }
    }
    for (const RefPtr<Node>& child : node.getChildren()) self(self, *child);
  };
  visit(visit, root);
  return waiting;
}

/// The page of a chapter's stages, and its title.
std::string pageLayout(int chapter) { return "guanqia_" + std::to_string(chapter) + ".json"; }
std::string titlePicture(int chapter) { return "fanyi/fubeng/biaotizi" + std::to_string(chapter) + ".png"; }

/// Has the loader decode a chapter's page and title, and the frames upload them, before the page is first drawn.
void preparePage(int chapter) {
  prepareLayoutPictures(pageLayout(chapter), Readied::Uploaded);
  preparePicture(titlePicture(chapter), Readied::Uploaded);
}

void showArrow(Widget* arrow, bool shown) {
  arrow->setVisible(shown);
  arrow->setTouchEnabled(shown);
}

}  // namespace

void ChapterMap::onEnter() {
  TouchGroup::onEnter();
  m_root = addLayout(this, m_names.layout);
  bindControls();
  m_pointer = ImageView::create("gonggong/jiantouXia.png");
  m_pointer->setName("pointer");
  m_pointer->setAnchorPoint({0.5f, 0});
  m_root->addChild(m_pointer, kPointerZ);

  const int target = m_hub.gotoStage();
  const bool hasTarget = m_elite ? isInEliteRange(target) : target != 0 && target <= lastNormalStage();
  m_reachedChapter = reachedChapter();
  m_accessibleChapter = chapterOf(frontier());
  m_shownChapter = hasTarget ? chapterOf(target) : m_accessibleChapter;
  loadPage();
  showPage();
  m_pointer->setVisible(hasTarget ? pointAt(target) : m_pointerPending);
  showWhenDecoded();
}

/// A chapter's backdrop is a screenful of JPEG. Decoded where it is first drawn, it took most of the frame in which the map
/// opened; so the map waits unseen for the few frames that the background thread needs.
void ChapterMap::showWhenDecoded() {
  auto waiting = preparePictures(*m_root);
  if (waiting.empty()) return;
  m_root->setVisible(false);
  schedule("show when decoded", [this, waiting = std::move(waiting), frames = 0](float) mutable {
    std::erase_if(waiting, [](const auto& texture) { return texture->isDecoded(); });
    if (!waiting.empty() && ++frames < kMostFramesUnseen) return;
    m_root->setVisible(true);
    unschedule("show when decoded");
  });
}

void ChapterMap::bindControls() {
  m_root->find("Button_jingying")->onTap(this, &ChapterMap::switchMap);
  m_root->find("Button_tuichu1")->onTap(&m_hub, &CCFBLayer::OnButtonExit);
  m_root->find(m_names.favourites)->onTap(&m_hub, &CCFBLayer::OnButtonOpenCollect);
  m_root->find("ImageView_zuo")->addTouchEventListener(this, &ChapterMap::OnArrowLeft);
  m_root->find("ImageView_you")->addTouchEventListener(this, &ChapterMap::OnArrowRight);

  Widget* starBox = m_root->find(m_names.starBox);
  starBox->setTouchEnabled(true);
  starBox->onTap(this, [this] { m_hub.OpenPassReward(m_elite, m_shownChapter); });
  starBox->child("Button_baoxiang")->setTouchEnabled(false);
  starBox->child("Image_guang")->runAction(act::repeatForever(act::rotateBy(kGlowTurnSeconds, 360)));
}

bool ChapterMap::ccTouchBegan(const Touch& touch) {
  // The hub waits, hidden, behind a battle, and hidden widgets would still answer.
  if (m_hub.isVisible()) TouchGroup::ccTouchBegan(touch);
  return true;
}

void ChapterMap::setInFront(bool inFront) {
  setVisible(inFront);
  setTouchEnabled(inFront);
}

void ChapterMap::OnUpDataDiTu() {
  const int reached = reachedChapter();
  announceIfPassed(reached);
  if (m_accessibleChapter < reached) {
    announceIfPassed(m_accessibleChapter);
    m_reachedChapter = reached;
    m_accessibleChapter = m_shownChapter = chapterOf(frontier());
    m_page->removeFromParent();
    m_turning = false;
    loadPage();
    m_nextPage = {};
  }
  showPage();
}

void ChapterMap::readyNextChapter() {
  if (m_accessibleChapter >= reachedChapter()) return;
  m_nextPage = PreparedTextures([chapter = chapterOf(frontier())] { preparePage(chapter); });
}

void ChapterMap::announceIfPassed(int chapter) const {
  if (!stages().GetChapterShow(chapter, m_elite)) return;
  stages().SetChapterShow(chapter, false, m_elite);
  CCPromptLayer::show(m_hub.chapterRow(chapter).text(m_elite ? "elite_hint" : "normal_hint"));
}

void ChapterMap::loadPage() {
  m_page = addLayout(m_root->find("Panel_DiTu"), pageLayout(m_shownChapter), {});
  m_root->find<ImageView>("ImageView_dituming")->loadTexture(titlePicture(m_shownChapter));
  for (int place = 0; place < kNormalStagesPerChapter; ++place) {
    stageButton(place)->onTap(this, [this, place] { OnButtonTollgate(place); });
  }
}

Widget* ChapterMap::stageButton(int place) const { return m_page->find("ImageView_ditu_2")->child(kFirstStageTag + place); }

void ChapterMap::showPage() {
  const int next = frontier();
  const bool holdsFrontier = m_shownChapter == m_accessibleChapter;
  const int frontierPlace = holdsFrontier ? placeOfStage(m_elite, next) : kNormalStagesPerChapter;
  for (int place = 0; place < kNormalStagesPerChapter; ++place) {
    const Progress progress = place < frontierPlace    ? Progress::Passed
                              : place == frontierPlace ? Progress::Frontier
                                                       : Progress::Ahead;
    if (place % kKeyStageSpacing == 0) {
      showKeyStage(stageButton(place), stageAtPlace(m_elite, m_shownChapter, place), progress);
    } else {
      showWaypoint(stageButton(place), progress);
    }
  }
  m_pointerPending = holdsFrontier && pointAt(next);
  if (!m_pointerPending) m_pointer->setVisible(false);
  SetPage();
  SetGetGuang();
}

void ChapterMap::showKeyStage(Widget* button, int stage, Progress progress) const {
  setUsable(button, progress != Progress::Ahead);
  button->child<Label>("Label_zi")->setText(stages().GetTollgateName(stage));

  const int stars = starsOn(stage);
  auto* medal = button->child<ImageView>("ImageView_jiangpai");
  medal->setVisible(stars > 0);
  if (stars > 0) medal->loadTexture("gonggong/XXUI_xingxing" + std::to_string(stars) + ".png");
}

/// False when the stage has no place.
bool ChapterMap::pointAt(int stage) {
  const int place = placeOfStage(m_elite, stage);
  if (place < 0) return false;
  const Widget* button = stageButton(place);
  // The bobbing starts over, or it would go on from wherever it was.
  m_pointer->stopAllActions();
  m_pointer->setPosition(button->getPosition() + kPointerOffset + Vec2{0, button->getSize().height / 2});
  m_pointer->runAction(
      act::repeatForever(act::sequence({act::moveBy(kBobSeconds, {0, -kBobHeight}), act::moveBy(kBobSeconds, {0, kBobHeight})})));
  return true;
}

void ChapterMap::SetPage() {
  showArrow(m_root->find("ImageView_zuo"), m_shownChapter > 1);
  showArrow(m_root->find("ImageView_you"), m_shownChapter < m_reachedChapter);
  m_root->find<AtlasLabel>("LabelAtlas_dangqianGK")->setText(std::to_string(m_shownChapter));
}

void ChapterMap::SetGetGuang() {
  const StarBoxState state = CCFBLayer::getGetStart(m_elite, m_shownChapter);
  const int stars = CCFBLayer::getStarNumber(m_elite, m_shownChapter);
  Widget* starBox = m_root->find(m_names.starBox);
  starBox->child("Image_guang")->setVisible(state == kBoxClaimable);
  starBox->child("Button_baoxiang")->setBright(state != kBoxClaimed);
  starBox->child<Label>("Label_6")->setText(std::to_string(stars) + "/" + std::to_string(kKeyStagesPerChapter * kMostStars));
}

void ChapterMap::OnButtonTollgate(int place) {
  if (m_turning) return;
  stages().SetTollgateId(stageAtPlace(m_elite, m_shownChapter, place));
  m_hub.OpenFBMessage(m_elite ? kEliteMode : kOrdinaryMode);
}

bool ChapterMap::canTurn(int direction) const {
  return !m_turning && (direction < 0 ? m_shownChapter > 1 : m_shownChapter < m_accessibleChapter);
}

// A page's backdrop is a screenful of JPEG: decoded where the turn first draws it, it would take most of that frame. The finger
// is down for many frames before it lifts, long enough for the loader to decode the page that it turns to and for the frames
// to upload it. Only that page is readied, and not its neighbours ahead of any touch, so that no page that may never show is
// held while a battle fought from the map runs.
void ChapterMap::OnArrowLeft(Widget*, TouchEvent event) {
  if (event == TouchEvent::Began && canTurn(-1)) preparePage(m_shownChapter - 1);
  if (event == TouchEvent::Ended) OnMoveLeft();
}

void ChapterMap::OnArrowRight(Widget*, TouchEvent event) {
  if (event == TouchEvent::Began && canTurn(+1)) preparePage(m_shownChapter + 1);
  if (event == TouchEvent::Ended) OnMoveRight();
}

void ChapterMap::OnMoveLeft() {
  if (canTurn(-1)) turnPage(-1);
}

void ChapterMap::OnMoveRight() {
  if (canTurn(+1)) turnPage(+1);
}

void ChapterMap::turnPage(int direction) {
  const float offset = static_cast<float>(direction) * m_root->find("Panel_DiTu")->getSize().width;
  m_turning = true;
  m_shownChapter += direction;
  m_page->runAction(act::sequence({act::moveBy(kTurnSeconds, {-offset, 0}), act::removeSelf()}));

  loadPage();
  showPage();
  m_page->setPosition({offset, 0});
  m_page->runAction(act::sequence({act::moveBy(kTurnSeconds, {-offset, 0}), act::call(this, &ChapterMap::OnMoveOver)}));
}

void ChapterMap::OnMoveOver() {
  m_turning = false;
  if (m_pointerPending) m_pointer->setVisible(true);
}
