#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "battle/FightPack.h"
#include "battle/PetData.h"

/// What a mega form adds to the damage that it deals and takes off the damage that it gets, in percent.
struct MegaFightData {
  int hurt = 0;
  int derate = 0;
};

/// The player's super skills of one battle: wave, then frame, then the indices of the fighters that started one.
using SceneActMap = std::map<int, std::map<int, std::vector<int>>>;

/// The hub between the simulation and the rest of the game: the events of the current frame, the record of the player's
/// super skills, and the battle-wide constants. There is one for the process, so one battle runs at a time.
class IEvent {
public:
  using MegaCallback = std::function<void(int megaPetId, int advance, MegaSkillInfo& skills)>;

  /// Asked for many times a frame, so it is no function-local static with its guard.
  static IEvent* GetInstance() { return &s_hub; }
  /// Forgets everything, the constants and the callback too.
  static void Release();

  void SetFightData(const FightPack& pack) { SetFightData(pack.type, pack.soleId, pack.camp, pack.payload); }
  /// Written a few times for each fighter in every frame, so the event is made in its place and the rare growth of the
  /// list stays out of the way.
  void SetFightData(EnumFightPack type, int soleId, int camp, const FightPack::Payload& payload) {
    if (!m_recording) return;
    if (m_packs.size() == m_packs.capacity()) [[unlikely]]
      return appendGrowing({type, soleId, camp, payload});
    m_packs.emplace_back(type, soleId, camp, payload);
  }
  void SetFightData(const std::vector<FightPack>& packs);
  void Clear() { m_packs.clear(); }
  const std::vector<FightPack>& GetFightDataVec() const { return m_packs; }
  /// Off while the server fights a battle again: it reads only how the battle ends.
  void setRecording(bool recording) { m_recording = recording; }
  bool isRecording() const { return m_recording; }

  void SetSSkill(int scene, int frame, int id);
  bool HaveRelease(int scene, int frame, int id) const;
  void ClearSceneActMap() { m_sceneActMap.clear(); }
  const SceneActMap& GetSceneActMap() const { return m_sceneActMap; }
  /// Installs the record of a battle that is fought again. `BattleLogic::InitBattle` empties it, so this comes after.
  void setSceneActMap(SceneActMap releases) { m_sceneActMap = std::move(releases); }

  void SetPublicCD(int milliseconds) { m_publicCd = milliseconds; }
  int GetPublicCD() const { return m_publicCd; }

  void SetInitiativeMegaFightData(int hurt, int derate) { m_initiativeMega = {hurt, derate}; }
  void SetPasvMegaFightData(int hurt, int derate) { m_triggeredMega = {hurt, derate}; }
  /// `kind` is a `MegaData::mega_condition`; null for one that never transforms.
  const MegaFightData* GetMegaFightData(int kind) const;

  /// The game registers the pet store's `GetMegaSkill`.
  void RegisterMegaCallback(MegaCallback callback) { m_megaCallback = std::move(callback); }
  void GetMegaData(int megaPetId, int advance, MegaSkillInfo& skills) const;

  /// The battle's only sort. Each element goes in before the first that it is less than, so equals keep their order.
  /// `less` is a strict weak order (positions are never NaN), so an element that is not less than the last of those
  /// already sorted is less than none of them.
  template <class Element, class Less>
  static void sort(std::vector<Element>& elements, Less less) {
    for (auto next = elements.begin(); next != elements.end(); ++next) {
      if (next == elements.begin() || !less(*next, next[-1])) continue;
      const auto place = std::find_if(elements.begin(), next, [&](const Element& sorted) { return less(*next, sorted); });
      std::rotate(place, next, next + 1);
    }
  }

private:
  [[gnu::noinline]] void appendGrowing(const FightPack& pack);

  static IEvent s_hub;

  std::vector<FightPack> m_packs;
  SceneActMap m_sceneActMap;
  int m_publicCd = 0;
  MegaFightData m_initiativeMega;
  MegaFightData m_triggeredMega;
  MegaCallback m_megaCallback;
  bool m_recording = true;
};
