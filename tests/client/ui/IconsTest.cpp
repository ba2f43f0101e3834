/*
 * Builds the shared icons and cells on one sheet and checks what they draw by reading back texture
 * paths, texts and positions. A test makes records through the fixture or the stores, hands them
 * to a widget placed by put, and compares the readings. Cells receive records by pointer, so a
 * record has to exist before its cell is filled, and the test on erased records depends on its
 * order of filling, erasing and adding. The gallery tests at the end lay out many variants and
 * take a named shot.
 */
#include "data/GlobalEquipInfo.h"
#include "data/GlobalPropInfo.h"
#include "data/PetManager.h"
#include "tests/client/ui/KitTest.h"
#include "ui/cells/EquipCells.h"
#include "ui/cells/PetCells.h"
#include "ui/cells/PropCells.h"
#include "ui/cells/RewardCell.h"
#include "ui/icons/PetIconFeed.h"
#include "ui/icons/PetIconPK.h"
#include "ui/icons/PetSmallIcon.h"
#include "ui/icons/RoleIcon.h"

using namespace engine;
using namespace testing;

namespace {

// In these sample ids a chip lies 2000 above its pet (6004 and 8004) and 5000 above its piece of
// equipment (20321 and 25321). The reward test expects a chip and its whole to show the same
// picture.
constexpr int kFox = 6004, kFoxChip = 8004, kPrimeCat = 6103, kAxe = 20321, kAxeChip = 25321, kPotion = 30001;
constexpr const char* kStar = "pet/XUI_xingxing.png";
constexpr const char* kGreyStar = "pet/xingxing_hui.png";
constexpr const char* kFightFlag = "fanyi/bag/CSUI_chuzhan.png";
// This one takes the place of a cell's own background and can be read with getTexturePath, whereas
// the frame below is looked for among the pictures drawn in the cell.
constexpr const char* kSelected = "pinzhikuang/bg_xuanzhong.png";
constexpr const char* kSelectionFrame = "pinzhikuang/xuanzhong.png";

class Icons : public KitTest {
protected:
  Icons() {
    ImageView* sheet = addPicture(scene(), "skin/panel.png", {480, 320});
    sheet->setCapInsets({32, 32, 32, 32});
    sheet->setSize({950, 630});
  }

  /// Puts the icon into the next place of a grid on the sheet.
  template <class T>
  T* put(T* icon) {
    // Eight places to a row, counted from the top left. Place 9, for example, is column 1 of row 1
    // and lands at x = 88 + 112 = 200 and y = 562 - 118 = 444.
    const int place = m_placed++;
    return addAt(scene(), icon, {88.f + place % 8 * 112, 562.f - place / 8 * m_rowPitch});
  }
  template <class T>
  T* put() {
    return put(T::create());
  }
  // Rounds up to a multiple of eight, so 3 places taken become 8, while 8 stay 8: a row that is
  // just full is not followed by an empty one.
  void nextRow() { m_placed = (m_placed + 7) / 8 * 8; }

  /// The pictures that are drawn, the icon's own included.
  std::vector<std::string> pictures(Node* icon) const {
    std::vector<std::string> paths;
    for (ImageView* image : all<ImageView>()) {
      // The climb starts at the image itself, so an icon that is an image counts as its own
      // picture. An image elsewhere on the stage climbs past the last parent to null and is left
      // out.
      const Node* above = image;
      while (above && above != icon) above = above->getParent();
      if (above && isShown(image)) paths.push_back(image->getTexturePath());
    }
    return paths;
  }

