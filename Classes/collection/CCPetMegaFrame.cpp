// The mega screen's frame: its layout taken apart into two doors, a clipped glass and the panels, and the opening in which
// the doors part and a capsule falls in behind the glass. The screen builds it once and plays the opening when it shows.

#include <iterator>

#include "collection/CCPetMega.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/ui/Widgets.h"
#include "ui/icons/IconParts.h"

using namespace engine;
using namespace engine::act;

namespace {

// The order gives each panel its index: m_panels[k] is the widget named here at k.
// Panel_yuangugaizao has to stay at 3, because the transform tab reads its panel under that
// number, and m_panels has room for exactly these four.
constexpr const char* kPanelNames[] = {"Panel_jierenwu", "Panel_task", "Panel_jinhua", "Panel_yuangugaizao"};

constexpr Vec2 kBackgroundPlace{0, -5};
constexpr float kDoorOpenX = 341;
constexpr Vec2 kClosePlace{379, 239};
constexpr int kDoorZ = -2;
constexpr int kBackgroundZ = 3;
constexpr int kCloseZ = 5;
constexpr float kDoorSeconds = 0.3f;
// The stencil is two points square: a slit of 2 by 300 that widens to the whole window.
constexpr Size kStencilSize{2, 2};
constexpr float kSlitScaleX = 1;
constexpr float kOpenScaleX = 178;
constexpr float kStencilScaleY = 150;

// The capsule falls into a window over its glass.
constexpr Rect kCapsuleWindow{{-281, -125}, {250, 300}};
// The glass spans y from -125 to 175, so the body starts above its upper edge at 300 and comes
// into sight as it falls. The body drops 231 points and the bottom 239 in the same half second.
constexpr Vec2 kBodyFrom{-155, 300};
constexpr Vec2 kBodyTo{-155, 69};
constexpr Vec2 kBottomFrom{-155, 170};
constexpr Vec2 kBottomTo{-155, -69};
constexpr float kCapsuleSeconds = 0.5f;

// Holds its own reference during the move, because the old parent's may be the last one and the
// child would then be destroyed between removal and adding. The child's position now counts from
// the new parent, so callers that need a certain place set it afterwards.
void addMovedChild(Node* parent, Node* child, int zOrder) {
  const RefPtr<Node> kept = child;
  child->removeFromParent(false);
  parent->addChild(child, zOrder);
}

}  // namespace

// Takes the layout apart around m_container, which stands at the middle of the window, so the
// places above are offsets from that middle. What must stay unclipped during the opening, the
// doors and the close button, moves to the container; the rest stays in the background, which goes
// under the clip.
void CCPetMega::build() {
  Widget* root = addLayout(this, "PetUI_mega.json");
  m_container = addAt(this, Node::create(), Vec2{visibleSize().width / 2, visibleSize().height / 2});

  m_background = root->find("Image_bg");
  for (int half = 0; half < 2; ++half) {
    m_doors[half] = m_background->find(half == 0 ? "Image_bg1" : "Image_bg2");
    addMovedChild(m_container, m_doors[half], kDoorZ);
    m_doors[half]->setPosition({0, kBackgroundPlace.y});
  }
  m_masks[0] = m_background->find("Image_zhezhao2");
  m_masks[1] = m_background->find("Image_zhezhao1");
  m_markers[0] = m_background->find("Image_left2");
  m_markers[1] = m_background->find("Image_left1");
  for (Widget* mask : m_masks) mask->setVisible(false);
  m_capsuleTop = m_background->find("Image_jiaonangding");
  m_capsuleBody = m_background->find("Image_jiaonangshen");
  m_capsuleBottom = m_background->find("Image_jiaonangdi");
  // The capsule, the close button and the list stay hidden until EffComplete shows them.
  for (Widget* part : {m_capsuleTop, m_capsuleBody, m_capsuleBottom}) part->setVisible(false);

  m_clip = addAt(m_container, ClippingNode::create(kStencilSize), Vec2{}, kBackgroundZ);
  addMovedChild(m_clip, m_background, kBackgroundZ);
  m_background->setPosition(kBackgroundPlace);

  m_close = m_background->find("Button_close");
  addMovedChild(m_container, m_close, kCloseZ);
  m_close->setPosition(kClosePlace);
  m_close->setVisible(false);

  m_panelBackground = m_background->find<ImageView>("Image_smallbg");
  for (int panel = 0; panel < std::ssize(kPanelNames); ++panel) {
    m_panels[panel] = m_panelBackground->find<Panel>(kPanelNames[panel]);
    // The cast holds because find<Panel> supplied this pointer just above; m_panels keeps plain
    // widgets.
    static_cast<Panel*>(m_panels[panel])->setBackGroundColorEnabled(false);
  }
  m_list = m_background->find<ScrollView>("ScrollView_32");
  m_list->setBackGroundColorEnabled(false);
  m_list->setVisible(false);
  m_list->addEventListener(this, &CCPetMega::OnScrolling);
}

// Needs build() first, and works only until EffComplete, which clears the m_clip read here.
void CCPetMega::ShowWithEff() {
  for (Widget* door : m_doors) door->setPositionX(0);
  Node* stencil = m_clip->getStencil();
  stencil->setScaleX(kSlitScaleX);
  stencil->setScaleY(kStencilScaleY);
  m_doors[0]->runAction(moveTo(kDoorSeconds, {-kDoorOpenX, kBackgroundPlace.y}));
  m_doors[1]->runAction(moveTo(kDoorSeconds, {kDoorOpenX, kBackgroundPlace.y}));
  // The widening lasts as long as the doors' move, so EffComplete runs when the doors have reached
  // their open places.
  stencil->runAction(sequence({scaleTo(kDoorSeconds, kOpenScaleX, kStencilScaleY), call(this, &CCPetMega::EffComplete)}));
}

// Ends the clipping and shows the contents. Without a clip the opening is already over, so a
// second call does nothing.
void CCPetMega::EffComplete() {
  if (!m_clip) return;
  // The background leaves the clip before the clip is removed; otherwise it would go with it, and
  // every widget found in it as well.
  addMovedChild(m_container, m_background, kBackgroundZ);
  m_clip->removeFromParent();
  m_clip = nullptr;
  m_close->setVisible(true);
  m_list->setVisible(true);
  if (Armature* model = m_model.get()) model->setVisible(true);
  for (Widget* part : {m_capsuleTop, m_capsuleBody, m_capsuleBottom}) part->setVisible(true);
  updateEndMarkers();
  PlayPetShowEff();
}

// Puts the capsule's body and bottom under a second clip, so that they show only inside the window
// while they fall. The top stays in the background and doesn't move.
void CCPetMega::PlayPetShowEff() {
  ClippingNode* glass = addAt(m_background, ClippingNode::create(kCapsuleWindow.size));
  // The stencil is placed by its middle: -281 + 125 = -156 and -125 + 150 = 25.
  glass->getStencil()->setPosition(kCapsuleWindow.origin + Vec2{kCapsuleWindow.size.width / 2, kCapsuleWindow.size.height / 2});
  addMovedChild(glass, m_capsuleBody, 1);
  addMovedChild(glass, m_capsuleBottom, 2);
  m_capsuleBody->setPosition(kBodyFrom);
  m_capsuleBottom->setPosition(kBottomFrom);
  m_capsuleBody->runAction(moveTo(kCapsuleSeconds, kBodyTo));
  m_capsuleBottom->runAction(moveTo(kCapsuleSeconds, kBottomTo));
}
