/*
 * Keeps one SceneSingleton per runtime through a reference in the runtime's state, which both
 * Instance and Awake consult. Instance looks for an existing component before it makes one. Awake
 * registers the first and destroys later arrivals, so a scene with its own copy can be loaded
 * again.
 */
#include "game/ads/testscene/SceneSingleton.h"

#include "game/shell/KELDApplication.h"

namespace game {

namespace {
struct SceneSingletonState {
    engine::Ref<SceneSingleton> instance;
};
}  // namespace

SceneSingleton* SceneSingleton::Instance() {
    auto& rt = engine::RT();
    auto& s = rt.State<SceneSingletonState>();
    if (auto* i = s.instance.get()) return i;
    if (auto* found = rt.FindObjectOfType<SceneSingleton>(true)) {
        s.instance = found;
        return found;
    }
    auto* o = rt.CreateObject("SceneSingleton");
    auto* made = o->AddComponent<SceneSingleton>();
    // If Awake has already run inside AddComponent, this stores the same pointer again.
    s.instance = made;
    return made;
}

void SceneSingleton::Awake() {
    auto& s = runtime().State<SceneSingletonState>();
    // The comparison with `this` matters: Instance may have registered this object before its
    // Awake, and it must not destroy itself then.
    if (s.instance && s.instance.get() != this) {
        runtime().Destroy(&gameObject());
        return;
    }
    engine::LogDebug("This Will Get Called One Time Only, No Matter What Happens");
    s.instance = this;
    runtime().DontDestroyOnLoad(&gameObject());
}

// The returned pointer is dropped; the call serves to find or create the singleton.
void SceneSingletonGetTest::GetInstance() {
    SceneSingleton::Instance();
}

void SceneSingletonGetTest::GoToMainMenuButtonPressed() {
    KELDApplication::LoadLevel("MainMenu");
}

const engine::OperationTable* SceneSingletonGetTest::Operations() const {
    static const auto table =
        engine::OperationTable()
            .Add("GetInstance", &SceneSingletonGetTest::GetInstance)
            .Add("GoToMainMenuButtonPressed", &SceneSingletonGetTest::GoToMainMenuButtonPressed);
    return &table;
}

}  // namespace game
