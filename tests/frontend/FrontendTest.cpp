// The SDL front end, rendered offscreen: frames are saved as PNG and read back pixel by pixel,
// and input is fed as SDL events, so none of this needs a display.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "frontend/Offscreen.h"
#include "engine/Runtime.h"
#include "frontend/audio/AudioPlayer.h"
#include "frontend/input/InputRouter.h"
#include "tests/frontend/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;

// Channels are 0 to 255, held as int so that the subtraction in Near can go negative without
// wrapping. Alpha is dropped because the tests judge the finished frame.
struct Rgb {
    int r, g, b;
};

// A fresh folder per test.
fs::path TempDir() {
    // The process id keeps parallel test runs apart, and the counter keeps apart the tests that
    // share one process.
    static int counter = 0;
    fs::path p = fs::temp_directory_path() / ("haulroad-frontend-" + std::to_string(getpid()) +
                                              "-" + std::to_string(++counter));
    // A process id can come round again, so a folder left by an earlier run is emptied before use;
    // stale files could otherwise satisfy a check.
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// A saved frame, read back with y counted from the bottom as the engine counts it.
class Picture {
public:
    // Leaves surface_ null when the file cannot be read, so callers must check ok() before
    // width(), height() or At(), which dereference it.
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // RGBA32 puts the bytes in R, G, B, A order on either endianness, which is what lets
            // At() index them directly whatever format the PNG was loaded in.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // No bounds check: x and y must lie inside the picture. With a height of 200, y = 40 reads
    // surface row 159.
    Rgb At(int x, int y) const {
        int row = surface_->h - 1 - y;
        // Rows are stepped by pitch, in bytes, because SDL may pad them; width * 4 could land in
        // the wrong row.
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance = 12) {
    // Each channel must be within the tolerance on its own. With the default 12, 127 passes for a
    // wanted 128, while 113 fails for a wanted 100. The slack absorbs rounding in blending and
    // scaling.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << got.r << ", " << got.g << ", " << got.b << "), wanted (" << want.r
           << ", " << want.g << ", " << want.b << ")";
}

// Helpers and members are public, not protected as is usual for a fixture, because the setup
// lambdas of ClickCase call Img, Element and MakeCanvas from outside the class.
class Frontend : public ::testing::Test {
public:
    Frontend()
        : dir_(TempDir()),
          rt_(engine::RuntimeOptions{.dataFolder = dir_.string(), .assetsRoot = "", .seed = 1}) {
        // The pixel positions in the tests assume a 320x200 screen, and Mouse() reads this height
        // to flip y.
        rt_.screen().width = 320;
        rt_.screen().height = 200;
        rt_.log().AddSink(log_);
        // A black backdrop makes every drawn colour exact.
        GameObject* cam = rt_.CreateObject("Main Camera");
        cam->set_tag("MainCamera");
        cam->AddComponent<engine::Camera>()->backgroundColor = Color::Black();
    }
    ~Frontend() override {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // A higher sortingOrder puts the canvas nearer the viewer, both over and under the default 0;
    // the click cases use 5 and -1 for this.
    GameObject* MakeCanvas(int sortingOrder = 0) {
        GameObject* c = rt_.CreateObject("Canvas");
        c->AddComponent<engine::RectTransform>();
        c->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return c;
    }
    // A rectangle at (x, y) from the bottom-left corner of its parent.
    GameObject* Element(GameObject* parent, const std::string& name, float x, float y, float w,
                        float h) {
        return frontendtest::Element(rt_, parent, name, x, y, w, h);
    }
    // Returns the component so that callers can go on to set a sprite or fill, or reach the object
    // through gameObject().
    engine::Image* Img(GameObject* parent, const std::string& name, float x, float y, float w,
                       float h, Color c) {
        auto* img = Element(parent, name, x, y, w, h)->AddComponent<engine::Image>();
        img->color = c;
        return img;
    }
    std::string Shot(const std::string& name = "frame.png") {
        std::string path = (dir_ / name).string();
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. On failure the path still comes back, and the caller's check of Picture::ok()
        // ends the test.
        EXPECT_TRUE(frontend::SaveScreenshot(rt_, path));
        return path;
    }

    // Mouse events in SDL's top-left pixels for a point given from the bottom-left.
    SDL_Event Mouse(Uint32 type, int x, int y) {
        return frontendtest::Mouse(type, x, y, rt_.screen().height);
    }
    // Press and release share one point, because a release away from the control does not count as
    // a click. The effects are visible as soon as this returns, except for immediate-mode buttons,
    // which answer in the next Step.
    void Click(frontend::InputRouter& in, int x, int y) {
        in.Handle(Mouse(SDL_MOUSEMOTION, x, y));
        in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
        in.Handle(Mouse(SDL_MOUSEBUTTONUP, x, y));
    }

    // Declared before rt_ because members are built in declaration order: the runtime's options
    // take the path of a folder that must already exist.
    fs::path dir_;
    engine::Runtime rt_;
    // The default initialiser runs before the constructor body, so the sink is there when AddSink
    // receives it. Sharing it lets tests read back what the runtime logged.
    std::shared_ptr<engine::CaptureSink> log_ = std::make_shared<engine::CaptureSink>();
};

TEST_F(Frontend, ScreenshotShowsTheUiWhereItIsLaidOutWithGroupAlphaAndARealFont) {
    // The hint is copied into a string at once, since SDL may free the returned text when the hint
    // changes. An unset hint and an empty one compare as equal here.
    const char* hintBefore = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    std::string before = hintBefore ? hintBefore : "";
    GameObject* canvas = MakeCanvas();
    Img(canvas, "Red", 20, 20, 60, 40, Color::Red());
    // Anchored to the top-right corner: catches a missing flip of the bottom-left origin.
    auto* corner = Img(canvas, "Corner", 0, 0, 50, 30, {0, 0, 1, 1});
    auto* cr = corner->gameObject().GetComponent<engine::RectTransform>();
    // With anchors and pivot all at (1, 1) and no offset, the 50x30 image covers x 270 to 320 and
    // y 170 to 200. The probe at (295, 185) is its centre; (295, 15) is where a vertical flip
    // would put it.
    cr->anchorMin = cr->anchorMax = cr->pivot = {1, 1};
    GameObject* faded = Element(canvas, "Faded", 100, 20, 40, 40);
    // The alpha sits on the parent and must reach the child image: green 255 * 0.5 over black
    // gives the 128 expected at (120, 40).
    faded->AddComponent<engine::CanvasGroup>()->set_alpha(0.5f);
    Img(faded, "Green", 0, 0, 40, 40, Color::Green());
    Img(canvas, "Hidden", 150, 20, 40, 40, Color::Yellow())->gameObject().SetActive(false);
    auto* label = Element(canvas, "Label", 180, 100, 130, 60)->AddComponent<engine::Text>();
    label->text = "HAUL";
    label->fontSize = 36;

    Picture pic(Shot());
    ASSERT_TRUE(pic.ok());
    EXPECT_EQ(pic.width(), 320);
    EXPECT_EQ(pic.height(), 200);
    EXPECT_TRUE(Near(pic.At(50, 40), {255, 0, 0}));
    EXPECT_TRUE(Near(pic.At(50, 70), {0, 0, 0}));  // just above the red image
    EXPECT_TRUE(Near(pic.At(295, 185), {0, 0, 255}));
    EXPECT_TRUE(Near(pic.At(295, 15), {0, 0, 0}));
    EXPECT_TRUE(Near(pic.At(120, 40), {0, 128, 0}));
    EXPECT_TRUE(Near(pic.At(170, 40), {0, 0, 0}));
    int lit = 0, litOutside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            Rgb p = pic.At(x, y);
            // Demanding all three channels above 200 keeps the red, blue and half-green images out
            // of the count, and also the dim antialiased edges of the glyphs.
            bool white = p.r > 200 && p.g > 200 && p.b > 200;
            // The label's rectangle is 130x60 from (180, 100), with the far edges excluded. White
            // outside it would mean text that is misplaced or spills over.
            bool inLabel = x >= 180 && x < 310 && y >= 100 && y < 160;
            (inLabel ? lit : litOutside) += white;
        }
    EXPECT_GT(lit, 150);  // glyph strokes, not a box and not nothing
    // Half the label's area is 3900 pixels; a solid white box would light 7800.
    EXPECT_LT(lit, 130 * 60 / 2);
    // The counter must be zero over the whole frame, which also shows that the inactive yellow
    // image and the other elements add no white.
    EXPECT_EQ(litOutside, 0);
    // The offscreen driver was only borrowed.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    const char* hintAfter = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_EQ(before, hintAfter ? hintAfter : "");
}

TEST_F(Frontend, FilledImagesShowTheirFillAmountForEveryMethod) {
    // Points are fractions of the image with y upward, so (0.5, 0.9) is near the top. Either list
    // may be empty, as in the case with nothing filled.
    struct Case {
        const char* name;
        engine::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<engine::Vec2> filled, empty;  // points in the image's unit square
    };
    using engine::FillMethod;
    // What an origin number means depends on the method: 0 is left for Horizontal and bottom for
    // Radial360, where 2 is top; 1 is top for Vertical. A clockwise quarter from the top sweeps
    // from twelve to three o'clock, so only the upper right quadrant fills. Radial90 at origin 0
    // turns about the bottom-left corner, so its first clockwise half is the triangle above the
    // diagonal, holding (0.2, 0.8).
    const std::vector<Case> cases = {
        {"half from the left",
         FillMethod::Horizontal,
         0,
         true,
         0.5f,
         {{0.25f, 0.5f}},
         {{0.75f, 0.5f}}},
        {"quarter from the top",
         FillMethod::Vertical,
         1,
         true,
         0.25f,
         {{0.5f, 0.9f}},
         {{0.5f, 0.5f}}},
        {"quarter clockwise from the top",
         FillMethod::Radial360,
         2,
         true,
         0.25f,
         {{0.75f, 0.75f}},
         {{0.25f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}},
        {"half counter-clockwise from the bottom",
         FillMethod::Radial360,
         0,
         false,
         0.5f,
         {{0.8f, 0.3f}, {0.8f, 0.7f}},
         {{0.2f, 0.3f}, {0.2f, 0.7f}}},
        {"corner half clockwise",
         FillMethod::Radial90,
         0,
         true,
         0.5f,
         {{0.2f, 0.8f}},
         {{0.8f, 0.2f}}},
        {"edge half clockwise",
         FillMethod::Radial180,
         0,
         true,
         0.5f,
         {{0.25f, 0.5f}},
         {{0.75f, 0.5f}}},
        {"nothing", FillMethod::Radial360, 0, true, 0.0f, {}, {{0.5f, 0.5f}, {0.1f, 0.1f}}},
    };
    GameObject* canvas = MakeCanvas();
    for (size_t i = 0; i < cases.size(); ++i) {
        // Images are 40 wide at a step of 44, leaving 4 black pixels between neighbours. The
        // seventh starts at 5 + 264 = 269 and ends at 309, still inside the 320-pixel screen.
        auto* img = Img(canvas, cases[i].name, 5 + 44.0f * i, 50, 40, 40, Color::White());
        img->type = engine::ImageType::Filled;
        img->fillMethod = cases[i].method;
        img->fillOrigin = cases[i].origin;
        img->fillClockwise = cases[i].clockwise;
        img->set_fillAmount(cases[i].amount);
    }
    Picture pic(Shot());
    ASSERT_TRUE(pic.ok());
    for (size_t i = 0; i < cases.size(); ++i) {
        auto at = [&](engine::Vec2 uv) {
            // Maps a unit-square point to the i-th image, using the same 5 + 44 * i as the layout
            // above. For i = 0 and (0.25, 0.5) this is pixel (15, 70). The two formulas must
            // change together.
            return pic.At(static_cast<int>(5 + 44.0f * i + uv.x * 40),
                          static_cast<int>(50 + uv.y * 40));
        };
        for (auto uv : cases[i].filled) EXPECT_TRUE(Near(at(uv), {255, 255, 255})) << cases[i].name;
        for (auto uv : cases[i].empty) EXPECT_TRUE(Near(at(uv), {0, 0, 0})) << cases[i].name;
    }
}

TEST_F(Frontend, SpritesAreDrawnFromTheirFilesTintedAndCutByTheirFill) {
    // Magenta on the left half, cyan on the right: a mirrored or flipped texture shows.
    std::string file = (dir_ / "two.png").string();
    {
        // The 8x4 picture is drawn at 80x40, so one source pixel covers ten on screen and the
        // colour border falls at the middle of the image, well away from the probes.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_Rect left{0, 0, 4, 4}, right{4, 0, 4, 4};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 255, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
    }
    auto sprite = std::make_shared<engine::Sprite>(engine::Sprite{"two", file, 8, 4});
    // The path names a file that is never written, to exercise the fallback for a sprite that
    // cannot be loaded.
    auto missing = std::make_shared<engine::Sprite>(
        engine::Sprite{"gone", (dir_ / "gone.png").string(), 8, 4});
    GameObject* canvas = MakeCanvas();
    Img(canvas, "Plain", 10, 10, 80, 40, Color::White())->sprite = sprite;
    // Tinting multiplies channel by channel: magenta (255, 0, 255) times red leaves red at x =
    // 110, and cyan (0, 255, 255) times red leaves nothing at x = 170.
    Img(canvas, "Tinted", 100, 10, 80, 40, {1, 0, 0, 1})->sprite = sprite;  // cyan * red = black
    auto* cut = Img(canvas, "Cut", 190, 10, 80, 40, Color::White());
    cut->sprite = sprite;
    cut->type = engine::ImageType::Filled;
    cut->fillMethod = engine::FillMethod::Horizontal;
    cut->fillOrigin = 1;  // from the right: only the cyan half shows
    // The image spans x 190 to 270, so half a fill from the right keeps 230 to 270: x = 260 is
    // cyan and x = 200 shows the black backdrop.
    cut->set_fillAmount(0.5f);
    Img(canvas, "Missing", 10, 100, 80, 40, Color::Green())->sprite = missing;

    Picture pic(Shot());
    ASSERT_TRUE(pic.ok());
    EXPECT_TRUE(Near(pic.At(20, 30), {255, 0, 255}));
    EXPECT_TRUE(Near(pic.At(80, 30), {0, 255, 255}));
    EXPECT_TRUE(Near(pic.At(110, 30), {255, 0, 0}));
    EXPECT_TRUE(Near(pic.At(170, 30), {0, 0, 0}));
    EXPECT_TRUE(Near(pic.At(200, 30), {0, 0, 0}));
    EXPECT_TRUE(Near(pic.At(260, 30), {0, 255, 255}));
    EXPECT_TRUE(Near(pic.At(50, 120), {0, 255, 0}));  // an unreadable sprite keeps its colour
    // The warning names the sprite and must appear exactly once for the frame.
    EXPECT_EQ(log_->Count("Sprite gone cannot be drawn"), 1u);
}

TEST_F(Frontend, TheWorldIsDrawnTopDownAroundThePlayerWithTheTruckTurnedAndZonesTranslucent) {
    // 200 pixels show 60 m, so a metre is 10/3 pixels; the player sits far from the origin.
    GameObject* truck = rt_.CreateObject("Truck");
    // The tag makes this object the centre of the view; the probes below are offsets in metres
    // from it.
    truck->set_tag("Player");
    truck->transform().set_position({500, 0, 300});
    truck->transform().set_eulerAngles({0, 90, 0});  // facing east: long across the screen
    truck->AddComponent<engine::MeshRenderer>()->color = Color::Red();
    // The length of 12 lies along local z. The turn of 90 degrees about y lays it along world x,
    // so the truck covers 6 m to each side of its centre but 1 m above and below on screen.
    truck->AddComponent<engine::BoxCollider>()->size = {2, 2, 12};
    GameObject* zone = rt_.CreateObject("Zone");
    zone->transform().set_position({500, 0, 320});
    zone->transform().set_localScale({10, 1, 10});
    zone->AddComponent<engine::MeshRenderer>()->color = {0, 0, 1, 1};
    // The trigger collider marks an area rather than a solid body, unlike the truck's box, and the
    // zone is expected to let the ground show through.
    zone->AddComponent<engine::BoxCollider>()->isTrigger = true;
    // A world canvas of 100 units at 0.04 m each: a 4 m label standing over the zone's centre.
    GameObject* label = rt_.CreateObject("ZoneLabel");
    label->transform().set_position({500, 0, 320});
    label->transform().set_localScale({0.04f, 0.04f, 0.04f});
    label->AddComponent<engine::RectTransform>();
    label->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    GameObject* mark = rt_.CreateObject("Mark", &label->transform());
    // Stretch makes the image fill its parent's rectangle, so the green patch shows the full
    // extent of the scaled world label: 2 m each way from the zone's centre.
    mark->AddComponent<engine::RectTransform>()->Stretch();
    mark->AddComponent<engine::Image>()->color = Color::Green();
    GameObject* rock = rt_.CreateObject("Rock");  // at the origin: far off screen
    rock->transform().set_localScale({400, 1, 400});
    rock->AddComponent<engine::MeshRenderer>()->color = Color::Yellow();

    Picture pic(Shot());
    ASSERT_TRUE(pic.ok());
    const float ppm = 200.0f / 60.0f;
    // The truck is at the frame's centre, pixel (160, 100), with +x to the right and +z up. An
    // offset of (-4.5, 0) is 15 pixels to the left, pixel (145, 100).
    auto world = [&](float dx, float dz) {
        return pic.At(static_cast<int>(160 + dx * ppm), static_cast<int>(100 + dz * ppm));
    };
    EXPECT_TRUE(Near(world(-4.5f, 0), {255, 0, 0}));  // behind the cab, along the length
    // Without the turn, the truck would reach 6 m in this direction and cover the point, so a lost
    // rotation shows here.
    Rgb beside = world(0, 3.5f);
    EXPECT_FALSE(Near(beside, {255, 0, 0}));  // 3.5 m to the side is not the truck
    EXPECT_FALSE(Near(beside, {255, 242, 4}));
    // The zone's centre is 20 m up. This point is 3 m right and 3 m below that centre: inside the
    // zone but clear of the 4 m label.
    Rgb inZone = world(3, 17);
    EXPECT_GT(inZone.b, inZone.r + 40);  // the zone's blue shows...
    EXPECT_LT(inZone.b, 200);            // ...over the ground, translucent
    int outline = 0;
    // Steps of 0.1 m are a third of a pixel, so no row is skipped and even a thin edge line is
    // hit. The scan runs up a column beside the label, from below the zone to above it, and stops
    // short of 30 m, where the picture ends.
    for (float dz = 12; dz < 30; dz += 0.1f) outline += world(3, dz).b > inZone.b + 60;
    EXPECT_GT(outline, 0);  // its edge is drawn stronger than its fill
    // The label reaches from 18 to 22 m up and 2 m to each side, so (1.5, 21.5) is just inside its
    // corner and (2.5, 22.5) just outside. Together they pin down both its scale and its place.
    EXPECT_TRUE(Near(world(1.5f, 21.5f), {0, 255, 0}));
    EXPECT_FALSE(Near(world(2.5f, 22.5f), {0, 255, 0}));
}

// Builds a screen with one target button at (100, 80) 60x40 and whatever the case adds.
struct ClickCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // Runs once the target and its click listener exist, but before the router is made and the
    // click is sent. What it adds to the same canvas comes after the target and therefore lies
    // over it.
    std::function<void(Frontend&, GameObject* canvas, engine::Button* target)> setup;
    // Whether the target's own listener must fire; a click taken by another button counts as
    // false.
    bool clicked;
    bool overUi;  // the pointer stands on some interactable control
};

// GoogleTest finds this through the argument's namespace and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

// Deriving from Frontend lets the test hand itself to setup as a Frontend&, while the parameter
// interface supplies GetParam().
class FrontendClicks : public Frontend, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(FrontendClicks, AClickReachesTheTopmostInteractableControlOnly) {
    GameObject* canvas = MakeCanvas();
    // Covers the whole screen behind the target. It is no control, so in the cases where the
    // target is switched off pointerOverUI must still be false although an image lies under the
    // pointer.
    Img(canvas, "Backdrop", 0, 0, 320, 200, {0.2f, 0.2f, 0.2f, 1});
    GameObject* target = Element(canvas, "Target", 100, 80, 60, 40);
    target->AddComponent<engine::Image>();
    auto* button = target->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    GetParam().setup(*this, canvas, button);

    frontend::InputRouter in(rt_);
    // The centre of the target, which spans x 100 to 160 and y 80 to 120. The covering elements in
    // the cases are placed so that they contain this point too.
    Click(in, 130, 100);
    EXPECT_EQ(clicks, GetParam().clicked ? 1 : 0);
    EXPECT_EQ(rt_.input().pointerOverUI, GetParam().overUi);
    // Holds for every case: after the release the target must not be left looking pressed, whether
    // or not it took the click.
    EXPECT_FALSE(button->pressed());
}

INSTANTIATE_TEST_SUITE_P(
    Routing, FrontendClicks,
    ::testing::Values(
        ClickCase{"Plain", [](Frontend&, GameObject*, engine::Button*) {}, true, true},
        ClickCase{"NotInteractable",
                  [](Frontend&, GameObject*, engine::Button* b) { b->interactable = false; }, false,
                  false},
        ClickCase{"GroupNotInteractable",
                  [](Frontend&, GameObject* canvas, engine::Button*) {
                      // The group is on the canvas while the button's own flag stays true, so the
                      // router has to take the parents into account.
                      canvas->AddComponent<engine::CanvasGroup>()->interactable = false;
                  },
                  false, false},
        ClickCase{"Disabled",
                  [](Frontend&, GameObject*, engine::Button* b) { b->set_enabled(false); }, false,
                  false},
        ClickCase{"UnderAPanel",
                  [](Frontend& f, GameObject* canvas, engine::Button*) {
                      // Spans x 90 to 190 and y 70 to 130, hiding the target. A plain image stops
                      // the click although it has no handler, and since it is not interactable
                      // pointerOverUI is false as well.
                      f.Img(canvas, "Panel", 90, 70, 100, 60, Color::White());
                  },
                  false, false},
        ClickCase{"UnderAPanelThatLetsThePointerThrough",
                  [](Frontend& f, GameObject* canvas, engine::Button*) {
                      auto* p = f.Img(canvas, "Panel", 90, 70, 100, 60, Color::White());
                      // The panel is still drawn in full white; only its hold on the pointer is
                      // gone, so what is seen and what is hit can differ.
                      p->gameObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
                  },
                  true, true},
        ClickCase{"UnderAFadedOutPanel",
                  [](Frontend& f, GameObject* canvas, engine::Button*) {
                      auto* p = f.Img(canvas, "Panel", 90, 70, 100, 60, Color::White());
                      // A fully transparent group lets the pointer through even though
                      // blocksRaycasts is left alone.
                      p->gameObject().AddComponent<engine::CanvasGroup>()->set_alpha(0);
                  },
                  true, true},
        ClickCase{"UnderAButtonOfAHigherCanvas",
                  [](Frontend& f, GameObject*, engine::Button*) {
                      auto& c = f;
                      GameObject* top = c.MakeCanvas(5);
                      // Spans x 120 to 150 and y 90 to 120, so it contains the click. It has no
                      // image, yet takes the pointer, and being interactable it keeps
                      // pointerOverUI true while the target gets nothing.
                      c.Element(top, "Other", 120, 90, 30, 30)->AddComponent<engine::Button>();
                  },
                  false, true},
        ClickCase{"OverAButtonOfALowerCanvas",
                  [](Frontend& f, GameObject*, engine::Button*) {
                      auto& c = f;
                      // This canvas is created after the target's, yet its lower order keeps it
                      // beneath: the sorting order decides, not the order of creation.
                      GameObject* low = c.MakeCanvas(-1);
                      c.Element(low, "Other", 120, 90, 30, 30)->AddComponent<engine::Button>();
                  },
                  true, true},
        ClickCase{"OnItsLabel",
                  [](Frontend& f, GameObject*, engine::Button* b) {
                      // Coordinates are relative to the button, so the text covers all of it. The
                      // click lands on the child and must be passed up to the parent button.
                      f.Element(&b->gameObject(), "Label", 0, 0, 60, 40)
                          ->AddComponent<engine::Text>()
                          ->text = "Go";
                  },
                  true, true}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(Frontend, AButtonLooksPressedWhileHeldAndClicksOnlyWhenReleasedOverIt) {
    GameObject* canvas = MakeCanvas();
    auto* img = Img(canvas, "Button", 100, 80, 60, 40, Color::White());
    auto* button = img->gameObject().AddComponent<engine::Button>();
    // The image is white, so the pressed tint appears unchanged as pure red in the frame.
    button->pressedColor = {1, 0, 0, 1};
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    frontend::InputRouter in(rt_);

    in.Handle(Mouse(SDL_MOUSEMOTION, 130, 100));
    EXPECT_TRUE(button->hovered);
    in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 130, 100));
    EXPECT_TRUE(button->pressed());
    {
        // Taken between press and release with no Step in between: the held state alone must
        // change the drawing.
        Picture pic(Shot("held.png"));
        ASSERT_TRUE(pic.ok());
        EXPECT_TRUE(Near(pic.At(130, 100), {255, 0, 0}));  // the pressed tint shows
    }
    // Leaving with the mouse button still down drops both hover and press, so the later release
    // has nothing to complete.
    in.Handle(Mouse(SDL_MOUSEMOTION, 10, 10));
    EXPECT_FALSE(button->hovered);
    EXPECT_FALSE(button->pressed());
    in.Handle(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
    EXPECT_EQ(clicks, 0);  // released elsewhere: no click
    EXPECT_FALSE(rt_.input().pointerOverUI);

    // A full click after the abandoned one shows that no state from it is left behind.
    Click(in, 130, 100);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Frontend, TogglesFlipAndSlidersFollowThePointer) {
    GameObject* canvas = MakeCanvas();
    auto* toggle = Element(canvas, "Toggle", 20, 20, 30, 30)->AddComponent<engine::Toggle>();
    auto* slider = Element(canvas, "Slider", 100, 100, 200, 20)->AddComponent<engine::Slider>();
    // The bar spans x 100 to 300, so the value is 10 + (x - 100) / 200 * 10: 12.5 at x = 150 and
    // 17.5 at x = 250. One pixel is worth 0.05, hence the tolerance of 0.1.
    slider->minValue = 10;
    slider->maxValue = 20;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    frontend::InputRouter in(rt_);

    Click(in, 35, 35);
    // The toggle starts on, so one click turns it off.
    EXPECT_FALSE(toggle->isOn());
    in.Handle(Mouse(SDL_MOUSEMOTION, 150, 110));
    in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 150, 110));
    EXPECT_NEAR(slider->value(), 12.5f, 0.1f);
    in.Handle(Mouse(SDL_MOUSEMOTION, 250, 60));  // off the bar while held: still dragging
    EXPECT_NEAR(slider->value(), 17.5f, 0.1f);
    // x = 400 is past the end of the bar and would give 25, so the value is clamped to maxValue.
    in.Handle(Mouse(SDL_MOUSEMOTION, 400, 60));
    in.Handle(Mouse(SDL_MOUSEBUTTONUP, 400, 60));
    EXPECT_FLOAT_EQ(slider->value(), 20);
    in.Handle(Mouse(SDL_MOUSEMOTION, 120, 110));  // released: no longer follows
    EXPECT_FLOAT_EQ(slider->value(), 20);
    // One call for each change: 12.5, 17.5 and 20. The release at the same point and the movement
    // after it add none.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Frontend, ImmediateModeButtonsAreOnTopAndPressedThroughTheNextPass) {
    struct Menu : engine::Component {
        int presses = 0;
        void OnGUI() override {
            // Top-left rectangle: 10 pixels from the left, 20 from the top.
            if (runtime().gui().Button({10, 20, 100, 30}, "Save")) ++presses;
        }
    };
    auto* menu = rt_.CreateObject("Menu")->AddComponent<Menu>();
    GameObject* canvas = MakeCanvas();
    // Spans y 150 to 200 from the bottom. The GUI button, 20 to 50 from the top, is y 150 to 180,
    // so it lies wholly over this one and the two compete for the click.
    auto* under = Element(canvas, "Under", 0, 150, 200, 50)->AddComponent<engine::Button>();
    int underClicks = 0;
    under->onClick.AddListener([&] { ++underClicks; });
    // OnGUI runs during Step, so the GUI button has to be declared by one pass before a click can
    // find it.
    rt_.Step(0.02f);
    frontend::InputRouter in(rt_);

    Click(in, 50, 200 - 35);  // inside the GUI button, 35 pixels from the top
    EXPECT_TRUE(rt_.input().pointerOverUI);
    // Button() returns true inside this pass, not while the events are handled, which is why
    // presses is checked after the Step.
    rt_.Step(0.02f);
    EXPECT_EQ(menu->presses, 1);
    EXPECT_EQ(underClicks, 0);
    rt_.Step(0.02f);
    EXPECT_EQ(menu->presses, 1);  // one click, one press
}

TEST_F(Frontend, KeysGetTheEngineNamesAndWindowEventsPauseAndQuit) {
    // The spelling matters because engine lookups use these strings, such as GetKeyUp("up") below.
    const std::vector<std::pair<SDL_Keycode, std::string>> names = {
        {SDLK_a, "a"},
        {SDLK_w, "w"},
        {SDLK_7, "7"},
        {SDLK_LEFT, "left"},
        {SDLK_UP, "up"},
        {SDLK_SPACE, "space"},
        {SDLK_ESCAPE, "escape"},
        {SDLK_RETURN, "return"},
        {SDLK_F1, "f1"},
        {SDLK_F12, "f12"},
        {SDLK_LSHIFT, "left shift"},
    };
    for (auto& [key, name] : names) EXPECT_EQ(frontend::InputRouter::KeyName(key), name);

    struct PauseProbe : engine::Component {
        std::vector<bool> calls;
        void OnApplicationPause(bool p) override { calls.push_back(p); }
    };
    auto* probe = rt_.CreateObject("Probe")->AddComponent<PauseProbe>();
    frontend::InputRouter in(rt_);
    int shots = 0;
    in.onScreenshot = [&] { ++shots; };
    // Fills in just the key code and the repeat flag of a zeroed event, so the router must work
    // from these rather than from scancodes.
    auto key = [&](Uint32 type, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        in.Handle(e);
    };
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_UP);
    EXPECT_TRUE(rt_.input().BackKeyDown());
    EXPECT_EQ(rt_.input().GetAxis("Vertical"), 1);
    // Ends the frame, so the first press of escape no longer counts as new. Without this step
    // BackKeyDown would still be true and the repeat check below would prove nothing.
    rt_.Step(0.02f);
    key(SDL_KEYDOWN, SDLK_ESCAPE, true);  // auto-repeat is not a second press
    EXPECT_FALSE(rt_.input().BackKeyDown());
    key(SDL_KEYUP, SDLK_UP);
    EXPECT_TRUE(rt_.input().GetKeyUp("up"));
    // The router calls the hook and saves nothing itself; what happens with the picture is up to
    // whoever set onScreenshot.
    key(SDL_KEYDOWN, SDLK_F12);
    EXPECT_EQ(shots, 1);

    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    // A click outside the window and back: the player is away, but the application is not
    // paused, so nothing that follows a resume (an app-open ad) runs.
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    in.Handle(w);
    EXPECT_FALSE(rt_.app().isFocused);
    EXPECT_FALSE(rt_.applicationPaused());
    w.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    in.Handle(w);
    EXPECT_TRUE(rt_.app().isFocused);
    EXPECT_TRUE(probe->calls.empty());
    // Minimise and restore are the pause and the resume.
    w.window.event = SDL_WINDOWEVENT_MINIMIZED;
    in.Handle(w);
    in.Handle(w);  // a second one is no second pause
    EXPECT_TRUE(rt_.applicationPaused());
    w.window.event = SDL_WINDOWEVENT_RESTORED;
    in.Handle(w);
    EXPECT_FALSE(rt_.applicationPaused());
    // The order is part of the check: one pause, then one resume, with the doubled minimise event
    // adding nothing.
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(rt_.app().quitRequested());
    // Closing the window raises a request that the main loop can act on; the runtime is still
    // usable afterwards.
    w.window.event = SDL_WINDOWEVENT_CLOSE;
    in.Handle(w);
    EXPECT_TRUE(rt_.app().quitRequested());
}

