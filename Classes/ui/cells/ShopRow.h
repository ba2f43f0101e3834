#pragma once

#include <string>

namespace engine {
class Button;
class ImageView;
class Label;
class Node;
}  // namespace engine

/// The widgets of a shop row that its screen changes after the row is drawn.
struct ShopRowParts {
  /// "Label_left": the purchases left.
  engine::Label* left;
  /// "Button_goumai", tagged with the row's id; its screen gives it a listener.
  engine::Button* buy;
};

/// Draws a row of the trainer's one-price shops on `row`: its backdrop and frame, "surplus" with the purchases left in the
/// corner, the buy button with its diamond price, at the left the goods in an orange frame with the amount that a purchase
/// brings, and their name between the two. The row's tag is `id`.
ShopRowParts drawShopRow(engine::ImageView* row, const std::string& backdrop, int id, long long price, engine::Node* goods,
                         long long amount, std::string name);
