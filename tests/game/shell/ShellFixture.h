#pragma once
// A fresh process with a captured log, frames of 1/60 s, and the back key pressed for one frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace shell_test {

struct ShellFixture {
    engine::Runtime rt;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();

    ShellFixture() { rt.log().AddSink(log); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Step(1.0f / 60.0f);
    }
    void Back() {
        rt.input().KeyDown("escape");
        rt.Step(1.0f / 60.0f);
        rt.input().KeyUp("escape");
        Frames(1);  // deferred destroys land
    }
    // Interstitial requests the facade made for a game moment ("GameComplete", ...).
    size_t Requested(const std::string& moment) const {
        return log->Count("Trying To Show Ad" + moment);
    }
    float timeScale() { return rt.time().timeScale; }
};

// A dialogue template whose root carries component T.
template <class T>
engine::Template DialogueWith(const std::string& name) {
    return [name](engine::Runtime& r) {
        auto* root = r.CreateObject(name);
        root->AddComponent<T>();
        return root;
    };
}

}  // namespace shell_test
