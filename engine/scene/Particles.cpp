/*
 * Emits, moves and draws short-lived pictures. The constructor reads the emission rate and value
 * ranges from a property list; entering a scene schedules the update, which changes the particle
 * list that drawing then reads.
 */
#include "engine/scene/Particles.h"

#include <algorithm>

#include "engine/core/PropertyList.h"
#include "engine/scene/Renderer.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 2000;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

ParticleSystem::ParticleSystem(std::string_view listPath) {
  const PropertyList list = PropertyList::load(listPath).value_or(PropertyList());
  m_picture = Picture::load(list["picture"].asString());
  m_perSecond = list["perSecond"].asFloat();
  m_life = readRange(list, "life");
  m_size = readRange(list, "size");
  m_x = readRange(list, "x");
  m_y = readRange(list, "y");
  m_speedX = readRange(list, "speedX");
  m_speedY = readRange(list, "speedY");
}

ParticleSystem::Range ParticleSystem::readRange(const PropertyList& list, const std::string& key) {
  return {list[key].asFloat(), list[key + "Variance"].asFloat()};
}

float ParticleSystem::pick(Range range) {
  return range.mean + range.variance * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
  for (Particle& particle : m_particles) {
    particle.position += particle.velocity * seconds;
    particle.secondsLeft -= seconds;
  }
  // Done before emitting, so that the room freed here can be refilled in the same frame.
  std::erase_if(m_particles, [](const Particle& particle) { return particle.secondsLeft <= 0; });

  // The fraction left waits for later frames: at 20 a second and 0.02 s a frame, the third frame
  // owes 1.2, emits one and keeps 0.2. A full list owes nothing, so no backlog bursts out later.
  m_owed = std::min(m_owed + m_perSecond * seconds, static_cast<float>(kMostParticles - m_particles.size()));
  for (; m_owed >= 1; --m_owed)
    m_particles.push_back({{pick(m_x), pick(m_y)}, {pick(m_speedX), pick(m_speedY)}, pick(m_size), pick(m_life)});
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
  for (const Particle& particle : m_particles) {
    DrawState fading = state;
    // Fades over the last half second: with 0.25 s left, an alpha of 200 becomes 100.
    fading.color.a = static_cast<std::uint8_t>(state.color.a * std::clamp(particle.secondsLeft / kFadeSeconds, 0.f, 1.f));
    const Size size{particle.size, particle.size};
    renderer.drawPicture(m_picture, {particle.position - size.center(), size}, fading);
  }
}

}  // namespace engine
