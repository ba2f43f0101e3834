#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/packer/Pack.h"
#include "sandbox/packer/core/Files.h"
#include "sandbox/packer/pictures/Bitmap.h"
#include "tests/harness/TemporaryFolder.h"

/// The fixture for the packer: a content folder to fill and a package to look into.
class Packing : public testing::Test {
protected:
  std::string source(std::string_view path, std::string_view text) const { return m_content.write(path, text); }

  /// Runs the packer and returns its complaints.
  std::vector<std::string> run() {
    packer::Job job(m_content.path(), m_package.path());
    summary = packer::pack(job);
    return job.problems.lines();
  }

  std::string pathOf(const std::string& output) const { return m_package.path() + output; }
  std::optional<std::string> output(const std::string& path) const { return packer::readFile(pathOf(path)); }

  packer::Package::Summary summary;

private:
  TemporaryFolder m_content;
  TemporaryFolder m_package;
};

/// A packed PNG file, read back.
class Png {
public:
  explicit Png(const std::string& path) : m_surface(cairo_image_surface_create_from_png(path.c_str())) {}

  int width() const { return cairo_image_surface_get_width(m_surface.get()); }
  /// 0xAARRGGBB, with the colours multiplied by alpha.
  uint32_t at(int x, int y) const {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(m_surface.get()))[y * width() + x];
  }

private:
  packer::Owned<cairo_surface_t, cairo_surface_destroy> m_surface;
};
