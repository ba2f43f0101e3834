#include "data/JsonFile.h"

#include <rapidjson/document.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/HelperThreads.h"
#include "engine/core/Log.h"

namespace {

constexpr std::string_view kTableExtension = ".nosj";

std::string storedName(std::string name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name.append(kTableExtension) : name.replace(dot, kTableExtension.size(), kTableExtension);
}

/// Replaces the document only by valid JSON. Files can be downloaded, so their nesting must not use the stack.
bool parseInto(rapidjson::Document& document, const std::string& text) {
  rapidjson::Document parsed;
  if (parsed.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError()) return false;
  document.Swap(parsed);
  return true;
}

constexpr std::string_view kTableFolder = "AllData/";

/// The table's JSON, unscrambled; empty when the file cannot be read. It touches nothing but its argument and the file.
std::string readTable(const std::string& path) {
  std::string text = engine::files::read(path).value_or("");
  for (char& byte : text) byte = static_cast<char>(byte - kTableScramble);
  return text;
}

/// The tables that one start of `readTablesAhead` reads, by the path of their file, and the helpers that read them in the
/// order of their names, the first of them once it has listed them. Exactly one of the helpers and the game claims each table:
/// the game takes what a helper has parsed, waits for what one is parsing, and reads itself what none has reached. The helpers
/// touch nothing but this object and the files, whose paths are whole, so that no search path is looked up while the game may
/// change it; whoever destroys the object first waits for them to end.
class TablesAhead {
public:
  /// Has a few threads read the files given, or, when none is, every table in the folders, once they have listed them.
  TablesAhead(std::vector<std::string> folders, std::vector<std::string> paths)
      : m_folders(std::move(folders)), m_paths(std::move(paths)) {
    m_helpers.add([this] { list(); });
  }
  TablesAhead(const TablesAhead&) = delete;
  TablesAhead& operator=(const TablesAhead&) = delete;

  /// True once every helper has returned, so that destroying the object waits for nothing.
  bool hasEnded() { return m_helpers.haveEnded(); }

  /// What the helpers made of the file: nothing when none has reached it, or it is not a table of theirs; a null document when it
  /// holds no valid JSON.
  std::optional<std::unique_ptr<rapidjson::Document>> take(const std::string& path) {
    std::shared_ptr<TableAhead> table;
    {
      std::unique_lock lock(m_mutex);
      m_changed.wait(lock, [this] { return m_listed; });
      const auto found = m_tables.find(path);
      if (found == m_tables.end()) return std::nullopt;
      table = std::move(found->second);
      m_tables.erase(found);
    }
    std::optional<TableRead> read = table->take();
    // A file that has changed since is read again.
    if (!read || read->stamp != engine::files::stampOf(path)) return std::nullopt;
    return std::move(read->document);
  }

  /// Drops what was read and not taken, and stops the helpers without waiting for them: each ends once it has parsed the
  /// table that it is at.
  void forget() {
    m_helpers.stop();
    const std::lock_guard lock(m_mutex);
    m_tables.clear();
  }

private:
  struct TableRead {
    engine::files::Stamp stamp;
    std::unique_ptr<rapidjson::Document> document;  ///< Null when the file holds no valid JSON.
  };
  using TableAhead = engine::HelperJob<TableRead>;

  /// The phones that the game runs on have four cores or more; one is the frames'.
  static constexpr int kHelpers = 3;

  /// Lists the tables, and has the helpers read each that nobody has claimed, in the order of the list, and then end.
  void list() {
    std::vector<std::string> paths = m_paths.empty() ? listTables() : m_paths;
    {
      const std::lock_guard lock(m_mutex);
      for (const std::string& path : paths) {
        const auto [entry, isNew] = m_tables.try_emplace(path, std::make_shared<TableAhead>());
        if (!isNew) continue;
        m_helpers.add([path, table = std::weak_ptr(entry->second)] {
          if (const std::shared_ptr<TableAhead> next = table.lock()) next->run([&] { return read(path); });
        });
      }
      m_listed = true;
    }
    m_changed.notify_all();
    m_helpers.endWhenIdle();
  }

