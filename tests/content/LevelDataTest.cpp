// The level files: all of them read cleanly and hold a mission that can be finished; a file that
// cannot be used costs only that level's layout, with a line saying why.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "tests/content/GamePlayFixture.h"

namespace {

using content::Area;
using content::LevelData;
using content::LevelKind;

// True when the point lies in the area's rectangle, edges included. Width runs across the area's
// own x and length along its own z, with the yaw in degrees. Only the ground plane counts; height
// plays no part.
bool Inside(const Area& a, float x, float z) {
    // In the area's own frame, so turned areas count right.
    const float r = -a.yaw * engine::kDeg2Rad;
    const float dx = x - a.x, dz = z - a.z;
    // Turning the offset by minus the yaw undoes the area's own turn. With yaw 90, a point 10 m
    // along world x gets lx = 0 and lz = 10, so it is held against half the length, not half the
    // width.
    const float lx = dx * std::cos(r) + dz * std::sin(r);
    const float lz = -dx * std::sin(r) + dz * std::cos(r);
    return std::fabs(lx) <= a.width / 2 && std::fabs(lz) <= a.length / 2;
}

// Straight-line distance on the ground between two points. The tests pass centres, so neither the
// size of an area nor the bends of the road between them come into it.
float Gap(float x1, float z1, float x2, float z2) {
    return std::hypot(x2 - x1, z2 - z1);
}

TEST(LevelFiles, AllReadWithoutFallbackAndEachRegionHasEveryKindOfMission) {
    engine::Runtime rt(contenttest::ShippedAssets());
    auto log = std::make_shared<engine::CaptureSink>();
    // The sink has to be attached before the levels load, because the checks below read what
    // loading wrote to the log.
    rt.log().AddSink(log);
    const auto& levels = content::LoadLevels(rt);
    ASSERT_EQ(levels.size(), static_cast<size_t>(game::kLevelFileCount));
    // The size check alone would not show a bad file, since a level that cannot be read is
    // replaced by a fallback and still fills its place.
    EXPECT_FALSE(log->Contains("cannot be used"));
    EXPECT_FALSE(log->Contains("Level file"));  // not even a warning
    // The free drive, after the missions: no clock and no par, job boards to take or leave.
    const LevelData& free = levels.back();
    EXPECT_EQ(free.index, game::kFreeDriveLevel);
    EXPECT_EQ(free.kind, LevelKind::Job);
    EXPECT_EQ(free.countdown, 0);
    EXPECT_EQ(free.par, 0);

    // The missions' names go in during the loop and the free drive's after it. The set drops
    // duplicates, so its size matches the number of levels only if no two share a name.
    std::set<std::string> names;
    // Gathers what a region offers over all its missions: the kinds seen, and flags that stay true
    // once one level has set them. The array is indexed by the Region value.
    struct RegionMix {
        std::set<LevelKind> kinds;
        bool night = false, wet = false, reverseBay = false;
    } regions[content::kRegionCount];
    // Stops before the free drive, whose par of 0 would fail the par check in the loop.
    for (size_t i = 0; i < static_cast<size_t>(content::kLevelCount); ++i) {
        const LevelData& l = levels[i];
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.index, static_cast<int>(i));
        names.insert(l.name);
        EXPECT_FALSE(l.objective.empty());
        EXPECT_FALSE(l.help.empty());
        EXPECT_FALSE(l.roads.empty());
        EXPECT_EQ(l.tutorial, i == 0);
        EXPECT_GT(l.par, 0);
        // Countdowns belong to the checkpoint chains, and only there.
        EXPECT_EQ(l.countdown > 0, l.kind == LevelKind::Checkpoints);
        // A file's region is the band of the route it sits in: the map draws it there.
        ASSERT_EQ(l.region, content::RegionOfIndex(l.index));
        RegionMix& mix = regions[static_cast<int>(l.region)];
        mix.kinds.insert(l.kind);
        mix.night = mix.night || l.timeOfDay == engine::TimeOfDay::Night;
        mix.wet = mix.wet || l.weather == engine::Weather::Rain;
        for (const auto& j : l.jobs) mix.reverseBay = mix.reverseBay || j.reverseEntry;
    }
    names.insert(free.name);
    EXPECT_EQ(names.size(), levels.size());
    for (int r = 0; r < content::kRegionCount; ++r) {
        SCOPED_TRACE(content::RegionName(static_cast<content::Region>(r)));
        // The four kinds are job, parking, fuel and checkpoints. A set ignores repeats, so a
        // region missing one of them comes out below four however many levels it has.
        EXPECT_EQ(regions[r].kinds.size(), 4u);
        EXPECT_TRUE(regions[r].night);
        EXPECT_TRUE(regions[r].wet);
        EXPECT_TRUE(regions[r].reverseBay);
    }
    EXPECT_EQ(levels[0].kind, LevelKind::Job);
}

