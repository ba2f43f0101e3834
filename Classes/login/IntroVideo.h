#pragma once

#include <string_view>

#include "engine/scene/Node.h"

/// Covers the scene, silences the music and has the Java side play the video. Its end opens the channel login, at once on a
/// host that cannot play it.
void playVedio(std::string_view path);

/// Carries the end of the video out of Java's call and into the next frame. The running scene owns it until then.
class tempObj : public engine::Node {
public:
  static void AddToNext();

private:
  void callback(float);
};
