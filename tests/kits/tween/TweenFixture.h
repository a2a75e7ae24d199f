#pragma once
// A runtime stepped in frames of 1/8 s (exact in binary, so cycle ends land on frames), and a
// component that notes the handlers the tweening library calls by name, with the time.
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Text.h"

namespace tweentest {

constexpr float kFrame = 0.125f;

class Recorder : public engine::Component {
public:
    std::vector<std::string> calls;
    std::function<void()> onStarted;    // runs inside the handler
    std::function<void()> onCompleted;  // runs inside the handler

    void Started() {
        Note("start");
        if (onStarted) onStarted();
    }
    void Completed() {
        Note("complete");
        if (onCompleted) onCompleted();
    }
    const engine::OperationTable* Operations() const override {
        static const auto table = engine::OperationTable()
                                      .Add("Started", &Recorder::Started)
                                      .Add("Completed", &Recorder::Completed);
        return &table;
    }
    // "start@0.5 complete@1.5" and clears.
    std::string Take() {
        std::string out;
        for (auto& c : calls) out += (out.empty() ? "" : " ") + c;
        calls.clear();
        return out;
    }

private:
    void Note(const char* what) {
        calls.push_back(std::string(what) + "@" +
                        engine::text::FormatFloat(static_cast<float>(runtime().time().time)));
    }
};

inline void Frames(engine::Runtime& rt, int n) {
    for (int i = 0; i < n; ++i) rt.Step(kFrame);
}

}  // namespace tweentest
