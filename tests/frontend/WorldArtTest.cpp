// What the pixels of the drawn world must show: the night darkens it, headlights light the road
// ahead of the truck, and a screen panel covers whatever the world draws behind it.
#include <gtest/gtest.h>

#include "engine/Look.h"
#include "engine/Runtime.h"
#include "engine/ScreenCapture.h"
#include "frontend/Capture.h"

namespace {

using engine::Look;
using engine::LookKind;

// A truck on a road, facing up the screen, in the middle of a 320 x 240 screen.
struct Yard {
    engine::Runtime rt;
    Look* truck = nullptr;
    Yard() {
        rt.screen().width = 320;
        rt.screen().height = 240;
        engine::Runtime::BuildScope build(rt);
        auto* road = rt.CreateObject("Road");
        road->transform().set_localScale({10, 0.1f, 200});
        road->AddComponent<Look>()->kind = LookKind::Road;
        auto* t = rt.CreateObject("Truck");
        t->set_tag("Player");
        auto* box = t->AddComponent<engine::BoxCollider>();
        box->size = {2.5f, 3, 7};
        truck = t->AddComponent<Look>();
        truck->kind = LookKind::Truck;
        truck->paint = {0.8f, 0.2f, 0.2f, 1};
    }
    engine::CapturedImage Shot() {
        rt.Step(1.0f / 60);
        engine::CapturedImage img;
        EXPECT_TRUE(frontend::RenderCapture(rt, {}, img));
        return img;
    }
};

// Mean brightness of a box of pixels, 0 to 255.
double Brightness(const engine::CapturedImage& img, int x0, int y0, int w, int h) {
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const size_t i = (static_cast<size_t>(y) * img.width + x) * 4;
            sum += (img.rgba[i] + img.rgba[i + 1] + img.rgba[i + 2]) / 3.0;
            ++n;
        }
    return n ? sum / n : 0;
}

TEST(WorldArt, NightDarkensTheWorldAndHeadlightsLightTheRoadAhead) {
    Yard yard;
    const auto noon = yard.Shot();
    yard.rt.State<engine::Atmosphere>().time = engine::TimeOfDay::Night;
    const auto night = yard.Shot();
    ASSERT_FALSE(noon.empty());
    EXPECT_LT(Brightness(night, 0, 0, 320, 240), Brightness(noon, 0, 0, 320, 240) * 0.5);

    // The road just ahead of the truck's front: above the middle of the screen.
    const int x = 150, y = 40, w = 20, h = 30;
    const double dark = Brightness(night, x, y, w, h);
    yard.truck->headlights = true;
    const auto lit = yard.Shot();
    EXPECT_GT(Brightness(lit, x, y, w, h), dark + 25);
    // Behind the truck the road stays dark.
    EXPECT_NEAR(Brightness(lit, x, 200, w, 30), Brightness(night, x, 200, w, 30), 3);
}

TEST(WorldArt, AScreenPanelCoversTheWorldBehindIt) {
    Yard yard;
    yard.truck->headlights = true;
    engine::Color panel{0.1f, 0.12f, 0.16f, 1};
    {
        engine::Runtime::BuildScope build(yard.rt);
        auto* canvas = yard.rt.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>()->Stretch();
        canvas->AddComponent<engine::Canvas>();
        auto* p = yard.rt.CreateObject("Panel", &canvas->transform());
        p->AddComponent<engine::RectTransform>()->Stretch();
        p->AddComponent<engine::Image>()->color = panel;
    }
    const auto img = yard.Shot();
    ASSERT_FALSE(img.empty());
    // Every pixel is the panel's, the truck and its lights included.
    for (size_t i = 0; i < img.rgba.size(); i += 4 * 97) {
        ASSERT_NEAR(img.rgba[i], 26, 2) << "pixel " << i / 4;
        ASSERT_NEAR(img.rgba[i + 2], 41, 2) << "pixel " << i / 4;
    }
}

