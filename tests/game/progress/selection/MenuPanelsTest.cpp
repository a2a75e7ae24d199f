// The main menu's panels: level panel locks and stars, vehicle and environment purchases with
// mission coins, the spinner, and the look panel.
#include <gtest/gtest.h>

#include "game/progress/selection/MissionChoice.h"
#include "game/progress/store/GameIds.h"
#include "engine/Runtime.h"
#include "game/progress/selection/panels/BusSelection.h"
#include "game/progress/selection/panels/EnvSelection.h"
#include "game/progress/selection/panels/LoadingSpin.h"
#include "game/progress/selection/panels/MainMenu.h"
#include "game/progress/selection/panels/SelectionMenuController.h"
#include "game/progress/selection/panels/StateSelection.h"
#include "game/progress/selection/panels/TaskSelection.h"

namespace {

using engine::GameObject;
using engine::Runtime;

// Has to differ from TaskSelection::kStarColor, or a star left alone could not be told from a lit
// one.
constexpr engine::Color kEditorStar{0.3f, 0.3f, 0.3f, 1};
// The tests index levels up to 5 directly, so a smaller number would run past the button and star
// vectors.
constexpr int kLevels = 6;

// A menu like the shipped one, small: every panel starts active and the menu hides them.
struct Menu {
    engine::Ref<game::MainMenu> menu;
    engine::Ref<game::TaskSelection> tasks;
    engine::Ref<game::StateSelection> states;
    engine::Ref<game::BusSelection> buses;
    engine::Ref<game::EnvSelection> envs;
    engine::Ref<GameObject> menuPanel, levelPanel, vehiclePanel, envPanel, spinner, blackOut;
    engine::Ref<GameObject> lockBus1, lockBus2, lockEnv1, freeEnv;
    // Each vector is indexed by level or vehicle number, and levelButtons and stars run in
    // parallel, as do vehicleButtons and previews.
    std::vector<engine::Ref<GameObject>> levelButtons, stars, vehicleButtons, previews;
    engine::Ref<engine::Text> menuCoins, busCoins, envCoins;
};

// Creates the children in list order and prefixes each with the parent's name, so "Lock" under
// Level2 becomes Level2Lock. The order matters because LockShown finds a child by index. A null
// parent puts the object at the root.
GameObject* WithChildren(Runtime& rt, const std::string& name, GameObject* parent,
                         std::initializer_list<const char*> children) {
    auto* o = rt.CreateObject(name, parent ? &parent->transform() : nullptr);
    for (const char* c : children) rt.CreateObject(name + c, &o->transform());
    return o;
}

Menu BuildMenu(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    Menu m;
    auto* canvas = rt.CreateObject("Canvas");
    // The panels hang directly under Canvas, which makes the path Canvas/LevelPanel/Level2 used by
    // the spinner test valid. Renaming or nesting them differently breaks that lookup.
    auto* ct = &canvas->transform();
    m.blackOut = rt.CreateObject("BlackOut", ct);
    m.spinner = rt.CreateObject("Spinner", ct);
    m.spinner->AddComponent<game::LoadingSpin>();
    // The spinner starts hidden because showing it is what begins the delayed mission load; left
    // active, it would also make every check that a choice was accepted meaningless.
    m.spinner->SetActive(false);
    m.menuPanel = rt.CreateObject("MenuPanel", ct);
    m.menuCoins =
        rt.CreateObject("MenuCoins", &m.menuPanel->transform())->AddComponent<engine::Text>();

    auto* level = rt.CreateObject("LevelPanel", ct);
    m.levelPanel = level;
    // In each level button child 0 is the label and child 1 the lock. The stars are a separate
    // object beside the button, so they are hidden or shown on their own.
    for (int i = 0; i < kLevels; ++i) {
        m.levelButtons.emplace_back(
            WithChildren(rt, "Level" + std::to_string(i), level, {"Label", "Lock"}));
        auto* s = WithChildren(rt, "Stars" + std::to_string(i), level, {"A", "B", "C"});
        // Gives each star image a known colour, so a test can see exactly which ones the panel
        // recoloured.
        for (auto* ch : s->transform().children())
            ch->gameObject().AddComponent<engine::Image>()->color = kEditorStar;
        m.stars.emplace_back(s);
    }

    auto* vehicles = rt.CreateObject("VehiclePanel", ct);
    m.vehiclePanel = vehicles;
    // Three vehicles but only two lock objects: vehicle 0 has none, and LockBus1 and LockBus2
    // belong to indices 1 and 2.
    for (int i = 0; i < 3; ++i) {
        auto* b = rt.CreateObject("Bus" + std::to_string(i), &vehicles->transform());
        b->AddComponent<engine::Image>();
        m.vehicleButtons.emplace_back(b);
        m.previews.emplace_back(
            rt.CreateObject("Preview" + std::to_string(i), &vehicles->transform()));
    }
    m.lockBus1 = WithChildren(rt, "LockBus1", vehicles, {"Overlay"});
    m.lockBus2 = WithChildren(rt, "LockBus2", vehicles, {"Overlay"});
    m.busCoins = rt.CreateObject("BusCoins", &vehicles->transform())->AddComponent<engine::Text>();

    auto* envs = rt.CreateObject("EnvPanel", ct);
    m.envPanel = envs;
    m.freeEnv = WithChildren(rt, "Env0", envs, {"Overlay"});
    // Environment 0 is the free one, so its overlay is hidden from the start, while that of Env1
    // stays active until it is bought.
    m.freeEnv->transform().GetChild(0)->gameObject().SetActive(false);
    m.lockEnv1 = WithChildren(rt, "Env1", envs, {"Overlay"});
    m.envCoins = rt.CreateObject("EnvCoins", &envs->transform())->AddComponent<engine::Text>();

    auto* settings = rt.CreateObject("Settings", ct);
    auto* levelSelection = rt.CreateObject("LevelSelection", ct);
    auto* loading = rt.CreateObject("Loading", ct);

    // The menu first, so its start hides the panels before theirs run.
    auto* menu = canvas->AddComponent<game::MainMenu>();
    menu->mapSelection = level;
    menu->BusSelection = vehicles;
    menu->EnvSelection = envs;
    menu->LevelSelection = levelSelection;
    menu->blackOut = m.blackOut;
    menu->Loading = loading;
    menu->TotalCoins = m.menuCoins;
    menu->SettingController = settings;
    m.menu = menu;

    // StateSelection and TaskSelection sit on the same level panel and share its spinner and
    // black-out. Both offer a way to choose a level, so hiding the panel from either one hides it
    // for both.
    auto* states = level->AddComponent<game::StateSelection>();
    states->MainMenu = m.menuPanel;
    states->loadingSpin = m.spinner;
    states->blackOut = m.blackOut;
    m.states = states;
    auto* tasks = level->AddComponent<game::TaskSelection>();
    tasks->BlackOut = m.blackOut;
    tasks->BusSelection = vehicles;
    tasks->LoadingSpin = m.spinner;
    tasks->Tasks = m.levelButtons;
    tasks->LevelStars = m.stars;
    m.tasks = tasks;

    auto* buses = vehicles->AddComponent<game::BusSelection>();
    buses->BlackOut = m.blackOut;
    buses->EnvSelection = envs;
    buses->TotalCoins = m.busCoins;
    buses->LoadingSpin = m.spinner;
    buses->LockBus1 = m.lockBus1;
    buses->LockBus2 = m.lockBus2;
    // Images holds the preview objects and Buss the buttons whose colour is changed, both in
    // vehicle order. Swapping the two lists would highlight previews and hide buttons.
    buses->images = m.previews;
    buses->Buss = m.vehicleButtons;
    m.buses = buses;

    auto* env = envs->AddComponent<game::EnvSelection>();
    env->busSelection = vehicles;
    env->LoadingSpin = m.spinner;
    env->BlackOut = m.blackOut;
    env->TotalCoins = m.envCoins;
    env->LockEnv1 = m.lockEnv1;
    m.envs = env;
    return m;
}

// Reads the child's own active flag, not its visibility in the hierarchy, so the answer does not
// depend on whether the panel around it is open.
bool LockShown(const engine::Ref<GameObject>& o, int child) {
    return o->transform().GetChild(child)->gameObject().activeSelf();
}

// Takes the level first, then the star from left to right in child order. Both must exist, since
// neither index is checked here.
engine::Color StarColor(const Menu& m, int level, int star) {
    return m.stars[static_cast<size_t>(level)]
        ->transform()
        .GetChild(star)
        ->gameObject()
        .GetComponent<engine::Image>()
        ->color;
}

struct MenuTest : ::testing::Test {
    Runtime rt;
    std::shared_ptr<engine::CaptureSink> cap = std::make_shared<engine::CaptureSink>();
    MenuTest() {
        rt.log().AddSink(cap);
        // The mission scene is a stub with one object; the spinner needs a registered target for
        // its load to complete.
        rt.scenes().Register("GamePlay", [](Runtime& r) { r.CreateObject("Mission"); });
    }
    // Builds a menu and runs one frame, in which the menu's start hides the panels. Preferences a
    // test wants start-up to see must be set before this call. A panel's own start-up results
    // appear only after it is shown and another frame has run.
    Menu Open() {
        Menu m = BuildMenu(rt);
        rt.Step(0.02f);
        return m;
    }
    // Opens a panel the way its menu button does, and lets its first frame run.
    void Show(const engine::Ref<GameObject>& panel) {
        panel->SetActive(true);
        rt.Step(0.02f);
    }
};

TEST_F(MenuTest, FreshInstallShowsOnlyTheMenuAndLevelZeroOpen) {
    Menu m = Open();
    for (auto* p : {&m.levelPanel, &m.vehiclePanel, &m.envPanel}) EXPECT_FALSE((*p)->activeSelf());
    EXPECT_FALSE(rt.FindAny("Settings")->activeSelf());
    EXPECT_FALSE(rt.FindAny("Loading")->activeSelf());
    // No coin total is stored, and the label still has to read as zero instead of keeping its
    // initial text.
    EXPECT_EQ(m.menuCoins->text, "0");

    m.menu->PlayClick();
    EXPECT_TRUE(m.levelPanel->activeSelf());
    EXPECT_TRUE(m.blackOut->activeSelf());
    EXPECT_TRUE(cap->Contains("Trying To Show AdPlayButtonPress"));
    // PlayClick has only activated the level panel; locks and stars are checked after this frame,
    // once the panel has started.
    rt.Step(0.02f);
    EXPECT_FALSE(LockShown(m.levelButtons[0], 1));
    EXPECT_TRUE(m.stars[0]->activeSelf());
    // Level 0 is open, so its stars are shown, but with no stored rating none of them is coloured.
    for (int s = 0; s < 3; ++s) EXPECT_EQ(StarColor(m, 0, s), kEditorStar);
    for (int i = 1; i < kLevels; ++i) {
        EXPECT_TRUE(LockShown(m.levelButtons[static_cast<size_t>(i)], 1)) << i;
        EXPECT_FALSE(m.stars[static_cast<size_t>(i)]->activeSelf()) << i;
    }
}

TEST_F(MenuTest, StoreLinksOpenThroughTheUrlGate) {
    Menu m = Open();
    m.menu->rateUs();
    m.menu->MoreAppsClick();
    m.menu->OpenThisUrl("file:///etc/passwd");
    // The whole list is compared, so this checks the order of the two store links and also that
    // the file URL added no entry.
    EXPECT_EQ(
        rt.app().openedUrls(),
        (std::vector<std::string>{"market://details?id=com.haulroad.game",
                                  "https://play.google.com/store/apps/developer?id=Haulroad"}));
    EXPECT_TRUE(cap->Contains("StoreLinks is missing; using default links"));
}

TEST_F(MenuTest, LevelsUpToLockFromOpenAndShowTheirStoredStars) {
    // The value is the highest open level, not the first locked one: 3 opens levels 0 to 3 and
    // leaves 4 and 5 locked, which is what i > 3 expresses below.
    rt.prefs().SetInt("lockFrom", 3);
    rt.prefs().SetInt("Star1", 2);
    rt.prefs().SetInt("Star2", 7);  // more than there are images
    rt.prefs().SetInt("Star5", 3);  // a locked level's stars stay hidden and uncoloured
    Menu m = Open();
    Show(m.levelPanel);
    for (int i = 0; i < kLevels; ++i)
        EXPECT_EQ(LockShown(m.levelButtons[static_cast<size_t>(i)], 1), i > 3) << i;
    // A rating of 2 colours stars 0 and 1 and leaves star 2 in the editor colour, so stars fill
    // from the first child on.
    EXPECT_EQ(StarColor(m, 1, 0), game::TaskSelection::kStarColor);
    EXPECT_EQ(StarColor(m, 1, 1), game::TaskSelection::kStarColor);
    EXPECT_EQ(StarColor(m, 1, 2), kEditorStar);
    // The stored 7 is limited to the three images present, so all three are lit and nothing past
    // them is touched.
    for (int s = 0; s < 3; ++s) EXPECT_EQ(StarColor(m, 2, s), game::TaskSelection::kStarColor);
    EXPECT_EQ(StarColor(m, 5, 0), kEditorStar);
    EXPECT_TRUE(cap->Contains("starNum 2"));
    EXPECT_EQ(m.tasks->lockFrom, 3);

    m.tasks->StarAssignment(40);  // no such level: logged, nothing else
    EXPECT_TRUE(cap->Contains("no star images for level 40"));
}

TEST_F(MenuTest, OnlyAnOpenLevelStartsTheSpinnerWhichLoadsTheMission) {
    rt.prefs().SetInt("lockFrom", 2);
    Menu m = Open();
    Show(m.levelPanel);

    // With lockFrom at 2, level 4 is locked. Picking it and then pressing its button must keep the
    // panel open and the spinner hidden, so the refusal leaves the player where they were.
    m.tasks->SelectLevelNum(4);
    m.tasks->SelectBus(m.levelButtons[4].get());
    EXPECT_TRUE(m.levelPanel->activeSelf());
    EXPECT_FALSE(m.spinner->activeSelf());
    // When called by name, the argument is text that has to be resolved to an object. A name
    // matching nothing must have no effect.
    m.tasks->CallOperation("SelectBus", std::string("NoSuchButton"));
    EXPECT_FALSE(m.spinner->activeSelf());

    // Level 2 equals lockFrom, the highest level still open, so this also checks that the limit is
    // inclusive.
    m.tasks->SelectLevelNum(2);
    m.tasks->CallOperation("SelectBus", std::string("Canvas/LevelPanel/Level2"));
    EXPECT_FALSE(m.levelPanel->activeSelf());
    EXPECT_TRUE(m.spinner->activeSelf());
    EXPECT_TRUE(cap->Contains("Selected task 2"));
    EXPECT_EQ(rt.prefs().GetInt("SelectedState"), 2);

    // The load waits for the spinner: it has not happened after 0.9 and has after a further 0.2,
    // which puts the delay between 0.9 and 1.1. Widening the first run beyond that range would
    // make the check fail.
    rt.Run(0.9f, 50);
    EXPECT_NE(rt.scenes().currentSceneName(), "GamePlay");
    rt.Run(0.2f, 50);
    EXPECT_EQ(rt.scenes().currentSceneName(), "GamePlay");
}

TEST_F(MenuTest, StatePanelStoresTheLevelAndItsBackReturnsToTheMenu) {
    Menu m = Open();
    Show(m.levelPanel);
    // Show activates only the level panel, so the menu is hidden by hand here. Otherwise the check
    // that back brings it up again would pass without backPresed doing anything.
    m.menuPanel->SetActive(false);
    m.states->backPresed();
    EXPECT_FALSE(m.levelPanel->activeSelf());
    EXPECT_TRUE(m.menuPanel->activeSelf());

    Show(m.levelPanel);
    // Nothing is stored for lockFrom yet, so only level 0 is open. The refused choice must neither
    // write SelectedState nor close the panel.
    m.states->stateSelected(3);
    EXPECT_FALSE(rt.prefs().HasKey("SelectedState")) << "level 3 is locked";
    EXPECT_TRUE(m.levelPanel->activeSelf());
    EXPECT_FALSE(m.spinner->activeSelf());

    // The limit is raised while the panel stays open and no frame runs before the next choice, so
    // stateSelected has to read the stored value when called and not one cached at start-up.
    rt.prefs().SetInt("lockFrom", 3);
    m.states->stateSelected(3);
    EXPECT_EQ(rt.prefs().GetInt("SelectedState"), 3);
    EXPECT_FALSE(m.levelPanel->activeSelf());
    EXPECT_TRUE(m.spinner->activeSelf());
}

TEST_F(MenuTest, VehiclePanelResetsTheEnvironmentAndHighlightsTheStoredVehicle) {
    // Starts from environment 1 so that the reset to 0 below is a visible change, not just the
    // default.
    rt.prefs().SetInt("SelectedEnv", 1);
    rt.prefs().SetInt("SelectedBus", 1);
    rt.prefs().SetInt("BusTotalCoins", 120);
    Menu m = Open();
    // Show is not used here: FreeClick itself has to open the vehicle panel, whose start-up in the
    // next frame produces the results checked below.
    m.menu->FreeClick();
    EXPECT_EQ(rt.prefs().GetInt("FreeMode"), 1);
    rt.Step(0.02f);
    EXPECT_EQ(rt.prefs().GetInt("SelectedEnv"), 0);
    EXPECT_EQ(m.busCoins->text, "120");
    // Vehicle 1 is the stored choice but has not been bought. Being selected does not hide its
    // lock.
    EXPECT_TRUE(LockShown(m.lockBus1, 0));
    EXPECT_TRUE(LockShown(m.lockBus2, 0));
    for (int i = 0; i < 3; ++i) {
        // The chosen vehicle is drawn at full brightness and the others at half, and only its
        // preview is active. For the stored index 1 that gives 0.5, 1.0, 0.5.
        const float c = i == 1 ? 1.0f : 0.5f;
        EXPECT_EQ(m.vehicleButtons[static_cast<size_t>(i)]->GetComponent<engine::Image>()->color,
                  engine::Color(c, c, c, 1));
        EXPECT_EQ(m.previews[static_cast<size_t>(i)]->activeSelf(), i == 1);
    }
    // Choosing takes two calls: the first passes the number, the second acts on it. The previews
    // are checked only after both.
    m.buses->SelectBusNum(2);
    m.buses->SelectBus();
    EXPECT_TRUE(m.previews[2]->activeSelf());
    EXPECT_FALSE(m.previews[1]->activeSelf());
}

TEST_F(MenuTest, FreeDriveNamesItsLevelAndALaterPlayIsAMissionAgain) {
    // "FreeMode" never goes back to 0, so the level stored is what tells the mission it is a
    // free drive; Play then brings back the mission last picked, or level 0 if that is locked.
    const struct { int lockFrom, picked, played; } cases[] = {{5, 4, 4}, {5, 0, 0}, {2, 9, 0}};
    for (const auto& c : cases) {
        // The preferences are set again for each case because FreeClick overwrites SelectedState.
        // The menus of earlier cases are still in the scene, so the test works through the
        // references in m and not by object name.
        rt.prefs().SetInt("lockFrom", c.lockFrom);
        rt.prefs().SetInt("SelectedLevel", c.picked);
        rt.prefs().SetInt("SelectedState", c.picked);
        Menu m = Open();
        m.menu->FreeClick();
        EXPECT_EQ(rt.prefs().GetInt("FreeMode"), 1);
        EXPECT_EQ(rt.prefs().GetInt("SelectedState"), game::kFreeDriveLevel);
        // Free drive replaces SelectedState but leaves SelectedLevel alone, and that is where
        // PlayClick can find the last mission. In the third case the pick is 9 while lockFrom is
        // 2, so it falls back to 0.
        EXPECT_EQ(rt.prefs().GetInt("SelectedLevel"), c.picked);
        EXPECT_EQ(game::MissionChoice::Instance().Level(), game::kFreeDriveLevel);
        m.menu->PlayClick();
        EXPECT_EQ(rt.prefs().GetInt("SelectedState"), c.played) << c.picked;
        EXPECT_EQ(rt.prefs().GetInt("FreeMode"), 1);
        // A second Play leaves a mission choice as it is.
        rt.prefs().SetInt("SelectedState", 1);
        m.menu->PlayClick();
        // Restoring again would give 4, 0 and 0 in the three cases. The 1 surviving shows that
        // PlayClick acts only when the stored level is the free-drive one.
        EXPECT_EQ(rt.prefs().GetInt("SelectedState"), 1);
    }
}

TEST_F(MenuTest, VehicleBoughtWithExactlyItsPriceStaysBoughtAndIsNeverChargedTwice) {
    // One coin below the price of 500, so the first attempt tests the near side of the limit: no
    // coins taken, nothing stored, lock still shown.
    rt.prefs().SetInt("BusTotalCoins", 499);
    {
        Menu m = Open();
        Show(m.vehiclePanel);
        m.buses->PurchaseBus1(500);
        EXPECT_EQ(rt.prefs().GetInt("BusTotalCoins"), 499);
        EXPECT_EQ(rt.prefs().GetInt("LockBus1"), 0);
        EXPECT_TRUE(LockShown(m.lockBus1, 0));

        // Exactly the price is enough, so the comparison must include equality: 500 - 500 leaves
        // 0. The stored LockBus1 turns to 1 when the vehicle is bought, so despite its name 1
        // means owned and 0 means locked.
        rt.prefs().SetInt("BusTotalCoins", 500);
        m.buses->PurchaseBus1(500);
        EXPECT_EQ(rt.prefs().GetInt("BusTotalCoins"), 0);
        EXPECT_EQ(rt.prefs().GetInt("LockBus1"), 1);
        EXPECT_FALSE(LockShown(m.lockBus1, 0));
        EXPECT_TRUE(LockShown(m.lockBus2, 0));
        EXPECT_EQ(m.busCoins->text, "0");

        // 800 coins would cover the price again, so an unchanged total shows that ownership is
        // checked before charging, not that funds ran out.
        rt.prefs().SetInt("BusTotalCoins", 800);
        m.buses->PurchaseBus1(500);
        EXPECT_EQ(rt.prefs().GetInt("BusTotalCoins"), 800);
    }
    rt.scenes().Register("Again", [](Runtime&) {});
    // Loading an empty scene clears the first menu, while the preferences live on in the same
    // runtime. The second menu can then know of the purchase only from what was stored.
    rt.scenes().LoadNow("Again");
    Menu again = Open();
    Show(again.vehiclePanel);
    EXPECT_FALSE(LockShown(again.lockBus1, 0));
    EXPECT_TRUE(LockShown(again.lockBus2, 0));
}

TEST_F(MenuTest, VehiclePlayGoesToEnvironmentsUntilFreeDriveWasUsed) {
    for (int freeMode : {0, 1}) {
        rt.prefs().SetInt("FreeMode", freeMode);
        rt.prefs().SetInt("SelectedBus", 2);
        Menu m = Open();
        Show(m.vehiclePanel);
        m.buses->PlayClick();
        // The vehicle panel closes on both routes; FreeMode decides what follows. With 0 the
        // environment panel opens, with 1 that step is skipped and the spinner starts the load.
        EXPECT_FALSE(m.vehiclePanel->activeSelf());
        EXPECT_EQ(m.envPanel->activeSelf(), freeMode == 0) << freeMode;
        EXPECT_EQ(m.spinner->activeSelf(), freeMode == 1) << freeMode;
        EXPECT_TRUE(cap->Contains("Selected Bus 2"));
        rt.scenes().Register("Blank", [](Runtime&) {});
        // Leaves the menu before the next pass builds another. It also comes before any further
        // frame, so the spinner shown in the free-drive pass gets no time to load the mission.
        rt.scenes().LoadNow("Blank");
    }
}

TEST_F(MenuTest, LockedEnvironmentCannotStartUntilBought) {
    rt.prefs().SetInt("BusTotalCoins", 300);
    Menu m = Open();
    Show(m.envPanel);
    EXPECT_EQ(m.envCoins->text, "300");
    EXPECT_TRUE(LockShown(m.lockEnv1, 0));
    // The number is set first and the button pressed second, as for levels. While the environment
    // is locked the press must leave the panel open and start nothing.
    m.envs->SelectEnvNum(1);
    m.envs->SelectEnv(m.lockEnv1.get());
    EXPECT_TRUE(m.envPanel->activeSelf());
    EXPECT_FALSE(m.spinner->activeSelf());

    // The price equals the whole balance, so 300 - 300 leaves 0, and the label must follow at once
    // because no frame runs before it is read.
    m.envs->PurchaseEnv1(300);
    EXPECT_EQ(rt.prefs().GetInt("BusTotalCoins"), 0);
    EXPECT_EQ(rt.prefs().GetInt("LockEnv1"), 1);
    EXPECT_EQ(m.envCoins->text, "0");
    // The same button as before, now reached by name. It goes through without a new SelectEnvNum
    // call, so the number 1 given before the purchase has to be kept.
    m.envs->CallOperation("SelectEnv", std::string("Env1"));
    EXPECT_FALSE(m.envPanel->activeSelf());
    EXPECT_TRUE(m.spinner->activeSelf());
    EXPECT_TRUE(cap->Contains("Selected Env 1"));
}

TEST_F(MenuTest, ClosingPanelsWalksBackAndAsksForTheMenuAd) {
    Menu m = Open();
    Show(m.envPanel);
    m.envs->Close();
    EXPECT_FALSE(m.envPanel->activeSelf());
    EXPECT_TRUE(m.vehiclePanel->activeSelf());
    // Lets the vehicle panel run its first frame before it is closed, as it would when opened by a
    // player.
    rt.Step(0.02f);
    m.buses->Close();
    EXPECT_FALSE(m.vehiclePanel->activeSelf());
    EXPECT_TRUE(cap->Contains("Trying To Show AdGameplayHome"));
    // The vehicle panel has just logged the same ad message. Without clearing the capture, the
    // last check would pass on that older line even if the level panel logged nothing.
    cap->Clear();
    Show(m.levelPanel);
    m.tasks->Close();
    EXPECT_FALSE(m.levelPanel->activeSelf());
    EXPECT_TRUE(m.vehiclePanel->activeSelf());
    EXPECT_TRUE(cap->Contains("Trying To Show AdGameplayHome"));
}

// ---- Look panel

struct Look {
    engine::Ref<game::SelectionMenuController> look;
    engine::Ref<engine::Light> sky;
    engine::Ref<GameObject> blackOut, rain, thunder, menu;
    std::vector<engine::Ref<GameObject>> subMenus;
};

Look BuildLook(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    Look l;
    l.sky = rt.CreateObject("Sky")->AddComponent<engine::Light>();
    l.blackOut = rt.CreateObject("BlackOut");
    // Hidden at the start, so that finding it active shows a fade was requested, and finding it
    // hidden shows it was not.
    l.blackOut->SetActive(false);
    // Rain and thunder are left active, so weather without a storm has to switch them off
    // explicitly.
    l.rain = rt.CreateObject("Rain");
    l.thunder = rt.CreateObject("Thunder");
    auto* menu = rt.CreateObject("SelectionMenu");
    menu->AddComponent<engine::Animator>();
    menu->AddComponent<engine::Image>();
    l.menu = menu;
    auto* c = rt.CreateObject("Look")->AddComponent<game::SelectionMenuController>();
    c->BlackOut = l.blackOut;
    c->skyLight = l.sky;
    c->RainParticles = l.rain;
    c->ThunderStorm = l.thunder;
    c->SelectionMenu = menu;
    // The tests identify sprites and textures by these names, so the names must stay distinct
    // within each pair.
    c->SlideIn = rt.resources().MakeSprite("SlideIn", 8, 8);
    c->SlideOut = rt.resources().MakeSprite("SlideOut", 8, 8);
    for (int i = 0; i < 3; ++i) l.subMenus.emplace_back(rt.CreateObject("Sub" + std::to_string(i)));
    c->SubMenu = l.subMenus;
    c->TruckMaterial = std::make_shared<engine::Material>();
    c->TankerMaterial = std::make_shared<engine::Material>();
    // Two truck textures make 0 and 1 the valid indices, while the tanker below has just index 0.
    // The different lengths keep one list's limit from passing for the other's.
    c->TruckTextures = {rt.resources().MakeSprite("TruckRed", 8, 8),
                        rt.resources().MakeSprite("TruckBlue", 8, 8)};
    c->TankerTextures = {rt.resources().MakeSprite("TankerSteel", 8, 8)};
    l.look = c;
    return l;
}

TEST(LookPanel, TimeOfDayRows) {
    // A colour that none of the look settings uses, so finding it afterwards means the ambient
    // colour was not written.
    constexpr engine::Color kUntouched{0.01f, 0.02f, 0.03f, 1};
    struct Row {
        int v;
        float intensity;
        engine::Color ambient;
    };
    // Value 2 changes the light but not the ambient colour. The unlisted 9 still sets an intensity
    // of 1.4 and leaves the ambient colour alone, so an unknown value is not simply ignored.
    const Row rows[] = {
        {0, 0.8f, game::SelectionMenuController::kWarmSky},
        {1, 1.4f, game::SelectionMenuController::kBlueSky},
        {2, 1.2f, kUntouched},
        {3, 0.1f, game::SelectionMenuController::kGreySky},
        {9, 1.4f, kUntouched},
    };
    for (const Row& r : rows) {
        Runtime rt;
        Look l = BuildLook(rt);
        rt.renderSettings().ambientSkyColor = kUntouched;
        l.look->TimeLine(r.v);
        EXPECT_TRUE(l.blackOut->activeSelf()) << r.v;
        EXPECT_FLOAT_EQ(l.sky->intensity, r.intensity) << r.v;
        EXPECT_EQ(rt.renderSettings().ambientSkyColor, r.ambient) << r.v;
    }
}

TEST(LookPanel, WeatherRows) {
    constexpr engine::Color kUntouched{0.01f, 0.02f, 0.03f, 1};
    struct Row {
        int v;
        float intensity;
        engine::Color ambient;
        bool fog;
        float density;  // read only with fog on
        bool storm;
    };
    // Only row 1 is a storm; row 2 has denser fog, 0.025 against 0.01, but no rain or thunder. The
    // unlisted -1 still sets a light of 0.9 and a blue sky and turns fog off.
    const Row rows[] = {
        {0, 1.2f, game::SelectionMenuController::kBlueSky, false, 0, false},
        {1, 0.2f, kUntouched, true, 0.01f, true},
        {2, 0.1f, game::SelectionMenuController::kGreySky, true, 0.025f, false},
        {-1, 0.9f, game::SelectionMenuController::kBlueSky, false, 0, false},
    };
    for (const Row& r : rows) {
        Runtime rt;
        Look l = BuildLook(rt);
        auto& render = rt.renderSettings();
        render.ambientSkyColor = kUntouched;
        // Fog starts as the opposite of what the row expects, so the call has to write it in both
        // directions. Row 0, for example, begins with fog on and must end with it off.
        render.fog = !r.fog;
        // Starts in a mode no row expects, so the exponential mode seen below must have been set
        // by the call.
        render.fogMode = engine::FogMode::Linear;
        l.look->WeatherSelection(r.v);
        EXPECT_FLOAT_EQ(l.sky->intensity, r.intensity) << r.v;
        EXPECT_EQ(render.ambientSkyColor, r.ambient) << r.v;
        EXPECT_EQ(render.fog, r.fog) << r.v;
        if (r.fog) {
            EXPECT_EQ(render.fogMode, engine::FogMode::Exponential) << r.v;
            EXPECT_FLOAT_EQ(render.fogDensity, r.density) << r.v;
        }
        EXPECT_EQ(l.rain->activeSelf(), r.storm) << r.v;
        EXPECT_EQ(l.thunder->activeSelf(), r.storm) << r.v;
        EXPECT_FALSE(l.blackOut->activeSelf()) << "weather does not fade";
    }
}

TEST(LookPanel, SkinsChangeOnlyForTexturesThereAre) {
    Runtime rt;
    Look l = BuildLook(rt);
    auto truck = l.look->TruckMaterial;
    l.look->TruckSelection(1);
    EXPECT_EQ(truck->mainTexture()->name, "TruckBlue");
    // The invalid values sit just outside the list: 2 equals its size and -1 is below zero.
    // TruckBlue has to stay, so a bad index neither clears the texture nor falls back to the
    // first.
    for (int bad : {2, -1}) {
        l.look->TruckSelection(bad);
        EXPECT_EQ(truck->mainTexture()->name, "TruckBlue") << bad;
    }
    l.look->TankerSelection(0);
    EXPECT_EQ(l.look->TankerMaterial->mainTexture()->name, "TankerSteel");
    // Index 1 is valid for trucks but already past the end for tankers, so the check must use the
    // tanker list's own size.
    l.look->TankerSelection(1);
    EXPECT_EQ(l.look->TankerMaterial->mainTexture()->name, "TankerSteel");
}

TEST(LookPanel, MenuSlidesInAndOutAndSubMenusToggleAlone) {
    Runtime rt;
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    Look l = BuildLook(rt);
    auto* animator = l.menu->GetComponent<engine::Animator>();
    auto* image = l.menu->GetComponent<engine::Image>();

    // One operation serves both directions and goes by the current slide state. The two animator
    // flags must always end up opposite, and the sprite has to match the direction taken.
    l.look->OpenSelectionMenu();  // not slid out yet: this closes
    EXPECT_TRUE(animator->GetBool("isSlideOut"));
    EXPECT_FALSE(animator->GetBool("isSlideIn"));
    EXPECT_EQ(image->sprite->name, "SlideOut");
    // The sub-menus were all built active, so closing the main menu is what hides them.
    for (auto& s : l.subMenus) EXPECT_FALSE(s->activeSelf());
    EXPECT_TRUE(cap->Contains("Closing SelectionMenu"));

    l.look->OpenSelectionMenu();
    EXPECT_TRUE(animator->GetBool("isSlideIn"));
    EXPECT_FALSE(animator->GetBool("isSlideOut"));
    EXPECT_EQ(image->sprite->name, "SlideIn");
    EXPECT_TRUE(cap->Contains("Open SelectionMenu"));

    l.look->SubMenuSelection(1);
    EXPECT_TRUE(l.subMenus[1]->activeSelf());
    // Sub-menu 1 is already open and 0 is now activated directly, giving two at once. Choosing 2
    // must hide both, so it clears all the others and not just the last one chosen.
    l.subMenus[0]->SetActive(true);
    l.look->SubMenuSelection(2);
    EXPECT_FALSE(l.subMenus[0]->activeSelf());
    EXPECT_FALSE(l.subMenus[1]->activeSelf());
    EXPECT_TRUE(l.subMenus[2]->activeSelf());
    // Choosing the sub-menu that is already open closes it, so the earlier state must be read
    // before everything is hidden.
    l.look->SubMenuSelection(2);
    EXPECT_FALSE(l.subMenus[2]->activeSelf());
    // One sub-menu is opened again first; otherwise all would be hidden already and the
    // out-of-range call would prove nothing.
    l.subMenus[1]->SetActive(true);
    l.look->SubMenuSelection(7);  // no such sub-menu: all hidden, nothing indexed
    for (auto& s : l.subMenus) EXPECT_FALSE(s->activeSelf());
}

}  // namespace
