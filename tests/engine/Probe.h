#pragma once
// A component that writes every lifecycle step it receives into a shared journal, so a test can
// compare the order of steps across several components with one string.
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace engine::testing {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    // "a:Awake a:OnEnable ..." and clears, so each check reads the steps since the last one.
    std::string Take() {
        std::string out;
        for (auto& l : lines) out += (out.empty() ? "" : " ") + l;
        lines.clear();
        return out;
    }
};

class Probe : public Component {
public:
    // The journal comes with the constructor: outside a build, Awake runs inside AddComponent.
    Probe(Journal* j, std::string l) : journal(j), label(std::move(l)) {}
    Journal* journal = nullptr;
    std::string label;
    // What Awake saw of an inspector-set field.
    int field = 0;
    int fieldSeenInAwake = -1;

    void Awake() override {
        fieldSeenInAwake = field;
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override { Note("OnGUI"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) {
        if (journal) journal->Add(label + ":" + step);
    }
};

inline Probe* AddProbe(GameObject* o, Journal& j, std::string label) {
    return o->AddComponent<Probe>(&j, std::move(label));
}

}  // namespace engine::testing
