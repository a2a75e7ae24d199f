// The task director: typing an objective tick by tick with its cursor, moving on once an
// objective is done, the task list text, and counting targets up to the last one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/gameplay/TaskDictator.h"

namespace {

using game::AnimalName;
using game::TaskText;

// TaskId is not set here, because the director numbers the tasks by their place in the list.
TaskText Task(std::string text, bool autoComplete = false, std::vector<game::TaskAnimal> t = {}) {
    TaskText task;
    task.taskText = std::move(text);
    task.AutoCompleteOnFinish = autoComplete;
    task.AnimalsTokill = std::move(t);
    return task;
}

game::TaskAnimal Targets(AnimalName kind, int count) {
    game::TaskAnimal a;
    a.Name = kind;
    a.MinToKill = count;
    return a;
}

// One tick per second, one frame per tick.
struct Director {
    engine::Runtime rt;
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    game::TaskDictator* d = nullptr;
    engine::TextMesh* mesh = nullptr;

    explicit Director(std::vector<TaskText> tasks, float speed = 1.0f) {
        rt.log().AddSink(log);
        engine::Runtime::BuildScope build(rt);
        auto* o = rt.CreateObject("Tasks");
        d = o->AddComponent<game::TaskDictator>();
        mesh = o->AddComponent<engine::TextMesh>();
        // The placeholder text lets tests see that the director clears the mesh, even when it has
        // nothing to type.
        mesh->text = "authored";
        d->tMesh = mesh;
        d->Tasks = std::move(tasks);
        d->speed = speed;
        auto clip = std::make_shared<engine::AudioClip>();
        clip->length = 0.5f;
        d->SoundEffect = clip;
    }
    // Runs one typing tick (the first call also runs the set-up).
    std::string Tick() {
        // At the default speed a one-second frame holds exactly one tick; at speed 0 it holds
        // none.
        rt.Step(1.0f);
        return mesh->text;
    }
};

// The number of letters shown follows CharacterInd, starting at 0 with the cursor alone. Once all
// are typed, the cursor shows on even values only: 2 gives "Go_", 3 gives "Go" and 4 gives "Go_".
TEST(TaskDictator, TypesATwoLetterObjectiveThenBlinksTheCursorWhileItWaits) {
    Director t({Task("Go"), Task("Park")});
    std::vector<std::string> shown;
    for (int i = 0; i < 7; ++i) shown.push_back(t.Tick());
    EXPECT_EQ(shown, (std::vector<std::string>{"_", "G_", "Go_", "Go", "Go_", "Go", "Go_"}));
    EXPECT_EQ(t.d->CurrentTaskString, "Go");
    EXPECT_TRUE(t.d->SoundEffectSource->loop);
    EXPECT_EQ(t.d->SoundEffectSource->clip, t.d->SoundEffect);
    EXPECT_EQ(t.d->Tasks[1].TaskId, 1);
}

// The text has three characters but five bytes in UTF-8, so counting bytes would cut the first
// letter in half. "Ünï_" comes twice in a row because index 3 types the last letter and index 4 is
// an even, cursor-on tick.
TEST(TaskDictator, CountsCharactersNotBytes) {
    Director t({Task("Ünï")});
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) shown.push_back(t.Tick());
    EXPECT_EQ(shown, (std::vector<std::string>{"_", "Ü_", "Ün_", "Ünï_", "Ünï_", "Ünï"}));
}

TEST(TaskDictator, ACompletedObjectiveMovesOnAtTheTickWhereTheDelayHasPassed) {
    Director t({Task("Hello", true), Task("Drive"), Task("Last")});
    for (int i = 0; i < 15; ++i) t.Tick();  // CharacterInd 0..14
    EXPECT_EQ(t.d->CurrentTask, 0);
    EXPECT_EQ(t.d->CharacterInd, 15);
    const unsigned plays = t.d->SoundEffectSource->playCount();
    // The move happens within this tick, which also shows the new objective's index 0. That is why
    // CharacterInd is already 1 afterwards and the next tick shows "D_".
    t.Tick();  // CharacterInd reaches 15 = 5 + PerTaskDelay
    EXPECT_EQ(t.d->CurrentTask, 1);
    EXPECT_EQ(t.d->CharacterInd, 1);
    EXPECT_EQ(t.d->SoundEffectSource->playCount(), plays + 1);
    EXPECT_EQ(t.Tick(), "D_");

    // "Drive" is not done: it waits for ever, cursor blinking.
    for (int i = 0; i < 100; ++i) t.Tick();
    EXPECT_EQ(t.d->CurrentTask, 1);
    // The source loops, so silence means that the director stopped it and not that the half-second
    // clip ran out.
    EXPECT_FALSE(t.d->SoundEffectSource->isPlaying());
    // The false result does not mean that the call failed: the objective is marked as done, and
    // since its delay has long passed, the very next tick moves on.
    EXPECT_FALSE(t.d->TestTaskCompleteWithTaskId(1));
    t.Tick();
    EXPECT_EQ(t.d->CurrentTask, 2);

    // The last objective stays on screen, whatever else is completed.
    t.d->TestTaskCompleteWithTaskId(2);
    for (int i = 0; i < 30; ++i) t.Tick();
    EXPECT_EQ(t.d->CurrentTask, 2);
    EXPECT_EQ(t.d->CurrentTaskString, "Last");
}