TEST(LevelFiles, TheSameKindOfLevelGetsHarderFromRegionToRegion) {
    // Each region repeats the city's kinds in the same order: its parking bays are tighter and
    // its clocks leave less time for each metre of road.
    engine::Runtime rt(contenttest::ShippedAssets());
    const auto& levels = content::LoadLevels(rt);
    // A road's stored length reaches half a width past each of its ends. Taking one width off
    // gives the distance between the ends: a road stored as 58 m long and 8 m wide counts as 50 m.
    auto road = [](const LevelData& l) {
        float metres = 0;
        for (const Area& r : l.roads) metres += r.length - r.width;
        return metres;
    };
    for (int i = 0; i < content::kLevelsPerRegion; ++i) {
        for (int r = 1; r < content::kRegionCount; ++r) {
            // Compares the same slot in neighbouring regions: i = 3 and r = 2 sets level 13
            // against level 23. The literal 10 is the step between regions and has to agree with
            // kLevelsPerRegion.
            const LevelData& easier = levels[static_cast<size_t>(i + (r - 1) * 10)];
            const LevelData& harder = levels[static_cast<size_t>(i + r * 10)];
            SCOPED_TRACE(harder.name);
            // Bay widths and clocks can only be compared between levels of one kind, so a mismatch
            // ends the test here.
            ASSERT_EQ(easier.kind, harder.kind);
            if (harder.kind == LevelKind::Parking || harder.kind == LevelKind::Fuel)
                EXPECT_LT(harder.goal.width, easier.goal.width);
            // The measure is seconds per metre, so a longer road may have a longer clock and still
            // be harder: 120 s over 600 m is 0.2, and 150 s over 1000 m is 0.15.
            if (harder.countdown > 0)
                EXPECT_LT(harder.countdown / road(harder), easier.countdown / road(easier));
        }
    }
}

TEST(LevelFiles, AMissingOrUnknownRegionPlaysWhereTheRouteSetsTheLevel) {
    // Only the inside of a JSON object, without its braces, so that the name, an optional region
    // and a par can be joined on around it.
    const std::string body = R"("kind":"parking","start":{"x":0,"z":0},"goal":{"x":0,"z":50})";
    // An absent region follows the level's index without a warning. A known name wins over the
    // index, as with 25 and "port". An unknown name falls back to the index and leaves a warning,
    // but the file is still accepted.
    struct Case {
        int index;
        std::string region;  // empty: the field is absent
        content::Region expected;
        bool warned;
    } cases[] = {
        {3, "", content::Region::City, false},     {14, "", content::Region::Port, false},
        {25, "", content::Region::Country, false}, {25, "port", content::Region::Port, false},
        {2, "moon", content::Region::City, true},  {22, "moon", content::Region::Country, true}};
    for (const Case& c : cases) {
        const std::string text = "{\"name\":\"x\"," + body +
                                 (c.region.empty() ? "" : ",\"region\":\"" + c.region + "\"") + "}";
        LevelData level;
        // The index is an input to the parse and must be set first: the same text gives City for
        // 3, Port for 14 and Country for 25.
        level.index = c.index;
        std::string error;
        ASSERT_TRUE(content::ParseLevel(text, level, error)) << error;
        EXPECT_EQ(level.region, c.expected) << text;
        EXPECT_EQ(level.par, 0) << "no par in the file, nothing to measure against";
        EXPECT_EQ(!level.warnings.empty(), c.warned) << text;
    }
    // A negative par is treated more strictly than an unknown region: the whole file is refused,
    // and the error names the field.
    LevelData level;
    std::string error;
    EXPECT_FALSE(content::ParseLevel("{\"name\":\"x\"," + body + ",\"par\":-5}", level, error));
    EXPECT_NE(error.find("\"par\""), std::string::npos) << error;
}

