#pragma once
// Types the mission's objectives letter by letter onto a 3D text with a blinking cursor and a
// typing sound, moving on once an objective is done, and keeps count of the targets objectives
// ask to be taken out.
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/gameplay/TaskText.h"

namespace game {

class GamePlayController;

class TaskDictator : public engine::Component {
public:
    int CurrentTask = 0;
    int CharacterInd = 0;   // typing ticks within the current objective
    int PerTaskDelay = 10;  // ticks to wait once typed before moving on
    float speed = 1.0f;     // ticks per second
    std::vector<TaskText> Tasks;
    engine::Ref<engine::TextMesh> tMesh;
    std::shared_ptr<engine::AudioClip> SoundEffect;
    engine::Ref<engine::AudioSource> SoundEffectSource;
    std::string CurrentTaskString;
    engine::Ref<GamePlayController> controller;
    bool isLastAnimalToKill = false;
    bool ShouldReturnHomeToComplete = false;

    void Start() override;

    std::string GetTasksDetailText();
    void KillAnimalWithName(AnimalName an);
    bool TestTaskCompleteWithTaskId(int id);
    void TestGameComplete();
    void StartNextTask();
    // The repeating typing step.
    void TypeNextCharacter();

    const engine::OperationTable* Operations() const override;

private:
    void KillAnimalByNumber(int an);
    void TestTaskCompleteById(int id);
    void TestLastAnimal();
    void ShowOnMesh(const std::string& text);
};

}  // namespace game
