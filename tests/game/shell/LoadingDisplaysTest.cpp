// The rotating loading-screen displays, the animation selector and the ad-during-loading marker.
#include <gtest/gtest.h>

#include <set>

#include "game/shell/loading/ASyncSceneLoader.h"
#include "game/shell/displays/GameObjectChildEnablerDisplay.h"
#include "game/shell/displays/LoadingAnimationSelector.h"
#include "game/shell/displays/LoadingScreenAdvertisementManager.h"
#include "game/shell/displays/RandomGameObjectEnabler.h"
#include "game/shell/displays/RandomHelp.h"
#include "game/shell/displays/Rotation.h"
#include "game/shell/displays/TextChangerDisplay.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using shell_test::ShellFixture;

// The items a random rotation of `count` shows over `draws` changes.
std::vector<int> RandomRun(int count, int draws, uint32_t seed) {
    // The seed makes each run repeatable, so a failing seed printed by a test can be replayed on
    // its own.
    engine::RandomSource random(seed);
    // The marks, the free bit and the current item are the rotation's whole memory, and the caller
    // owns them. They live outside the loop because fresh ones for each draw would forget what the
    // cycle has already shown.
    std::vector<bool> checked(static_cast<size_t>(count), false);
    bool freeBit = false;
    std::vector<int> shown;
    // -1 stands for nothing shown yet, so the first draw has no predecessor to avoid.
    int current = -1;
    for (int i = 0; i < draws; ++i) {
        current = game::Rotation::NextRandom(checked, freeBit, current, random);
        shown.push_back(current);
    }
    return shown;
}

TEST(Rotation, RandomShowsEveryItemOncePerCycleAndNeverTwiceInARow) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        // Thirty draws over three items make exactly ten full cycles, which is why the loop below
        // runs to 10.
        const auto shown = RandomRun(3, 30, seed);
        for (size_t cycle = 0; cycle < 10; ++cycle) {
            // Takes three draws at a time; cycle 2 covers positions 6 to 8. A set drops
            // duplicates, so it equals {0, 1, 2} only when no item came twice in that cycle.
            std::set<int> items(shown.begin() + 3 * cycle, shown.begin() + 3 * cycle + 3);
            EXPECT_EQ(items, (std::set<int>{0, 1, 2})) << "seed " << seed << " cycle " << cycle;
        }
        // Compares neighbours across cycle borders too, such as positions 2 and 3, where each
        // cycle can be complete and the same item still come twice in a row.
        for (size_t i = 1; i < shown.size(); ++i)
            ASSERT_NE(shown[i], shown[i - 1]) << "seed " << seed << " change " << i;
    }
}