TEST(LevelFiles, ATrailerIsAsLongAsItsFileSaysWithinTheBoundsAndTheHitchFollows) {
    // The length is kept as JSON text so that an empty string can mean no field at all. The bounds
    // 8 and 20 are themselves accepted. A value outside them is not clamped to the nearer bound
    // but replaced by the usual 12, with a warning.
    struct Case {
        std::string length;  // empty: the field is absent
        float expected;
        bool warned;
    } cases[] = {{"", 12, false},   {"16", 16, false}, {"8", 8, false},
                 {"20", 20, false}, {"30", 12, true},  {"5", 12, true}};
    for (const Case& c : cases) {
        // Yaw 90 points the trailer along world x from x = 0, so the hitch offset can be read from
        // x alone: 12 m gives 6 + 3 = 9, and 20 m gives 13.
        const std::string trailer = R"({"x":0,"z":100,"yaw":90)" +
                                    (c.length.empty() ? "" : ",\"length\":" + c.length) + "}";
        const std::string text =
            R"({"name":"x","kind":"job","start":{"x":0,"z":0},"pickup":{"x":0,"z":50},"trailer":)" +
            trailer + R"(,"jobs":[{"place":"A","price":10,"delivery":{"x":0,"z":200}}]})";
        LevelData level;
        std::string error;
        ASSERT_TRUE(content::ParseLevel(text, level, error)) << error;
        EXPECT_EQ(level.trailerLength, c.expected) << text;
        EXPECT_EQ(!level.warnings.empty(), c.warned) << text;
        // The cab stands half the trailer and 3 m ahead of its centre when hitched.
        EXPECT_FLOAT_EQ(content::CouplingArea(level).x, c.expected / 2 + 3) << text;
    }
    // The port's jobs haul long boxes; the city's and the country's the usual ones.
    engine::Runtime rt(contenttest::ShippedAssets());
    for (const LevelData& l : content::LoadLevels(rt)) {
        // The free drive is a job level too, but its index lies past the missions, so it is left
        // out of the length rule.
        if (l.kind != LevelKind::Job || l.index >= content::kLevelCount) continue;
        // A level with a delivery to back into keeps the usual trailer length even in the port, so
        // such levels are told apart before the lengths are compared.
        const bool reverse = std::any_of(l.jobs.begin(), l.jobs.end(),
                                         [](const content::JobData& j) { return j.reverseEntry; });
        if (l.region == content::Region::Port && !reverse)
            EXPECT_GT(l.trailerLength, content::kTrailerLength) << l.name;
        else
            EXPECT_EQ(l.trailerLength, content::kTrailerLength) << l.name;
    }
}

TEST(LevelFiles, EveryGoalIsThereToReach) {
    engine::Runtime rt(contenttest::ShippedAssets());
    for (const LevelData& l : content::LoadLevels(rt)) {
        SCOPED_TRACE(l.name);
        const auto& s = l.start;
        switch (l.kind) {
            case LevelKind::Job: {
                // The parser accepts one to three jobs, but a shipped level must fill its whole
                // board. The check also has to come before jobs[0] is read.
                ASSERT_EQ(l.jobs.size(), static_cast<size_t>(content::kJobsPerBoard));
                // The first job is open on a fresh board; each job is worth something and has
                // its own drop-off, away from the other stops.
                EXPECT_FALSE(l.jobs[0].locked);
                // The place where the cab stands when coupled, not the trailer's centre. The legs
                // to the trailer and on to the drop-offs are measured from here, since this is
                // where the truck really is.
                const Area hitch = content::CouplingArea(l);
                EXPECT_GT(Gap(s.x, s.z, l.pickup.x, l.pickup.z), 40);
                EXPECT_GT(Gap(l.pickup.x, l.pickup.z, hitch.x, hitch.z), 40);
                // The distance above is taken between centres, so a large enough pickup could
                // still cover the start. This rules out a truck that begins the level already
                // inside it.
                EXPECT_FALSE(Inside(l.pickup, s.x, s.z));
                for (const auto& j : l.jobs) {
                    EXPECT_GT(j.price, 0);
                    EXPECT_FALSE(j.icon.empty());
                    // Markers lead from the one yard; a job that also starts from depots' yards
                    // (the free drive) is led by the minimap alone.
                    if (!l.jobs[0].hasYard) EXPECT_FALSE(j.route.empty());
                    EXPECT_GT(Gap(hitch.x, hitch.z, j.delivery.x, j.delivery.z), 40);
                    // For the same reason, the truck must not already stand in the drop-off at the
                    // moment it couples the trailer.
                    EXPECT_FALSE(Inside(j.delivery, hitch.x, hitch.z));
                    // A locked job shows as locked only with a lock picture.
                    if (j.locked) {
                        EXPECT_FALSE(j.lock.empty());
                    }
                }
                break;
            }
            case LevelKind::Parking:
            case LevelKind::Fuel:
                EXPECT_GT(Gap(s.x, s.z, l.goal.x, l.goal.z), 100);
                // The truck (2.5 m by 7 m) must fit in the bay.
                EXPECT_GE(std::min(l.goal.width, l.goal.length), 2.5f + 2);
                // The smaller side is held against the truck's width and the larger against its
                // length, so it does not matter which way round the bay is written: at least 4.5 m
                // by 9 m with the margins.
                EXPECT_GE(std::max(l.goal.width, l.goal.length), 7.0f + 2);
                break;
            case LevelKind::Checkpoints: {
                ASSERT_GE(l.checkpoints.size(), 3u);
                // Holds the previous stop, beginning with the start, so that the spacing is
                // checked leg by leg along the chain and not from the start each time.
                float x = s.x, z = s.z;
                for (const Area& cp : l.checkpoints) {
                    EXPECT_GT(Gap(x, z, cp.x, cp.z), 30);
                    x = cp.x;
                    z = cp.z;
                }
                break;
            }
        }
    }
}

