/*
 * Start marks the objectives and sets a repeating tick going; each tick types one more character
 * of the current objective or blinks its cursor. Reported kills and direct completion calls mark
 * objectives done, and the tick reads that mark to decide when to move on. Both sides therefore
 * meet only in the Tasks list, and Start has to run first because it resets the completion marks.
 */
#include "game/gameplay/TaskDictator.h"

#include "engine/Text.h"
#include "game/gameplay/GamePlayController.h"

namespace game {

void TaskDictator::Start() {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->clip = SoundEffect;
    SoundEffectSource = source;

    for (size_t i = 0; i < Tasks.size(); ++i) {
        // The id is the position in the list, which is what TestTaskCompleteWithTaskId indexes by.
        Tasks[i].TaskId = static_cast<int>(i);
        Tasks[i].isCompleted = Tasks[i].AutoCompleteOnFinish;
    }
    CurrentTask = 0;
    ShowOnMesh("");
    source->loop = true;

    // Guards the division below: a speed of 5 gives a tick every 0.2 s, while zero, negative or
    // NaN speeds start no typing.
    if (speed > 0) {
        InvokeRepeating("TypeNextCharacter", 0, 1.0f / speed);
    } else {
        engine::LogError("TaskDictator speed " + engine::text::FormatFloat(speed) +
                         " is not positive: the objectives are not typed");
    }

    if (auto* holder = runtime().Find("GamePlayController"))
        controller = holder->GetComponent<GamePlayController>();

    engine::LogDebug(GetTasksDetailText());
}

void TaskDictator::TypeNextCharacter() {
    if (CurrentTask < 0 || static_cast<size_t>(CurrentTask) >= Tasks.size()) return;
    const std::string& t = Tasks[static_cast<size_t>(CurrentTask)].taskText;
    const int n = static_cast<int>(engine::text::CodePointCount(t));
    // Lengths are counted in code points, so a multi-byte letter is never cut in half. For "Fox",
    // ticks 0 to 3 show "_", "F_", "Fo_" and "Fox_", and blinking begins at tick 4.
    if (CharacterInd <= n) {
        CurrentTaskString = engine::text::CodePointPrefix(t, static_cast<size_t>(CharacterInd));
        ShowOnMesh(CurrentTaskString + "_");
    } else {
        if (auto* s = SoundEffectSource.get()) s->Stop();
        // Both conditions must hold: with 20 characters and a delay of 10, the earliest move is at
        // tick 30, and an unfinished objective keeps blinking until it is completed.
        if (CharacterInd >= n + PerTaskDelay && Tasks[static_cast<size_t>(CurrentTask)].isCompleted)
            StartNextTask();
        ShowOnMesh(CharacterInd % 2 == 0 ? CurrentTaskString + "_" : CurrentTaskString);
    }
    // The last objective goes on blinking with no reset, so the counter must not overflow.
    CharacterInd = engine::mathf::SaturatingAdd(CharacterInd, 1);
}

// Stops at the last objective, which keeps CurrentTask a valid index. Completion is not checked
// here; TypeNextCharacter does that before calling.
void TaskDictator::StartNextTask() {
    if (CurrentTask + 1 >= static_cast<int>(Tasks.size())) return;
    CharacterInd = 0;
    CurrentTask += 1;
    ShowOnMesh("");
    if (auto* s = SoundEffectSource.get()) s->Play();
}

// Auto-completing objectives are left out and take no number, so the printed number can differ
// from the TaskId.
std::string TaskDictator::GetTasksDetailText() {
    std::string text;
    int number = 0;
    for (const auto& task : Tasks) {
        if (task.AutoCompleteOnFinish) continue;
        text += "\n" + std::to_string(++number) + ". " +
                (task.isCompleted ? " [Completed] " : " [Incomplete] ") + task.taskText;
    }
    engine::LogDebug("Returning Text As" + text);
    return text;
}

// One kill counts for every objective that names this kind, not just the one being typed.
void TaskDictator::KillAnimalWithName(AnimalName an) {
    const std::string name = AnimalNameText(an);
    engine::LogDebug("Killing Animal With Name " + name);
    for (size_t id = 0; id < Tasks.size(); ++id) {
        auto& targets = Tasks[id].AnimalsTokill;
        // Without this skip, an objective with no targets would leave `all` true and be completed
        // by any kill.
        if (targets.empty()) continue;
        bool all = true;
        for (auto& target : targets) {
            if (target.Name == an) {
                engine::LogDebug("Kiled Animal With Name " + name);
                target.AnimalKilled();
            }
            // Read after the count above, so the kill that fills a quota completes the objective
            // in the same pass. With two kinds listed, both must be done.
            all = all && target.isCompleted;
        }
        if (all) TestTaskCompleteWithTaskId(static_cast<int>(id));
    }
    TestLastAnimal();
}

// An id outside the list marks nothing, but the totals are still checked.
bool TaskDictator::TestTaskCompleteWithTaskId(int id) {
    if (id >= 0 && static_cast<size_t>(id) < Tasks.size())
        Tasks[static_cast<size_t>(id)].isCompleted = true;
    TestLastAnimal();
    return false;
}

void TaskDictator::TestTaskCompleteById(int id) {
    TestTaskCompleteWithTaskId(id);
}

void TaskDictator::TestGameComplete() {}

void TaskDictator::TestLastAnimal() {
    // Sums in 64 bits: editor counts are small, but nothing stops a huge one.
    long long completed = 0, toKill = 0, killed = 0;
    for (const auto& task : Tasks) {
        if (task.isCompleted) ++completed;
        for (const auto& target : task.AnimalsTokill) {
            toKill += target.MinToKill;
            killed += target.CurrentKilled;
        }
    }
    const long long tasks = static_cast<long long>(Tasks.size());
    engine::LogDebug("Animals Are " + std::to_string(toKill) + " out of " + std::to_string(killed) +
                     " Are Killed | Tasks are " + std::to_string(tasks) + " Out of " +
                     std::to_string(completed) + " Are Completed");
    // True when exactly one kill and one objective remain, for example 3 of 4 killed and 1 of 2
    // objectives done. The flag is only ever raised here, never cleared.
    if (toKill == killed + 1 && tasks == completed + 1) isLastAnimalToKill = true;
}

void TaskDictator::ShowOnMesh(const std::string& text) {
    if (auto* mesh = tMesh.get()) mesh->text = text;
}

void TaskDictator::KillAnimalByNumber(int an) {
    KillAnimalWithName(static_cast<AnimalName>(an));
}

// Two names lead to integer wrappers: "KillAnimalWithName" takes the kind's number and
// "TestTaskCompleteWithTaskId" drops the result. "TypeNextCharacter" must stay in step with the
// text Start passes to InvokeRepeating.
const engine::OperationTable* TaskDictator::Operations() const {
    using C = TaskDictator;
    static const auto table = engine::OperationTable()
                                  .Add("TypeNextCharacter", &C::TypeNextCharacter)
                                  .Add("StartNextTask", &C::StartNextTask)
                                  .Add("TestGameComplete", &C::TestGameComplete)
                                  .Add("KillAnimalWithName", &C::KillAnimalByNumber)
                                  .Add("TestTaskCompleteWithTaskId", &C::TestTaskCompleteById);
    return &table;
}

}  // namespace game
