/*
 * Checks calls to component methods by name. A component publishes a table that maps names to its
 * methods; CallOperation uses one component's table, SendMessage tries the components of one
 * object, and BroadcastMessage goes on into the children. Receivers append what they hear to a
 * vector shared with the test, so its content shows who was reached, in what order and with which
 * converted argument.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Ui.h"

namespace engine {
namespace {

class Receiver : public Component {
public:
    // Not owned: the test's vector must stay alive while messages can arrive. With null the
    // receiver records nothing.
    std::vector<std::string>* heard = nullptr;
    std::string label = "r";
    void TimesUp() { Hear("TimesUp"); }
    void SetLevel(int v) { Hear("SetLevel " + std::to_string(v)); }
    void SetSpeed(float v) { Hear("SetSpeed " + std::to_string(v)); }
    void SetOn(bool v) { Hear(std::string("SetOn ") + (v ? "true" : "false")); }
    void SetName(const std::string& v) { Hear("SetName " + v); }
    const OperationTable* Operations() const override {
        // Built once, on the first call, and shared by the class's instances; being static, it
        // outlives the call, so its address can be handed out.
        static const auto table = OperationTable()
                                      .Add("TimesUp", &Receiver::TimesUp)
                                      .Add("SetLevel", &Receiver::SetLevel)
                                      .Add("SetSpeed", &Receiver::SetSpeed)
                                      .Add("SetOn", &Receiver::SetOn)
                                      .Add("SetName", &Receiver::SetName);
        return &table;
    }

protected:
    void Hear(const std::string& what) {
        if (heard) heard->push_back(label + " " + what);
    }
};

// A subclass adds its own operation and keeps its base's.
class LoudReceiver : public Receiver {
public:
    void Shout() { Hear("Shout"); }
    const OperationTable* Operations() const override {
        // The qualified call reaches the base table directly. An unqualified one would dispatch
        // back into this override while the static is still being initialised.
        static const auto table =
            OperationTable().Add("Shout", &LoudReceiver::Shout).Inherit(Receiver::Operations());
        return &table;
    }
};

class Silent : public Component {};

TEST(Operations, ArgumentsAreConvertedToTheHandlersType) {
    Runtime rt;
    std::vector<std::string> heard;
    auto* r = rt.CreateObject("o")->AddComponent<Receiver>();
    r->heard = &heard;
    struct Case {
        const char* op;
        Value arg;
        const char* expected;
    };
    // Every case succeeds, even where the argument does not fit: 2.7 is cut to 2 and not rounded,
    // text that is no number gives 0, and an empty Value becomes empty text. TimesUp takes no
    // parameter and drops what it is given.
    const Case cases[] = {
        {"SetLevel", 3, "r SetLevel 3"},
        {"SetLevel", 2.7f, "r SetLevel 2"},
        {"SetLevel", std::string("12"), "r SetLevel 12"},
        {"SetLevel", std::string("lots"), "r SetLevel 0"},
        {"SetLevel", 1e20f, "r SetLevel 2147483647"},  // saturates, no overflow
        {"SetSpeed", 2, "r SetSpeed 2.000000"},
        {"SetSpeed", std::string("1.5"), "r SetSpeed 1.500000"},
        {"SetOn", std::string("true"), "r SetOn true"},
        {"SetOn", 0, "r SetOn false"},
        {"SetName", 5, "r SetName 5"},
        {"SetName", Value{}, "r SetName "},
        {"TimesUp", std::string("ignored"), "r TimesUp"},
    };
    for (const auto& c : cases) {
        heard.clear();
        EXPECT_TRUE(r->CallOperation(c.op, c.arg)) << c.op;
        EXPECT_EQ(heard, std::vector<std::string>{c.expected}) << c.op;
    }
}

TEST(Operations, MessageReachesEveryComponentThatHasTheOperation) {
    Runtime rt;
    auto cap = std::make_shared<CaptureSink>();
    rt.log().AddSink(cap);
    std::vector<std::string> heard;
    GameObject* o = rt.CreateObject("Controller");
    o->AddComponent<Silent>();
    auto* a = o->AddComponent<Receiver>();
    auto* b = o->AddComponent<LoudReceiver>();
    auto* child = rt.CreateObject("child", &o->transform())->AddComponent<Receiver>();
    a->heard = b->heard = child->heard = &heard;
    a->label = "a";
    b->label = "b";
    child->label = "child";

    o->SendMessage("TimesUp");
    // SendMessage stays on the one object: the child has TimesUp too but hears nothing, and
    // Silent, which has no table of its own, is passed over.
    EXPECT_EQ(heard, (std::vector<std::string>{"a TimesUp", "b TimesUp"}));
    heard.clear();
    o->SendMessage("Shout");
    EXPECT_EQ(heard, (std::vector<std::string>{"b Shout"}));
    heard.clear();
    o->BroadcastMessage("SetLevel", 4);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"a SetLevel 4", "b SetLevel 4", "child SetLevel 4"}));

    heard.clear();
    // A message that no component takes leaves a Debug line and no error.
    o->SendMessage("JeepGameCompleted");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(cap->Contains(LogLevel::Debug, "JeepGameCompleted"));
    EXPECT_FALSE(a->CallOperation("Nope"));
    EXPECT_TRUE(cap->Contains(LogLevel::Debug, "Receiver has no operation Nope"));
    EXPECT_FALSE(cap->Contains(LogLevel::Error, ""));
}

TEST(Operations, MessagesAreNotDeliveredToInactiveObjects) {
    Runtime rt;
    std::vector<std::string> heard;
    GameObject* o = rt.CreateObject("o");
    auto* r = o->AddComponent<Receiver>();
    r->heard = &heard;
    GameObject* child = rt.CreateObject("child", &o->transform());
    auto* c = child->AddComponent<Receiver>();
    c->heard = &heard;
    c->label = "child";
    child->SetActive(false);
    o->BroadcastMessage("TimesUp");
    EXPECT_EQ(heard, (std::vector<std::string>{"r TimesUp"}));
    heard.clear();
    o->SetActive(false);
    o->SendMessage("TimesUp");
    EXPECT_TRUE(heard.empty());
    // A disabled component on an active object still hears it, as in the usual engines.
    o->SetActive(true);
    r->set_enabled(false);
    o->SendMessage("TimesUp");
    EXPECT_EQ(heard, (std::vector<std::string>{"r TimesUp"}));
}

// Removes its neighbour, immediately, when it hears the message first.
class Remover : public Component {
public:
    Component* victim = nullptr;
    // The victim dies while the message is still going round the same object, so delivery must
    // notice dead components before it calls them.
    void TimesUp() { runtime().DestroyImmediate(victim); }
    const OperationTable* Operations() const override {
        static const auto table = OperationTable().Add("TimesUp", &Remover::TimesUp);
        return &table;
    }
};

TEST(Operations, AComponentRemovedByAnEarlierReceiverIsSkipped) {
    Runtime rt;
    std::vector<std::string> heard;
    GameObject* o = rt.CreateObject("o");
    // Added before the receiver so that it hears the message first; in the other order the
    // receiver would have answered before its removal.
    auto* remover = o->AddComponent<Remover>();
    auto* r = o->AddComponent<Receiver>();
    r->heard = &heard;
    remover->victim = r;
    o->SendMessage("TimesUp");
    EXPECT_TRUE(heard.empty());
}

TEST(Operations, BindingsGoThroughWeakReferences) {
    Runtime rt;
    std::vector<std::string> heard;
    GameObject* o = rt.CreateObject("o");
    auto* r = o->AddComponent<Receiver>();
    r->heard = &heard;
    // Both calls return functions that keep the target weakly, together with the name and any
    // argument. Called after the object is destroyed, they do nothing instead of reaching freed
    // memory.
    auto call = BindOperation(r, "SetLevel", 9);
    auto message = BindMessage(o, "TimesUp");
    call();
    message();
    EXPECT_EQ(heard, (std::vector<std::string>{"r SetLevel 9", "r TimesUp"}));
    heard.clear();
    rt.DestroyImmediate(o);
    call();
    message();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine
