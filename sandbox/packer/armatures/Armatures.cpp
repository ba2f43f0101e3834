#include "sandbox/packer/armatures/Armatures.h"

#include "sandbox/packer/armatures/Rig.h"

namespace packer {
namespace {

/// The pictures drawn for the armatures of one file lie in a folder of their own, and so share an atlas: by default the
/// feature's, or the one that the file's "atlas" names, so that what a screen plays together shares a sheet and the town
/// needs none of a battle's pictures.
std::string partsFolderOf(const Json& file, const Json& atlas) {
  const std::string& source = file.place().file;
  const std::string name = atlas.isNull() ? source.substr(0, source.find('/')) : atlas.toText();
  return "animation/parts/" + (name.empty() ? "other" : name);
}

}  // namespace

void packArmatures(Job& job, const Families& families, Pictures& pictures) {
  std::vector<Json> files = job.sources.readObjects("armatures.json");
  Styles rigs("rig", {"parts", "movements", "combine"}, job.problems);
  std::vector<std::string> partsFolders;
  for (Json& file : files) {
    rigs.addAll(file.take("rigs"));
    partsFolders.push_back(partsFolderOf(file, file.take("atlas")));
  }

  for (std::size_t index = 0; index < files.size(); ++index) {
    const Json& file = files[index];
    for (const auto& [name, recipe] : families.expand(file)) {
      std::optional<Json> rigged = rigs.apply(recipe);
      if (!rigged) continue;
      const Json folder = rigged->take("folder");
      const std::string path = (folder.isNull() ? "animation" : folder.toText()) + '/' + name + '/' + name + ".ExportJson";
      job.package.write(path, Rig(rigs, pictures, job.problems).assemble(name, *rigged, partsFolders[index]).dump(),
                        recipe.place());
    }
  }
}

}  // namespace packer
