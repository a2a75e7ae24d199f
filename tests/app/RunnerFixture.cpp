/*
 * Builds the world the runner tests play in: a runtime on its own temporary data folder, two
 * registered scenes, and a runner at 60 frames a second that prints into the fixture's string
 * streams. The constructor registers the scenes before it loads Tiny and makes the runner last,
 * because the runner is handed the live runtime; the destructor takes them down in reverse. Tests
 * compare whole messages, so the names, positions and starting values chosen here are part of what
 * they expect.
 */
#include "tests/app/RunnerFixture.h"

#include <unistd.h>

#include <atomic>

namespace app::testing {

namespace {

std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for fixtures within one process.
    auto dir = std::filesystem::temp_directory_path() /
               ("haulroad-runner-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    // A folder left by an earlier process with the same id would bring its old preferences into
    // the test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Controls sit side by side along the middle of the screen, so each is on top where a pointer
// would press it.
engine::GameObject* Control(engine::Runtime& rt, const char* name, engine::GameObject* panel,
                            float x) {
    auto* o = rt.CreateObject(name, &panel->transform());
    // The offset counts from the middle of the screen, (640, 360): Play at -450 has its centre at
    // x 190, Sound at -150 at x 490.
    o->AddComponent<engine::RectTransform>()->anchoredPosition = {x, 0};
    return o;
}

// Tiny: a panel of controls on a screen canvas, a vehicle tagged "Player", a trigger zone,
// probes.
void BuildTiny(engine::Runtime& rt) {
    auto* panel = rt.CreateObject("Panel");
    panel->AddComponent<engine::RectTransform>();
    panel->AddComponent<engine::Canvas>();
    panel->AddComponent<engine::CanvasGroup>();

    auto* play = Control(rt, "Play", panel, -450);
    play->AddComponent<engine::Button>()->onClick.AddListener(
        [&rt] { rt.prefs().SetInt("Clicks", rt.prefs().GetInt("Clicks") + 1); });
    auto* locked = Control(rt, "Locked", panel, -300);
    locked->AddComponent<engine::Button>()->interactable = false;

    // Two objects named "Twin": the inactive one comes first in the scene.
    auto* twinOff = rt.CreateObject("Twin");
    // The two share a name, so the tag is what tells a test which twin it got.
    twinOff->set_tag("Off");
    twinOff->SetActive(false);
    rt.CreateObject("Twin")->set_tag("On");

    auto* sound = Control(rt, "Sound", panel, -150);
    sound->AddComponent<engine::Toggle>();
    auto* volume = Control(rt, "Volume", panel, 0);
    volume->AddComponent<engine::Slider>();
    // A drop-down and an input field take the pointer through their picture.
    auto* quality = Control(rt, "Quality", panel, 150);
    quality->AddComponent<engine::Image>();
    quality->AddComponent<engine::Dropdown>()->options = {"Low", "Medium", "High"};
    auto* name = Control(rt, "Name", panel, 300);
    name->AddComponent<engine::Image>();
    name->AddComponent<engine::InputField>();
    auto* title = Control(rt, "Title", panel, 450);
    title->AddComponent<engine::Text>()->text = "Haul it";
    auto* sign = rt.CreateObject("Sign");
    sign->AddComponent<engine::TextMesh>()->text = "Depot";

    auto* probe = rt.CreateObject("Probe");
    probe->AddComponent<Probe>();
    probe->AddComponent<Echo>();
    probe->AddComponent<KeyProbe>();
    probe->AddComponent<GuiProbe>();
    probe->AddComponent<QuitProbe>();

    auto* truck = rt.CreateObject("Truck");
    truck->set_tag("Player");
    truck->transform().set_position({0, 0.5f, 0});
    truck->AddComponent<engine::BoxCollider>()->size = {2, 1, 4};
    auto* body = truck->AddComponent<engine::Rigidbody>();
    // The truck starts out moving at 5 m/s, so a test that finds it at rest knows something
    // stopped it.
    body->velocity = {3, 0, 4};

    auto* zone = rt.CreateObject("Zone");
    zone->transform().set_position({40, 2, 30});
    // The box reaches 3 m each way from its centre: x 37 to 43, z 27 to 33. That centre is 50 m
    // from the truck's start over the ground, since 40 and 30 are the sides of a 3-4-5 triangle.
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {6, 6, 6};
    zone->AddComponent<TriggerProbe>();
}

}  // namespace

RunnerTest::RunnerTest() : dataDir_(FreshFolder()) {
    rt_ = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.dataFolder = dataDir_.string(), .assetsRoot = {}, .seed = 1});
    rt_->scenes().Register("Tiny", BuildTiny);
    rt_->scenes().Register("Other", [](engine::Runtime& rt) { rt.CreateObject("Other Root"); });
    rt_->scenes().LoadNow("Tiny");
    runner_ = std::make_unique<Runner>(*rt_, 60, out_, err_);
}

RunnerTest::~RunnerTest() {
    // The runner works on the runtime, so it goes first; the runtime goes before the folder its
    // data is kept in.
    runner_.reset();
    rt_.reset();
    // With an error code, a failed removal does not throw out of the destructor, which would end
    // the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace app::testing