TEST(Rotation, SmallListsAlternateOrStay) {
    const auto two = RandomRun(2, 8, 7);
    // With two items, never repeating the last one leaves strict alternation, whatever the seed.
    for (size_t i = 1; i < two.size(); ++i) EXPECT_NE(two[i], two[i - 1]);
    // A single item has to repeat, so the rule against repeats gives way and index 0 comes back
    // each time.
    EXPECT_EQ(RandomRun(1, 5, 7), (std::vector<int>{0, 0, 0, 0, 0}));
    // An empty list yields -1 on each draw, the same value as nothing shown, so callers must not
    // index with it unchecked.
    EXPECT_EQ(RandomRun(0, 3, 7), (std::vector<int>{-1, -1, -1}));
    std::vector<int> sequential;
    // Each result is fed back as the current item. Starting from -1 gives 0, and after 2 the
    // sequence wraps to 0.
    for (int i = 0, current = -1; i < 7; ++i)
        sequential.push_back(current = game::Rotation::NextSequential(current, 3));
    EXPECT_EQ(sequential, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    // A count of 0 needs its own answer, since a remainder by the count would divide by zero.
    EXPECT_EQ(game::Rotation::NextSequential(-1, 0), -1);
}

// One object carries the text, its canvas group, the fade and the display. The display drives the
// fade, the fade moves the group's alpha, and the tests read the result from the text and the
// group.
struct TextDisplay : ShellFixture {
    engine::Ref<game::TextChangerDisplay> display;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::CanvasGroup> group;

    // The guard becomes DontAnimateIfSingle. Without withText the text reference stays empty, and
    // such a display must not be asked for shown().
    TextDisplay(std::vector<std::string> texts, game::DisplayType type, bool guard = true,
                bool withText = true) {
        engine::Runtime::BuildScope scope(rt);
        auto* o = rt.CreateObject("Tips");
        if (withText) text = o->AddComponent<engine::Text>();
        group = o->AddComponent<engine::CanvasGroup>();
        o->AddComponent<game::ZRP_UIFade>();
        auto* d = o->AddComponent<game::TextChangerDisplay>();
        d->texts = std::move(texts);
        d->displayType = type;
        d->DontAnimateIfSingle = guard;
        display = d;
    }
    std::string shown() { return text->text; }
    // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose a frame to truncation.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};

// Plays frames until `seconds` of scaled time have passed since the start.
void RunTo(ShellFixture& f, double seconds) {
    while (f.rt.time().time < seconds) f.Frames(1);
}

TEST(TextChangerDisplay, SequentialChangesEveryDelayOneSecondAfterTheFadeOutStarts) {
    TextDisplay f({"a", "b", "c"}, game::DisplayType::Sequential);
    f.Frames(1);
    EXPECT_EQ(f.shown(), "a");
    EXPECT_EQ(f.display->HelpIndex, 0);
    // Collects the shown letters; its last character is the text that has to stay up until the
    // next swap.
    std::string seen = f.shown();
    for (int change = 1; change <= 4; ++change) {
        // For the first change this is 5.9 s: the fade-out began at 5 s and the swap comes at 6 s.
        // The second is sampled at 10.9 s, so the one-second fade does not lengthen the
        // five-second period.
        RunTo(f, 5.0 * change + 0.9);  // the fade-out has started, the text is the same
        EXPECT_TRUE(f.display->Fade->TextOut);
        EXPECT_LT(f.group->alpha(), 1.0f);
        EXPECT_EQ(f.shown(), std::string(1, seen.back()));
        // A tenth of a second past the swap, when the new text is in place and the fade has turned
        // to fading in.
        RunTo(f, 5.0 * change + 1.1);
        EXPECT_TRUE(f.display->Fade->TextIn);
        seen += f.shown();
    }
    // The opening text and four changes make five letters, so the list of three wraps once.
    EXPECT_EQ(seen, "abcab");
}

TEST(TextChangerDisplay, ASingleTextWithItsGuardNeverChanges) {
    for (bool guard : {true, false}) {
        TextDisplay f({"only"}, game::DisplayType::Random, guard);
        f.Frames(1);
        // The guard works by not scheduling the change at all. Without it the change is scheduled,
        // but index 0 is the only one it can land on.
        EXPECT_EQ(f.display->IsInvoking("ChangeText"), !guard);
        f.Seconds(20);
        EXPECT_EQ(f.shown(), "only") << "guard " << guard;
        EXPECT_EQ(f.display->HelpIndex, 0);
    }
}

TEST(TextChangerDisplay, WithoutTextComponentsItRotatesAndShowsNothing) {
    TextDisplay f({"a", "b"}, game::DisplayType::Sequential, true, false);
    f.Frames(1);
    // Past the first swap at 6 s and well before the second at 11 s, so the index has moved
    // exactly once, from 0 to 1.
    f.Seconds(6.2f);
    EXPECT_EQ(f.display->HelpIndex, 1);
    EXPECT_FALSE(f.display->Display);
    EXPECT_FALSE(f.display->DisplayTMPRO);
}

TEST(TextChangerDisplay, TheTextMeshGetsTheTextToo) {
    ShellFixture f;
    engine::Ref<engine::TextMesh> mesh;
    {
        engine::Runtime::BuildScope scope(f.rt);
        auto* o = f.rt.CreateObject("Tips");
        // The mesh is not assigned to the display, which has to find it on its own object.
        mesh = o->AddComponent<engine::TextMesh>();
        o->AddComponent<game::TextChangerDisplay>()->texts = {"first", "second"};
    }
    f.Frames(1);
    EXPECT_EQ(mesh->text, "first");
}

TEST(RandomHelp, EveryTipOncePerCycleOnItsPlainText) {
    ShellFixture f;
    engine::Ref<engine::Text> text;
    {
        engine::Runtime::BuildScope scope(f.rt);
        auto* o = f.rt.CreateObject("Help");
        text = o->AddComponent<engine::Text>();
        auto* h = o->AddComponent<game::RandomHelp>();
        h->texts = {"x", "y", "z"};
        h->DelayPerText = 2;
    }
    std::vector<std::string> seen;
    f.Frames(1);
    seen.push_back(text->text);
    for (int change = 1; change <= 5; ++change) {
        // With a two-second delay the first swap falls at 3 s and the next at 5 s, so sampling at
        // 3.1 s catches each tip once.
        RunTo(f, 2.0 * change + 1.1);
        seen.push_back(text->text);
    }
    // The opening tip and five changes give six samples, two full cycles of three. The order
    // within a cycle is random, so the halves are compared as sets.
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.begin() + 3),
              (std::set<std::string>{"x", "y", "z"}));
    EXPECT_EQ(std::set<std::string>(seen.begin() + 3, seen.end()),
              (std::set<std::string>{"x", "y", "z"}));
}

