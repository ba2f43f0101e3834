#include "sandbox/packer/pictures/Atlases.h"

#include <algorithm>
#include <map>
#include <utility>

#include "sandbox/packer/pictures/Encoding.h"
#include "sandbox/packer/pictures/Painter.h"

namespace packer {
namespace {

/// Around each picture, repeating its edge, so that the filtering of a scaled picture meets its own colours and never its
/// neighbour's: the picture looks as it does when drawn from its own file.
constexpr int kGutter = 2;
/// Graphics drivers of phones take textures up to this size.
constexpr int kLongestSheetSide = 4096;
/// A larger picture, a background or a banner, is mostly drawn alone, and would only make its folder's sheet heavy.
constexpr int kLargestArea = 200 * 200;
constexpr int kLongestSide = 1024;

struct Placed {
  std::shared_ptr<Painting> painting;
  std::string path;
  std::string fingerprint;
  int x = 0;  ///< Of the picture itself, inside its gutter.
  int y = 0;
  int width = 0;
  int height = 0;
};

struct Sheet {
  std::string path;
  int width = 0;
  int height = 0;
  std::vector<Placed> pictures;
};

bool fitsAnAtlas(const AtlasMember& picture) {
  return picture.path.ends_with(".png") && picture.width <= kLongestSide && picture.height <= kLongestSide &&
         picture.width * picture.height <= kLargestArea;
}

/// The top level holds the few pictures that stand alone.
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

/// About square: the narrowest power of two whose square holds all the pictures with their gutters.
int sheetWidthFor(const std::vector<const AtlasMember*>& pictures) {
  long area = 0;
  int widest = 0;
  for (const AtlasMember* picture : pictures) {
    area += static_cast<long>(picture->width + 2 * kGutter) * (picture->height + 2 * kGutter);
    widest = std::max(widest, picture->width + 2 * kGutter);
  }
  int width = 64;
  while (width < kLongestSheetSide && (width < widest || static_cast<long>(width) * width < area)) width *= 2;
  return width;
}

/// Shelves, the tallest pictures first; a sheet ends where its last shelf does.
std::vector<Sheet> arrange(const std::string& folder, std::vector<const AtlasMember*> pictures) {
  std::ranges::sort(pictures, [](const AtlasMember* one, const AtlasMember* other) {
    return std::tie(other->height, other->width, one->path) < std::tie(one->height, one->width, other->path);
  });
  const int width = sheetWidthFor(pictures);
  std::vector<Sheet> sheets(1);
  int x = 0, y = 0, shelfHeight = 0;
  for (const AtlasMember* picture : pictures) {
    const int cellWidth = picture->width + 2 * kGutter, cellHeight = picture->height + 2 * kGutter;
    if (x + cellWidth > width) {
      y += shelfHeight;
      x = shelfHeight = 0;
    }
    if (y + cellHeight > kLongestSheetSide) {
      sheets.emplace_back();
      x = y = shelfHeight = 0;
    }
    Sheet& sheet = sheets.back();
    sheet.pictures.push_back(
        {picture->painting, picture->path, picture->fingerprint, x + kGutter, y + kGutter, picture->width, picture->height});
    sheet.width = std::max(sheet.width, x + cellWidth);
    sheet.height = std::max(sheet.height, y + cellHeight);
    x += cellWidth;
    shelfHeight = std::max(shelfHeight, cellHeight);
  }
  for (std::size_t index = 0; index < sheets.size(); ++index) {
    sheets[index].path = "atlases/" + folder + '/' + std::to_string(index) + ".png";
  }
  return sheets;
}

/// Copies the picture with its edges spread over the gutter around it.
void copyWithGutter(const Bitmap& from, const Placed& place, Bitmap& to) {
  const std::span<const Bitmap::Pixel> source = from.pixels();
  const std::span<Bitmap::Pixel> target = to.pixels();
  for (int row = -kGutter; row < place.height + kGutter; ++row) {
    const int sourceRow = std::clamp(row, 0, place.height - 1);
    for (int column = -kGutter; column < place.width + kGutter; ++column) {
      const int sourceColumn = std::clamp(column, 0, place.width - 1);
      target[(place.y + row) * to.width() + place.x + column] = source[sourceRow * place.width + sourceColumn];
    }
  }
}

std::optional<std::string> paintSheet(const Sheet& sheet, Problems& problems) {
  Bitmap bitmap(sheet.width, sheet.height);
  for (const Placed& place : sheet.pictures) {
    const bool painted = place.painting->use(problems, [&](const Bitmap& picture) {
      if (picture.width() == place.width && picture.height() == place.height) copyWithGutter(picture, place, bitmap);
    });
    if (!painted) return std::nullopt;
  }
  cairo_surface_mark_dirty(bitmap.surface());
  return encodePng(bitmap);
}

}  // namespace

bool Painting::use(Problems& problems, const std::function<void(const Bitmap&)>& use) {
  const std::lock_guard lock(m_mutex);
  if (!std::exchange(m_isPainted, true)) m_bitmap = paintPicture(m_picture, problems);
  if (m_bitmap) use(*m_bitmap);
  return m_bitmap.has_value();
}

void packAtlases(Job& job, const std::vector<AtlasMember>& pictures, const SheetGroups& groups, const LoneFolders& lone,
                 std::string_view recipe) {
  std::map<std::string, std::vector<const AtlasMember*>> folders;
  for (const AtlasMember& picture : pictures) {
    const std::string folder = folderOf(picture.path);
    if (!fitsAnAtlas(picture) || folder.empty() || lone.contains(folder)) continue;
    const auto group = groups.find(folder);
    folders[group == groups.end() ? folder : group->second].push_back(&picture);
  }
  std::map<std::string, std::string> lines;  // By picture, so that the index reads in order.
  for (auto& [folder, members] : folders) {
    if (members.size() < 2) continue;
    const Place origin = members.front()->origin;
    for (Sheet& sheet : arrange(folder, members)) {
      std::string sheetRecipe = std::string(recipe) + std::to_string(sheet.width) + 'x' + std::to_string(sheet.height);
      for (const Placed& place : sheet.pictures) {
        sheetRecipe +=
            '\n' + place.path + ' ' + std::to_string(place.x) + ' ' + std::to_string(place.y) + ' ' + place.fingerprint;
        lines[place.path] = sheet.path + ' ' + std::to_string(place.x) + ' ' + std::to_string(place.y) + ' ' +
                            std::to_string(place.width) + ' ' + std::to_string(place.height) + ' ' + place.path + '\n';
      }
      const std::string path = sheet.path;
      job.package.make(path, sheetRecipe, origin,
                       [sheet = std::move(sheet), &problems = job.problems] { return paintSheet(sheet, problems); });
    }
  }
  if (lines.empty()) return;
  std::string index;
  for (const auto& [path, line] : lines) index += line;
  job.package.write(kAtlasIndex, std::move(index), pictures.front().origin);
}

}  // namespace packer
