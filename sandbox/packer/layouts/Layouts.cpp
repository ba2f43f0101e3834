/*
 * Runs the layout step: reads styles and layouts, then expands, checks, arranges and writes one
 * layout after another.
 */
#include "sandbox/packer/layouts/Layouts.h"

#include "sandbox/packer/layouts/Arrangement.h"
#include "sandbox/packer/layouts/LayoutExpander.h"
#include "sandbox/packer/layouts/WidgetProperties.h"

namespace packer {

void packLayouts(Job& job, const Pictures& pictures, const Families& families) {
  Definitions styles("widget style", job.problems);
  for (const Json& file : job.sources.readObjects("widgets.json")) styles.addAll(file);

  Definitions layouts("layout", job.problems);
  for (const SourceFile& file : job.sources.under("layouts")) {
    if (std::optional<Json> root = job.sources.readJson(file)) layouts.add(file.name, std::move(*root));
  }

  // Expansion waits until the layouts are all collected, since one may include another that is
  // read later.
  const LayoutExpander expander(styles, layouts, families, job.problems);
  for (const auto& [name, source] : layouts.all()) {
    std::vector<LayoutEntry> roots = expander.expand(source);
    for (LayoutEntry& root : roots) checkProperties(root, pictures, job.problems);
    if (roots.size() == 1 && !roots[0].isGroup()) {
      job.package.write(name, arrange(roots[0], job.problems).dump(), source.place());
    } else if (!job.problems.any()) {
      job.problems.report(source.place(), "a layout must be exactly one widget");
    }
  }
}

}  // namespace packer
