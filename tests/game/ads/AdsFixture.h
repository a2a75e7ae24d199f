/*
 * Gives an ad test a private folder tree and a runtime that works on it. The free functions build
 * the XML text and write or read files; the fixture's constructor makes the folders and its
 * destructor drops the runtime and deletes them. A test first writes its settings and documents,
 * then calls Start, then drives time with Frames or the runtime itself and checks what the capture
 * sink recorded. Start can be called again within a test: the files stay, while the runtime and
 * the captured lines are replaced.
 */
#pragma once
// A fresh process for ad tests: its own data folder and an assets folder holding the "KELD Ids"
// settings and the two ad documents the test writes, the scriptable ad network, and a log
// capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/Runtime.h"
#include "kits/adsdk/AdSdk.h"
#include "kits/adsdk/ScriptedNetwork.h"

namespace adstest {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& p, const std::string& text) {
    // An output stream does not create folders, so without this the write into a new subfolder
    // would silently produce no file.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A configuration document with the given body inside its root.
inline std::string Config(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<Root>" + body + "</Root>";
}

inline std::string Event(const std::string& name, const std::string& entries,
                         const std::string& skip = "<SkipCount>0</SkipCount>") {
    // The skip element and the entries are inserted as they are, without escaping, so callers pass
    // finished XML. An empty skip leaves the element out.
    return "<Advertisement Name=\"" + name + "\">" + skip + entries + "</Advertisement>";
}

inline std::string Entry(const std::string& network, int percentage) {
    return "<AdvertisementType Name=\"" + network + "\"><Percentage>" + std::to_string(percentage) +
           "</Percentage></AdvertisementType>";
}

class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        static int counter = 0;
        // The process id separates test programs running side by side and the counter separates
        // the fixtures inside one program.
        root_ = fs::temp_directory_path() /
                ("haulroad_ads_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(root_);
        fs::create_directories(data());
        fs::create_directories(assets() / "settings");
    }
    ~AdsTest() override {
        // The runtime goes first so that it is not still working in the folders being deleted.
        rt_.reset();
        std::error_code ec;
        // The overload with an error code reports failure through ec; an exception leaving a
        // destructor would end the program.
        fs::remove_all(root_, ec);
    }

    fs::path data() const { return root_ / "data"; }
    fs::path assets() const { return root_ / "assets"; }

    // The settings the process will read; call before Start().
    void Settings(const std::string& extraJson = "") {
        // extraJson lands directly behind the last pair, so it has to begin with a comma.
        WriteFile(assets() / "settings" / "KELD Ids.json",
                  "{\"ANDROID_PACKAGE\": \"com.test.game\", \"BUNDLE_VERSION\": \"1.0\", "
                  "\"AdsFile\": \"Ads\", \"BrandsFile\": \"Brands\"" +
                      extraJson + "}");
    }
    void AdsDocument(const std::string& text) { WriteFile(assets() / "ads" / "Ads.xml", text); }
    void BrandDocument(const std::string& text) {
        WriteFile(assets() / "ads" / "Brands.xml", text);
    }

    // Starts the process: a runtime on the folders above.
    engine::Runtime& Start() {
        // Destroys the old runtime before the new one is built; assigning alone would construct
        // the second while the first still lives.
        rt_.reset();
        rt_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
            .dataFolder = data().string(), .assetsRoot = assets().string(), .seed = 7});
        cap_ = std::make_shared<engine::CaptureSink>();
        // The sink is attached after construction, so lines logged while the runtime is being
        // built are not captured.
        rt_->log().AddSink(cap_);
        return *rt_;
    }
    // Valid after Start; until then the runtime and the sink are null.
    engine::Runtime& rt() { return *rt_; }
    engine::CaptureSink& log() { return *cap_; }
    bool Logged(const std::string& text) const {
        // Matches a part of a line, whereas Count needs the whole line to be equal.
        for (const auto& l : cap_->lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& l : cap_->lines())
            if (l.text == text) ++n;
        return n;
    }
    kits::ScriptedNetwork& Net() {
        auto* n = kits::AdSdk::Instance().networkAs<kits::ScriptedNetwork>();
        EXPECT_NE(n, nullptr);
        return *n;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt_->Step(1.0f / 60);
    }

    fs::path root_;
    std::unique_ptr<engine::Runtime> rt_;
    std::shared_ptr<engine::CaptureSink> cap_;
};

}  // namespace adstest