// One text that the parser must refuse. The reason is matched as a substring, so the rest of the
// error's wording can change without breaking the case.
struct BadCase {
    const char* what;
    const char* text;
    const char* reason;  // part of the error text
};

// The smallest parking level these tests use. It shows that the parser does accept a sound text,
// and it also serves as the one good file in the fallback test.
const char* kGoodParking =
    R"({"name":"P","kind":"parking","start":{"x":0,"z":0},"goal":{"x":0,"z":50}})";

TEST(LevelFiles, ParseRejectsWhatCannotMakeAMissionAndSaysWhy) {
    const BadCase cases[] = {
        {"broken JSON", "{\"name\": ", "not valid JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"unknown kind", R"({"name":"x","kind":"race","start":{"x":0,"z":0}})", "unknown kind"},
        {"no start", R"({"name":"x","kind":"parking","goal":{"x":0,"z":50}})", "\"start\""},
        {"job without pickup",
         R"({"name":"x","kind":"job","start":{"x":0,"z":0},"trailer":{"x":0,"z":9},
            "jobs":[{"place":"a","price":1,"delivery":{"x":0,"z":90}}]})",
         "\"pickup\""},
        {"four jobs",
         R"({"name":"x","kind":"job","start":{"x":0,"z":0},"pickup":{"x":0,"z":50},
            "trailer":{"x":0,"z":9},"jobs":[
            {"place":"a","price":1,"delivery":{"x":0,"z":90}},
            {"place":"b","price":1,"delivery":{"x":0,"z":90}},
            {"place":"c","price":1,"delivery":{"x":0,"z":90}},
            {"place":"d","price":1,"delivery":{"x":0,"z":90}}]})",
         "1 to 3 jobs"},
        {"negative price",
         R"({"name":"x","kind":"job","start":{"x":0,"z":0},"pickup":{"x":0,"z":50},
            "trailer":{"x":0,"z":9},"jobs":[{"place":"a","price":-5,"delivery":{"x":0,"z":90}}]})",
         "price"},
        {"zero-sized goal",
         R"({"name":"x","kind":"parking","start":{"x":0,"z":0},"goal":{"x":0,"z":5,"width":0}})",
         "width and length"},
        {"string for a number",
         R"({"name":"x","kind":"fuel","start":{"x":"far","z":0},"goal":{"x":0,"z":5}})",
         "\"x\" is not a number"},
        {"chain with no checkpoints",
         R"({"name":"x","kind":"checkpoints","start":{"x":0,"z":0},"checkpoints":[]})",
         "needs checkpoints"},
        {"switch for an unknown city",
         R"({"name":"x","kind":"parking","start":{"x":0,"z":0},"goal":{"x":0,"z":50},
            "citySwitches":[{"x":0,"z":9,"city":"Atlantis"}]})",
         "Atlantis"},
        {"road with one end twice",
         R"({"name":"x","kind":"parking","start":{"x":0,"z":0},"goal":{"x":0,"z":50},
            "roads":[{"from":[0,0],"to":[0,0]}]})",
         "two distinct ends"},
        {"negative countdown",
         R"({"name":"x","kind":"parking","start":{"x":0,"z":0},"goal":{"x":0,"z":50},
            "countdown":-1})",
         "countdown"},
        {"reverse that is not true or false",
         R"({"name":"x","kind":"job","start":{"x":0,"z":0},"pickup":{"x":0,"z":50},
            "trailer":{"x":0,"z":9},
            "jobs":[{"place":"a","price":1,"delivery":{"x":0,"z":90,"reverse":"yes"}}]})",
         "jobs[0].delivery: \"reverse\" is not true or false"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        LevelData level;
        // A refused text must leave the caller's level as it was. The name is set beforehand
        // because a parser that filled the level while reading would leave "x" here for the texts
        // that carry a name.
        level.name = "untouched";
        std::string error;
        EXPECT_FALSE(content::ParseLevel(c.text, level, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(level.name, "untouched");
    }
    LevelData good;
    std::string error;
    ASSERT_TRUE(content::ParseLevel(kGoodParking, good, error)) << error;
    EXPECT_EQ(good.kind, LevelKind::Parking);
    EXPECT_FLOAT_EQ(good.goal.z, 50);
}

