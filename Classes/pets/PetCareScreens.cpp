#include "shell/ScreenRegistry.h"

void addPetCareScreens(ScreenRegistry& registry) {
  // The care tabs lie in the growth hub, which the town's strengthen building opens.
  const auto tab = [](const char* picture) {
    return [picture](ScreenHand& hand) {
      hand.tapBuilding("Panel_cwqh");
      hand.tap(picture);
    };
  };
  registry.add({.name = "PetStrengPeiyang", .open = tab("Image_peiyang")});
  registry.add({.name = "PetStrengthWeiYang", .open = tab("Image_siyang")});
  registry.add({.name = "PetStrengthWanShua", .open = tab("Image_wanshua")});
}