  static TableRead read(const std::string& path) {
    auto document = std::make_unique<rapidjson::Document>();
    const engine::files::Stamp stamp = engine::files::stampOf(path);
    const bool loaded = parseInto(*document, readTable(path));
    return {stamp, loaded ? std::move(document) : nullptr};
  }

  /// Each table's file where the search paths find it first, in the order of their names.
  std::vector<std::string> listTables() const {
    std::set<std::string> names;
    std::vector<std::string> paths;
    for (const std::string& folder : m_folders) {
      std::error_code failed;
      std::set<std::string> here;
      for (const auto& entry : std::filesystem::directory_iterator(folder + std::string(kTableFolder), failed)) {
        if (entry.path().extension() == kTableExtension && entry.is_regular_file(failed)) here.insert(entry.path().filename());
      }
      for (const std::string& name : here) {
        if (names.insert(name).second) paths.push_back(folder + std::string(kTableFolder) + name);
      }
    }
    return paths;
  }

  const std::vector<std::string> m_folders;
  const std::vector<std::string> m_paths;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::map<std::string, std::shared_ptr<TableAhead>> m_tables;
  bool m_listed = false;
  /// The last, so that its threads have ended before what they touch goes.
  engine::HelperThreads m_helpers{kHelpers};
};

/// The read-ahead that the game takes from, and the forgotten ones whose helpers may still be finishing a table. Destroying
/// it at exit waits for every helper, before the statics that outlive it go.
struct ReadAhead {
  std::unique_ptr<TablesAhead> current;
  std::vector<std::unique_ptr<TablesAhead>> stopping;
};

ReadAhead& readAhead() {
  static ReadAhead instance;
  return instance;
}

}  // namespace

void readTablesAhead(const std::vector<std::string_view>& names) {
  forgetTablesReadAhead();
  std::vector<std::string> paths;
  for (const std::string_view name : names) {
    // A table that no search path holds is left to the game, which reports it.
    std::string path = engine::files::fullPath(storedName(std::string(name)));
    if (engine::files::isAbsolute(path)) paths.push_back(std::move(path));
  }
  // Naming only missing tables reads none, rather than every one.
  if (!names.empty() && paths.empty()) return;
  readAhead().current = std::make_unique<TablesAhead>(engine::files::searchPaths(), std::move(paths));
}

void forgetTablesReadAhead() {
  ReadAhead& ahead = readAhead();
  std::erase_if(ahead.stopping, [](const std::unique_ptr<TablesAhead>& tables) { return tables->hasEnded(); });
  if (!ahead.current) return;
  // The game does not wait here for a helper to finish the table that it is parsing.
  ahead.current->forget();
  ahead.stopping.push_back(std::move(ahead.current));
}

bool GetDataFromJson(std::string_view name, rapidjson::Document& document) {
  const std::string tableName(name);
  engine::log("---------->start load json %s<---------------------", tableName.c_str());
  const std::string path = engine::files::fullPath(storedName(tableName));
  engine::log("jsonpath:%s", path.c_str());

  bool loaded = false;
  std::optional<std::unique_ptr<rapidjson::Document>> taken;
  if (const std::unique_ptr<TablesAhead>& tables = readAhead().current) taken = tables->take(path);
  if (taken) {
    loaded = *taken != nullptr;
    if (loaded) document.Swap(**taken);
  } else {
    loaded = parseInto(document, readTable(path));
  }
  engine::log("====================>end load json %s<=====================", tableName.c_str());
  return loaded;
}

bool GetNormalJson(std::string_view name, rapidjson::Document& document) {
  const std::string fileName(name);
  engine::log("------------->start load json %s<------------------------", fileName.c_str());
  const bool loaded = parseInto(document, engine::files::read(fileName).value_or(""));
  engine::log("=====================>end load json %s<========================", fileName.c_str());
  return loaded;
}

void parseIntArrayFromJson(std::vector<int>& list, const rapidjson::Value& value) {
  list.clear();
  if (!value.IsArray()) return;
  for (const rapidjson::Value& element : value.GetArray()) list.push_back(element.IsInt() ? element.GetInt() : 0);
}
