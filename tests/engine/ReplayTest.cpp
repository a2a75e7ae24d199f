// Recordings of input: the file keeps every frame and input bit for bit however the frames run,
// refuses a damaged or foreign file whole, and the recorder notes only input from outside.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "engine/ReplayFile.h"
#include "engine/ReplayRecorder.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

Replay Sample() {
    Replay r;
    r.gameVersion = "0.1.0";
    r.scene = "GamePlay";
    r.seed = 123456789;
    r.level = 4;
    r.truck = 2;
    r.startedAt = "2026-12-23T08:30:00+01:00";
    r.time.time = 12.25;
    r.time.unscaledTime = 13.5;
    r.time.frameCount = 801;
    r.time.timeScale = 0.01f;
    r.fixedAccumulator = 0.0125;
    r.input.held = {"up", "left shift"};
    r.input.mouseHeld[0] = true;
    r.input.mousePosition = {10.5f, -3};
    r.input.analogHorizontal = -0.25f;
    r.prefs = {{"BusTotalCoins", 450}, {"Volume", -0.0f}, {"SelectedName", "Rig \"7\""}};
    // Fixed frames with long quiet runs, window frames of whole microseconds, and frame times
    // that are neither (a zero and a denormal are stepped as given, so they are kept as given).
    for (int i = 0; i < 200; ++i) r.frames.push_back({1.0f / 60, {}});
    for (int us : {16667, 16001, 33950, 8000, 8000, 250000})
        r.frames.push_back({FrameTimeFromMicros(us), {}});
    r.frames.push_back({0.0f, {}});
    r.frames.push_back({std::numeric_limits<float>::denorm_min(), {}});
    r.frames.push_back({1.0f / 60,
                        {{.kind = ReplayKind::KeyDown, .text = "space"},
                         {.kind = ReplayKind::MouseMove, .a = 1.5f, .b = -0.0f},
                         {.kind = ReplayKind::MouseMove, .a = 640.5f, .b = -3},
                         {.kind = ReplayKind::MouseMove, .a = 0.25f, .b = 1e9f},
                         {.kind = ReplayKind::Axis, .a = -1, .text = "Horizontal"},
                         {.kind = ReplayKind::Pause, .number = 1},
                         {.kind = ReplayKind::Control,
                          .number = static_cast<int>(ReplayControl::DropdownSet),
                          .b = 3,
                          .path = "Canvas/Panel[2]/Quality"},
                         {.kind = ReplayKind::Named, .text = "drive-to", .path = "Level4/Bay"}}});
    for (int i = 0; i < 1000; ++i) r.frames.push_back({1.0f / 60, {}});
    for (int i = 0; i < 100; ++i) r.frames.push_back({FrameTimeFromMicros(16600 + i % 7 * 40), {}});
    r.tail = {{.kind = ReplayKind::Control,
               .number = static_cast<int>(ReplayControl::Press),
               .path = "Screens/CollectButton"}};
    r.figures = {"complete", 3, 150, 128.17f, -189.83f, 59.63, 3578};
    return r;
}

void ExpectSameFrames(const std::vector<ReplayFrame>& a, const std::vector<ReplayFrame>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(std::bit_cast<uint32_t>(a[i].dt), std::bit_cast<uint32_t>(b[i].dt)) << i;
        ASSERT_EQ(a[i].events.size(), b[i].events.size()) << i;
        for (size_t k = 0; k < a[i].events.size(); ++k) {
            const ReplayEvent &x = a[i].events[k], &y = b[i].events[k];
            EXPECT_EQ(x.kind, y.kind);
            EXPECT_EQ(x.number, y.number);
            EXPECT_EQ(std::bit_cast<uint32_t>(x.a), std::bit_cast<uint32_t>(y.a));
            EXPECT_EQ(std::bit_cast<uint32_t>(x.b), std::bit_cast<uint32_t>(y.b));
            EXPECT_EQ(x.text, y.text);
            EXPECT_EQ(x.path, y.path);
        }
    }
}

TEST(ReplayFile, KeepsEveryFrameAndInputBitForBit) {
    const Replay r = Sample();
    const std::string bytes = EncodeReplay(r);
    Replay back;
    ReplayError error;
    ASSERT_TRUE(DecodeReplay(bytes, back, error)) << error.message;
    ExpectSameFrames(r.frames, back.frames);
    EXPECT_EQ(back.tail, r.tail);
    EXPECT_EQ(back.figures, r.figures);
    EXPECT_EQ(back.input, r.input);
    EXPECT_EQ(back.prefs, r.prefs);
    EXPECT_TRUE(std::signbit(std::get<float>(back.prefs[1].second)));
    EXPECT_EQ(back.time.time, r.time.time);
    EXPECT_EQ(back.time.frameCount, r.time.frameCount);
    EXPECT_EQ(back.fixedAccumulator, r.fixedAccumulator);
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.startedAt, r.startedAt);
    // 1200 quiet frames cost a few bytes, not one each; a window's frame a byte or two.
    EXPECT_LT(bytes.size(), 800u);
}

