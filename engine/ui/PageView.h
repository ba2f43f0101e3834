#pragma once

#include "engine/ui/ScrollArea.h"

namespace engine {

enum class PageEvent { Turning };

/// A row of pages of its own size, turned by swiping. Its children are its pages. The listener hears when a slide has come
/// to rest, whether the finger or `scrollToPage` began it. Its parent owns it.
class PageView : public ScrollArea {
public:
  using Listener = std::function<void(PageView* sender, PageEvent event)>;

  static PageView* create() { return engine::create<PageView>(); }
  PageView() { setDirection(ScrollDirection::Horizontal); }

  void addPage(Widget* page);
  void removeAllPages();
  int getPageCount() const { return static_cast<int>(getChildren().size()); }
  /// Counted from 0; null when there is no such page.
  Widget* getPage(int index) const;

  int getCurPageIndex() const { return m_index; }
  /// The page is the current one at once, and slides into view. One that does not exist is ignored.
  void scrollToPage(int index);

  /// There is one such listener, beside the touch listener. A target is held weakly.
  void addEventListener(Listener listener) { m_listener = std::move(listener); }
  template <class T, class Handler>
  void addEventListener(T* target, Handler handler) {
    addEventListener(weakCallback(target, handler));
  }

protected:
  float lowestOffset() const override;
  bool stretches() const override { return true; }
  void onArrived() override { notify(m_listener, this, PageEvent::Turning); }
  void onLetGo(float speed) override;
  void layOut() override;
  Widget* createCloneInstance() const override { return create(); }
  void copySpecialProperties(const Widget& other) override;

private:
  float offsetOf(int index) const { return -getSize().width * static_cast<float>(index); }
  void placePage(int index);

  Listener m_listener;
  int m_index = 0;
};

}  // namespace engine
