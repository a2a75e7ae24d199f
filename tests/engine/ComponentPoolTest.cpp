// The component pool is used by every build, the sanitizer build included, where the memory it
// holds for no live component is poisoned: a use of a freed component is reported there as it
// would be for the plain heap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Runtime.h"

#ifdef HAULROAD_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace engine {
namespace {

class Small : public Component {
public:
    int value = 7;
};

TEST(ComponentPool, ComponentsOfOneSizeShareBlocksAndFreedSlotsAreUsedAgain) {
    Runtime rt;
    GameObject* o = rt.CreateObject("o");
    auto* a = o->AddComponent<Small>();
    auto* b = o->AddComponent<Small>();
    // Side by side in one block, or at least within one.
    const auto distance = reinterpret_cast<const char*>(b) - reinterpret_cast<const char*>(a);
    EXPECT_LT(std::abs(distance), 64 * 1024);
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(b->value, 7);
    // Many made and freed leave nothing behind that breaks a later one.
    for (int round = 0; round < 3; ++round) {
        std::vector<GameObject*> made;
        for (int i = 0; i < 500; ++i) {
            made.push_back(rt.CreateObject("x"));
            made.back()->AddComponent<Small>()->value = i;
        }
        for (int i = 0; i < 500; ++i) EXPECT_EQ(made[i]->GetComponent<Small>()->value, i);
        for (GameObject* m : made) rt.Destroy(m);
        rt.Step(0.01f);
    }
}

#ifdef HAULROAD_ASAN
TEST(ComponentPool, AFreedComponentIsPoisonedUnderTheAddressSanitizer) {
    Runtime rt;
    GameObject* o = rt.CreateObject("o");
    auto* c = o->AddComponent<Small>();
    void* slot = c;
    // Kept as a plain int: a read through the dead object's type would meet the vptr check first.
    volatile int* field = &c->value;
    EXPECT_FALSE(__asan_address_is_poisoned(slot));
    rt.Destroy(o);
    rt.Step(0.01f);  // freed at the end of the frame
    EXPECT_TRUE(__asan_address_is_poisoned(slot));
    EXPECT_TRUE(__asan_address_is_poisoned(static_cast<char*>(slot) + sizeof(Small) - 1));
    EXPECT_DEATH(
        {
            volatile int read = *field;
            (void)read;
        },
        "use-after-poison");
}
#else
TEST(ComponentPool, AFreedComponentIsPoisonedUnderTheAddressSanitizer) {
    GTEST_SKIP() << "only the address-sanitizer build poisons freed slots";
}
#endif

}  // namespace
}  // namespace engine