TEST(ReplayFile, RefusesADamagedOrForeignFileWhole) {
    const std::string good = EncodeReplay(Sample());
    // The format number sits right after the magic; the checksum is made anew, so the file is
    // whole but of another format.
    std::string otherFormat;
    {
        Replay r = Sample();
        std::string body = EncodeReplay(r);
        body[8] = 2;
        body.resize(body.size() - 4);
        uint32_t c = 0xFFFFFFFFu;
        for (unsigned char b : body) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        c ^= 0xFFFFFFFFu;
        for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>(c >> (8 * i)));
        otherFormat = body;
    }
    Replay slow = Sample();
    slow.frames[3].dt = 1e6f;
    Replay late = Sample();
    late.time.time = 3e29;
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x10;
    const struct {
        std::string bytes;
        ReplayError::Kind kind;
        const char* says;
    } cases[] = {
        {"", ReplayError::kNotAReplay, "not a Haulroad replay"},
        {"<?xml version=\"1.0\"?><SaveData/>", ReplayError::kNotAReplay, "not a Haulroad replay"},
        {good.substr(0, good.size() / 2), ReplayError::kDamaged, "damaged"},
        {flipped, ReplayError::kDamaged, "checksum"},
        {otherFormat, ReplayError::kOtherFormat, "format 2; this game plays format 1"},
        // Whole files that no game wrote: a frame of eleven days, a clock past any century.
        {EncodeReplay(slow), ReplayError::kDamaged, "a frame time is out of range"},
        {EncodeReplay(late), ReplayError::kDamaged, "its clocks are out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        Replay out;
        out.level = 77;
        ReplayError error;
        EXPECT_FALSE(DecodeReplay(c.bytes, out, error));
        EXPECT_EQ(error.kind, c.kind);
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
        EXPECT_EQ(out.level, 77);  // nothing of a refused file is taken
    }
}

TEST(ReplayFile, AnObjectPathNamesOneObjectAmongNamesakes) {
    Runtime rt;
    GameObject* canvas = rt.CreateObject("Canvas");
    rt.CreateObject("Canvas");
    GameObject* first = rt.CreateObject("Row", &canvas->transform());
    GameObject* second = rt.CreateObject("Row", &canvas->transform());
    GameObject* leaf = rt.CreateObject("Price", &second->transform());
    EXPECT_EQ(ObjectPath(*leaf), "Canvas/Row[1]/Price");
    for (GameObject* o : {canvas, first, second, leaf})
        EXPECT_EQ(FindByObjectPath(rt, ObjectPath(*o)), o) << ObjectPath(*o);
    EXPECT_EQ(FindByObjectPath(rt, "Canvas[1]"), rt.RootObjects()[1]);
    for (const char* missing : {"Canvas/Row[2]", "Canvas/Row[x]", "Nothing", "Canvas/Row["})
        EXPECT_EQ(FindByObjectPath(rt, missing), nullptr) << missing;
}

// The recorder notes what comes from outside between frames, once: a click, not the pointer
// events it makes, nor a press its listener makes in turn; nothing a frame's own code feeds.
class FeedsInFrame : public Component {
public:
    void Update() override { runtime().input().KeyDown("z"); }
};

TEST(ReplayRecorder, NotesOnlyTheOutermostInputFromOutside) {
    Runtime rt;
    GameObject* a = rt.CreateObject("A");
    GameObject* b = rt.CreateObject("B");
    auto* buttonA = a->AddComponent<Button>();
    auto* toggleB = b->AddComponent<Toggle>();
    buttonA->onClick.AddListener([&] { toggleB->Press(); });
    rt.CreateObject("Feeder")->AddComponent<FeedsInFrame>();
    ReplayRecorder recorder(rt);
    rt.SetReplayRecorder(&recorder);
    recorder.Begin("Test", 5, 60);
    rt.input().KeyDown("up");
    buttonA->Press();
    rt.Step(0.02f);
    rt.input().KeyUp("up");
    rt.SetApplicationPause(true);
    rt.SetApplicationPause(false);
    rt.Step(0.03f);
    rt.SetReplayRecorder(nullptr);

    const auto& frames = recorder.replay().frames;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].dt, 0.02f);
    ASSERT_EQ(frames[0].events.size(), 2u);
    EXPECT_EQ(frames[0].events[0], (ReplayEvent{.kind = ReplayKind::KeyDown, .text = "up"}));
    EXPECT_EQ(frames[0].events[1].kind, ReplayKind::Control);
    EXPECT_EQ(frames[0].events[1].number, static_cast<int>(ReplayControl::Press));
    EXPECT_EQ(frames[0].events[1].path, "A");
    ASSERT_EQ(frames[1].events.size(), 3u);
    EXPECT_EQ(frames[1].events[0].kind, ReplayKind::KeyUp);
    EXPECT_EQ(frames[1].events[1].kind, ReplayKind::Pause);
    EXPECT_EQ(frames[1].events[1].number, 1);
    EXPECT_EQ(frames[1].events[2].number, 0);
    EXPECT_EQ(recorder.replay().seed, 5u);
}

}  // namespace
}  // namespace engine