// A sprite name that would leave the sprite folder was dropped by the sprite lookup without a
// word; the level still plays without that picture, and the log says which name and where.
TEST(LevelFiles, SpriteNamesLeavingTheSpriteFolderAreLogged) {
    engine::Runtime rt;
    // ParseLevel is not handed a runtime, yet its warnings reach this one's log, so the runtime
    // and its sink have to be in place before the parse.
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    // Three ways out of the folder: climbing with "..", an absolute path and a backslash, which
    // JSON writes doubled. The sound names "Lock" and "Icon" sit beside bad ones to show that each
    // picture is judged by itself.
    const std::string text = R"({"name":"x","kind":"job","start":{"x":0,"z":0},
        "pickup":{"x":0,"z":50},"trailer":{"x":0,"z":9},"jobs":[
        {"place":"a","price":1,"icon":"../../../etc/passwd","lock":"Lock","delivery":{"x":0,"z":90}},
        {"place":"b","price":1,"icon":"Icon","lock":"/abs/lock","delivery":{"x":0,"z":90}},
        {"place":"c","price":1,"icon":"a\\b","delivery":{"x":0,"z":90}}]})";
    LevelData level;
    std::string error;
    ASSERT_TRUE(content::ParseLevel(text, level, error)) << error;
    ASSERT_EQ(level.jobs.size(), 3u);
    // A refused name is left empty, while the job and its other picture stay.
    EXPECT_EQ(level.jobs[0].icon, "");
    EXPECT_EQ(level.jobs[0].lock, "Lock");
    EXPECT_EQ(level.jobs[1].icon, "Icon");
    EXPECT_EQ(level.jobs[1].lock, "");
    EXPECT_EQ(level.jobs[2].icon, "");
    EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning,
                              "Level file: level.jobs[0].icon \"../../../etc/passwd\" names a "
                              "file outside the sprite folder"));
    EXPECT_TRUE(cap->Contains("level.jobs[1].lock \"/abs/lock\""));
    // One line for each of the three refused names. The third job has no lock at all, and that
    // adds no line.
    EXPECT_EQ(cap->Count("outside the sprite folder"), 3u);
}

TEST(LevelFiles, EachRegionHasOneJobDeliveredToABayBackedInto) {
    engine::Runtime rt(contenttest::ShippedAssets());
    // Counted by region over every loaded level, the free drive included, so a job of that kind
    // there would also count towards its region's one.
    int reversed[content::kRegionCount] = {};
    for (const LevelData& l : content::LoadLevels(rt))
        for (const auto& j : l.jobs) reversed[static_cast<int>(l.region)] += j.reverseEntry ? 1 : 0;
    for (int count : reversed) EXPECT_EQ(count, 1);
    const auto& mill = content::LoadLevels(rt)[2].jobs[0];
    EXPECT_TRUE(mill.reverseEntry);
    // The truck fits the bay across, with room either side to steer the trailer in.
    EXPECT_GE(mill.delivery.width, 2.6f + 2);
    // The player is told: the rule is in the level's help.
    EXPECT_NE(content::LoadLevels(rt)[2].help.find("back the trailer in"), std::string::npos);
}

