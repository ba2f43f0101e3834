/*
 * Gathers widget names from string literals in the sources under Classes, breaks them into
 * lower-case words, and fails for each pinyin word that docs/glossary.md does not explain. A word
 * is pinyin if it can be cut into syllables from a fixed table, with exceptions for English
 * look-alikes. That check serves twice: it keeps a run such as "TuiChu" whole while a name is
 * split, and it drops the English words afterwards. The glossary is read as plain text, so a word
 * counts wherever it stands there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Widget names come from the layouts, and many of their words are pinyin. Whoever meets one in the code should find it in
// docs/glossary.md, so a word of that kind that the glossary lacks fails here.

namespace {

namespace fs = std::filesystem;

// Built on the first call and shared from then on. The longest entries, such as "zhuang", have six
// letters, the limit that syllableCount tries; a longer one would never match there.
const std::set<std::string>& syllables() {
  static const std::set<std::string> kSyllables = [] {
    std::istringstream all(
        "a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu ca cai can cang cao ce cen ceng cha "
        "chai "
        "chan chang chao che chen cheng chi chong chou chu chua chuai chuan chuang chui chun chuo ci cong cou cu cuan cui cun "
        "cuo "
        "da dai dan dang dao de dei den deng di dian diao die ding diu dong dou du duan dui dun duo e ei en eng er fa fan fang "
        "fei "
        "fen feng fo fou fu ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo ha hai han hang hao "
        "he "
        "hei hen heng hong hou hu hua huai huan huang hui hun huo ji jia jian jiang jiao jie jin jing jiong jiu ju juan jue jun "
        "ka "
        "kai kan kang kao ke kei ken keng kong kou ku kua kuai kuan kuang kui kun kuo la lai lan lang lao le lei leng li lia "
        "lian "
        "liang liao lie lin ling liu lo long lou lu luan lun luo lv lve ma mai man mang mao me mei men meng mi mian miao mie min "
        "ming miu mo mou mu na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nou nu nuan nuo nv nve "
        "o "
        "ou pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu qi qia qian qiang qiao qie qin qing qiong qiu "
        "qu "
        "quan que qun ran rang rao re ren reng ri rong rou ru rua ruan rui run ruo sa sai san sang sao se sen seng sha shai shan "
        "shang shao she shei shen sheng shi shou shu shua shuai shuan shuang shui shun shuo si song sou su suan sui sun suo ta "
        "tai "
        "tan tang tao te teng ti tian tiao tie ting tong tou tu tuan tui tun tuo wa wai wan wang wei wen weng wo wu xi xia xian "
        "xiang xiao xie xin xing xiong xiu xu xv xuan xue xun ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun za zai "
        "zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong zhou zhu zhua zhuai zhuan zhuang "
        "zhui zhun zhuo zi zong zou zu zuan zui zun zuo");
    std::set<std::string> set;
    for (std::string syllable; all >> syllable;) set.insert(syllable);
    return set;
  }();
  return kSyllables;
}

/// English words that happen to read as pinyin syllables.
const std::set<std::string> kEnglish = {"change", "gate", "loading", "mega",  "name", "one", "onemore",
                                        "open",   "page", "refuse",  "share", "sure", "time"};

/// How many syllables `word` is made of at the fewest, or 0 if it is not made of syllables.
int syllableCount(const std::string& word) {
  // fewest[i] stands for the first i letters. In "xian", the syllables "xi", "xia" and "xian" set
  // entries 2, 3 and 4 to 2; "an" after "xi" would make entry 4 a 3 and is not taken, so the count
  // is 2 - 1 = 1.
  std::vector<int> fewest(word.size() + 1, 0);
  fewest[0] = 1;  // one more than the count, so that 0 means "not reached"
  for (size_t start = 0; start < word.size(); ++start) {
    // A syllable counts only where syllables lead up to it: nothing in the table begins "close",
    // so the "lo" inside it is not tried.
    if (fewest[start] == 0) continue;
    for (size_t length = 1; length <= 6 && start + length <= word.size(); ++length) {
      if (!syllables().contains(word.substr(start, length))) continue;
      int& end = fewest[start + length];
      if (end == 0 || end > fewest[start] + 1) end = fewest[start] + 1;
    }
  }
  return fewest.back() == 0 ? 0 : fewest.back() - 1;
}

/// Two syllables or more, or one that English spelling does not make.
bool isPinyin(const std::string& word) {
  // Asked first, since these would pass below: "name" splits into "na" and "me".
  if (kEnglish.contains(word)) return false;
  const int count = syllableCount(word);
  if (count >= 2) return true;
  // One syllable may be an English word too, as "long" is, so it needs three letters and one of
  // these spellings: "qiu" passes by its "q", "guang" by its "uang".
  static const std::regex kForeignLooking("(.*[qx].*|zh.*|.*(ao|iu|uo|ui|iang|iao|ian|iong|uang|uai|ua))");
  return count == 1 && word.size() >= 3 && std::regex_match(word, kForeignLooking);
}

std::string lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

/// The words of one part of a widget name between underscores: the whole part if it reads as pinyin ("TuiChu"), else its
/// capitalised words ("LabelAtlas").
std::vector<std::string> wordsOf(const std::string& part) {
  static const std::regex kDigits("[0-9]+");
  std::vector<std::string> words;
  for (std::sregex_token_iterator it(part.begin(), part.end(), kDigits, -1), end; it != end; ++it) {
    const std::string piece = *it;
    if (piece.empty()) continue;
    // Tried before the capitals split it: "TuiChu" would fall into "tui" and "chu", and "chu"
    // alone does not count as pinyin.
    if (isPinyin(lower(piece))) {
      words.push_back(lower(piece));
      continue;
    }
    // Capitals in a row form one word but leave the last to the word that follows: "HPBar" gives
    // "HP" and "Bar".
    static const std::regex kCamel("[A-Z]?[a-z]+|[A-Z]+(?![a-z])");
    for (std::sregex_iterator word(piece.begin(), piece.end(), kCamel), none; word != none; ++word) {
      words.push_back(lower(word->str()));
    }
  }
  return words;
}

/// The widget names that the client's code looks up: literals of a widget kind's prefix, and any literal passed to `find`.
std::map<std::string, std::string> widgetWordsInCode() {
  static const std::regex kLiteral("\"([A-Za-z][A-Za-z0-9_]*)\"");
  static const std::regex kKind(
      "(Button|Image|ImageView|Label|LabelAtlas|AtlasLabel|Panel|ScrollView|CheckBox|TextField|LoadingBar|ListView|PageView|"
      "Slider|Layout|Sprite|Node|Text|BitmapLabel)_.*");
  static const std::regex kFindCall("find(<[^>]*>)?\\($");
  std::map<std::string, std::string> words;  // word -> one name that uses it
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TESSAN_ROOT) / "Classes")) {
    const fs::path& path = entry.path();
    if (path.string().find("/net/msg/") != std::string::npos) continue;
    if (path.extension() != ".cpp" && path.extension() != ".h") continue;
    std::ifstream file(path);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    for (std::sregex_iterator it(text.begin(), text.end(), kLiteral), end; it != end; ++it) {
      const std::string name = (*it)[1];
      // Up to 40 characters before the opening quote: at position 12 the first 12, at position 100
      // those from 60 on. "find<", ">" and "(" take 7 of them, which leaves 33 for the type.
      const auto before = text.substr(static_cast<size_t>(std::max<std::ptrdiff_t>(0, it->position() - 40)),
                                      static_cast<size_t>(std::min<std::ptrdiff_t>(40, it->position())));
      if (!std::regex_match(name, kKind) && !std::regex_search(before, kFindCall)) continue;
      std::istringstream parts(name);
      for (std::string part; std::getline(parts, part, '_');) {
        for (const std::string& word : wordsOf(part)) {
          // wordsOf hands back English words too, hence the second check. emplace keeps the first
          // name met for a word, and the order of the directory walk is unspecified, so the
          // example may vary.
          if (isPinyin(word)) words.emplace(word, name + " in " + path.filename().string());
        }
      }
    }
  }
  return words;
}

// Takes the runs of a to z from the whole text, prose included; an accented letter ends a run. A
// file that cannot be opened gives an empty set, which the test rules out before it compares.
std::set<std::string> glossaryWords() {
  std::ifstream file(fs::path(TESSAN_ROOT) / "docs" / "glossary.md");
  const std::string text = lower({std::istreambuf_iterator<char>(file), {}});
  static const std::regex kWord("[a-z]+");
  std::set<std::string> words;
  for (std::sregex_iterator it(text.begin(), text.end(), kWord), end; it != end; ++it) words.insert(it->str());
  return words;
}

/// The word itself, or a run of glossary words ("jingyingcishu" is "jingying" and "cishu").
bool explains(const std::set<std::string>& glossary, const std::string& word) {
  std::vector<bool> reached(word.size() + 1, false);
  reached[0] = true;
  for (size_t start = 0; start < word.size(); ++start) {
    if (!reached[start]) continue;
    // Pieces have at least two letters, or single letters in the glossary's text could spell out a
    // word. In "jingyingcishu", "jingying" reaches 8 and "cishu" leads from there to 13, the end.
    for (size_t end = start + 2; end <= word.size(); ++end) {
      if (glossary.contains(word.substr(start, end - start))) reached[end] = true;
    }
  }
  return reached.back();
}

TEST(Glossary, KnowsPinyinWhenItSeesIt) {
  for (const char* word : {"qianghua", "jinglian", "shaodang", "qiu", "guang", "zhuangtai", "TuiChu"}) {
    EXPECT_TRUE(isPinyin(lower(word))) << word;
  }
  for (const char* word : {"button", "label", "close", "reward", "sure", "name", "exp", "atlas", "dex"}) {
    EXPECT_FALSE(isPinyin(word)) << word;
  }
  EXPECT_THAT(wordsOf("LabelAtlas"), testing::ElementsAre("label", "atlas"));
  EXPECT_THAT(wordsOf("ZaiLaiyici2"), testing::ElementsAre("zailaiyici"));
}

TEST(Glossary, ExplainsEveryPinyinWordOfTheWidgetNamesInTheCode) {
  const std::set<std::string> glossary = glossaryWords();
  ASSERT_FALSE(glossary.empty());
  const auto words = widgetWordsInCode();
  // Without this, a scan that finds nothing would pass the loop below.
  ASSERT_GT(words.size(), 20u) << "the scan found almost no widget names";
  for (const auto& [word, example] : words) {
    EXPECT_TRUE(explains(glossary, word)) << "docs/glossary.md lacks \"" << word << "\", as in " << example;
  }
}

}  // namespace