TEST_F(Frontend, ScreenshotFailuresAreLoggedNotThrown) {
    // The parent folder does not exist, and saving must report this instead of creating it.
    EXPECT_FALSE(frontend::SaveScreenshot(rt_, (dir_ / "no-such-folder" / "x.png").string()));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "Screenshot not saved"));
    rt_.screen().width = 0;
    // Without clearing, the message from the first failure would satisfy the second Contains.
    log_->Clear();
    EXPECT_FALSE(frontend::SaveScreenshot(rt_, (dir_ / "y.png").string()));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "Screenshot not saved"));
    EXPECT_FALSE(fs::exists(dir_ / "y.png"));
}

TEST(FrontendDisplay, TheOffscreenDriverIsNoDisplayAndTheProbeLeavesSdlDown) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer from getenv. The pointer itself is later
    // tested only for null, to tell unset from empty.
    std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_FALSE(frontend::DisplayAvailable());
    // With 0 as its argument SDL_WasInit returns the mask of all running subsystems, so zero means
    // the probe shut down whatever it started.
    EXPECT_EQ(SDL_WasInit(0), 0u);
    if (old)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
}

// Saves and restores the audio driver variable, which the tests overwrite for the whole process.
// Each test sets it and builds its own runtime, because SDL reads the variable when audio is
// opened.
class FrontendAudio : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        had_ = old != nullptr;
        if (old) saved_ = old;
    }
    // GoogleTest also runs this after a skipped or failed test body, so a changed driver does not
    // leak into later tests.
    void TearDown() override {
        if (had_)
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    // Tells an unset variable from an empty one; an unset one must be removed again, not set to an
    // empty string.
    bool had_ = false;
    std::string saved_;
};

