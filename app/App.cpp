#include "app/App.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "app/QuitSignals.h"
#include "app/Replays.h"
#include "app/Runner.h"
#include "app/RunnerCommands.h"
#include "app/RunnerNotifications.h"
#include "app/Window.h"
#include "app/WindowReplay.h"
#include "frontend/Capture.h"
#include "frontend/PictureDecode.h"
#include "frontend/Offscreen.h"
#include "content/Scenes.h"
#include "content/ui/SaveNotice.h"
#include "content/scenes/tools/Tools.h"
#include "game/ui/style/KELDUISceneStyle.h"
#include "game/gameplay/replays/MissionReplays.h"
#include "game/ui/style/database/KELDUIStyleDatabase.h"
#include "game/ui/style/database/KELDUIStyleEditorPass.h"
#include "engine/PictureDownload.h"
#include "engine/Runtime.h"
#include "kits/adsdk/AdSdk.h"
#include "engine/SafeFile.h"

namespace app {

std::string AssetsRoot() {
    if (const char* env = std::getenv("HAULROAD_ASSETS"); env && *env) return env;
#ifdef HAULROAD_INSTALLED_ASSETS
    // An installed game keeps its assets at a fixed place beside its binary, wherever the
    // package's prefix put both; a binary in the build tree has none there.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path installed = exe.parent_path() / HAULROAD_INSTALLED_ASSETS;
        if (std::filesystem::is_directory(installed / "levels", ec))
            return installed.lexically_normal().string();
    }
#endif
#ifdef HAULROAD_ASSETS_DIR
    return HAULROAD_ASSETS_DIR;
#else
    return {};
#endif
}

namespace {

namespace fs = std::filesystem;

// Written into every data folder the game makes; --fresh-data empties only such a folder.
constexpr const char* kDataFolderMarker = ".haulroad-data";

bool HasMarker(const fs::path& folder) {
    std::error_code ec;
    // A link is no marker: it could make any folder look like the game's.
    return fs::symlink_status(folder / kDataFolderMarker, ec).type() == fs::file_type::regular;
}

// Files the game has always written into its data folder, so a folder from before the marker
// that holds nothing else is the game's too.
bool IsGameFileName(const std::string& name) {
    for (const char* exact : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm",
                              "SaveData.xml", "analytics.jsonl", DataFolderLock::kFileName})
        if (name == exact) return true;
    return name.starts_with("prefs.sqlite.") ||
           (name.starts_with("replay-") && name.ends_with(".hrr")) ||
           ((name.starts_with("screenshot-") || name.starts_with("Image ")) &&
            name.ends_with(".png"));
}

// "": the folder may be emptied; otherwise why not.
std::string WhyNotGameFolder(const fs::path& folder) {
    if (HasMarker(folder)) return {};
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code sec;
        if (!it->is_regular_file(sec) || it->is_symlink(sec) ||
            !IsGameFileName(it->path().filename().string()))
            return "it holds " + it->path().filename().string() + ", and it has no " +
                   kDataFolderMarker + " file of a data folder the game made";
    }
    if (ec) return "it cannot be read: " + ec.message();
    return {};
}

// Removes everything inside `folder`, which must be a data folder the game made (it holds the
// marker file) or be empty: a mistyped --data-dir must not cost the user their files.
bool EmptyDataFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(folder, ec))) return true;
    fs::path canonical = fs::weakly_canonical(folder, ec);
    if (ec) canonical = fs::absolute(folder);
    bool refused = canonical == canonical.root_path();
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::error_code hec;
        if (fs::weakly_canonical(home, hec) == canonical) refused = true;
    }
    if (refused) {
        error = "--fresh-data refuses to empty " + canonical.string();
        return false;
    }
    if (!fs::is_directory(canonical, ec)) {
        error = "the data folder " + folder + " is not a folder";
        return false;
    }
    if (std::string why = WhyNotGameFolder(canonical); !why.empty()) {
        error = "--fresh-data refuses to empty " + canonical.string() + ": " + why;
        return false;
    }
    for (auto it = fs::directory_iterator(canonical, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        // The lock stays: a new file there would be a lock nobody holds.
        if (it->path().filename() == kDataFolderMarker ||
            it->path().filename() == DataFolderLock::kFileName)
            continue;
        std::error_code rec;
        fs::remove_all(it->path(), rec);  // a symbolic link goes, never what it points to
        if (rec) {
            error = "cannot remove " + it->path().string() + ": " + rec.message();
            return false;
        }
    }
    if (ec) {
        error = "cannot read the data folder " + folder + ": " + ec.message();
        return false;
    }
    return true;
}