// With no tasks even index 0 is out of range, so each public call has to check the list before
// reading from it.
TEST(TaskDictator, AnEmptyObjectiveListShowsNothingAndIndexesNothing) {
    Director t({});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t.Tick(), "");
    t.d->StartNextTask();
    EXPECT_EQ(t.d->CurrentTask, 0);
    EXPECT_EQ(t.d->GetTasksDetailText(), "");
    t.d->KillAnimalWithName(AnimalName::Fox);
    EXPECT_FALSE(t.d->TestTaskCompleteWithTaskId(0));
    EXPECT_FALSE(t.d->isLastAnimalToKill);
}

TEST(TaskDictator, NonPositiveSpeedTypesNothing) {
    Director t({Task("Go")}, 0.0f);
    EXPECT_EQ(t.Tick(), "");
    EXPECT_EQ(t.Tick(), "");
    EXPECT_TRUE(t.log->Contains(engine::LogLevel::Error, "speed"));
}

// Numbers count only the listed objectives, so "Drive" is number 1 although its index is 1 and
// "Start engine" comes before it. The id passed to the completion call is still the index in the
// full list.
TEST(TaskDictator, TaskListNumbersTheObjectivesThatAreNotAutoCompleted) {
    Director t({Task("Start engine", true), Task("Drive"), Task("Park")});
    t.Tick();
    t.d->TestTaskCompleteWithTaskId(2);
    EXPECT_EQ(t.d->GetTasksDetailText(), "\n1.  [Incomplete] Drive\n2.  [Completed] Park");
    // Here "Park" is still incomplete, so this line was logged when the list was built earlier,
    // before the objective was marked.
    EXPECT_TRUE(
        t.log->Contains("Returning Text As\n1.  [Incomplete] Drive\n2.  [Incomplete] Park"));
}

TEST(TaskDictator, TargetsCompleteTheirObjectiveAndOneTargetLeftInTheLastObjectiveIsFlagged) {
    // Two objectives of 3 and 2 targets: with 4 down and one objective done, one target is left.
    Director t({Task("Bears", false, {Targets(AnimalName::Bear, 3)}),
                Task("Stags", false, {Targets(AnimalName::Stag, 2)})});
    t.Tick();
    t.d->KillAnimalWithName(AnimalName::Stag);
    EXPECT_FALSE(t.d->Tasks[1].isCompleted);
    t.d->KillAnimalWithName(AnimalName::Stag);
    EXPECT_TRUE(t.d->Tasks[1].AnimalsTokill[0].isCompleted);
    EXPECT_TRUE(t.d->Tasks[1].isCompleted);
    EXPECT_TRUE(t.log->Contains("Killing Animal With Name Stag"));
    EXPECT_TRUE(t.log->Contains("Kiled Animal With Name Stag"));
    t.d->KillAnimalWithName(AnimalName::Wolf);  // no objective asks for wolves
    EXPECT_FALSE(t.log->Contains("Kiled Animal With Name Wolf"));

    t.d->KillAnimalWithName(AnimalName::Bear);
    EXPECT_FALSE(t.d->isLastAnimalToKill);
    t.d->KillAnimalWithName(AnimalName::Bear);
    // In this message the total comes first and the number done second: 4 of 5 targets and 1 of 2
    // objectives.
    EXPECT_TRUE(
        t.log->Contains("Animals Are 5 out of 4 Are Killed | Tasks are 2 Out of 1 Are Completed"));
    EXPECT_TRUE(t.d->isLastAnimalToKill);
    t.d->KillAnimalWithName(AnimalName::Bear);
    EXPECT_TRUE(t.d->Tasks[0].isCompleted);
    EXPECT_TRUE(t.d->isLastAnimalToKill);  // never cleared

    // An index outside the list marks nothing.
    Director u({Task("One"), Task("Two")});
    u.Tick();
    // Valid ids are 0 and 1, so 2 is the first one past the end and -1 the first one before the
    // start.
    EXPECT_FALSE(u.d->TestTaskCompleteWithTaskId(2));
    EXPECT_FALSE(u.d->TestTaskCompleteWithTaskId(-1));
    EXPECT_FALSE(u.d->Tasks[0].isCompleted);
    EXPECT_FALSE(u.d->Tasks[1].isCompleted);

    // Completion needs the exact count, so a target of 0 never completes.
    game::TaskAnimal none = Targets(AnimalName::Fox, 0);
    // The count goes to 1 and then 2, passing the required 0 without ever equalling it, yet it
    // keeps rising.
    none.AnimalKilled();
    none.AnimalKilled();
    EXPECT_FALSE(none.isCompleted);
    EXPECT_EQ(none.CurrentKilled, 2);
}

}  // namespace
