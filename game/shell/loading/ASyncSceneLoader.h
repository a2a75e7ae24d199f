#pragma once
// Loads a scene in the background behind a progress bar, a percentage and a black overlay that
// fades out at the start and back in before the new scene replaces this one.
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "game/shell/loading/ZRP_UIFade.h"

namespace game {

class ASyncSceneLoader : public engine::Component {
public:
    float LoadingStartDelay = 1;  // seconds of scaled time
    engine::Ref<ZRP_UIFade> BlackGui;
    engine::Ref<engine::Slider> LoadingBarDisplay;
    engine::Ref<engine::Slider> LoadingBarDisplayAlternative;
    engine::Ref<engine::Text> LoadingPercentage;
    bool ShowBlackOutAtEnd = true;

    void DemoSceneLoadAsync(const std::string& scene);
    // The running load's progress, 0 while none runs.
    float GetLoadingProgress() const;
    // A progress as a whole percentage, truncated toward zero ("90" for 0.905).
    static std::string PercentageText(float progress);

    void Update() override;
    const engine::OperationTable* Operations() const override;

private:
    engine::Routine LoadRoutine(std::string scene);
    std::shared_ptr<engine::AsyncOperation> async;
};

}  // namespace game