// Makes the data folder when it is missing and marks a folder the game may call its own: one
// it made, or an empty one. A folder of other files is used as it is, and never marked.
void MarkDataFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec) || HasMarker(folder)) return;
    // Empty but for the lock this run took.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        if (it->path().filename() != DataFolderLock::kFileName) return;
    if (ec) return;
    std::string error;
    if (!engine::WriteFileAtomic((fs::path(folder) / kDataFolderMarker).string(),
                                 "Haulroad keeps its data here. haulroad --fresh-data may empty "
                                 "this folder.\n",
                                 error))
        std::cerr << "haulroad: " << error << std::endl;
}

int RunHeadless(const CommandLine& cl, const std::string& dataDir) {
    // Parse first: a broken script costs no start-up and writes nothing.
    Script script;
    if (!cl.script.empty()) {
        std::string text, readError;
        if (!ReadScriptFile(cl.script, text, readError)) {
            std::cerr << "cannot read the script " << cl.script << ": " << readError << std::endl;
            return kExitError;
        }
        ParseError error;
        if (!ParseScript(text, script, error)) {
            std::cerr << "error at line " << error.line << ": " << error.reason << std::endl;
            return kExitError;
        }
    }

    engine::Runtime rt(
        engine::RuntimeOptions{.dataFolder = {}, .assetsRoot = AssetsRoot(), .seed = cl.seed});
    rt.log().AddSink(std::make_shared<engine::ConsoleSink>(cl.logLevel));
    if (!cl.logFile.empty()) {
        auto file = std::make_shared<engine::FileSink>(cl.logFile);
        if (!file->ok()) {
            // "cannot write FILE: it is a link", "...: not a regular file", or the system's word.
            std::cerr << "--log: " << file->error() << std::endl;
            return kExitError;
        }
        rt.log().AddSink(file);
    }
    // The runner listens before the data folder opens, so a store that cannot be written shows
    // up in `expect log` too.
    Runner runner(rt, cl.fps, std::cout, std::cerr);
    rt.SetDataFolder(dataDir);
    rt.app().version = GameVersion();
    frontend::InstallScreenCapture(rt);
    frontend::InstallPictureDecoder(rt);
    // A banner that comes or goes changes the room below it: the layout is fitted again.
    rt.State<engine::ScreenBands>().onChanged = [&rt] { commands::FitLayoutScreen(rt); };
    content::RegisterContent(rt);
    game::MissionReplays::Instance().SetFrameRate(cl.fps);
    if (cl.tools) content::AddMakersTools(rt);
    if (!cl.clock.empty())
        rt.clock().Set(*engine::DateTime::ParseIso8601(cl.clock), rt.time().unscaledTime);
    content::AddSaveNotice(rt);
    DeliverDueNotifications(rt);

    std::string scene = cl.scene.empty() ? content::FirstSceneName() : cl.scene;
    if (!rt.scenes().IsRegistered(scene)) {
        std::cerr << "no scene named " << scene << std::endl;
        return kExitError;
    }
    rt.log().Info("Headless run: scene " + scene + ", seed " + std::to_string(cl.seed) + ", " +
                  std::to_string(cl.fps) + " frames per second");
    rt.scenes().LoadNow(scene);

    bool shotTaken = false, shotSaved = false;
    const bool wantShot = !cl.screenshot.empty();
    auto takeShot = [&] {
        shotTaken = true;
        shotSaved = frontend::SaveScreenshot(rt, cl.screenshot);
    };
    if (wantShot) {
        const double halfFrame = 0.5 / cl.fps;
        runner.afterFrame = [&, halfFrame] {
            if (!shotTaken && rt.time().unscaledTime + halfFrame >= cl.at) takeShot();
        };
    }

    int code = kExitOk;
    if (!cl.script.empty())
        code = runner.Execute(script);
    else if (!wantShot)
        runner.RunSeconds(cl.seconds);
    if (wantShot && !shotTaken && code == kExitOk && !runner.finished()) {
        runner.RunSeconds(cl.at - rt.time().unscaledTime);
        if (!shotTaken) takeShot();  // --at 0, or the game quit before the time came
    }
    runner.afterFrame = nullptr;
    if (!runner.Finish()) return kExitNotSaved;
    if (code == kExitOk && QuitSignal()) {
        std::cerr << "the run stopped early: quitting on " << SignalName(QuitSignal()) << std::endl;
        code = 128 + QuitSignal();
    }
    if (code != kExitOk) return code;
    if (wantShot && !shotSaved) {
        std::cerr << "the screenshot " << cl.screenshot << " could not be saved" << std::endl;
        return kExitExpectationFailed;
    }
    return kExitOk;
}

