/*
 * Carries the player from a finished parking hold to a placed trailer. OnHoldCompleted blacks out
 * the screen and schedules ActivateJobsScreen, which works out the locks, fills one row per job
 * and shows the board. The accept button then calls jobSelected, which schedules ActivateTralli to
 * hand over the price and switch on the trailer and the coupling zone. The steps share the chosen
 * job through the JobNo preference, which this code only reads, so the later steps each check it
 * again.
 */
#include "game/gameplay/zones/ConnectorScript.h"

#include <algorithm>

#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameplayHelpers.h"
#include "game/gameplay/jobScript.h"
#include "game/progress/store/PrefKeys.h"

namespace game {

namespace {
constexpr float kOpenBoardAfter = 0.7f;
constexpr float kPlaceTrailerAfter = 1.5f;
// The values are child positions inside a row object, so their order has to match the row's
// children. kRowChildren comes out as 5, the count FillRow expects.
enum RowChild { kIcon = 0, kPlace = 1, kDistanceTime = 2, kPrice = 3, kLock = 4, kRowChildren };
// A job is locked to the player only when its row shows it: a lock without a picture is open.
bool ShownLocked(const Jobs& job) {
    return job._lock && job.isJobLocked;
}
}  // namespace

GamePlayController* ConnectorScript::HoldController() const {
    return gPController.get();
}

void ConnectorScript::Start() {
    ParkingHold::Start();
    if (auto* accept = jobAcceptButton.get())
        accept->onClick.AddListener(engine::BindOperation(this, "jobSelected"));
    // Copied before UnlockJobs runs, because that overwrites isJobLocked and the authored state
    // could not be recovered afterwards.
    for (const Jobs& job : availableJobs) authoredLocks_.push_back(job.isJobLocked);
    UnlockJobs();
}

// Opens the first `unlocked` jobs and leaves later ones locked only if they were authored so and
// are still locked. With a stored count of 2, jobs 0 and 1 open and job 2 keeps its authored lock.
// The hereJob entry is locked even when the count covers it.
void ConnectorScript::UnlockJobs() {
    auto& prefs = runtime().prefs();
    const int level = LevelOfMission();
    const int unlocked = prefs.GetInt(PrefKeys::UnlockedJobs(level), PrefKeys::UnlockedJobsDefault);
    // A negative count becomes 0 before the cast; as a size_t it would turn huge and open every
    // job.
    const size_t n = static_cast<size_t>(std::max(0, unlocked));
    for (size_t i = 0; i < availableJobs.size(); ++i) {
        // A job added to the list after Start has no saved entry, so its own flag decides.
        const bool authored = i < authoredLocks_.size() ? authoredLocks_[i] : true;
        // The authored flag keeps a lock set only for hereJob from sticking if hereJob later
        // changes. The default of -1 matches no index.
        availableJobs[i].isJobLocked =
            static_cast<int>(i) == hereJob || (i >= n && availableJobs[i].isJobLocked && authored);
    }
}

void ConnectorScript::OnHoldCompleted() {
    gameplay::SetActive(blackout, true);
    Invoke("ActivateJobsScreen", kOpenBoardAfter);
}

void ConnectorScript::ActivateJobsScreen() {
    auto& rt = runtime();
    for (auto* point : rt.FindGameObjectsWithTag("mapPoint")) rt.Destroy(point);

    // A delivery since the last opening may have unlocked another job.
    UnlockJobs();
    // Rows read isJobLocked, so they are filled only after UnlockJobs has settled it.
    for (size_t i = 0; i < availableJobs.size(); ++i) FillRow(i);
    // The board opens with an open job chosen: the one chosen last time may be locked here now.
    const int chosen = rt.prefs().GetInt(PrefKeys::JobNo, PrefKeys::JobNoDefault);
    auto* board = jobsScreen ? jobsScreen->GetComponent<jobScript>() : nullptr;
    if (board && gameplay::ValidIndex(availableJobs, chosen) &&
        ShownLocked(availableJobs[static_cast<size_t>(chosen)])) {
        // Takes the lowest open index: with job 0 locked and job 1 open, job 1 is chosen. If every
        // job is locked nothing is chosen, and jobSelected turns the old choice down.
        for (size_t i = 0; i < availableJobs.size(); ++i) {
            if (ShownLocked(availableJobs[i])) continue;
            board->jobSelected(static_cast<int>(i));
            break;
        }
    }

    for (auto& row : jobsRows) gameplay::SetActive(row, true);
    gameplay::SetActive(connector, false);
    gameplay::SetActive(jobsScreen, true);
}

// Writes one job into its row by child position. Missing children or components are skipped, so an
// incomplete row still shows what it can.
void ConnectorScript::FillRow(size_t index) {
    auto* row = index < jobsRows.size() ? jobsRows[index].get() : nullptr;
    if (!row) {
        engine::LogError("Job board has no row for job " + std::to_string(index) +
                         "; the job is not listed");
        return;
    }
    auto& t = row->transform();
    if (t.childCount() < kRowChildren)
        engine::LogError("Job row " + std::to_string(index) + " has " +
                         std::to_string(t.childCount()) + " of its " +
                         std::to_string(kRowChildren) + " parts; the missing ones stay empty");
    auto child = [&](int k) -> engine::GameObject* {
        auto* c = t.GetChild(k);
        return c ? &c->gameObject() : nullptr;
    };
    auto setText = [&](int k, const std::string& text) {
        if (auto* o = child(k))
            if (auto* label = o->GetComponent<engine::Text>()) label->text = text;
    };

    const Jobs& job = availableJobs[index];
    if (auto* o = child(kIcon))
        if (auto* image = o->GetComponent<engine::Image>()) image->sprite = job.icon;
    setText(kPlace, job.place);
    setText(kDistanceTime, job.distanceTime);
    setText(kPrice, "$" + std::to_string(job.price));

    auto* button = row->GetComponent<engine::Button>();
    auto* lock = child(kLock);
    // Both branches set the lock and the button, because rows are reused at each opening and a job
    // unlocked since then must become pressable again.
    if (ShownLocked(job)) {
        if (lock) {
            if (auto* image = lock->GetComponent<engine::Image>()) image->sprite = job._lock;
            lock->SetActive(true);
        }
        if (button) button->interactable = false;
    } else {
        if (lock) lock->SetActive(false);
        if (button) button->interactable = true;
    }
}

// Refuses a locked choice and leaves the board open. An index outside the list passes here and is
// handled in ActivateTralli, which also lifts the blackout.
void ConnectorScript::jobSelected() {
    const int jobNo = runtime().prefs().GetInt(PrefKeys::JobNo, PrefKeys::JobNoDefault);
    if (gameplay::ValidIndex(availableJobs, jobNo) &&
        ShownLocked(availableJobs[static_cast<size_t>(jobNo)])) {
        // A locked row cannot be pressed, but a choice left from an earlier opening can be.
        engine::LogWarning("Job " + std::to_string(jobNo) +
                           " is locked on this board; it is not taken");
        return;
    }
    gameplay::SetActive(jobsScreen, false);
    gameplay::SetActive(blackout, true);
    Invoke("ActivateTralli", kPlaceTrailerAfter);
}

void ConnectorScript::ActivateTralli() {
    const int jobNo = runtime().prefs().GetInt(PrefKeys::JobNo, PrefKeys::JobNoDefault);
    if (!gameplay::ValidIndex(availableJobs, jobNo)) {
        // No job chosen (or one this board does not have): nothing to place. The zone stays, so
        // parking in it again reopens the board.
        engine::LogError("JobNo " + std::to_string(jobNo) + " names none of the " +
                         std::to_string(availableJobs.size()) +
                         " jobs of this board; no trailer is placed");
        gameplay::SetActive(blackout, false);
        return;
    }
    // Assigned, not added: a job priced 500 leaves the controller's coins at 500, whatever they
    // were before.
    if (auto* c = gPController.get()) c->coins = availableJobs[static_cast<size_t>(jobNo)].price;
    if (!trailers.empty()) gameplay::SetActive(trailers.front(), true);
    gameplay::SetActive(trailerConnector, true);
    gameplay::SetActive(blackout, false);
    // Comes last because it retires this zone's own object. A rearming zone is only switched off,
    // so it keeps its job list and authored locks for the next round.
    if (rearms)
        gameObject().SetActive(false);
    else
        runtime().Destroy(&gameObject());
}

const engine::OperationTable* ConnectorScript::Operations() const {
    using C = ConnectorScript;
    // These names must stay equal to the strings given to Invoke and BindOperation. The table is
    // built on the first call and shared by all instances.
    static const auto table = engine::OperationTable()
                                  .Add("jobSelected", &C::jobSelected)
                                  .Add("ActivateJobsScreen", &C::ActivateJobsScreen)
                                  .Add("ActivateTralli", &C::ActivateTralli);
    return &table;
}

}  // namespace game
