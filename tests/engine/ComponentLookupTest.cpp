// Component lookups answer as dynamic_cast would, from a class's answer worked out once; the
// visits that make no list see the components an object had when they began.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace engine {
namespace {

class Shape : public Component {};
class Box : public Shape {};
class RoundBox : public Box {};
class Label : public Component {};
// An interface that is no component class: found through dynamic_cast as before.
struct Named {
    virtual ~Named() = default;
    virtual std::string Title() const = 0;
};
class Sign : public Component, public Named {
public:
    std::string Title() const override { return "sign"; }
};

TEST(ComponentLookup, ClassesAnswerAsDynamicCastWouldWhateverTheOrderTheyAreAskedIn) {
    Runtime rt;
    GameObject* o = rt.CreateObject("o");
    auto* label = o->AddComponent<Label>();
    auto* round = o->AddComponent<RoundBox>();
    auto* box = o->AddComponent<Box>();
    auto* sign = o->AddComponent<Sign>();
    // Asked twice each: the first answer is worked out, the second read back.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(o->GetComponent<Shape>(), round) << pass;
        EXPECT_EQ(o->GetComponent<Box>(), round) << pass;
        EXPECT_EQ(o->GetComponent<RoundBox>(), round) << pass;
        EXPECT_EQ(o->GetComponent<Label>(), label) << pass;
        EXPECT_EQ(o->GetComponent<Sign>(), sign) << pass;
        EXPECT_EQ(o->GetComponent<Component>(), label) << pass;
        EXPECT_EQ(o->GetComponents<Shape>(), (std::vector<Shape*>{round, box})) << pass;
        ASSERT_NE(o->GetComponent<Named>(), nullptr) << pass;
        EXPECT_EQ(o->GetComponent<Named>()->Title(), "sign") << pass;
        for (Component* c : {static_cast<Component*>(label), static_cast<Component*>(round),
                             static_cast<Component*>(box), static_cast<Component*>(sign)}) {
            EXPECT_EQ(ComponentCast<Shape>(c), dynamic_cast<Shape*>(c)) << c->TypeName();
            EXPECT_EQ(ComponentCast<Box>(c), dynamic_cast<Box*>(c)) << c->TypeName();
            EXPECT_EQ(ComponentCast<RoundBox>(c), dynamic_cast<RoundBox*>(c)) << c->TypeName();
            EXPECT_EQ(ComponentCast<Label>(c), dynamic_cast<Label*>(c)) << c->TypeName();
            EXPECT_EQ(ComponentCast<Named>(c), dynamic_cast<Named*>(c)) << c->TypeName();
        }
    }
    // A destroyed component is found by none of them.
    rt.DestroyImmediate(round);
    EXPECT_EQ(o->GetComponent<Shape>(), box);
    EXPECT_EQ(o->GetComponent<RoundBox>(), nullptr);
}

TEST(ComponentLookup, VisitsSeeTheComponentsOfTheirStartAndSkipThoseDestroyedOnTheWay) {
    Runtime rt;
    GameObject* o = rt.CreateObject("o");
    auto* a = o->AddComponent<Box>();
    auto* b = o->AddComponent<Label>();
    auto* c = o->AddComponent<Box>();
    std::vector<Component*> seen;
    o->ForEachComponent([&](Component& x) {
        seen.push_back(&x);
        if (&x == a) {
            rt.DestroyImmediate(c);       // not visited any more
            o->AddComponent<RoundBox>();  // waits for the next visit
        }
    });
    EXPECT_EQ(seen, (std::vector<Component*>{a, b}));

    std::vector<Box*> boxes;
    o->ForEachComponent<Box>([&](Box& x) { boxes.push_back(&x); });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], a);
    EXPECT_EQ(boxes[1], o->GetComponent<RoundBox>());

    EXPECT_EQ(o->FindComponent<Box>([&](Box& x) { return &x != a; }), boxes[1]);
    EXPECT_EQ(o->FindComponent<Label>([](Label&) { return false; }), nullptr);

    // More components than fit on the stack still visit every one.
    GameObject* big = rt.CreateObject("big");
    for (int i = 0; i < 40; ++i) big->AddComponent<Label>();
    int count = 0;
    big->ForEachComponent<Label>([&](Label&) { ++count; });
    EXPECT_EQ(count, 40);
}

}  // namespace
}  // namespace engine
