/*
 * Loads a scene in the background and holds it back until the overlay is ready. DemoSceneLoadAsync
 * resets the display and starts LoadRoutine, which feeds the bars each frame and decides when the
 * new scene may take over. Both share the operation in async with Update, which writes the
 * percentage from it.
 */
#include "game/shell/loading/ASyncSceneLoader.h"

namespace game {

namespace {
// The engine holds a held-back load at this progress.
constexpr float kActivationProgress = 0.9f;
}  // namespace

void ASyncSceneLoader::DemoSceneLoadAsync(const std::string& scene) {
    if (auto* text = LoadingPercentage.get()) text->text = "0";
    // Dialogues may leave the scene paused at a tiny time scale; the delay must be real time.
    runtime().time().timeScale = 1;
    if (auto* fade = BlackGui.get()) fade->FadeOut();
    StartCoroutine(LoadRoutine(scene));
}

// The name is taken by value because the coroutine outlives the caller's string.
engine::Routine ASyncSceneLoader::LoadRoutine(std::string scene) {
    co_await engine::WaitForSeconds(LoadingStartDelay);
    auto op = runtime().scenes().LoadSceneAsync(scene);
    async = op;
    if (!op) co_return;  // the scene manager has logged the unknown name
    op->allowSceneActivation = false;
    while (!op->isDone) {
        const float progress = op->progress;
        if (auto* bar = LoadingBarDisplay.get()) bar->set_value(progress);
        if (auto* bar = LoadingBarDisplayAlternative.get()) bar->set_value(progress);
        if (progress >= kActivationProgress) {
            ZRP_UIFade* fade = BlackGui.get();
            if (ShowBlackOutAtEnd && fade) {
                fade->FadeIn();
                // FadeIn runs again each frame but only sets flags. The exact comparison works
                // because the group clamps alpha at 1; from 0, at the default speed of 1.5, that
                // takes about 0.67 seconds.
                if (fade->GetAlpha() == 1.0f) op->allowSceneActivation = true;
            } else {
                op->allowSceneActivation = true;
            }
        }
        co_await engine::NextFrame();
    }
}

float ASyncSceneLoader::GetLoadingProgress() const {
    return async ? async->progress : 0.0f;
}

std::string ASyncSceneLoader::PercentageText(float progress) {
    const float percent = progress * 100.0f;
    // Both bounds are checked before the cast, which is undefined for values an int cannot hold;
    // 0.456 becomes 45.6 and then "45".
    if (!(percent > 0)) return "0";  // also NaN
    if (percent >= 100.0f) return "100";
    return std::to_string(static_cast<int>(percent));
}

void ASyncSceneLoader::Update() {
    if (!async) return;
    if (auto* text = LoadingPercentage.get()) text->text = PercentageText(async->progress);
}

const engine::OperationTable* ASyncSceneLoader::Operations() const {
    static const auto table =
        engine::OperationTable().Add("DemoSceneLoadAsync", &ASyncSceneLoader::DemoSceneLoadAsync);
    return &table;
}

}  // namespace game
