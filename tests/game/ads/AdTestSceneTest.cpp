// The ad test scene's pieces: the singleton that survives scene loads and exists once, the
// network pick of the chosen moment, and the file download that is built but never started.
#include "game/ads/documents/AdvertisementHandler.h"
#include "game/ads/testscene/AdvertisementSettingsReadTest.h"
#include "game/ads/testscene/SceneSingleton.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using namespace adstest;

// The document offers a single network, Vungle, for GameComplete, so the pick tested below can
// have only one result. The settings and the document are in place before Start begins the run.
class AdTestScene : public AdsTest {
protected:
    AdTestScene() {
        Settings();
        AdsDocument(Config(Event("GameComplete", Entry("Vungle", 100))));
        Start();
    }
};

// Instance() makes the object on its first call and logs its one-time line then. Both counts stay
// at 1, which shows that neither the copy nor the call after ClearScene ran the creation again.
TEST_F(AdTestScene, SingletonIsMadeOnceAndOutlivesTheScene) {
    game::SceneSingleton* first = game::SceneSingleton::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "SceneSingleton");
    EXPECT_EQ(Count("This Will Get Called One Time Only, No Matter What Happens"), 1);
    engine::GameObject* copy = nullptr;
    {
        engine::Runtime::BuildScope scope(rt());
        copy = rt().CreateObject("Copy");
        copy->AddComponent<game::SceneSingleton>();
    }
    // The copy is looked up only after a frame has passed, by which time its removal has taken
    // effect.
    rt().Step(1.0f / 60);
    EXPECT_EQ(rt().Find("Copy"), nullptr);  // the later one removed itself
    rt().ClearScene();
    EXPECT_EQ(game::SceneSingleton::Instance(), first);
    EXPECT_EQ(Count("This Will Get Called One Time Only, No Matter What Happens"), 1);
}

TEST_F(AdTestScene, PickOfTheChosenMomentAndADownloadNeverStarted) {
    game::AdvertisementHandler::GetInstance().ParseConfigurationText(
        ReadFile(assets() / "ads" / "Ads.xml"));
    game::AdvertisementSettingsReadTest* t = nullptr;
    {
        engine::Runtime::BuildScope scope(rt());
        t = rt().CreateObject("Read")->AddComponent<game::AdvertisementSettingsReadTest>();
    }
    rt().Step(1.0f / 60);
    EXPECT_EQ(t->AtEvent, game::AdvertisementEventType::GameComplete);
    t->TestAdToShowAtSelectedEvent();
    EXPECT_EQ(t->AdShowingThisTime, game::AdvertisementType::Vungle);
    t->GetOnlineFileDataButtonClick();
    // This frame gives a started download the chance to report. The button's own line is logged,
    // but no file data follows.
    rt().Step(1.0f / 60);
    EXPECT_TRUE(Logged("Get File"));
    EXPECT_FALSE(Logged("File Data 1"));
}

}  // namespace