// Which of the items is shown, -1 when none, -2 when several.
template <class Items>
int ShownItem(const Items& items) {
    // The first active item replaces -1 with its index. A second active item turns that into -2,
    // and further ones keep it there, so a valid index proves that exactly one is shown.
    int shown = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
}

TEST(GameObjectDisplays, ChildrenInOrderAndListedObjectsAtRandomOneAtATime) {
    ShellFixture f;
    std::vector<engine::Ref<engine::GameObject>> children, listed;
    {
        engine::Runtime::BuildScope scope(f.rt);
        auto* parent = f.rt.CreateObject("Pictures");
        auto* d = parent->AddComponent<game::GameObjectChildEnablerDisplay>();
        d->DelayPerGameObject = 3;
        // The display gets no list of pictures; it has to take the children of its own object, in
        // the order they are created here.
        for (int i = 0; i < 3; ++i)
            children.emplace_back(
                f.rt.CreateObject("Picture" + std::to_string(i), &parent->transform()));
        auto* r = f.rt.CreateObject("Random")->AddComponent<game::RandomGameObjectEnabler>();
        r->DelayPerGameObject = 3;
        for (int i = 0; i < 2; ++i) {
            listed.emplace_back(f.rt.CreateObject("Listed" + std::to_string(i)));
            // This display rotates only what is listed, so the objects need not be its children.
            r->Objects.push_back(listed.back());
        }
    }
    f.Frames(1);
    EXPECT_EQ(ShownItem(children), 0);
    // Either listed object may come first, so the test remembers which one did and expects the
    // other after a change.
    const int firstListed = ShownItem(listed);
    ASSERT_GE(firstListed, 0);
    // With the opening frame this makes 242 frames, about 4.03 s: past the child change at 4 s and
    // short of the listed one at 4.5 s.
    f.Frames(60 * 3 + 61);  // 1 s after the change step: the child display has changed
    EXPECT_EQ(ShownItem(children), 1);
    EXPECT_EQ(ShownItem(listed), firstListed);  // its fade-in waits 1.5 s
    // Now 273 frames, about 4.55 s, just past the listed change.
    f.Frames(31);
    EXPECT_EQ(ShownItem(listed), 1 - firstListed);
    // Another full period ends at about 7.55 s, after the changes at 7 s and 7.5 s. Two listed
    // objects can only alternate, so the first is back.
    f.Frames(60 * 3);
    EXPECT_EQ(ShownItem(children), 2);
    EXPECT_EQ(ShownItem(listed), firstListed);
}

