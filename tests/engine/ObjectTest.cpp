/*
 * Checks transforms, rotations, object lookup, activation and templates on a live runtime. The
 * transform tests set a placement on one side of a parent link and read it from the other, against
 * numbers worked out by hand. Lookup and activation tests share one small tree in which an active
 * and an inactive object carry the same tag and collider type, so a wrong filter changes the
 * result. The template test runs a builder function and looks at what its component saw in Awake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Physics.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// Compares within 1e-4 per axis, since rotations in float leave small residues where the exact
// answer is 0 or 1.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(Transform, WorldPlacementGoesThroughParentsRotationAndScale) {
    Runtime rt;
    GameObject* parent = rt.CreateObject("parent");
    parent->transform().set_localPosition({10, 0, 0});
    parent->transform().set_localEulerAngles({0, 90, 0});
    parent->transform().set_localScale({2, 2, 2});
    GameObject* child = rt.CreateObject("child", &parent->transform());
    child->transform().set_localPosition({0, 0, 1});

    // Yaw 90 turns forward (+Z) into +X; the scale doubles the offset.
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    ExpectNear(child->transform().right(), {0, 0, -1});
    ExpectNear(child->transform().up(), {0, 1, 0});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
    ExpectNear(child->transform().eulerAngles(), {0, 90, 0});

    // The world offset from the parent is (0, 5, 0); yaw leaves Y alone, and dividing by the scale
    // of 2 gives a local Y of 2.5.
    child->transform().set_position({10, 5, 0});
    ExpectNear(child->transform().localPosition(), {0, 2.5f, 0});
    // The inverse undoes the steps in reverse: (12, 0, 0) less the parent's (10, 0, 0) is (2, 0,
    // 0), turning back gives (0, 0, 2), and halving gives (0, 0, 1).
    ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    ExpectNear(parent->transform().TransformPoint({0, 0, 1}), {12, 0, 0});
}

TEST(Transform, ReparentingKeepsEitherTheWorldOrTheLocalPlacement) {
    Runtime rt;
    GameObject* a = rt.CreateObject("a");
    a->transform().set_position({5, 0, 0});
    a->transform().set_eulerAngles({0, 180, 0});
    GameObject* b = rt.CreateObject("b");
    b->transform().set_position({1, 2, 3});

    b->transform().SetParent(&a->transform());  // keeps world placement
    ExpectNear(b->transform().position(), {1, 2, 3});
    // (1, 2, 3) less (5, 0, 0) is (-4, 2, 3), and undoing the 180 degree yaw flips X and Z. The
    // local yaw of 180 cancels the parent's, so b still faces +Z.
    ExpectNear(b->transform().localPosition(), {4, 2, -3});
    ExpectNear(b->transform().forward(), {0, 0, 1});
    ExpectNear(b->transform().localEulerAngles(), {0, 180, 0});

    GameObject* c = rt.CreateObject("c");
    c->transform().set_localPosition({1, 0, 0});
    c->transform().SetParent(&a->transform(), false);  // keeps local placement
    ExpectNear(c->transform().localPosition(), {1, 0, 0});
    // The parent's yaw turns the local (1, 0, 0) into (-1, 0, 0), which is added to its X of 5.
    ExpectNear(c->transform().position(), {4, 0, 0});

    // A parent cannot become its own descendant's child.
    a->transform().SetParent(&b->transform());
    // The refused call changes nothing: a stays a root with b and c as its children. Accepting it
    // would close a cycle, and a walk up the parents would never end.
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(a->transform().childCount(), 2);
    EXPECT_EQ(a->transform().GetChild(5), nullptr);
    EXPECT_EQ(a->transform().GetChild(-1), nullptr);
}

TEST(Transform, EulerAnglesAndQuaternionsAgree) {
    // Each triple lies between 0 and 360 with a pitch less than 90 degrees from level, 300 being
    // the same as -60. That makes the angles unique, so they can be expected back as they went in.
    const Vec3 cases[] = {
        {0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 200, 350}, {300, 10, 5},
    };
    for (Vec3 e : cases) {
        const std::string what =
            std::to_string(e.x) + "," + std::to_string(e.y) + "," + std::to_string(e.z);
        Quat q = Quat::Euler(e);
        ExpectNear(q.EulerAngles(), e, what);
        // Applied Z, then X, then Y: the same as turning a vector by each axis in that order.
        Vec3 v{0.3f, -0.5f, 0.8f};
        Vec3 stepwise =
            Quat::AngleAxis(e.y, Vec3::Up()) *
            (Quat::AngleAxis(e.x, Vec3::Right()) * (Quat::AngleAxis(e.z, Vec3::Forward()) * v));
        ExpectNear(q * v, stepwise, what);
    }
    // Pitching down 90 degrees is the gimbal-lock edge; the rotation still reads back.
    Quat down = Quat::Euler({90, 30, 0});
    // At a pitch of 90, yaw and roll turn about the same axis and many triples give one rotation.
    // Comparing where forward ends up avoids asking for the exact angles.
    ExpectNear(Quat::Euler(down.EulerAngles()) * Vec3::Forward(), down * Vec3::Forward());
}

// Builds "Root" with two children; one child carries a tagged grand-child.
GameObject* BuildTree(Runtime& rt) {
    GameObject* root = rt.CreateObject("Root");
    GameObject* panel = rt.CreateObject("Panel", &root->transform());
    GameObject* button = rt.CreateObject("Button", &panel->transform());
    button->set_tag("Player");
    button->AddComponent<BoxCollider>();
    GameObject* hidden = rt.CreateObject("Hidden", &root->transform());
    hidden->set_tag("Player");
    hidden->AddComponent<BoxCollider>();
    hidden->SetActive(false);
    return root;
}

TEST(Objects, FindByNamePathTagAndComponentType) {
    Runtime rt;
    GameObject* root = BuildTree(rt);
    EXPECT_EQ(rt.Find("Button"), rt.FindPath("Root/Panel/Button"));
    EXPECT_EQ(rt.Find("Hidden"), nullptr);  // plain find sees active objects only
    ASSERT_NE(rt.FindAny("Hidden"), nullptr);
    EXPECT_EQ(rt.FindPath("Root/Hidden"), rt.FindAny("Hidden"));
    EXPECT_EQ(rt.FindPath("Root/Nope"), nullptr);
    // This path is relative to the transform and leaves out its own name, whereas the FindPath
    // call above begins with Root.
    EXPECT_EQ(root->transform().Find("Panel/Button"), &rt.Find("Button")->transform());

    EXPECT_EQ(rt.FindWithTag("Player"), rt.Find("Button"));
    EXPECT_EQ(rt.FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_TRUE(rt.Find("Button")->CompareTag("Player"));
    EXPECT_EQ(rt.FindWithTag("Enemy"), nullptr);

    EXPECT_EQ(rt.FindObjectsOfType<BoxCollider>().size(), 1u);
    EXPECT_EQ(rt.FindObjectsOfType<BoxCollider>(true).size(), 2u);
    EXPECT_EQ(rt.FindObjectOfType<Collider>(), rt.Find("Button")->GetComponent<BoxCollider>());
    EXPECT_EQ(rt.FindComponentByTypeName("BoxCollider"),
              rt.Find("Button")->GetComponent<BoxCollider>());
    EXPECT_EQ(root->GetComponentsInChildren<BoxCollider>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<BoxCollider>(true).size(), 2u);
    // The search begins at the object itself; neither Panel nor Root has a collider, so Button's
    // own is the one to return.
    EXPECT_EQ(rt.Find("Button")->GetComponentInParent<BoxCollider>(),
              rt.Find("Button")->GetComponent<BoxCollider>());
    EXPECT_EQ(rt.RootObjects(), std::vector<GameObject*>{root});

    // Button goes with its parent. Hidden survives and still carries the Player tag, but the tag
    // lookup skips inactive objects.
    rt.DestroyImmediate(rt.Find("Panel"));
    EXPECT_EQ(rt.Find("Button"), nullptr);
    EXPECT_EQ(rt.FindWithTag("Player"), nullptr);
}

TEST(Objects, ComponentsAreAddedFoundByTypeAndRemoved) {
    Runtime rt;
    GameObject* o = rt.CreateObject("o");
    auto* box = o->AddComponent<BoxCollider>();
    auto* sphere = o->AddComponent<SphereCollider>();
    EXPECT_EQ(o->GetComponent<Collider>(), box);
    EXPECT_EQ(o->GetComponents<Collider>(), (std::vector<Collider*>{box, sphere}));
    EXPECT_EQ(o->GetComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(box->TypeName(), "BoxCollider");
    EXPECT_EQ(&box->gameObject(), o);
    rt.DestroyImmediate(box);
    EXPECT_EQ(o->GetComponent<Collider>(), sphere);
}

TEST(Objects, ActivationFollowsTheHierarchy) {
    Runtime rt;
    GameObject* root = BuildTree(rt);
    GameObject* button = rt.Find("Button");
    root->SetActive(false);
    // Deactivating an ancestor leaves the object's own flag alone, which is why reactivating the
    // root is enough to bring Button back.
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(button->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(button->activeInHierarchy());
    // Moving under an inactive parent deactivates; moving out again activates.
    GameObject* hidden = rt.FindAny("Hidden");
    button->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(button->activeInHierarchy());
    button->transform().SetParent(nullptr);
    EXPECT_TRUE(button->activeInHierarchy());
}

// Records value as it stood at Awake, so a test can tell whether it was set in time; -1 means
// Awake has not run.
class Marker : public Component {
public:
    int value = 0;
    int valueInAwake = -1;
    void Awake() override { valueInAwake = value; }
};

TEST(Objects, TemplatesAreBuildersAndTheirCopiesAwakeFullySet) {
    Runtime rt;
    int built = 0;
    Template dialog = [&built](Runtime& r) {
        ++built;
        GameObject* o = r.CreateObject("Dialog");
        // The value is written after AddComponent has returned, so 42 in valueInAwake shows that
        // Instantiate holds Awake back until the builder is done.
        o->AddComponent<Marker>()->value = 42;
        r.CreateObject("Text", &o->transform());
        return o;
    };
    GameObject* parent = rt.CreateObject("Canvas");
    GameObject* first = rt.Instantiate(dialog, &parent->transform());
    GameObject* second = rt.Instantiate(dialog);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(first->transform().parent(), &parent->transform());
    EXPECT_EQ(first->GetComponent<Marker>()->valueInAwake, 42);
    EXPECT_NE(first->transform().Find("Text"), nullptr);

    auto cap = std::make_shared<CaptureSink>();
    rt.log().AddSink(cap);
    EXPECT_EQ(rt.Instantiate(Template{}), nullptr);
    EXPECT_TRUE(cap->Contains(LogLevel::Error, "template is not set"));
}

}  // namespace
}  // namespace engine
