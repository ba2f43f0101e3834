/*
 * Pins down the free helper functions at the edges of their input: picture paths, time texts, text
 * coding, list sizes, purses, bag limits and reward icons. The helpers that depend on nothing but
 * their arguments or the clock use plain tests, while those that read player data or tables run on
 * the PetWorldTest fixture. Input out of range is mostly expected to give a tame answer, such as a
 * bare folder, an empty text or -1.
 */
#include <climits>

#include "Public/ListLayout.h"
#include "Public/PicturePaths.h"
#include "Public/PlayerData.h"
#include "Public/RewardIcons.h"
#include "Public/TextCodec.h"
#include "Public/TimeText.h"
#include "data/Config.h"
#include "data/GlobalUserInfo.h"
#include "data/PropManger.h"
#include "engine/core/Clock.h"
#include "tests/data/PetWorldTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

void expectTexts(std::initializer_list<std::pair<std::string, std::string>> cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// An index outside a family gives the folder without a file name, but role icons differ: both 0
// and 21 fall back to picture 1. Camp 7 has to give the same picture as camp 2.
TEST(PicturePaths, NameTheEndsOfEachFamilyAndTheFolderBeyond) {
  expectTexts({
      {getColorBoxPath(1, 0), "pinzhikuang/white.png"},
      {getColorBoxPath(5, 3), "pinzhikuang/jinglian3.png"},
      {getColorBoxPath(0, 0), "pinzhikuang/"},
      {GetEquipBgImgPath(7), "pinzhikuang/bg_orange.png"},
      {GetPropBgPath(6), "pinzhikuang/prop_red2.png"},
      {GetPropBgPath(7), "pinzhikuang/"},
      {getShuxingPath(8), "petshuxing/chaoneng.png"},
      {getShuxingPath(0), "petshuxing/"},
      {getShuxingBgPath(7), "fanyi/petshuxing/bg_soil.png"},
      {getShuxingBgPath(8), "fanyi/petshuxing/"},
      {GetRoleIconPath(0), "head/circle/1.png"},
      {GetRoleIconPath(20), "head/circle/20.png"},
      {GetRoleIconPath(21), "head/circle/1.png"},
      {getCampPath(7), getCampPath(2)},
  });
}

// The largest unit grows past its usual limit: 360000 seconds are 100 hours, and 7500 seconds are
// 125 minutes. Padding puts a 0 before any number below ten, so -5 becomes "0-5". Format 4 is
// unknown and gives an empty text.
TEST(TimeText, PadsToTwoDigitsAndNeverFoldsTheLargestUnit) {
  expectTexts({
      {secToTime(3661), "01:01:01"},
      {secToTime(360000), "100:00:00"},
      {GetTimeString(kTwoDigits, 10), "10"},
      {GetTimeString(kTwoDigits, -5), "0-5"},
      {GetTimeString(kMinutesSeconds, 7500), "125:00"},
      {GetTimeString(kHoursMinutesSeconds, 3729), "01:02:09"},
      {GetTimeString(4, 10), ""},
  });
}

TEST(TimeText, MillisecondsWrapButKeepTheirDifferences) {
  engine::clock::freeze();
  // This is 2147483 seconds, or 2147483000 milliseconds, just 647 short of INT_MAX. Two more
  // seconds therefore pass the limit and the reading turns negative.
  engine::clock::setWallTime(INT_MAX / 1000);
  const int before = getCurrentTime();
  engine::clock::step(2);
  EXPECT_LT(getCurrentTime(), 0);
  // Subtracting as unsigned is defined across the wrap and gives the true distance, whereas the
  // signed subtraction would overflow.
  EXPECT_EQ(static_cast<unsigned>(getCurrentTime()) - static_cast<unsigned>(before), 2000u);
}

TEST(TextCodec, DigitsAndReplacements) {
  // The result is the number itself, not a yes or no. An empty text counts as 0, while a sign, a
  // letter or a value above INT_MAX gives -1.
  for (const auto& [text, value] :
       {std::pair{"", 0}, {"007", 7}, {"12a", -1}, {"-1", -1}, {"2147483647", INT_MAX}, {"2147483648", -1}}) {
    EXPECT_EQ(isAllDigit(text), value) << text;
  }
  std::string text = "aaa";
  // The search goes on behind the inserted text. Looking at it again would find a new "a" each
  // time and never end.
  EXPECT_EQ(replace_all(text, "a", "aa"), 3);
  // An empty pattern matches nothing; otherwise it would be found at every position.
  EXPECT_EQ(replace_all(text, "", "b"), 0);
  EXPECT_EQ(text, "aaaaaa");
}

TEST(TextCodec, UrlsCarryEveryByteAndBrokenEscapesAreHarmless) {
  std::string bytes;
  // Covers all 256 byte values, the zero byte included, so the round trip below also shows that no
  // byte ends the text early.
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  // An escape cut off by the end of the text stays as written. One with a bad second digit is
  // still decoded, with that digit as 0: "%4?" becomes 0x40, which is "@".
  expectTexts({
      {UrlEncode("a b&c-_.~é"), "a+b%26c-_.~%C3%A9"},
      {UrlDecode(UrlEncode(bytes)), bytes},
      {UrlDecode("%c3%a9"), "é"},
      {UrlDecode("100%"), "100%"},
      {UrlDecode("%4"), "%4"},
      {UrlDecode("%4?"), "@"},
  });
}

TEST(TextCodec, NamesTakeLettersChatTakesPunctuationAndNeitherTakesMalformedText) {
  // The text is a string_view because it carries its own length, which lets the last case end
  // after two of the character's three bytes.
  const struct {
    std::string_view text;
    bool asName;
    bool inChat;
  } cases[] = {
      {"", true, true},
      {"Zoë7", true, true},
      {"山·水", true, true},
      {"ไทย", true, true},
      {"two words", false, true},
      {"“well…”，", false, true},
      {"€", false, false},
      {"🙂", false, false},
      {"\x80", false, false},
      {"\xC3(", false, false},                    // No continuation byte.
      {"\xC1\x81", false, false},                 // An overlong 'A'.
      {std::string_view("山", 2), false, false},  // Cut short.
  };
  for (const auto& [text, asName, inChat] : cases) {
    // The flag selects the stricter rule for names, which refuses the space and the punctuation
    // that chat accepts.
    EXPECT_EQ(IsUTF8Valid(text, true), asName) << text;
    EXPECT_EQ(IsUTF8Valid(text, false), inChat) << text;
  }
}

// 17 entries at 4 to a line need 5 lines, and so do 5 entries at 0 to a line, as 0 counts as 1;
// both come to 420. An empty list keeps the minimum of 300. The other side stays at 200.
TEST(ListLayout, RoundsUpToWholeLinesAndKeepsTheMinimum) {
  EXPECT_EQ(getScrollViewSizeH(17, 4, 100, 10, 300, 200), engine::Size(420, 200));
  EXPECT_EQ(getScrollViewSizeV(0, 4, 100, 10, 300, 200), engine::Size(200, 300));
  EXPECT_EQ(getScrollViewSizeV(5, 0, 100, 10, 300, 200), engine::Size(200, 420));
}

using PlayerData = PetWorldTest;

TEST_F(PlayerData, EachCurrencyHasItsOwnPurseAndOnlyGoldACeiling) {
  profile().nTL = 70;
  profile().nPvpTL = 80;
  std::vector<int> totals;
  // SetUserData adds an amount, here the type's own number, so purses that were mixed up would
  // show. Types 7 and 8 keep the 70 and 80 from above, since this call does not add to them, and
  // 4, 5 and 13 read as 0.
  for (int type = 0; type <= 13; ++type) SetUserData(type, type);
  for (int type = 0; type <= 13; ++type) totals.push_back(GetUserData(type));
  EXPECT_THAT(totals, ElementsAre(0, 1, 2, 3, 0, 0, 6, 70, 80, 9, 10, 11, 12, 0));

  // Gold holds 1 from the loop, so taking 5 leaves -4: there is no floor at zero.
  SetUserData(MONEY_GOLD, -5);
  EXPECT_EQ(profile().nGameCoin, -4);
  // Adding INT_MAX twice must not overflow on the way to the ceiling. Diamonds have no lower
  // ceiling of their own and stop at INT_MAX.
  for (int gift = 0; gift < 2; ++gift) SetUserData(MONEY_GOLD, INT_MAX);
  SetUserData(MONEY_DIAMOND, INT_MAX);
  EXPECT_EQ(profile().nGameCoin, 1'000'000'000);
  EXPECT_EQ(profile().nRMBCoin, INT_MAX);
}

// Both bags count as full at first, and a question answered with yes also shows a dialog. For any
// bag only the first full one is named, and pet chips need no room.
TEST_F(PlayerData, AFullBagIsNamedEquipmentFirst) {
  EXPECT_FALSE(isFullPackage(reward_type_petchip));
  EXPECT_TRUE(isFullPackage(kAnyBag));
  EXPECT_TRUE(isFullPackage(reward_type_pet));
  // With room for equipment, the question about any bag moves on to the pets, which gives the
  // third dialog.
  bag().nEquipMax = 1;
  EXPECT_FALSE(isFullPackage(reward_type_equip));
  EXPECT_TRUE(isFullPackage(kAnyBag));
  pets().pack_max_size = 1;
  EXPECT_FALSE(isFullPackage(kAnyBag));
  EXPECT_THAT(m_dialogs, ElementsAre("full_Equip_noPK", "full_Pet_noPK", "full_Pet_noPK"));
}

using RewardIcons = PetWorldTest;

TEST_F(RewardIcons, AChipIsShownAsWhatItMakes) {
  // This row has no quality, which reads as 0 and selects petsmall_0.png below.
  writeTable("st_pet", "[{'config_id': 101, 'icon_id': 1, 'name': 'Cub', 'desc': 'Small.'}]");
  // The chip has no name or picture of its own: both come from pet 101, its target, and the number
  // fills the %d of the description.
  writeTable("st_pet_chip", "[{'config_id': 9, 'target_id': 101, 'number': 10}]");
  writeTable("st_equip", "[{'config_id': 11, 'icon_id': 2, 'name': 'Claw', 'desc': 'Sharp.', 'quality': 4}]");
  writeTable("st_prop", "[{'config_id': 5, 'icon_id': 3, 'name': 'Key', 'desc': 'Rusty.'}]");
  writeTable("st_prop_chip", "[{'chip_id': 8, 'prop_id': 5}]");
  loadTables();
  PropManger::getInstence()->loadJsonFiles();
  Config::getInstence()->setLanguage("chip_name", "%s chip");
  Config::getInstence()->setLanguage("chip_des", "%d make %s.");

  const auto shown = [](int type, int id) {
    return std::tuple(GetIconAddress(type, id), GetIconName(type, id), GetIconDescribe(type, id), GetIconColorPath(type, id));
  };
  EXPECT_THAT(shown(reward_type_pet, 101), FieldsAre("pet/icon/1.png", "Cub", "Small.", "petpinzhi/petsmall_0.png"));
  EXPECT_THAT(shown(reward_type_petchip, 9), FieldsAre("pet/icon/1.png", "Cub chip", "10 make Cub.", ""));
  EXPECT_THAT(shown(reward_type_equip, 11), FieldsAre("armor/icon/2.png", "Claw", "Sharp.", "pinzhikuang/blue2.png"));
  EXPECT_THAT(shown(reward_type_equipchip, 1), FieldsAre("armor/icon/2.png", "Claw chip", "20 make Claw.", ""));
  EXPECT_THAT(shown(reward_type_prop, 5), FieldsAre("item/icon/3.png", "Key", "Rusty.", ""));
  // The prop chip's row gives no number, and its description stays empty.
  EXPECT_THAT(shown(reward_type_propchip, 8), FieldsAre("item/icon/3.png", "Key chip", "", ""));
  EXPECT_THAT(shown(7, 5), FieldsAre("", "", "", ""));
  // A missing pet still gives a path, with icon 0, while the unknown reward type 7 above gives
  // empty texts.
  EXPECT_EQ(GetIconAddress(reward_type_pet, 404), "pet/icon/0.png");
}

}  // namespace
