#pragma once

// Every step of the tutorial, in the order a new player meets them. The step is kept in the profile and reported to the server
// each time the guide's hand points somewhere; the text that the guide says at a step is "New_<step>" in newbieguide.xml.

/// A step of the tutorial, as the profile keeps it.
using Enum_NewbieGuide = int;

enum TutorialStep : Enum_NewbieGuide {
  kGuideFinished = 100,

  // The first pet, and two free draws at the capsule machine.
  kGuideMeetFirstPet,
  kGuideToLottery,
  kGuideInLottery,
  kGuideFirstDrawShown,
  kGuideToDiamondSide,
  kGuideDiamondDraw,
  kGuideSecondDrawShown,
  kGuideCloseLottery,

  // Two new pets join the team.
  kGuideOpenMenu,
  kGuideOpenTeam,
  kGuideInTeam,
  kGuidePickFirstPet,
  kGuideConfirmFirstPet,
  kGuideToSecondPlace,
  kGuidePickSecondPet,
  kGuideConfirmSecondPet,
  kGuideLeaveTeam,

  // Into the first stage: the town's building, the stage on the map, the button that enters it, and its battle.
  kGuideToFirstStage,
  kGuideInFirstStage,
  kGuideEnterFirstStage,
  kGuideFightFirstStage,

  // Out of it, to the first task's reward, and a piece of equipment worn and enhanced.
  kGuideLeftFirstStage = 202,
  kGuideToFirstReward,
  kGuideOpenFirstTasks,
  kGuideClaimFirstTask,
  kGuideToEquipment,
  kGuidePickWearer,
  kGuideToEquipSlot,
  kGuidePickEquipment,
  kGuideToForge,
  kGuideEnhance,
  kGuideCloseForge,
  kGuideLeaveTeamAgain,

  // The second stage, alike.
  kGuideToSecondStage,
  kGuideInSecondStage,
  kGuideEnterSecondStage,
  kGuideFightSecondStage,

  // Out of it, the second task's reward, and a pet that grows by devouring its own kind.
  kGuideLeftSecondStage,
  kGuideToSecondReward,
  kGuideOpenSecondTasks,
  kGuideClaimSecondTask,
  kGuideCloseSecondTasks,
  kGuideToGrowth,
  kGuideInGrowth,

  // The trainer's practice, once the player may hold land: a free plot occupied and harvested, and the potential spent.
  kGuideToPractice = 300,
  kGuideToTerritory,
  kGuideToFreePlot,
  kGuideOccupyPlot,
  kGuideLeavePlot,
  kGuideToOwnLand,
  kGuideHarvest,
  kGuideCloseHarvest,
  kGuideTrain,
  // Three of these steps also lead through a shop that sells for points (the feed tab's food shop, the potential shop): it
  // opens, its first buy, the buy done.
  kGuideShopOpens = kGuideToOwnLand,
  kGuideShopBuy = kGuideHarvest,
  kGuideShopBought = kGuideCloseHarvest,

  // A pet's cultivation, after its first-visit gift.
  kGuideTryCultivation = 400,
  kGuideConfirmCultivation,
};