TEST(LoadingAnimationSelector, ShowsTheChosenTaggedChildAndFinalizeKeepsItAlone) {
    ShellFixture f;
    engine::Ref<game::LoadingAnimationSelector> selector;
    engine::Ref<engine::GameObject> plain;
    {
        engine::Runtime::BuildScope scope(f.rt);
        auto* o = f.rt.CreateObject("Animations");
        auto* s = o->AddComponent<game::LoadingAnimationSelector>();
        s->LoadedAnimationIndex = 1;
        // The tag makes a child an animation. The untagged caption is left out of the names and
        // stays visible.
        for (const char* name : {"Wheel", "Dots", "Truck"})
            f.rt.CreateObject(name, &o->transform())->set_tag("AnimatedIcon");
        plain = f.rt.CreateObject("Caption", &o->transform());
        selector = s;
    }
    f.Frames(1);
    EXPECT_EQ(selector->names, (std::vector<std::string>{"Wheel", "Dots", "Truck"}));
    EXPECT_TRUE(f.rt.FindAny("Dots")->activeSelf());
    EXPECT_FALSE(f.rt.FindAny("Wheel")->activeSelf());
    EXPECT_FALSE(f.rt.FindAny("Truck")->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_TRUE(f.log->Contains(engine::LogLevel::Error,
                                "Havent Finalized Loading Screen Animation Yet !!"));
    EXPECT_EQ(selector->GetLength(), 3);

    selector->Finalize();
    EXPECT_EQ(selector->GetLength(), 1);
    // Dots was at index 1 of three and is now alone in the list, so the index has to move to 0 to
    // keep naming it.
    EXPECT_EQ(selector->LoadedAnimationIndex, 0);
    // Drops the error logged before finalizing, so the next check sees only what the following
    // frames log.
    f.log->Clear();
    f.Frames(2);
    EXPECT_TRUE(f.rt.FindAny("Dots")->activeSelf());
    EXPECT_FALSE(f.log->Contains("Havent Finalized"));

    // An index that names no animation removes nothing.
    selector->LoadedAnimationIndex = 5;
    selector->Finalize();
    EXPECT_EQ(selector->GetLength(), 1);
}

TEST(LoadingScreenAdvertisementManager, MarksTheAdOnceTheLoadReachesItsPoint) {
    ShellFixture f;
    f.rt.scenes().Register("Next", [](engine::Runtime& r) { r.CreateObject("NextMarker"); });
    // Keeps the load below the 0.9 activation point, so the loading scene and its ad marker stay
    // alive while the test looks at them.
    f.rt.scenes().backgroundProgressCap = 0.6f;
    engine::Ref<game::ASyncSceneLoader> loader;
    engine::Ref<game::LoadingScreenAdvertisementManager> ads;
    {
        engine::Runtime::BuildScope scope(f.rt);
        loader = f.rt.CreateObject("Loader")->AddComponent<game::ASyncSceneLoader>();
        loader->LoadingStartDelay = 0;
        auto* m = f.rt.CreateObject("Ads")->AddComponent<game::LoadingScreenAdvertisementManager>();
        m->DisplayAdvertisementDuringLoading = true;
        m->WaitForAdCloseTo = true;
        ads = m;
    }
    f.Frames(3);
    // Without a load there is no progress to reach the ad's point, so nothing is logged and the
    // wait is not over.
    EXPECT_FALSE(f.log->Contains("Display Ad HERE"));
    EXPECT_FALSE(ads->IsDone());
    loader->DemoSceneLoadAsync("Next");
    f.Frames(10);
    // Progress stays past the ad's point for several of these ten frames, so a count of 1 shows
    // that the marker is not repeated on each frame.
    EXPECT_EQ(f.log->Count("Display Ad HERE"), 1u);
    // Showing the ad is not enough while waiting for its close is switched on; the close has to be
    // reported first.
    EXPECT_FALSE(ads->IsDone());
    ads->AdvertisementDidClosed();
    EXPECT_TRUE(ads->IsDone());

    ads->WaitForAdCloseTo = false;
    EXPECT_TRUE(ads->IsDone());
    ads->DisplayAdvertisementDuringLoading = false;
    EXPECT_TRUE(ads->IsDone());
}

}  // namespace
