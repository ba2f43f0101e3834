#pragma once

namespace engine {

class Node;

/// Steps the actions of all nodes that have any. The director calls it once a frame, before the scheduler.
class ActionRunner {
public:
  static void enlist(Node& node);
  static void update(float seconds);

private:
  static void step(Node& node, float seconds);
};

}  // namespace engine