// Pixels that differ between two pictures of the same size.
int Differ(const engine::CapturedImage& a, const engine::CapturedImage& b, int x0, int y0, int w,
           int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const uint8_t* p = a.At(x, y);
            const uint8_t* q = b.At(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) ++n;
        }
    return n;
}

TEST(WorldArt, TheWorldDetailLevelThinsSceneryButNeverWhatATruckCanHit) {
    Yard yard;
    auto place = [&](const char* name, LookKind kind, float x, bool solid) {
        engine::Runtime::BuildScope build(yard.rt);
        auto* o = yard.rt.CreateObject(name);
        o->transform().set_position({x, 0, 0});
        o->transform().set_localScale({6, 2, 6});
        if (solid) o->AddComponent<engine::BoxCollider>();
        o->AddComponent<Look>()->kind = kind;
    };
    place("Bush", LookKind::Tree, 14, false);   // right of the road
    place("Crate", LookKind::Prop, -14, true);  // left of it, solid
    yard.rt.State<engine::Atmosphere>().weather = engine::Weather::Rain;
    auto shots = [&](int level) {
        yard.rt.quality().SetQualityLevel(level);
        auto a = yard.Shot();
        for (int i = 0; i < 6; ++i) yard.rt.Step(1.0f / 60);
        return std::make_pair(a, yard.Shot());
    };
    const auto [fullA, fullB] = shots(5);
    const auto [bareA, bareB] = shots(0);
    ASSERT_FALSE(fullA.empty());
    // The bush (screen x 204 to 228) is drawn with full detail only; the solid crate (x 92 to
    // 116) at every level, standing out from the grass at x 40 to 60.
    EXPECT_GT(Differ(fullB, bareB, 206, 110, 20, 20), 150) << "the bush shows at full detail";
    EXPECT_NEAR(Brightness(bareB, 206, 110, 20, 20), Brightness(bareB, 40, 110, 20, 20), 3)
        << "no bush when bare";
    EXPECT_GT(Brightness(bareB, 94, 110, 20, 20), Brightness(bareB, 40, 110, 20, 20) + 8)
        << "the crate shows when bare";
    // Rain falls at full detail, not at the lowest: its drops move from frame to frame.
    EXPECT_GT(Differ(fullA, fullB, 0, 0, 320, 240), 150);
    EXPECT_EQ(Differ(bareA, bareB, 0, 0, 320, 240), 0);
}

}  // namespace

namespace {

// Roof colours are picked per building: a picture of the same buildings is the same whatever
// else in the scene comes and goes (a menu panel opening deactivates objects ahead of them).
TEST(WorldArt, RoofsHoldStillWhenObjectsAheadOfThemComeAndGo) {
    engine::Runtime rt;
    rt.screen().width = 320;
    rt.screen().height = 240;
    engine::GameObject* spacer = nullptr;
    {
        engine::Runtime::BuildScope build(rt);
        spacer = rt.CreateObject("Spacer");
        rt.CreateObject("MainCamera")->set_tag("MainCamera");
        for (int i = 0; i < 8; ++i) {
            auto* b = rt.CreateObject("Building" + std::to_string(i));
            b->transform().set_position(
                {static_cast<float>(i % 4) * 12 - 18, 3, static_cast<float>(i / 4) * 14 - 7});
            b->transform().set_localScale({9, 6, 10});
            b->AddComponent<Look>()->kind = LookKind::Building;
        }
    }
    auto shot = [&] {
        rt.Step(1.0f / 60);
        engine::CapturedImage img;
        EXPECT_TRUE(frontend::RenderCapture(rt, {}, img));
        return img;
    };
    const auto before = shot();
    spacer->SetActive(false);
    const auto during = shot();
    spacer->SetActive(true);
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(before.rgba == during.rgba);
    EXPECT_TRUE(before.rgba == shot().rgba);
}

}  // namespace
