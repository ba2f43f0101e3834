#include "sandbox/packer/armatures/Armatures.h"

#include "sandbox/packer/armatures/Rig.h"

namespace packer {

void packArmatures(Job& job, const Families& families, Pictures& pictures) {
  std::vector<Json> files = job.sources.readObjects("armatures.json");
  Styles rigs("rig", {"parts", "movements", "combine"}, job.problems);
  for (Json& file : files) rigs.addAll(file.take("rigs"));

  for (const Json& file : files) {
    for (const auto& [name, recipe] : families.expand(file)) {
      std::optional<Json> rigged = rigs.apply(recipe);
      if (!rigged) continue;
      const Json folder = rigged->take("folder");
      const std::string path = (folder.isNull() ? "animation" : folder.toText()) + '/' + name + '/' + name + ".ExportJson";
      job.package.write(path, Rig(rigs, pictures, job.problems).assemble(name, *rigged).dump(), recipe.place());
    }
  }
}

}  // namespace packer