  // put multiplies this by the number of the row, so it has to be set before the first widget is
  // placed. Changed later, it would space the following rows as if the earlier ones had used it
  // too.
  float m_rowPitch = 118;

private:
  int m_placed = 0;
};

// The stars stand 15 apart around the centre, so n of them begin at -(n - 1) * 7.5: two at -7.5,
// five at -30. A count of zero still leaves one star, the grey one, in the middle. Zero comes
// twice in a row and the count falls from 5 to 3 to 1, so that stars left over from the step
// before would show up as extra offsets.
TEST_F(Icons, StarsStayCentredAsTheirNumberChanges) {
  Stars* stars = put<Stars>();
  const std::pair<unsigned, std::vector<float>> steps[] = {
      {0, {0}}, {0, {0}}, {2, {-7.5, 7.5}}, {5, {-30, -15, 0, 15, 30}}, {3, {-15, 0, 15}}, {1, {0}}, {0, {0}}};
  for (const auto& [count, expected] : steps) {
    stars->setNum(count);
    std::vector<float> offsets;
    for (ImageView* star : all<ImageView>(stars)) offsets.push_back(centerOf(star).x - centerOf(stars).x);
    // The offsets are compared without a tolerance, which works because multiples of 7.5 are exact
    // in binary.
    EXPECT_EQ(offsets, expected) << count;
    // Each also passes on an empty list, so the number of stars rests on the check of the offsets,
    // and this one adds only their colour.
    EXPECT_THAT(pictures(stars), Each(count == 0 ? kGreyStar : kStar)) << count;
  }
}

TEST_F(Icons, PetIconsLeaveOutWhatTheyAreToldTo) {
  PetSmallIcon* formless = put<PetSmallIcon>();
  formless->setData(kFox, 0, 4, 0, 7);
  // The 7 given to setData is the level that has to disappear, so the empty list of texts shows
  // that hideLv works on an icon that is already filled.
  formless->hideLv();
  EXPECT_THAT(pictures(formless), AllOf(Contains(kGreyStar), Not(Contains(kStar))));
  EXPECT_THAT(texts(formless), IsEmpty());

  PetIconPK* fighter = put<PetIconPK>();
  // What is omitted here has to stay away even when setLv follows: exactly two pictures are drawn,
  // with no star and no level badge among them.
  fighter->setData(kFox, 2, PetIconPK::kOmitted, true, PetIconPK::kOmitted);
  fighter->setLv(3);
  EXPECT_THAT(pictures(fighter), ElementsAre("pet/icon/6004.png", "petpinzhi/petsmall_2.png"));
  // The same icon is filled again, so the parts left out before must come back: three stars for
  // the 3, and the 10 from setLv in place of the 9 given here.
  fighter->setData(kFox, 2, 3, true, 9);
  fighter->setLv(10);
  EXPECT_THAT(pictures(fighter), Contains(kStar).Times(3));
  EXPECT_THAT(texts(fighter), ElementsAre("10"));
}

/// On the stage detail, the result screens and the tower the level stands in the corner, not over the face, and clear of a
/// full row of stars.
TEST_F(Icons, APetsLevelStandsInTheBottomRightCornerClearOfItsStarsAndAChipShowsNone) {
  // Badge and stars may hang under different parents, so their bounds are brought into world space
  // before they are compared.
  const auto onScreen = [](const Node* node) { return node->toWorld().apply(node->localBounds()); };
  // Unlike pictures, this keeps the places and not just the paths. It checks the visible flag of
  // each node from the image up to the icon, leaving out the icon itself. The climb ends only at
  // the icon, so the images must come from beneath it.
  const auto picturesOf = [&](Node* icon, std::string_view path) {
    std::vector<Rect> places;
    for (const ImageView* image : all<ImageView>(icon)) {
      bool isShown = true;
      for (const Node* node = image; node != icon; node = node->getParent()) isShown = isShown && node->isVisible();
      if (image->getTexturePath() == path && isShown) places.push_back(onScreen(image));
    }
    return places;
  };
  PetIconPK* fighter = put<PetIconPK>();
  fighter->setData(kFox, 2, 5, true, 48);
  PetSmallIcon* bagged = put<PetSmallIcon>();
  bagged->setData(kFox, 2, 5, 1, 48);
  for (Widget* icon : std::initializer_list<Widget*>{fighter, bagged}) {
    const std::vector<Rect> badge = picturesOf(icon, "gonggong/UI_LVdikuang.png");
    // An assertion that ends the test, because the next lines read badge[0].
    ASSERT_EQ(badge.size(), 1u);
    // World y grows upwards, so a badge whose left edge is right of the centre and whose top edge
    // is under it lies wholly in the bottom right quarter.
    EXPECT_GT(badge[0].minX(), centerOf(icon).x);
    EXPECT_LT(badge[0].maxY(), centerOf(icon).y);
    for (const Rect& star : picturesOf(icon, kStar)) EXPECT_TRUE(star.intersection(badge[0]).isEmpty());
  }

  // A chip's count takes that corner, and a chip has no level of its own.
  PetChipPhotoIcon* chip = put<PetChipPhotoIcon>();
  chip->showChip(kFoxChip);
  EXPECT_THAT(picturesOf(chip, "gonggong/UI_LVdikuang.png"), IsEmpty());
}

TEST_F(Icons, TheFeedingCardHidesItsRedPointWhileSelected) {
  PetIconFeed* card = put(PetIconFeed::create(kFox, 2, 12, 0, true, true));
  // The card comes out of create selected, with the glow drawn, so a red point added now must not
  // be seen.
  card->addRedPoint();
  EXPECT_THAT(pictures(card), AllOf(Contains("pet/XUI_waifaguang.png"), Not(Contains("gonggong/redPoint.png"))));
  card->SetSele(false);
  // Added a second time on the same card, now that it is not selected. Times(1) makes sure that
  // the two calls leave one point and not two on top of each other.
  card->addRedPoint();
  EXPECT_THAT(pictures(card), AllOf(Not(Contains("pet/XUI_waifaguang.png")), Contains("gonggong/redPoint.png").Times(1)));

  card->hideRedPoint();
  // Without a grid the pet is free and not in the fight team, so the refilled card may not carry
  // the fight flag.
  card->setData(givePet(kFox, 30));
  EXPECT_THAT(pictures(card), Each(AllOf(Ne(kFightFlag), Ne("gonggong/redPoint.png"))));
  EXPECT_THAT(texts(card), ElementsAre("30"));
}

TEST_F(Icons, APetCellFollowsItsPet) {
  PetTempCell* cell = put<PetTempCell>();
  PetItem* fighter = givePet(kPrimeCat, 40, 0);
  cell->setData(fighter);
  // Filling the cell twice with the same pet must not stack a second flag or a second mega mark,
  // hence Times(1) below.
  cell->setData(fighter);
  EXPECT_THAT(pictures(cell), AllOf(Contains(kFightFlag).Times(1), Contains("pet/mega.png").Times(1)));
  cell->alwaysHideFightFlag(true);
  cell->setData(fighter);
  EXPECT_THAT(pictures(cell), Not(Contains(kFightFlag)));
  // Lifting the ban brings the flag back at once, with no new setData, so the cell has to consult
  // its pet here.
  cell->alwaysHideFightFlag(false);
  EXPECT_THAT(pictures(cell), Contains(kFightFlag));

  // A cell is used again for another pet. The fox is free and has no mega form to show, so both
  // marks of the cat must go, and the cell must not look selected.
  cell->setData(givePet(kFox));
  EXPECT_THAT(pictures(cell), Each(AllOf(Ne(kFightFlag), Ne("pet/mega.png"), Ne(kSelectionFrame))));
  // The cell was not selected, so changeSelect turns the selection on and answers true. The
  // selection then shows twice, as frame and as background.
  EXPECT_TRUE(cell->changeSelect());
  EXPECT_THAT(pictures(cell), IsSupersetOf({kSelectionFrame, kSelected}));
}

TEST_F(Icons, AnEquipmentCellShowsRefiningAndItsWearer) {
  // Pet and axe share grid 0. That is how the cell comes to a wearer whose name it can write
  // beside the enhancement level 8.
  givePet(kFox, 1, 0);
  Equip* axe = giveEquip(kAxe, 0);
  axe->nEnhanceLevel = 8;
  axe->nRefineLevel = 4;
  EquipTempCell* cell = put<EquipTempCell>();
  cell->setData(axe);
  // Null does not empty the cell: it keeps the axe, its texts and its pictures.
  cell->setData(nullptr);
  EXPECT_EQ(cell->getData(), axe);
  EXPECT_THAT(texts(cell), ElementsAre("Tindertail", "8"));
  EXPECT_THAT(pictures(cell), Contains("pinzhikuang/blue.png"));

  // The record is changed in place, so the cell is handed the axe again to draw the new refining
  // level and to leave out the wearer's name. At level 5 the test looks for a refining mark of its
  // own, jinglian1.
  axe->nRefineLevel = 5;
  cell->alwaysHideEquipFlag(true);
  cell->setData(axe);
  EXPECT_THAT(texts(cell), ElementsAre("8"));
  EXPECT_THAT(pictures(cell), IsSupersetOf({"pinzhikuang/jinglian1.png", "pinzhikuang/bg_blue.png"}));

  // The selection has to survive a change of record. Once it is lifted, the background must be the
  // purple one of the new piece and not the blue one of the axe.
  cell->setSelect(true);
  cell->setData(giveEquip(kAxe + 100));
  EXPECT_EQ(cell->getTexturePath(), kSelected);
  cell->setSelect(false);
  EXPECT_EQ(cell->getTexturePath(), "pinzhikuang/bg_purple.png");
}

TEST_F(Icons, ChipCellsLightUpOnlyWhileThereAreEnough) {
  PetPieceCell* petCell = put<PetPieceCell>();
  EquipChipCell* equipCell = put<EquipChipCell>();
  // The fox needs 10 chips and the axe 6, so a missing of 1 gives 9 and 5, and 0 gives just
  // enough. Having enough twice in a row would reveal a frame added twice, and the last step
  // checks that the light goes out again.
  for (const int missing : {1, 0, 0, 1}) {
    // Both records die at the end of the pass, so the cells are read only in the pass that filled
    // them.
    PetChipItem petChips{kFoxChip, 10 - missing};
    EquipChip equipChips{kAxeChip, 6 - missing};
    petCell->setData(&petChips);
    equipCell->setData(&equipChips);
    EXPECT_THAT(texts(petCell), IsSupersetOf({missing ? "9/10" : "10/10", "Tindertail"}));
    // The two cells light up differently: the pet's changes its background, while the equipment's
    // gains a frame, once if nothing is missing and otherwise not at all.
    EXPECT_THAT(pictures(petCell), Contains(missing ? "pinzhikuang/bg_white.png" : kSelected));
    EXPECT_THAT(pictures(equipCell), Contains(kSelectionFrame).Times(1 - missing));
  }
}

/// Selling, devouring and refining erase records while their cells are still on screen: a cell then answers null, also when
/// another record comes in later, and its switches leave it as it is.
TEST_F(Icons, ACellWhoseRecordIsErasedAnswersNull) {
  PetManager& pets = *PetManager::getInstence();
  CGlobalEquipInfo& equips = *CGlobalEquipInfo::GetInstance();
  CGlobalPropInfo& items = *CGlobalPropInfo::GetInstance();
  // The chips and items get their counts first, because the calls of at and findProp further down
  // need records that exist.
  pets.setChipNum(kFoxChip, 3);
  equips.setEquipChipNum(kAxeChip, 2);
  items.propChange(kPotion, 4);
  items.propChipChange(1, 2);

  PetBagCell* petCell = put<PetBagCell>();
  PetIconFeed* feedCard = put<PetIconFeed>();
  PetItem* fox = givePet(kFox, 12);
  petCell->setData(fox);
  feedCard->setData(fox);
  PetPieceCell* petChipCell = put<PetPieceCell>();
  // The cell is given the address of the entry in the store and not of a copy, as it is the loss
  // of this very entry that it has to notice.
  petChipCell->setData(&pets.my_chips.at(kFoxChip));
  EquipBagCell* equipCell = put<EquipBagCell>();
  EquipStrengthCell* forgeCell = put<EquipStrengthCell>();
  Equip* axe = giveEquip(kAxe);
  equipCell->setData(axe);
  forgeCell->setData(axe);
  EquipChipCell* equipChipCell = put<EquipChipCell>();
  equipChipCell->setData(&equips.tagEquipChip.at(kAxeChip));
  PropBagCell* itemCell = put<PropBagCell>();
  itemCell->setData(items.findProp(kPotion));
  PropChipCell* itemChipCell = put<PropChipCell>();
  itemChipCell->setData(&items.tagPropChip.at(1));
  // Proves that cells answer their record while it exists. Without this, the nulls expected at the
  // end could come from cells that were never filled.
  ASSERT_EQ(petCell->getData(), fox);
  ASSERT_EQ(forgeCell->getData(), axe);
  ASSERT_EQ(itemChipCell->getData(), &items.tagPropChip.at(1));

  // From here on fox and axe point to records that are gone, so they serve for nothing beyond
  // these calls. For chips and items, setting the count to zero is what erases the record.
  pets.removePet(fox->pet_id);
  pets.my_chips.erase(kFoxChip);
  equips.deleteEquip(axe->nEquipId);
  equips.setEquipChipNum(kAxeChip, 0);
  items.propChange(kPotion, 0);
  items.propChipChange(1, 0);
  // New records may land in the memory just freed, at the very address a cell was given. A cell
  // that went by the address alone would then answer a stranger.
  givePet(kPrimeCat);
  giveEquip(kAxe + 100);

  EXPECT_EQ(petCell->getData(), nullptr);
  EXPECT_EQ(feedCard->getData(), nullptr);
  EXPECT_EQ(petChipCell->getData(), nullptr);
  EXPECT_EQ(equipCell->getData(), nullptr);
  EXPECT_EQ(forgeCell->getData(), nullptr);
  EXPECT_EQ(equipChipCell->getData(), nullptr);
  EXPECT_EQ(itemCell->getData(), nullptr);
  EXPECT_EQ(itemChipCell->getData(), nullptr);
  // Allowing the flags again makes a cell look at its record, which no longer exists. The pet cell
  // must draw no flag, and the equipment cell must keep the 0 it had for the axe.
  petCell->alwaysHideFightFlag(false);
  equipCell->alwaysHideEquipFlag(false);
  EXPECT_THAT(pictures(petCell), Not(Contains(kFightFlag)));
  EXPECT_THAT(texts(equipCell), ElementsAre("0"));
}

// The number means different things by type. A pet writes 1 although its record says 3, and
// equipment writes nothing although it says 2, while chips and items write their number, unless it
// is 0.
TEST_F(Icons, ARewardShowsItsPictureAndCount) {
  const struct {
    RewardItem reward;
    const char* picture;
    std::vector<std::string> texts;
  } cases[] = {
      {{reward_type_pet, kFox, 3}, "pet/icon/6004.png", {"1"}},
      {{reward_type_petchip, kFoxChip, 4}, "pet/icon/6004.png", {"4"}},
      {{reward_type_equip, kAxe, 2}, "armor/icon/31.png", {}},
      {{reward_type_equipchip, kAxeChip, 2}, "armor/icon/31.png", {"2"}},
      {{reward_type_equipchip, kAxeChip, 0}, "armor/icon/31.png", {}},
      {{reward_type_prop, 2, 12}, "item/icon/39902.png", {"12"}},
      {{reward_type_prop, kPotion, 0}, "item/icon/30001.png", {}},
      {{reward_type_propchip, 1, 5}, "item/icon/30060.png", {"5"}},
  };
  for (const auto& [reward, picture, written] : cases) {
    RewardCell* cell = put(RewardCell::create(reward.reward_type, reward.config_id, reward.num));
    EXPECT_THAT(pictures(cell), Contains(picture)) << reward.reward_type;
    EXPECT_THAT(texts(cell), UnorderedElementsAreArray(written)) << reward.reward_type;
    // A pet shows three stars. For the other types the comparison turns into the expected count:
    // one for type 2, none for the rest.
    EXPECT_THAT(pictures(cell), Contains(kStar).Times(reward.reward_type == 1 ? 3 : reward.reward_type == 2));
  }
}

// A turned stamp that reaches its picture's edges has lost its corners there.
TEST_F(Icons, EveryTurnedStampIsDrawnWholeWithAClearMargin) {
  for (const char* path : {"fanyi/TASK_yiwancheng.png", "fanyi/LBUI_qiandao.png", "fanyi/task/TASK_yiwancheng.png",
                           "huodong/hd6ui_weiwancheng.png", "huodong/JCHD_qingchashou.png"}) {
    SCOPED_TRACE(path);
    const ImageView* stamp = put(ImageView::create(path));
    const Rect picture = stamp->toWorld().apply(stamp->localBounds());
    // The box of what is really drawn must lie strictly inside the picture, so a stamp that
    // touches even one of the four edges fails.
    const Rect drawn = drawnBox(stamp, path);
    EXPECT_GT(drawn.minX(), picture.minX());
    EXPECT_LT(drawn.maxX(), picture.maxX());
    EXPECT_GT(drawn.minY(), picture.minY());
    EXPECT_LT(drawn.maxY(), picture.maxY());
  }
  // These two are only laid out for the shot, and their margins are not measured.
  put(ImageView::create("fanyi/task/TASK_weiwancheng.png"));
  put(ImageView::create("tuanzhan/tdzzui_pingju.png"));
  shot("icons-stamps");
}

// The fixture fails on any picture or digit that is missing.
TEST_F(Icons, NonsenseIsDrawnAsSomethingNeutral) {
  // Negative numbers arrive by both ways: a prop gets -5 through create, and each of the eight
  // types gets -1 through SetNumber.
  for (int type = 0; type <= 7; ++type) put(RewardCell::create(type, 987654, type == reward_type_prop ? -5 : 1))->SetNumber(-1);
  put<PetSmallIcon>()->setData(kFox, 99, 1, 1, 1);
  put<EquipIcon>()->setData(31, 99, 99);
  put(ShuXingIcon::create(99));
  shot("icons-unknown");

  // Read as unsigned, -1 would ask for 4294967295 stars, so the limit shows that the count is cut
  // down before any are made.
  EXPECT_LT(all<ImageView>(put(Stars::create(-1))).size(), 100u);
  const NameLabel* name = put(NameLabel::create(std::string(200, 'W')));
  // 112 is also the distance between two columns of the grid, so even this name stays within its
  // place.
  EXPECT_LE(name->getTextSize().width, 112);
}

TEST_F(Icons, EveryKindOfIcon) {
  const int pets[] = {6001, 6004, 6008, 6014, 6021, 6024, 6036, 6048};
  const int advances[] = {0, 1, 2, 3, 5, 8, 9, 10};
  for (int i = 0; i < 8; ++i) put<PetSmallIcon>()->setData(pets[i], advances[i], i % 6 + 1, i != 6, 10 * i + 5);
  // The formula varies the kind of piece along with the quality: tens run from 1 to 5 and units
  // from 1 to 4, so quality 1 gives 22, 5 gives 12 and 7 gives 34. With the piece after the loop
  // the row of eight is full.
  for (int quality = 1; quality <= 7; ++quality) put<EquipIcon>()->setData(10 * (quality % 5 + 1) + quality % 4 + 1, quality, 0);
  put<EquipIcon>()->setData(51, 7, 3);
  const int items[] = {30081, 39901, 30001, 39902, 30052, 30030};
  const int counts[] = {3, 125000, 2, 360, 1, 18};
  for (int i = 0; i < 6; ++i) put<PropIcon>()->setData(items[i], i + 1, counts[i]);
  put<TeamEquipIcon>()->setData(41, 5, 3, 120);
  put<RoleIcon>()->setIconId(5);
  put(RewardCell::create(reward_type_petchip, kFoxChip, 4));
  put(RewardCell::create(reward_type_equipchip, kAxeChip, 2));
  put(RewardCell::create(reward_type_propchip, 1, 1));
  put<PetIconPK>()->setData(6017, 1, 2, true, 5);
  PetIconPK* fallen = put<PetIconPK>();
  fallen->setData(6029, 6, 5, true, 48);
  fallen->setGray();
  put(ShuXingIcon::create(kPetFire));
  // Thirty places are taken by now, so the feeding cards begin at place 32, the start of the fifth
  // row.
  nextRow();
  put(PetIconFeed::create(6010, 3, 42, 4, true, true));
  put(PetIconFeed::create(6022, 1, 7, 0, false, false))->addRedPoint();
  shot("icons");
}

TEST_F(Icons, EveryKindOfCell) {
  m_rowPitch = 140;
  put<PetBagCell>()->setData(givePet(kPrimeCat, 64, 1));
  put<PetTempCell>()->setData(givePet(kFox, 12, 0));
  PetTempCell* chosenPet = put<PetTempCell>();
  chosenPet->setData(givePet(6007, 8));
  chosenPet->setSelect(true);
  PetChipItem petChips[] = {{8013, 3}, {8034, 24}};
  // Taken by reference, so that each cell gets the address of an array element, which lives until
  // the shot. A copy would die with its pass of the loop.
  for (PetChipItem& chips : petChips) put<PetPieceCell>()->setData(&chips);
  nextRow();

  // Grid 0 is where the fox was put above, so the cells of this axe have a wearer to show.
  Equip* worn = giveEquip(kAxe, 0);
  worn->nEnhanceLevel = 24;
  worn->nSophi = 1000;
  put<EquipBagCell>()->setData(worn);
  EquipTempCell* chosenPiece = put<EquipTempCell>();
  chosenPiece->setData(giveEquip(20422));
  chosenPiece->setSelect(true);
  EquipChip equipChips[] = {{kAxeChip, 2}, {25423, 10}};
  for (EquipChip& chips : equipChips) put<EquipChipCell>()->setData(&chips);
  for (const bool selected : {false, true}) {
    EquipStrengthCell* cell = put<EquipStrengthCell>();
    cell->setData(worn);
    cell->setSelect(selected);
  }
  nextRow();

  Prop potions{kPotion, 14};
  PropChip scraps{1, 2};
  put<PropBagCell>()->setData(&potions);
  PropTempCell* chosenItem = put<PropTempCell>();
  chosenItem->setData(&potions);
  chosenItem->setSelect(true);
  put<PropChipCell>()->setData(&scraps);
  for (const bool gold : {true, false}) {
    // An empty node uses up a place, which keeps the spot to the left of each priced reward free.
    put<Node>();
    PriceTxt* price = addAt(put(RewardCell::create(reward_type_prop, 30020)), PriceTxt::create());
    price->setPrice(12500);
    price->setType(gold);
  }
  shot("cells");
}

}  // namespace
