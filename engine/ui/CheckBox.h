#pragma once

#include "engine/ui/Button.h"

namespace engine {

enum class CheckBoxEvent { Selected, Unselected };

/// A button that each tap switches on or off: a tick box or a tab. While it is on, its mark is drawn over its face.
/// It toggles after its touch listener has run, from whatever state that left it in. Its parent owns it.
class CheckBox : public Button {
public:
  using Listener = std::function<void(CheckBox* sender, CheckBoxEvent event)>;

  static CheckBox* create() { return engine::create<CheckBox>(); }

  /// The faces come from `loadTextures`, as for any button.
  void loadTextureMark(std::string_view path) { m_mark = Picture::load(path); }
  void setSelectedTitleColor(Color color) { m_selectedTitleColor = color; }

  bool getSelectedState() const { return m_selected; }
  /// Tells no listener.
  void setSelectedState(bool selected) { m_selected = selected; }

  /// There is one such listener, beside the touch listener. A target is held weakly.
  void addEventListener(Listener listener) { m_listener = std::move(listener); }
  template <class T, class Handler>
  void addEventListener(T* target, Handler handler) {
    addEventListener(weakCallback(target, handler));
  }

protected:
  void onTapped() override;
  void draw(Renderer& renderer, const DrawState& state) override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& other) override;

private:
  Listener m_listener;
  Picture m_mark;
  std::optional<Color> m_selectedTitleColor;
  bool m_selected = false;
};

}  // namespace engine
