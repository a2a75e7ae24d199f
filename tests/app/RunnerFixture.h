#pragma once
// A runtime with a tiny scene of every kind of thing a script reaches, and a runner over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/Runtime.h"

namespace app::testing {

// Reacts to the runner's calls and messages so tests can see what arrived.
class Probe : public engine::Component {
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    const engine::OperationTable* Operations() const override {
        static const auto table = engine::OperationTable()
                                      .Add("Ping", &Probe::Ping)
                                      .Add("Add", &Probe::Add)
                                      .Add("Scale", &Probe::Scale)
                                      .Add("Say", &Probe::Say);
        return &table;
    }
};

// A second component on the same object answering "Ping" only.
class Echo : public engine::Component {
public:
    int pings = 0;
    void Ping() { ++pings; }
    const engine::OperationTable* Operations() const override {
        static const auto table = engine::OperationTable().Add("Ping", &Echo::Ping);
        return &table;
    }
};

// What the keyboard looked like to the game, frame by frame: d(own), h(eld), u(p).
class KeyProbe : public engine::Component {
public:
    std::vector<std::string> frames;
    void Update() override {
        auto& in = runtime().input();
        std::string s;
        if (in.GetKeyDown("space")) s += "d";
        if (in.GetKey("space")) s += "h";
        if (in.GetKeyUp("space")) s += "u";
        frames.push_back(s);
    }
};

// An immediate-mode "Save" button.
class GuiProbe : public engine::Component {
public:
    int presses = 0;
    void OnGUI() override {
        if (runtime().gui().Button({0, 0, 100, 30}, "Save")) ++presses;
    }
};

class QuitProbe : public engine::Component {
public:
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

class TriggerProbe : public engine::Component {
public:
    int enters = 0;
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
};

class RunnerTest : public ::testing::Test {
protected:
    RunnerTest();
    ~RunnerTest() override;

    // Plays `script` and returns the exit code; err() holds what it printed.
    int Run(const std::string& script) { return runner_->RunText(script); }
    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }
    engine::GameObject* Obj(const char* path) { return runner_->Resolve(path); }
    template <class T>
    T* Get(const char* path) {
        engine::GameObject* o = Obj(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Runtime> rt_;
    std::ostringstream out_, err_;
    std::unique_ptr<Runner> runner_;
};

}  // namespace app::testing
