/*
 * Leaves the retrying to the store's timed flush and puts a failure into words for the log.
 */
#include "app/QuitSave.h"

namespace app {

bool SaveAtQuit(engine::Runtime& rt, const std::function<void()>& betweenTries) {
    auto& prefs = rt.prefs();
    if (prefs.FlushWithin(kQuitSaveSeconds, betweenTries)) return true;
    // General words fill the line when the store names no item or reason.
    const std::string what = prefs.unsaved().empty() ? "the last changes" : prefs.unsaved();
    const std::string why = prefs.saveProblem().empty() ? "saving failed" : prefs.saveProblem();
    rt.log().Error("Progress not saved: " + what + " could not be written to " + prefs.path() +
                   ": " + why);
    return false;
}

}  // namespace app
