#pragma once

#include "engine/ui/AtlasLabel.h"
#include "engine/ui/PageView.h"
#include "ui/Window.h"

class PetDetailLayer;

/// The handbook: every pet of the game on pages of 28, the number the player has owned and their stars. A pet once owned
/// opens its details, from which it is activated. The running scene owns it; it closes itself.
class CCPetMapLayer : public engine::TouchGroup {
public:
  static constexpr int kTag = 309999;
  static constexpr int kCellsPerPage = 28;

  static CCPetMapLayer* create() { return engine::create<CCPetMapLayer>(); }
  /// Opens the handbook, replacing one that is open.
  static void show();
  bool init() override;

  void OnCellActivation(int petId);
  /// From 1; -1 for a pet that the book lacks.
  int getPage(int petId) const;
  void OnActivationUpdata();
  void UpdataCurrPage();
  int pageCount() const { return m_pageCount; }
  int currentPage() const { return m_page; }

private:
  void OnButtonExit();
  void OnLeftButton();
  void OnRightButton();
  void OnClickPet(engine::Widget* cell);
  void OnPageViewEventType(engine::PageView* pages, engine::PageEvent event);
  void turnTo(int page);

  engine::PageView* m_pages = nullptr;
  engine::AtlasLabel* m_pageLabel = nullptr;
  int m_page = 1;
  int m_pageCount = 0;
  engine::WeakPtr<PetDetailLayer> m_detail;
  LifetimeLog m_log{"CCPetMapLayer"};
};
