// A level's start fuel: what its file says, or twice what its route burns plus a reserve; a long
// route with no pump gets a tank that lasts, and the pumps and "fuel" are read with their checks.
#include <gtest/gtest.h>

#include <string>

#include "content/LevelData.h"
#include "content/LevelFuel.h"

namespace {

content::LevelData Parse(const std::string& extra, std::string* error = nullptr) {
    const std::string text = R"({"name": "Fuel", "kind": "parking", "start": {"x": 0, "z": 0},
        "goal": {"x": 0, "z": 400, "width": 8, "length": 12})" +
                             extra + "}";
    content::LevelData level;
    std::string why;
    EXPECT_EQ(content::ParseLevel(text, level, why), error == nullptr) << why;
    if (error) *error = why;
    return level;
}

TEST(LevelFuel, StartFuelIsTheFilesOrEnoughForTheRoute) {
    // 400 m solo at full throttle burns 30 L: twice that and a 10 L reserve.
    const auto plain = content::PlanFuel(Parse(""));
    EXPECT_FLOAT_EQ(plain.start, 70);
    EXPECT_FLOAT_EQ(plain.capacity, 100);

    const auto said = content::PlanFuel(Parse(R"(, "fuel": 12)"));
    EXPECT_FLOAT_EQ(said.start, 12);
    EXPECT_FLOAT_EQ(said.capacity, 100);

    // 2 km with no pump: 310 L, and a tank that holds them.
    auto far = Parse("");
    far.goal.z = 2000;
    const auto longRun = content::PlanFuel(far);
    EXPECT_FLOAT_EQ(longRun.start, 310);
    EXPECT_FLOAT_EQ(longRun.capacity, 310);
    // The same road with a pump on it starts on a full usual tank; the pump does the rest.
    far.pumps.push_back({});
    const auto pumped = content::PlanFuel(far);
    EXPECT_FLOAT_EQ(pumped.start, 100);
    EXPECT_FLOAT_EQ(pumped.capacity, 100);
}

TEST(LevelFuel, AJobRouteCountsItsLadenLegAtTheRigsBurn) {
    content::LevelData job;
    job.kind = content::LevelKind::Job;
    job.pickup = {0, 100, 8, 12, 0};
    job.trailer = {0, 200, 0};
    content::JobData near, far;
    near.delivery = {0, 300, 8, 8, 0};
    far.route = {{300, 200, 0}};
    far.delivery = {300, 400, 8, 8, 0};
    job.jobs = {near, far};
    const auto route = content::MeasureRoute(job);
    EXPECT_FLOAT_EQ(route.solo, 200);
    EXPECT_FLOAT_EQ(route.laden, 500);  // the longer job
    // 0.2 km x 75 L/km + 0.5 km x 131.25 L/km = 80.6 L; twice that is more than a tank, and
    // with no pump the tank grows to hold it.
    EXPECT_NEAR(content::PlanFuel(job).start, 2 * 80.625f + 10, 1e-3f);
}

TEST(LevelFuel, PumpsAndFuelAreReadWithTheirChecks) {
    const auto level = Parse(R"(, "pumps": [{"x": 5, "z": 50, "width": 6, "length": 8},
                                             {"x": 0, "z": 90, "rate": 10}])");
    ASSERT_EQ(level.pumps.size(), 2u);
    EXPECT_FLOAT_EQ(level.pumps[0].area.x, 5);
    EXPECT_FLOAT_EQ(level.pumps[0].rate, 25);
    EXPECT_FLOAT_EQ(level.pumps[1].rate, 10);

    std::string why;
    for (const char* bad : {R"(, "fuel": -1)", R"(, "pumps": [{"x": 0, "z": 1, "rate": 0}])",
                            R"(, "pumps": {"x": 0})"}) {
        SCOPED_TRACE(bad);
        Parse(bad, &why);
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
