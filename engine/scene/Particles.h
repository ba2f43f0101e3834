#pragma once

#include <random>

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {

class PropertyList;

/// A steady stream of small pictures, such as snow, described by a property list (docs/formats.md).
class ParticleSystem : public Node {
public:
  /// A list that is missing gives a system that emits nothing.
  static ParticleSystem* create(std::string_view listPath) { return engine::create<ParticleSystem>(listPath); }
  explicit ParticleSystem(std::string_view listPath);

  void onEnter() override;
  void update(float seconds) override;
  int particleCount() const { return static_cast<int>(m_particles.size()); }

protected:
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  /// A value that differs from particle to particle by up to `variance` either way.
  struct Range {
    float mean = 0;
    float variance = 0;
  };
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float secondsLeft;
  };

  static Range readRange(const PropertyList& list, const std::string& key);
  float pick(Range range);

  Picture m_picture;
  float m_perSecond = 0;
  Range m_life, m_size, m_x, m_y, m_speedX, m_speedY;
  float m_owed = 0;
  std::vector<Particle> m_particles;
  std::minstd_rand m_random;
};

}  // namespace engine