// The editor's apply pass on a freshly built scene: nothing runs but the pass (no frame, so no
// component's start or step), the scene is not saved, and the report lists every change.
int RunStyleEditor(const CommandLine& cl) {
    engine::Runtime rt(
        engine::RuntimeOptions{.dataFolder = {}, .assetsRoot = AssetsRoot(), .seed = cl.seed});
    rt.log().AddSink(std::make_shared<engine::ConsoleSink>(engine::LogLevel::Warning));
    content::RegisterContent(rt);
    if (!rt.scenes().IsRegistered(cl.applyStyles)) {
        std::cerr << "no scene named " << cl.applyStyles << std::endl;
        return kExitError;
    }
    rt.app().isEditor = true;
    rt.app().isPlaying = false;
    rt.scenes().LoadNow(cl.applyStyles);
    auto& db = game::KELDUIStyleDatabase::Instance();
    if (!cl.style.empty()) {
        db.RefreshDatabase();
        const auto names = db.GetAllFileNamesOnlyInDirectory();
        if (std::find(names.begin(), names.end(), cl.style) == names.end()) {
            std::cerr << "no style asset named " << cl.style << std::endl;
            return kExitError;
        }
        db.SetSelectedStyleIndexWithStyleName(cl.style);
        db.ApplySelectedKELDUIStyle();
    }
    const auto style = game::KELDUIStyle::Instance();
    const auto before = game::KELDUIStyleEditorPass::Take(rt);
    game::KELDUIStyleEditorPass::Apply(rt);
    const auto after = game::KELDUIStyleEditorPass::Take(rt);
    const auto changes = game::KELDUIStyleEditorPass::Changes(before, after);
    for (const auto& line : changes) std::cout << line << "\n";
    if (cl.saveStyles) {
        std::string error;
        if (!game::KELDUISceneStyle::Save(rt, cl.applyStyles, cl.style, error)) {
            std::cerr << "--save: " << error << std::endl;
            return kExitError;
        }
        std::cout << "saved: " << cl.applyStyles << " is built with \"" << cl.style << "\""
                  << std::endl;
    }
    std::cout << "style \"" << (style->name.empty() ? "(empty)" : style->name) << "\" on "
              << after.size() << " styled controls of " << cl.applyStyles << ": "
              << (changes.empty() ? "nothing changed" : std::to_string(changes.size()) + " changes")
              << std::endl;
    return kExitOk;
}

}  // namespace

void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
#endif
}

int Main(int argc, char** argv) {
    KeepFreedMemory();
    CommandLine cl;
    std::string error;
    if (!ParseCommandLine(argc, argv, cl, error)) {
        std::cerr << "haulroad: " << error << "\n" << UsageText();
        return kExitError;
    }
    if (cl.help) {
        std::cout << UsageText() << "\n" << HelpText();
        return kExitOk;
    }
    if (cl.version) {
        std::cout << VersionText();
        return kExitOk;
    }
    if (cl.editor) return RunStyleEditor(cl);
    InstallQuitSignals();
    // Before anything touches the data folder: watching a replay changes nothing there.
    if (!cl.replay.empty()) {
        if (!cl.headless && frontend::DisplayAvailable()) return RunWindowReplay(cl.replay);
        return RunReplayFile(cl.replay, cl.logLevel, std::cout, std::cerr);
    }
    std::string dataDir =
        cl.dataDir.empty() ? engine::Application::DefaultDataFolder() : cl.dataDir;
    // Locked before --fresh-data empties it: a second copy must not empty a folder in play.
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    DataFolderLock lock;
    std::string lockWarning;
    if (!lock.Take(dataDir, lockWarning)) {
        std::cerr << "haulroad: " << DataFolderLock::kAlreadyRunning << " (" << dataDir << ")"
                  << std::endl;
        if (!cl.headless && cl.screenshot.empty()) ShowMessage(DataFolderLock::kAlreadyRunning);
        return kExitError;
    }
    if (!lockWarning.empty()) std::cerr << "haulroad: " << lockWarning << std::endl;
    if (cl.freshData && !EmptyDataFolder(dataDir, error)) {
        std::cerr << "haulroad: " << error << std::endl;
        return kExitError;
    }
    MarkDataFolder(dataDir);
    engine::PrepareDownloads();
    if (cl.headless || !cl.screenshot.empty()) return RunHeadless(cl, dataDir);
    if (!frontend::DisplayAvailable()) {
        // A distinct code, so a launcher can tell "nothing to show on" from a game played.
        std::cout << "haulroad: no display here. To play without a window run\n"
                     "  haulroad --headless --script FILE\n"
                     "(see `haulroad --help`).\n";
        return kExitNoDisplay;
    }
    // The window shows the publisher's own ads; the headless runner keeps the scriptable ones.
    kits::AdSdk::UseHouseNetworkByDefault(true);
    return RunWindow(WindowOptions{.dataDir = dataDir,
                                   .scene = cl.scene,
                                   .seed = cl.seed,
                                   .tools = cl.tools,
                                   .logLevel = cl.logLevel});
}

}  // namespace app
