#pragma once
// The ad mediation's scene content: the developers' ad test scene and the templates the facade
// and the in-play ad timer create copies of.
#include "engine/Runtime.h"

namespace content {

// "AdsTestScene": a button per facade operation, the network pick of a chosen moment, the
// scene singleton demonstration and a way back to the main menu.
void BuildAdsTestScene(engine::Runtime& rt);

// The cross-promotion icon overlay (IconAdHandler, IconAdPosition), bottom left.
engine::Template IconAdOverlayTemplate();
// "No Internet" and "No Video Available" notices, each closed by its OK button.
engine::Template NoInternetDialogueTemplate();
engine::Template NoAdDialogueTemplate();
// The countdown before an in-play ad (ShowGameplayADHandler).
engine::Template GameplayAdCountdownTemplate();

}  // namespace content