TEST_F(FrontendAudio, SourcesStartLoopFollowAndStopTheirSounds) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays into nothing
    fs::path dir = TempDir();
    frontendtest::WriteTone(dir / "horn.wav", 2.0f);
    engine::Runtime rt;
    // Declared after the runtime and so destroyed before it, while the runtime still exists.
    frontend::AudioPlayer audio;
    if (!audio.Open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "horn";
    clip->path = (dir / "horn.wav").string();
    clip->length = 2.0f;
    GameObject* o = rt.CreateObject("Horn");
    auto* src = o->AddComponent<engine::AudioSource>();
    src->clip = clip;
    src->playOnAwake = false;
    // Looping keeps the sound from ending by itself, so each change seen below comes from a call
    // in the test and not from the clock.
    src->loop = true;

    rt.Step(0.02f);
    // Update brings the mixer in line with the state of the sources. Play and Stop alone change
    // the source; the sound follows at the next Update, with or without a Step.
    audio.Update(rt);
    EXPECT_FALSE(audio.Sounding(*src));
    src->Play();
    rt.Step(0.02f);
    audio.Update(rt);
    EXPECT_TRUE(audio.Sounding(*src));
    src->Stop();
    audio.Update(rt);
    EXPECT_FALSE(audio.Sounding(*src));
    src->Play();
    audio.Update(rt);
    EXPECT_TRUE(audio.Sounding(*src));
    o->SetActive(false);  // disabling stops the source and its sound
    audio.Update(rt);
    EXPECT_FALSE(audio.Sounding(*src));
    o->SetActive(true);
    audio.Update(rt);
    EXPECT_FALSE(audio.Sounding(*src));  // coming back does not replay an old play
    src->Play();
    audio.Update(rt);
    EXPECT_TRUE(audio.Sounding(*src));
    rt.DestroyImmediate(o);
    audio.Update(rt);
    // src points to a destroyed component now, so Sounding(*src) can no longer be asked.
    // Mix_Playing(-1) counts the playing channels of the whole mixer instead.
    EXPECT_EQ(Mix_Playing(-1), 0);  // a destroyed source leaves no sound behind
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST_F(FrontendAudio, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::Runtime rt;
    auto log = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(log);
    auto* src = rt.CreateObject("Music")->AddComponent<engine::AudioSource>();
    src->clip = rt.resources().MakeAudioClip("music", 1);
    // The source is set playing before the failed Open, so the silence checked below comes from
    // the lack of a device and not from an idle source.
    src->Play();
    frontend::AudioPlayer audio;
    EXPECT_FALSE(audio.Open());
    // Update must be callable after a failed Open, so a game loop needs no special case for
    // machines without sound.
    audio.Update(rt);
    EXPECT_FALSE(audio.Sounding(*src));
    EXPECT_EQ(log->Count("No audio device"), 1u);
    // Logged as information, not as an error: a missing device is a condition the game runs on
    // with.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "No audio device"));
}

}  // namespace
