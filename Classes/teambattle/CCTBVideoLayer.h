#pragma once

#include <string>
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/TouchGroup.h"
#include "teambattle/TBVideoInfo.h"

/// The recorded fights of the team battle, three rows to the view, each with a play button. The map owns it and closes it;
/// a replay leaves it open behind the hidden map.
class CCTBVideoLayer : public engine::TouchGroup {
public:
  static CCTBVideoLayer* create(std::vector<TBVideoInfo> records) { return engine::create<CCTBVideoLayer>(std::move(records)); }
  explicit CCTBVideoLayer(std::vector<TBVideoInfo> records);
};

/// One recorded fight: camp 1's fighter on the left, the mark on the winner's side, and the button that replays it.
class CCTBVideoImage : public engine::ImageView {
public:
  /// The winner's side: `kLeftWon` and `kRightWon`, or `kDraw`; any other value shows no mark.
  enum Mark : int { kDraw = 0, kLeftWon = 1, kRightWon = 2 };

  static CCTBVideoImage* create(std::vector<TowerPetC> left, std::vector<TowerPetC> right, int seed, const std::string& leftName,
                                const std::string& rightName, int mark, bool swapped) {
    return engine::create<CCTBVideoImage>(std::move(left), std::move(right), seed, leftName, rightName, mark, swapped);
  }
  CCTBVideoImage(std::vector<TowerPetC> left, std::vector<TowerPetC> right, int seed, const std::string& leftName,
                 const std::string& rightName, int mark, bool swapped);

  void OnButtonVideo();

  std::vector<TowerPetC> m_leftPets;
  std::vector<TowerPetC> m_rightPets;
  int m_seed = 0;
  bool m_swapped = false;
};
