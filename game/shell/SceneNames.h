#pragma once
// Every scene the app loads by name. Both "Gameplay" and "GamePlay" are written by callers;
// the content registers them as one scene.
namespace game::SceneNames {

inline constexpr const char* LoadingScene = "KELDInGameLoadingAnimated";
inline constexpr const char* RacingLoadingScene = "KELDInGameLoadingAnimated_Racing_01";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* LevelSelection = "LevelSelection";
inline constexpr const char* Gameplay = "Gameplay";  // through the loading scene
inline constexpr const char* GamePlay = "GamePlay";  // loaded directly
inline constexpr const char* Store = "Store";
inline constexpr const char* ProductPurchase = "ProductPurchase";
inline constexpr const char* AdsTestScene = "AdsTestScene";

}  // namespace game::SceneNames
