// The menus as the built game draws them, read back from its own screenshots: a locked level's
// tile still shows its number, the garage hides the menu's yard behind it completely, and the
// level panel covers a 4:3 window from edge to edge.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct MenuPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* At(int x, int y) const {
        return rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    }
};

MenuPicture Load(const fs::path& path) {
    MenuPicture p;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.width = s->w;
    p.height = s->h;
    p.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(p.rgba.data() + static_cast<size_t>(y) * s->w * 4,
                    static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return p;
}

// Plays `script` in the built game on a fresh profile; its screenshots land in `dir`.
bool Play(const fs::path& dir, const std::string& script) {
    const fs::path file = dir / "shots.hr";
    std::ofstream(file) << script;
    const std::string cmd = std::string("HAULROAD_ASSETS='") + HAULROAD_ASSETS_DIR + "' '" +
                            HAULROAD_TEST_BIN + "' --headless --fresh-data --data-dir '" +
                            (dir / "data").string() + "' --script '" + file.string() +
                            "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

class MenuPixels : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("haulroad-menu-pixels-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(MenuPixels, ALockedLevelTileShowsItsNumber) {
    ASSERT_TRUE(Play(dir_,
                     "scene MainMenu\nrun 0.5\n"
                     "click PrivacyDoneButton\nframes 1\nclick InformationDoneButton\nframes 1\n"
                     "click DailyRewardCloseButton\nframes 1\n"
                     "click PlayButton\nrun 0.5\n"
                     "expect active Level2Lock\nexpect active Level3Lock\n"
                     "screenshot " +
                         (dir_ / "levels.png").string() + "\n"));
    const MenuPicture shot = Load(dir_ / "levels.png");
    ASSERT_EQ(shot.width, 1280);
    // Tiles 2 and 3 are 118 px apart in the top row, both locked; their numbers sit in the
    // middle of each tile, clear of the lock badge in the corner. If the number did not show,
    // the two would be the same picture.
    const int step = 118, x0 = 640 - 413 - 30, y0 = 360 - 196 - 16, w = 60, h = 32;
    int differ = 0, ink = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const uint8_t* a = shot.At(x, y);
            const uint8_t* b = shot.At(x + step, y);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60)
                ++differ;
            if (a[0] + a[1] + a[2] < 200) ++ink;  // dark caption on the light tile
        }
    EXPECT_GT(ink, 80) << "no caption on the locked tile";
    EXPECT_GT(differ, 20) << "the locked tiles 2 and 3 look the same: no number shows";
}

TEST_F(MenuPixels, TheGarageCoversTheMenuYardBehindIt) {
    // The same garage over a noon yard and over a night yard: not one pixel may differ. Its
    // rating bars grow when it opens, so both shots wait until they have settled.
    const std::string noon = (dir_ / "noon.png").string(), night = (dir_ / "night.png").string();
    ASSERT_TRUE(Play(dir_,
                     "scene MainMenu\nrun 0.5\n"
                     "click PrivacyDoneButton\nframes 1\nclick InformationDoneButton\nframes 1\n"
                     "click DailyRewardCloseButton\nframes 1\n"
                     "click GarageButton\nrun 3\n"
                     "expect active GaragePanel\nscreenshot " +
                         noon +
                         "\n"
                         "click GarageCloseButton\nclick LookButton\nclick TimeOfDayTab\n"
                         "click NightButton\nclick WeatherTab\nclick RainyButton\nrun 0.5\n"
                         "click GarageButton\nrun 3\nscreenshot " +
                         night + "\n"));
    const MenuPicture a = Load(noon), b = Load(night);
    ASSERT_EQ(a.width, 1280);
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    size_t differ = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] ||
            a.rgba[i + 2] != b.rgba[i + 2])
            ++differ;
    EXPECT_EQ(differ, 0u) << "the yard shows through the garage";
}

TEST_F(MenuPixels, TheLevelPanelCoversA4x3WindowToItsEdges) {
    // At 4:3 the layout is taller than the 1280 x 720 reference: the yard behind the menu must
    // not show in bands above and below the panel. The top and bottom rows are all the panel's
    // one opaque colour.
    const std::string shot = (dir_ / "levels43.png").string();
    ASSERT_TRUE(Play(dir_,
                     "scene MainMenu\nrun 0.5\n"
                     "click PrivacyDoneButton\nframes 1\nclick InformationDoneButton\nframes 1\n"
                     "click DailyRewardCloseButton\nframes 1\n"
                     "click PlayButton\nrun 0.5\nwindow 1024 768\n"
                     "run 0.5\nexpect active LevelPanel\nscreenshot " +
                         shot + "\n"));
    const MenuPicture p = Load(shot);
    ASSERT_GT(p.width, 0);
    ASSERT_EQ(p.width * 3, p.height * 4);
    const uint8_t* ref = p.At(p.width / 2, p.height - 3);
    int off = 0;
    for (int y : {2, 20, p.height - 20, p.height - 3})
        for (int x = 0; x < p.width; x += 4) {
            const uint8_t* c = p.At(x, y);
            if (std::abs(c[0] - ref[0]) + std::abs(c[1] - ref[1]) + std::abs(c[2] - ref[2]) > 6)
                ++off;
        }
    EXPECT_EQ(off, 0) << "the menu shows beside the level panel at 4:3";
    EXPECT_LT(ref[0] + ref[1] + ref[2], 150) << "the edge is not the panel's dark colour";
}

}  // namespace

TEST_F(MenuPixels, TheSettingsDialogueDimsTheFreeCoinsOffer) {
    // The offer sits over the menu's panels, but a dialogue dims all behind it; a bright offer
    // over the dim would take a click the dialogue is meant to keep.
    const std::string open = (dir_ / "menu.png").string(),
                      dimmed = (dir_ / "settings.png").string();
    ASSERT_TRUE(Play(dir_,
                     "scene MainMenu\nrun 0.5\n"
                     "click PrivacyDoneButton\nframes 1\nclick InformationDoneButton\nframes 1\n"
                     "click DailyRewardCloseButton\nframes 1\n"
                     "expect active MenuFreeCoinsButton\nscreenshot " +
                         open + "\nclick SettingsButton\nrun 0.5\nexpect active SettingsPanel\n" +
                         "screenshot " + dimmed + "\n"));
    const MenuPicture before = Load(open), after = Load(dimmed);
    ASSERT_EQ(before.width, 1280);
    ASSERT_EQ(after.width, 1280);
    // The middle of the offer's button, right of the dialogue, away from its caption.
    const uint8_t* lit = before.At(1080, 560);
    const uint8_t* dim = after.At(1080, 560);
    EXPECT_GT(lit[0], 180) << "the offer is not shown on the menu";
    EXPECT_LT(dim[0] + dim[1] + dim[2], (lit[0] + lit[1] + lit[2]) / 2)
        << "the offer stays bright over the settings dialogue's dim";
}
