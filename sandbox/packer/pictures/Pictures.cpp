/*
 * Turns the recipes of every pictures.json, and those handed in one by one, into files of the
 * package. The constructor gathers colours, styles and sheet folders from all the files before a
 * recipe is read, so that a recipe can use what another file defines. Each recipe goes through a
 * reader of its own and then to schedule(), which records its size and hands the package a
 * function that paints and encodes it. The same painting is listed for the atlases, so these are
 * packed after the last picture has been added.
 */
#include "sandbox/packer/pictures/Pictures.h"

#include <cmath>

#include "sandbox/packer/pictures/Encoding.h"
#include "sandbox/packer/pictures/LayerReader.h"
#include "sandbox/packer/pictures/Painter.h"

namespace packer {

Pictures::Pictures(Job& job)
    : m_job(job),
      m_palette(job.problems),
      m_styles("style", {"layers"}, job.problems),
      m_files(job.sources.readObjects("pictures.json")) {
  for (Json& file : m_files) {
    m_palette.addAll(file.take("colors"));
    m_styles.addAll(file.take("styles"));
    addSheetGroups(file.take("sheets"));
    addLoneFolders(file.take("alone"));
  }
}

// "sheets": {"cells": ["pinzhikuang", "item/icon"]} lays the pictures of both folders onto "atlases/cells/", for the
// screens that draw them over one another.
void Pictures::addSheetGroups(const Json& sheets) {
  for (const JsonMember& group : sheets.members()) {
    if (!group.value.isArray()) {
      m_job.problems.report(group.value.place(), "the folders of the sheets " + inQuotes(group.key) + " must be a list");
      continue;
    }
    for (const Json& folder : group.value.items()) {
      if (!folder.isString()) {
        m_job.problems.report(folder.place(), "a folder must be a text, not " + folder.dump());
      } else if (!m_sheetGroups.emplace(folder.text(), group.key).second) {
        // The first group to claim a folder keeps it; a second claim, even by the same group, is
        // only reported.
        m_job.problems.report(
            folder.place(), inQuotes(folder.text()) + " already shares the sheets " + inQuotes(m_sheetGroups.at(folder.text())));
      }
    }
  }
}

void Pictures::pack(const Families& families) {
  for (const Json& file : m_files) {
    for (const auto& [path, recipe] : families.expand(file)) add(path, recipe);
  }
}

void Pictures::add(const std::string& path, const Json& recipe) {
  if (!path.ends_with(".png") && !path.ends_with(".jpg")) {
    return m_job.problems.report(recipe.place(), inQuotes(path) + " must end in .png or .jpg");
  }
  LayerReader reader(m_styles, m_palette, m_job.problems);
  if (std::optional<Layer> picture = reader.readPicture(recipe)) schedule(path, std::move(*picture), reader.fingerprint());
}

std::string Pictures::pathOf(const std::string& folder, const Json& recipe) {
  if (recipe.isString()) {
    if (!m_job.package.contains(recipe.text())) m_job.problems.report(recipe.place(), "there is no picture " + recipe.dump());
    return recipe.text();
  }
  LayerReader reader(m_styles, m_palette, m_job.problems);
  std::optional<Layer> picture = reader.readPicture(recipe);
  // The name comes from all that went into the picture, so equal recipes meet in one file and only
  // the first is scheduled. A recipe that could not be read still gets a path, but no picture is
  // added for it.
  const std::string path = folder + '/' + digestOf(reader.fingerprint()) + ".png";
  if (picture && !m_job.package.contains(path)) schedule(path, std::move(*picture), reader.fingerprint());
  return path;
}

std::optional<Vector> Pictures::sizeOf(const std::string& path) const {
  const auto found = m_sizes.find(path);
  return found == m_sizes.end() ? std::nullopt : std::optional(found->second);
}

// "alone": ["help"] keeps the pictures of that folder off the sheets: a screen shows one of them at a time, and would
// otherwise decode the sheet of them all for it.
void Pictures::addLoneFolders(const Json& folders) {
  if (folders.isNull()) return;
  if (!folders.isArray()) return m_job.problems.report(folders.place(), "the folders left alone must be a list");
  for (const Json& folder : folders.items()) {
    if (!folder.isString()) {
      m_job.problems.report(folder.place(), "a folder must be a text, not " + folder.dump());
    } else if (m_sheetGroups.contains(folder.text())) {
      m_job.problems.report(folder.place(), inQuotes(folder.text()) + " shares the sheets " +
                                                inQuotes(m_sheetGroups.at(folder.text())) + " and cannot be left alone");
    } else {
      m_loneFolders.insert(folder.text());
    }
  }
}

void Pictures::packAtlases() { packer::packAtlases(m_job, m_painted, m_sheetGroups, m_loneFolders, TESSAN_PICTURES_DIGEST); }

void Pictures::schedule(const std::string& path, Layer picture, const std::string& fingerprint) {
  // Size and place are taken out before the picture is moved away. The size stays unrounded here,
  // while the atlas list gets whole pixels: 99.2 becomes 100, as in the painted bitmap.
  m_sizes[path] = picture.size;
  const Place origin = picture.place;
  const auto side = [](double length) { return static_cast<int>(std::ceil(length)); };
  auto painting = std::make_shared<Painting>(std::move(picture));
  // The atlas list and the encoder share one painting, and its last holder frees it. The list must
  // take its copy before the lambda below moves the pointer away.
  m_painted.push_back({path, side(m_sizes[path].x), side(m_sizes[path].y), fingerprint, origin, painting});
  // add() lets only .png and .jpg through and pathOf() makes only .png, so whatever is not .jpg is
  // a PNG.
  const auto encode = path.ends_with(".jpg") ? encodeJpeg : encodePng;
  m_job.package.make(path, TESSAN_PICTURES_DIGEST + fingerprint, origin,
                     [painting = std::move(painting), encode, &problems = m_job.problems]() -> std::optional<std::string> {
                       std::string bytes;
                       if (!painting->use(problems, [&](const Bitmap& bitmap) { bytes = encode(bitmap); })) return std::nullopt;
                       return bytes;
                     });
}

}  // namespace packer