TEST(LevelFiles, RoadsAreAuthoredByTheirEnds) {
    LevelData l;
    std::string error;
    ASSERT_TRUE(content::ParseLevel(
        R"({"name":"x","kind":"parking","start":{"x":0,"z":0},"goal":{"x":0,"z":50},
            "roads":[{"from":[0,0],"to":[30,40],"width":8}]})",
        l, error))
        << error;
    ASSERT_EQ(l.roads.size(), 1u);
    const Area& r = l.roads[0];
    // The area's position is the midpoint of the two ends, (30 / 2, 40 / 2).
    EXPECT_FLOAT_EQ(r.x, 15);
    EXPECT_FLOAT_EQ(r.z, 20);
    EXPECT_FLOAT_EQ(r.width, 8);
    // 50 m long, plus half a width at each end so bends close.
    EXPECT_FLOAT_EQ(r.length, 58);
    // Yaw is measured from the z axis towards x, hence atan2 with x first: 30 across and 40 along
    // gives about 36.87 degrees.
    EXPECT_NEAR(r.yaw, std::atan2(30.0f, 40.0f) * engine::kRad2Deg, 1e-4);
}

// A throwaway assets folder holding just the level files a test writes. It is deleted with the
// object, so it must outlive any runtime that still reads from it.
class TempAssets {
public:
    // The process id and the test's name keep runs side by side out of each other's folder. The
    // name comes from the running test, so the object can only be made inside one: outside a test,
    // current_test_info() returns null.
    TempAssets() {
        root_ = std::filesystem::temp_directory_path() /
                ("haulroad-levels-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Opening a file for writing does not create its folders, so without these a later Write
        // would leave nothing on disk.
        for (const char* region : {"city", "port", "country"})
            std::filesystem::create_directories(root_ / "levels" / region);
    }
    ~TempAssets() {
        std::error_code ec;
        // The overload that takes an error code reports a failed removal there and does not throw,
        // which matters in a destructor.
        std::filesystem::remove_all(root_, ec);
    }
    void Write(int level, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a runtime looks for it.
        std::ofstream(root_ / content::LevelFileName(level)) << text;
    }
    engine::RuntimeOptions Options() const {
        engine::RuntimeOptions o;
        o.assetsRoot = root_.string();
        return o;
    }

private:
    std::filesystem::path root_;
};

TEST(LevelFiles, ABrokenOrMissingFileFallsBackWithALogLineAndTheSceneStillPlays) {
    TempAssets assets;
    assets.Write(0, kGoodParking);
    // The text stops before its closing brace, so it is not valid JSON. Level 5 is never written,
    // which gives the missing-file case.
    assets.Write(3, R"({"name": "Half a level", "kind": "job")");
    {
        engine::Runtime rt(assets.Options());
        auto log = std::make_shared<engine::CaptureSink>();
        rt.log().AddSink(log);
        const LevelData broken = content::LoadLevel(rt, 3);
        EXPECT_TRUE(
            log->Contains(engine::LogLevel::Error,
                          "Level file levels/city/level3.json cannot be used (not valid JSON)"));
        // The fallback keeps the index that was asked for. Its kind is parking although the broken
        // text says job, so nothing of the half-read file is carried over.
        EXPECT_EQ(broken.index, 3);
        EXPECT_EQ(broken.kind, LevelKind::Parking);
        const LevelData missing = content::LoadLevel(rt, 5);
        EXPECT_TRUE(log->Contains(
            engine::LogLevel::Error,
            "Level file levels/city/level5.json cannot be used (the file is missing)"));
        // A sound file in the same folder still loads as itself beside the broken and the missing
        // one.
        EXPECT_EQ(content::LoadLevel(rt, 0).name, "P");
    }
    // The broken level is played as its stand-in: a bay to park in, and the mission ends there.
    contenttest::GamePlayRun run(3, assets.Options());
    EXPECT_TRUE(run.log->Contains("levels/city/level3.json cannot be used"));
    auto* bay = run.Find("ParkingBay");
    ASSERT_NE(bay, nullptr);
    auto* truck = run.rt.FindWithTag("Player");
    ASSERT_NE(truck, nullptr);
    // Puts the truck straight onto the centre of the bay, so the test depends on the mission's
    // ending and not on driving there.
    truck->transform().set_position(bay->transform().position());
    // The cutscene's length is taken from the fallback level itself, so the wait follows if that
    // length changes. The last half second is slack.
    run.Run(5.5f + content::FallbackLevel(3).cutscene + 0.5f);
    auto* complete = run.Find("GameCompleteScreen");
    ASSERT_NE(complete, nullptr);
    // Finishing the fallback level also leaves its result in the prefs, not just the screen.
    EXPECT_EQ(run.rt.prefs().GetInt("Star3"), 3);
}

}  // namespace
