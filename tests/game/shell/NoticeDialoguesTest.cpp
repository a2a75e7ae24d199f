// The notice watchers open their dialogue once per raised flag; the dialogues take their texts
// from the ad configuration and close themselves; the toggle handler follows its toggle.
#include <gtest/gtest.h>

#include "game/ads/AdsState.h"
#include "game/shell/notices/InformationDialogueCheck.h"
#include "game/shell/notices/InformationDialogueHandler.h"
#include "game/shell/notices/PrivacyPolicyCheck.h"
#include "game/shell/notices/PrivacyPolicyHandler.h"
#include "game/shell/notices/ToggleHandler.h"
#include "game/shell/notices/UpdateDialogueHandler.h"
#include "game/shell/notices/UpdateDialogueShowTest.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using shell_test::ShellFixture;

// A notice with its handler on the root and one text per field the handler fills.
template <class Handler>
engine::Template Notice(const std::string& name) {
    // The name is captured by value because the template runs later, when the parameter of this
    // function is gone.
    return [name](engine::Runtime& r) {
        auto* root = r.CreateObject(name);
        auto* h = root->AddComponent<Handler>();
        // Each text becomes a child of the root, which is where TextOf looks for it by name.
        auto text = [&](const char* child) {
            return r.CreateObject(child, &root->transform())->AddComponent<engine::Text>();
        };
        // The handlers have different text fields. These branches must be resolved at compile
        // time, because an ordinary if would still have to compile access to fields the chosen
        // handler lacks.
        if constexpr (std::is_same_v<Handler, game::PrivacyPolicyHandler>) h->Text = text("Text");
        if constexpr (std::is_same_v<Handler, game::InformationDialogueHandler>) {
            h->Text = text("Text");
            h->Heading = text("Heading");
        }
        // The field has another name here, but the child is still called "Text", so TextOf reads
        // it like the others.
        if constexpr (std::is_same_v<Handler, game::UpdateDialogueHandler>)
            h->UpdateText = text("Text");
        return root;
    };
}

// Every step is dereferenced unchecked: the dialogue must be alive and have a child of that name
// with a text component.
std::string TextOf(engine::GameObject* dialogue, const char* child) {
    return dialogue->transform().Find(child)->gameObject().GetComponent<engine::Text>()->text;
}

// Fills the shared ad state with recognisable texts, then builds the requested number of identical
// watcher objects. The flags are left to the tests, which raise them once the watchers are
// running.
struct Watchers : ShellFixture {
    Watchers(int copies = 1) {
        auto& ads = game::AdsState::Get();
        ads.PrivacyDialogueText = "We keep your progress on this device.";
        ads.PrivacyDialogueURL = "https://example.com/privacy";
        ads.InformationDialogueHeading = "Road works";
        ads.InformationDialogueText = "New levels are on the way.";
        ads.UpdateDialogueText = "Version 2 is out.";
        engine::Runtime::BuildScope scope(rt);
        for (int i = 0; i < copies; ++i) {
            auto* o = rt.CreateObject("Watchers");
            o->AddComponent<game::PrivacyPolicyCheck>()->PrivacyDialogue =
                Notice<game::PrivacyPolicyHandler>("PrivacyDialogue");
            o->AddComponent<game::InformationDialogueCheck>()->InformationDialogue =
                Notice<game::InformationDialogueHandler>("InformationDialogue");
            o->AddComponent<game::UpdateDialogueShowTest>()->UpdateDialogue =
                Notice<game::UpdateDialogueHandler>("UpdateDialogue");
        }
    }
    // Counts instead of finding the first match, so a duplicate dialogue is noticed. Destroyed
    // objects can still be in the list and are left out; each match adds one as a bool.
    size_t Count(const std::string& name) {
        size_t n = 0;
        for (auto& o : rt.objects()) n += !o->destroyed() && o->name() == name;
        return n;
    }
};

