/*
 * Supplies the interface sounds with their shared objects: a manager object that parents named
 * audio sources, the default clips, and groups of the engine's mixer. A group lookup goes through
 * GetDefaultAudioMixer(), which on its first call loads the mixer asset and applies it to the
 * engine's mixer. The outcome is kept in the runtime's state, so later calls reuse it without
 * loading again.
 */
#include "game/ui/audio/KELDUtility.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"

namespace game {

namespace {

// Whether this process's mixer was set up from the asset already.
struct MixerAssetState {
    // `loaded` means the load was tried, `present` that it gave a usable mixer asset.
    bool loaded = false;
    bool present = false;
};

// Each section is optional, and an entry of the wrong JSON type is skipped without stopping the
// rest. For example, "volumes": {"Music": "MusicVolume"} binds the volume of group Music to the
// parameter MusicVolume, while {"Music": 3} binds nothing.
void SetUpMixer(engine::AudioMixer& mixer, const nlohmann::json& j) {
    if (auto groups = j.find("groups"); groups != j.end() && groups->is_array())
        for (const auto& g : *groups)
            if (g.is_string()) mixer.Group(g.get<std::string>());
    if (auto exposed = j.find("exposed"); exposed != j.end() && exposed->is_object())
        for (const auto& [name, value] : exposed->items())
            if (value.is_number()) mixer.Expose(name, value.get<float>());
    if (auto volumes = j.find("volumes"); volumes != j.end() && volumes->is_object())
        for (const auto& [group, param] : volumes->items())
            if (param.is_string()) mixer.BindGroupVolume(group, param.get<std::string>());
    if (auto fallback = j.find("default"); fallback != j.end() && fallback->is_string())
        mixer.SetDefaultGroup(fallback->get<std::string>());
}

}  // namespace

engine::GameObject* KELDUtility::GetSoundManagerObject() {
    engine::Runtime& rt = engine::RT();
    // Looking the object up first keeps all sources under one manager; it is created only when
    // none is found.
    if (engine::GameObject* o = rt.FindAny(kSoundManagerName)) return o;
    return rt.CreateObject(kSoundManagerName);
}

engine::AudioSource* KELDUtility::AddAudioSourceWithName(const std::string& name) {
    engine::Runtime& rt = engine::RT();
    engine::GameObject* manager = GetSoundManagerObject();
    engine::GameObject* o = rt.CreateObject(name, &manager->transform());
    return o->AddComponent<engine::AudioSource>();
}

std::shared_ptr<engine::AudioClip> KELDUtility::GetButtonClickDefaultAudioClip() {
    return engine::RT().resources().LoadAudioClip(kClickClip);
}

std::shared_ptr<engine::AudioClip> KELDUtility::GetBackgroundMusicDefaultAudioClip() {
    return engine::RT().resources().LoadAudioClip(kBackgroundMusicClip);
}

engine::AudioMixer* KELDUtility::GetDefaultAudioMixer() {
    engine::Runtime& rt = engine::RT();
    auto& state = rt.State<MixerAssetState>();
    if (!state.loaded) {
        // Set before the outcome is known, so a missing or unsuitable asset is not looked for
        // again and each later call returns nullptr.
        state.loaded = true;
        auto asset = rt.resources().LoadSettings(kMixerAsset);
        // The tests run from left to right and each guards the next: the asset exists, is an
        // object, has a "type", and that type is the string "AudioMixer".
        state.present = asset && asset->is_object() && asset->contains("type") &&
                        (*asset)["type"].is_string() && (*asset)["type"] == "AudioMixer";
        if (state.present) SetUpMixer(rt.mixer(), *asset);
    }
    // The pointer refers to the runtime's own mixer, so callers must not delete it.
    return state.present ? &rt.mixer() : nullptr;
}

std::shared_ptr<engine::AudioMixerGroup> KELDUtility::GetDefaultAudioMixerGroupWithGroupName(
    const std::string& name) {
    engine::AudioMixer* mixer = GetDefaultAudioMixer();
    if (!mixer) {
        engine::LogDebug("No Audio Mixer Found");
        return nullptr;
    }
    auto group = mixer->FindGroup(name);
    // Tells only that the mixer was there; `group` is returned unchecked, so callers should test
    // it.
    engine::LogDebug("Got Audio Mixer");
    return group;
}

std::shared_ptr<engine::AudioMixerGroup> KELDUtility::GetDefaultAudioMixerGroupEffects() {
    return GetDefaultAudioMixerGroupWithGroupName(kEffectsGroup);
}

std::shared_ptr<engine::AudioMixerGroup> KELDUtility::GetDefaultAudioMixerGroupMusic() {
    return GetDefaultAudioMixerGroupWithGroupName(kMusicGroup);
}

}  // namespace game
