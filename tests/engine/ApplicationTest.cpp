/*
 * Checks which addresses the runtime's application object hands to its opener, and which folder it
 * uses for its data. The address cases go through a replaced opener and the log. The default
 * folder is worked out under environment variables that are changed for one case and then put
 * back, while a folder given in the runtime options must reach both the application and the prefs.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace engine {
namespace {

TEST(Application, OnlyWebAndStoreAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.haulroad.game", true},
        {"http://example.com/privacy", true},
        {"market://details?id=com.haulroad.game", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"ftp://example.com", false},
        {"", false},
        {"example.com", false},
        {"https://example.com/a b", false},           // would split into two arguments
        {"https://example.com/\"; rm -rf ~", false},  // quoting games for a shell opener
        {"https://example.com/\nsecond", false},
    };
    Runtime rt;
    auto cap = std::make_shared<CaptureSink>();
    rt.log().AddSink(cap);
    std::vector<std::string> handedOver;
    // The replacement just records the address, so the test starts no browser.
    rt.app().urlOpener = [&](const std::string& url) { handedOver.push_back(url); };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        // Cleared per case, so that a warning about an earlier address cannot satisfy the check
        // for this one.
        cap->Clear();
        EXPECT_EQ(rt.app().OpenURL(c.url), c.opens) << c.url;
        if (c.opens) {
            expected.push_back(c.url);
        } else {
            EXPECT_TRUE(cap->Contains(LogLevel::Warning, "OpenURL refused")) << c.url;
        }
    }
    // Comparing whole lists also proves that no refused address reached the opener, and that the
    // accepted ones came once each and in order.
    EXPECT_EQ(handedOver, expected);
    EXPECT_EQ(rt.app().openedUrls(), expected);
}

// Sets (or unsets) an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied at once, since the pointer from getenv may not stay valid after
        // setenv. An unset variable leaves old_ empty, which the destructor tells apart from one
        // set to an empty string.
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Held as a pointer, so the name must outlive this object, as the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Application, DataFolderDefaultsUnderTheXdgDataHome) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string folder;
    };
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/haulroad"},
        {std::nullopt, "/home/me", "/home/me/.local/share/haulroad"},
        {"", "/home/me", "/home/me/.local/share/haulroad"},
        // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
        {"relative/dir", "/home/me", "/home/me/.local/share/haulroad"},
    };
    for (const auto& c : cases) {
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(Application::DefaultDataFolder(), c.folder) << c.xdg.value_or("(unset)");
    }
}

TEST(Application, TheDataFolderGivenToTheRuntimeIsTheApplicationsFolder) {
    namespace fs = std::filesystem;
    // mkdtemp replaces the X's in place, so after the call this string holds the real folder's
    // name.
    std::string pattern = (fs::temp_directory_path() / "haulroad-app-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    {
        Runtime rt(RuntimeOptions{.dataFolder = pattern});
        EXPECT_EQ(rt.app().dataPath, pattern);
        EXPECT_EQ(rt.app().persistentDataPath, pattern);
        EXPECT_TRUE(rt.prefs().isPersistent());
    }
    Runtime fresh;
    EXPECT_EQ(fresh.app().dataPath, "");  // no folder: the store stays in memory
    EXPECT_FALSE(fresh.prefs().isPersistent());
    std::error_code ec;
    fs::remove_all(pattern, ec);
}

}  // namespace
}  // namespace engine