TEST(NoticeWatchers, EachRaisedFlagOpensItsDialogueOnceEvenWithTwoWatchers) {
    Watchers f(2);
    f.Frames(2);
    // The counts are unsigned, so a sum of zero means that each of them is zero.
    EXPECT_EQ(
        f.Count("PrivacyDialogue") + f.Count("InformationDialogue") + f.Count("UpdateDialogue"),
        0u);

    auto& ads = game::AdsState::Get();
    ads.WillShowPrivacyDialogue = true;
    ads.WillShowInformationDialogue = true;
    ads.WillShowUpdateDialogueOnMainMenu = true;
    // Several frames give both watchers a chance at every flag. If opening a dialogue left its
    // flag raised, the second watcher would open another and the count would be 2.
    f.Frames(3);
    EXPECT_EQ(f.Count("PrivacyDialogue"), 1u);
    EXPECT_EQ(f.Count("InformationDialogue"), 1u);
    EXPECT_EQ(f.Count("UpdateDialogue"), 1u);
    // The lowered flags are what keeps later frames from opening the dialogues again.
    EXPECT_FALSE(ads.WillShowPrivacyDialogue);
    EXPECT_FALSE(ads.WillShowInformationDialogue);
    EXPECT_FALSE(ads.WillShowUpdateDialogueOnMainMenu);

    // The templates create empty text components, so these strings can only have been filled in
    // from the ad state by the handlers.
    EXPECT_EQ(TextOf(f.rt.Find("PrivacyDialogue"), "Text"),
              "We keep your progress on this device.");
    EXPECT_EQ(TextOf(f.rt.Find("InformationDialogue"), "Heading"), "Road works");
    EXPECT_EQ(TextOf(f.rt.Find("InformationDialogue"), "Text"), "New levels are on the way.");
    EXPECT_EQ(TextOf(f.rt.Find("UpdateDialogue"), "Text"), "Version 2 is out.");
}

TEST(NoticeDialogues, ClosingResumesAndRemovesTheDialogue) {
    Watchers f;
    auto& ads = game::AdsState::Get();
    ads.WillShowPrivacyDialogue = ads.WillShowInformationDialogue =
        ads.WillShowUpdateDialogueOnMainMenu = true;
    f.Frames(2);

    // The scale is lowered by hand so that the return to 1 can be credited to this close. It is
    // lowered again below because the first close has already restored it.
    f.rt.time().timeScale = 0.01f;
    f.rt.Find("InformationDialogue")
        ->GetComponent<game::InformationDialogueHandler>()
        ->DoneInformation();
    f.Frames(1);
    EXPECT_EQ(f.Count("InformationDialogue"), 0u);
    EXPECT_FLOAT_EQ(f.timeScale(), 1.0f);

    f.rt.time().timeScale = 0.01f;
    f.rt.Find("UpdateDialogue")->GetComponent<game::UpdateDialogueHandler>()->NotNowButtonPressed();
    f.Frames(1);
    EXPECT_EQ(f.Count("UpdateDialogue"), 0u);
    EXPECT_FLOAT_EQ(f.timeScale(), 1.0f);
    // Declining must not open a page. This has to be checked before the privacy button, which adds
    // the first address to the same list.
    EXPECT_TRUE(f.rt.app().openedUrls().empty());

    f.rt.Find("PrivacyDialogue")->GetComponent<game::PrivacyPolicyHandler>()->PrivacyButtonPress();
    f.Frames(1);
    EXPECT_EQ(f.Count("PrivacyDialogue"), 0u);
    EXPECT_TRUE(f.log->Contains("Opening URL https://example.com/privacy"));
    // Guards the index below, which would read past the end of an empty list.
    ASSERT_EQ(f.rt.app().openedUrls().size(), 1u);
    EXPECT_EQ(f.rt.app().openedUrls()[0], "https://example.com/privacy");
}

TEST(NoticeDialogues, UpdateOpensTheStorePage) {
    Watchers f;
    game::AdsState::Get().WillShowUpdateDialogueOnMainMenu = true;
    f.Frames(2);
    f.rt.Find("UpdateDialogue")->GetComponent<game::UpdateDialogueHandler>()->UpdateButtonPress();
    f.Frames(1);
    EXPECT_EQ(f.Count("UpdateDialogue"), 0u);
    ASSERT_EQ(f.rt.app().openedUrls().size(), 1u);
    // Only a fragment is compared, so the rest of the store address can differ without breaking
    // the test.
    EXPECT_NE(f.rt.app().openedUrls()[0].find("details"), std::string::npos);
}

TEST(ToggleHandler, ShowsTheObjectOfTheToggleValueAtStartAndOnEveryChange) {
    ShellFixture f;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> on, off;
    {
        engine::Runtime::BuildScope scope(f.rt);
        on = f.rt.CreateObject("On");
        off = f.rt.CreateObject("Off");
        auto* o = f.rt.CreateObject("Switch");
        auto* t = o->AddComponent<engine::Toggle>();
        // The toggle is switched off silently and before the handler exists, so no change event
        // can set the objects. The state after the first frame has to come from the handler
        // reading the toggle at start.
        t->SetIsOnWithoutNotify(false);
        toggle = t;
        auto* h = o->AddComponent<game::ToggleHandler>();
        h->onGameObject = on.get();
        h->offGameObject = off.get();
    }
    f.Frames(1);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // No frame runs between the change and the checks, so the handler must respond inside the
    // setter's notification and not by polling.
    toggle->set_isOn(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Switching back covers the other direction, so a handler that reacts only to switching on
    // would fail.
    toggle->set_isOn(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}

}  // namespace
