// A job mission's three stops: the pickup zone and its job board (rows, locks, selection), the
// accept step that places the trailer, the coupling swap to the job's truck, and the delivery.
#include <gtest/gtest.h>

#include "game/gameplay/zones/ConnectorScript.h"
#include "game/gameplay/zones/TrailerConnectorScript.h"
#include "game/gameplay/zones/finalConnecter.h"
#include "game/gameplay/jobScript.h"
#include "kits/vehicle/VehicleDashboard.h"
#include "tests/game/gameplay/ZoneFixture.h"

namespace {

using zonetest::ZoneMission;

// The stops lie 60 units apart, and the delivery zones stand at z = 200, because the tests count
// on ParkIn entering one zone at a time.
constexpr engine::Vec3 kPickupAt{0, 0, 0};
constexpr engine::Vec3 kCouplingAt{0, 0, 60};

// Three jobs: 0 open, 1 locked with a lock picture, 2 locked without one. Job 2 has no truck
// of its own, so the coupling zone's per-job arrays are one short for it.
struct JobLevel {
    // Declared before the mission because the mission is built from it, and members are destroyed
    // in reverse order.
    engine::Runtime rt;
    ZoneMission m{rt};
    game::ConnectorScript* pickup = nullptr;
    game::TrailerConnectorScript* coupling = nullptr;
    game::jobScript* board = nullptr;
    engine::GameObject *jobsScreen, *blackout, *connector, *trailer, *acceptButton, *mapPoint;
    // Entry i of each list except assets belongs to row or job i. The trucks list ends at job 1.
    std::vector<engine::GameObject*> rows, deliveries, markers, arrows, trucks, places, assets;
    std::vector<game::finalConnecter*> deliveryZones;
    engine::GameObject* completeScreen = nullptr;
    engine::Text *dist = nullptr, *coins = nullptr;
    std::shared_ptr<engine::Sprite> lock = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> icon = std::make_shared<engine::Sprite>();

    // There are three jobs whatever rowCount says, so JobLevel(2) leaves job 2 without a row.
    explicit JobLevel(int rowCount = 3) {
        engine::Runtime::BuildScope build(rt);
        // Each object is switched off itself, not just through its parent, so a later activeSelf()
        // check on a row shows that the row was switched on.
        auto hidden = [&](const std::string& name, engine::Transform* parent = nullptr) {
            auto* o = rt.CreateObject(name, parent);
            o->SetActive(false);
            return o;
        };
        jobsScreen = hidden("JobsScreen");
        blackout = hidden("Blackout");
        connector = rt.CreateObject("PickupMarker");
        trailer = hidden("Trailer");
        // The coupling zone gets no pointer to the trailer; this tag is what the fixture gives it
        // to find one by.
        trailer->set_tag("Trailer");
        mapPoint = rt.CreateObject("PickupMapPoint");
        mapPoint->set_tag("mapPoint");
        acceptButton = hidden("Accept", &jobsScreen->transform());
        auto* accept = acceptButton->AddComponent<engine::Button>();

        auto* pickupZone = zonetest::MakeZone(rt, "PickupZone", kPickupAt);
        pickup = pickupZone->AddComponent<game::ConnectorScript>();
        pickup->gPController = m.gp;
        pickup->jobsScreen = jobsScreen;
        pickup->blackout = blackout;
        pickup->connector = connector;
        pickup->trailers.push_back(trailer);
        // No listener is added here. The accept tests press this button and expect the trailer
        // placed, so the zone has to attach its own.
        pickup->jobAcceptButton = accept;
        const int prices[] = {100, 250, 400};
        for (int i = 0; i < 3; ++i) {
            game::Jobs job;
            job.icon = icon;
            job.place = "Place " + std::to_string(i);
            job.distanceTime = std::to_string(i + 1) + " km / 5 min";
            job.price = prices[i];
            job.isJobLocked = i > 0;
            if (i == 1) job._lock = lock;
            pickup->availableJobs.push_back(job);
        }
        board = jobsScreen->AddComponent<game::jobScript>();
        board->acceptButton = acceptButton;
        for (int i = 0; i < rowCount; ++i) {
            auto* row = hidden("Row" + std::to_string(i), &jobsScreen->transform());
            row->AddComponent<engine::Image>();  // marks the selected row
            // Binds the operation by its name, with the row's index as the argument, so pressing
            // row 2 selects job 2. Renaming the operation breaks the binding without a compile
            // error at this line.
            row->AddComponent<engine::Button>()->onClick.AddListener(
                engine::BindOperation(board, "jobSelected", i));
            // The order in which the children are created matters, as they are read by position: 0
            // icon, 1 place, 2 distance and time, 3 price, 4 lock.
            rt.CreateObject("Icon", &row->transform())->AddComponent<engine::Image>();
            for (const char* t : {"Place", "DistanceTime", "Price"})
                rt.CreateObject(t, &row->transform())->AddComponent<engine::Text>();
            rt.CreateObject("Lock", &row->transform())->AddComponent<engine::Image>();
            rows.push_back(row);
            pickup->jobsRows.push_back(row);
            board->jobs.push_back(row);
        }

        auto* couplingZone = zonetest::MakeZone(rt, "CouplingZone", kCouplingAt);
        // Starts switched off, so finding it active after a job is accepted shows that the pickup
        // zone opened it.
        couplingZone->SetActive(false);
        pickup->trailerConnector = couplingZone;
        coupling = couplingZone->AddComponent<game::TrailerConnectorScript>();
        coupling->gPController = m.gp;
        coupling->blackout = blackout;
        // Only the first entry matches a tag in this scene. The list is not indexed by job:
        // coupling job 1 still shows the children of the JobAssets holder.
        coupling->MyAssets = {"JobAssets", "Unused"};
        auto* holder = rt.CreateObject("AssetHolder");
        holder->set_tag("JobAssets");
        for (const char* name : {"Crane", "Crates"})
            assets.push_back(hidden(name, &holder->transform()));

        completeScreen = hidden("MissionComplete");
        dist = rt.CreateObject("Dist")->AddComponent<engine::Text>();
        coins = rt.CreateObject("Coins")->AddComponent<engine::Text>();
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            auto* delivery = zonetest::MakeZone(rt, "Delivery" + n, {100.0f * (i + 1), 0, 200});
            delivery->SetActive(false);
            auto* d = delivery->AddComponent<game::finalConnecter>();
            d->gPController = m.gp;
            d->blackout = blackout;
            d->MissionCompleteScreen = completeScreen;
            d->gameCompleteDist = dist;
            d->gameCompleteCoins = coins;
            deliveries.push_back(delivery);
            deliveryZones.push_back(d);
            markers.push_back(hidden("Markers" + n));
            arrows.push_back(hidden("Arrow" + n));
            auto* place = rt.CreateObject("TruckPlace" + n);
            // Places differ by 10 units in x, so the truck's position tells which entry was used:
            // job 1 belongs at (10, 0, 90), facing 90 degrees.
            place->transform().set_position({10.0f * i, 0, 90});
            place->transform().set_eulerAngles({0, 90, 0});
            places.push_back(place);
            coupling->finalConnecters.push_back(delivery);
            coupling->finalMapMidPoints.push_back(markers.back());
            coupling->directionalArrows.push_back(arrows.back());
            coupling->truckTrailerPosition.push_back(place);
            // Only the truck list is short, two entries against three, so checking the job number
            // against one of the other arrays would let job 2 through.
            if (i < 2) {
                auto* truck = zonetest::MakeBody(rt, "JobTruck" + n, {-50, 0, -50});
                truck->AddComponent<kits::VehicleController>();
                trucks.push_back(truck);
                // The controller knows the job trucks as well as the coupling zone does; the tests
                // expect them to be hidden until a swap brings one in.
                m.gp->TruckWithTrailers.push_back(truck);
                coupling->trucksWithTrailer.push_back(truck);
            }
        }
    }

    void Begin() { m.Frames(1); }
    // Parks the player's vehicle in a zone for the whole hold and the zone's delay after it.
    void ParkIn(engine::Vec3 at, float delay) {
        // Looks the vehicle up at the time of the call, so after a coupling it moves the job's
        // truck and not the old one.
        ZoneMission::Put(m.player(), at);
        // The extra 0.1 s carries the run past the threshold. A delay of 0 stops at 5.1 s, with
        // the hold done but its follow-up still waiting; 0.7 runs 5.8 s and includes it.
        m.Seconds(5.0f + delay + 0.1f);
    }
    engine::GameObject* RowChild(int row, int k) const {
        return &rows[static_cast<size_t>(row)]->transform().GetChild(k)->gameObject();
    }
    // Valid for k from 1 to 3 only, since children 0 and 4 carry an Image and no Text.
    std::string RowText(int row, int k) const {
        return RowChild(row, k)->GetComponent<engine::Text>()->text;
    }
    bool RowInteractable(int row) const {
        return rows[static_cast<size_t>(row)]->GetComponent<engine::Button>()->interactable;
    }
    // The row's own Image is the selection mark: the board enables or disables the component while
    // the row itself stays active.
    bool Marked(int row) const {
        return rows[static_cast<size_t>(row)]->GetComponent<engine::Image>()->enabled();
    }
    // The default of -1 keeps "nothing stored" apart from job 0.
    int JobNo() { return rt.prefs().GetInt("JobNo", -1); }
};

TEST(JobBoard, OpensAfterTheHoldWithEveryRowFilledAndLocksShownOnlyWithALockPicture) {
    JobLevel j;
    j.Begin();
    j.ParkIn(kPickupAt, 0.0f);
    EXPECT_TRUE(j.blackout->activeSelf());
    EXPECT_FALSE(j.jobsScreen->activeSelf());  // 0.7 s after the hold
    // Brings the time in the zone to 5.8 s, just past the 5.7 s at which the board opens.
    j.m.Seconds(0.7f);

    EXPECT_TRUE(j.jobsScreen->activeSelf());
    EXPECT_FALSE(j.connector->activeSelf());
    EXPECT_EQ(j.rt.FindAny("PickupMapPoint"), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(j.rows[static_cast<size_t>(i)]->activeSelf()) << i;
        EXPECT_EQ(j.RowChild(i, 0)->GetComponent<engine::Image>()->sprite, j.icon) << i;
        EXPECT_EQ(j.RowText(i, 1), "Place " + std::to_string(i));
        EXPECT_EQ(j.RowText(i, 2), std::to_string(i + 1) + " km / 5 min");
    }
    EXPECT_EQ(j.RowText(1, 3), "$250");
    EXPECT_EQ(j.RowText(0, 3), "$100");
    // Job 1 is locked and has a lock picture; job 2 is locked but has none, so it reads open.
    EXPECT_TRUE(j.RowInteractable(0));
    EXPECT_FALSE(j.RowChild(0, 4)->activeSelf());
    EXPECT_FALSE(j.RowInteractable(1));
    EXPECT_TRUE(j.RowChild(1, 4)->activeSelf());
    EXPECT_EQ(j.RowChild(1, 4)->GetComponent<engine::Image>()->sprite, j.lock);
    EXPECT_TRUE(j.RowInteractable(2));
    EXPECT_FALSE(j.RowChild(2, 4)->activeSelf());

    // The board starts on row 0; pressing row 2 stores it and marks only that row.
    EXPECT_EQ(j.JobNo(), 0);
    EXPECT_TRUE(j.acceptButton->activeSelf());
    EXPECT_TRUE(j.Marked(0));
    // The locked row refuses the press, while row 2 accepts it although job 2 is still flagged as
    // locked.
    EXPECT_FALSE(j.rows[1]->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(j.rows[2]->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(j.JobNo(), 2);
    // Row 0 was marked when the board opened, so this fails if a selection adds its mark without
    // clearing the earlier one.
    EXPECT_FALSE(j.Marked(0));
    EXPECT_FALSE(j.Marked(1));
    EXPECT_TRUE(j.Marked(2));
}

// An unset key counts as one open job and each delivery adds one, so two deliveries give 1 + 2 = 3
// and open all the jobs. A count of 10 must stay within the three jobs, and -3 opens none.
TEST(JobBoard, UnlockCountComesFromTheLevelsKeyAndGrowsWithEachDelivery) {
    struct Case {
        const char* what;
        int stored;  // -1000: key unset
        int deliveries;
        bool locked[3];  // after set-up; every job is authored locked except where noted
    } cases[] = {
        {"fresh level", -1000, 0, {false, true, true}},
        {"two deliveries", -1000, 2, {false, false, false}},
        {"more than there are jobs", 10, 0, {false, false, false}},
        {"negative count", -3, 0, {true, true, true}},
    };
    for (const Case& c : cases) {
        JobLevel j;
        j.rt.prefs().SetInt("SelectedState", 0);
        if (c.stored != -1000) j.rt.prefs().SetInt("UnlockedJobs0", c.stored);
        // The fixture authors job 0 as open. Locking it first means the fresh level case passes
        // only if set-up really unlocks it.
        j.pickup->availableJobs[0].isJobLocked = true;
        // Deliveries run before Begin() so that the set-up frame reads the raised count.
        for (int d = 0; d < c.deliveries; ++d) j.deliveryZones[0]->MissionCompleted();
        j.Begin();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(j.pickup->availableJobs[i].isJobLocked, c.locked[i])
                << c.what << " job " << i;
    }
    // The delivery counts for the level the controller plays, not whatever the store says.
    JobLevel j;
    // The preference and the controller disagree on purpose, 7 against 4, so the key that gets
    // written shows which one was used. Begin() is not called, so set-up cannot change LevelNo.
    j.rt.prefs().SetInt("SelectedState", 7);
    j.m.gp->LevelNo = 4;
    j.deliveryZones[0]->MissionCompleted();
    j.deliveryZones[0]->MissionCompleted();
    // The unset count stands for 1, and two deliveries bring it to 3.
    EXPECT_EQ(j.rt.prefs().GetInt("UnlockedJobs4", 0), 3);
    EXPECT_FALSE(j.rt.prefs().HasKey("UnlockedJobs0"));
    EXPECT_FALSE(j.rt.prefs().HasKey("UnlockedJobs7"));
}

TEST(JobAccept, PlacesTheTrailerPaysTheJobAndRemovesThePickupZone) {
    JobLevel j;
    // Two unlocked jobs open rows 0 and 1; without this, row 1 would be locked and the press below
    // would fail.
    j.rt.prefs().SetInt("UnlockedJobs0", 2);
    j.Begin();
    j.ParkIn(kPickupAt, 0.7f);
    ASSERT_TRUE(j.rows[1]->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(j.acceptButton->GetComponent<engine::Button>()->Press());
    EXPECT_FALSE(j.jobsScreen->activeSelf());
    EXPECT_TRUE(j.blackout->activeSelf());
    // The checks at 1.4 s and 1.6 s bracket the wait between accepting and placing: nothing may
    // appear early, and everything must be there by the second check.
    j.m.Seconds(1.4f);
    EXPECT_FALSE(j.trailer->activeSelf());
    j.m.Seconds(0.2f);
    // The price of job 1, the row pressed, and not that of job 0, which the board selects at
    // first.
    EXPECT_EQ(j.m.gp->coins, 250);
    EXPECT_TRUE(j.trailer->activeSelf());
    EXPECT_TRUE(j.coupling->gameObject().activeSelf());
    EXPECT_FALSE(j.blackout->activeSelf());
    EXPECT_EQ(j.rt.FindAny("PickupZone"), nullptr);
}

TEST(JobAccept, WithoutAValidJobLogsAnErrorAndPlacesNothing) {
    // Covers a missing key, the first index past the three jobs and one far outside.
    for (int jobNo : {-1, 3, 1000}) {
        JobLevel j;
        j.Begin();
        j.ParkIn(kPickupAt, 0.7f);
        // Opening the board has already stored job 0, so the bad value has to be put in after
        // ParkIn. For -1 the key is removed, which exercises the default.
        if (jobNo == -1)
            j.rt.prefs().DeleteKey("JobNo");
        else
            j.rt.prefs().SetInt("JobNo", jobNo);
        // Called directly, because the board's rows could not produce these job numbers.
        j.pickup->jobSelected();
        j.m.Seconds(1.6f);
        EXPECT_TRUE(j.m.log->Contains(engine::LogLevel::Error,
                                      "JobNo " + std::to_string(jobNo) + " names none"))
            << jobNo;
        EXPECT_EQ(j.m.gp->coins, 0) << jobNo;
        EXPECT_FALSE(j.trailer->activeSelf()) << jobNo;
        EXPECT_FALSE(j.coupling->gameObject().activeSelf()) << jobNo;
        EXPECT_FALSE(j.blackout->activeSelf()) << jobNo;
        // The zone has to survive a refused job, or the mission would have no pickup left to try
        // again.
        EXPECT_NE(j.rt.FindAny("PickupZone"), nullptr) << jobNo;
    }
}

TEST(JobBoard, ABoardWithFewerRowsThanJobsListsWhatFitsAndLogsTheRest) {
    JobLevel j(2);
    j.Begin();
    j.ParkIn(kPickupAt, 0.7f);
    EXPECT_TRUE(j.jobsScreen->activeSelf());
    EXPECT_EQ(j.RowText(0, 3), "$100");
    EXPECT_EQ(j.RowText(1, 3), "$250");
    // Jobs 0 and 1 fill the two rows, and the third must be reported and not written past the end
    // of the row list.
    EXPECT_TRUE(j.m.log->Contains(engine::LogLevel::Error, "no row for job 2"));
}

TEST(Coupling, SwapsInTheJobsTruckWithItsDeliveryZoneMarkersArrowAndARunningEngine) {
    JobLevel j;
    j.rt.prefs().SetInt("SelectedState", 0);
    j.Begin();
    engine::GameObject* oldTruck = j.m.player();
    ASSERT_EQ(oldTruck, j.m.truck);
    // Stores the job and switches on the trailer and the zone by hand, in place of the pickup
    // steps, so only the coupling is under test.
    j.rt.prefs().SetInt("JobNo", 1);
    j.trailer->SetActive(true);
    j.coupling->gameObject().SetActive(true);
    j.ParkIn(kCouplingAt, 0.0f);
    EXPECT_TRUE(j.blackout->activeSelf());
    j.m.Seconds(0.7f);

    // With keepsVehicles left off, the swap removes the old truck and the trailer; the next test
    // covers the case where they are kept.
    EXPECT_EQ(j.rt.FindAny("Truck"), nullptr);
    EXPECT_EQ(j.rt.FindAny("Trailer"), nullptr);
    engine::GameObject* truck = j.trucks[1];
    EXPECT_EQ(j.m.player(), truck);
    EXPECT_EQ(j.m.gp->SelectedRickShaw.get(), truck);
    EXPECT_TRUE(truck->activeSelf());
    EXPECT_LT(engine::Vec3::Distance(truck->transform().position(), {10, 0, 90}), 1e-3f);
    EXPECT_NEAR(truck->transform().eulerAngles().y, 90.0f, 1e-3f);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(j.deliveries[i]->activeSelf(), i == 1) << i;
        EXPECT_EQ(j.markers[i]->activeSelf(), i == 1) << i;
        EXPECT_EQ(j.arrows[i]->activeSelf(), i == 1) << i;
    }
    EXPECT_FALSE(j.trucks[0]->activeSelf());
    EXPECT_FALSE(j.blackout->activeSelf());
    for (auto* asset : j.assets) {
        EXPECT_TRUE(asset->activeSelf()) << asset->name();
        EXPECT_TRUE(j.m.log->Contains(engine::LogLevel::Error, asset->name()));
    }
    auto* engineOf = truck->GetComponent<kits::VehicleController>();
    EXPECT_TRUE(engineOf->engineRunning);
    // The dashboard has to follow the swap as well, or it would go on reading the removed truck.
    EXPECT_EQ(kits::VehicleDashboard::DrivenVehicle(), engineOf);
    EXPECT_EQ(j.coupling->LevelNo, 0);

    // Parking at the coupling zone again must not throw the job's truck away.
    ZoneMission::Put(truck, {0, 0, 300});
    // One frame outside ends the contact with the zone, so the ParkIn that follows is a new entry
    // and starts a hold.
    j.m.Frames(1);
    j.ParkIn(kCouplingAt, 0.7f);
    EXPECT_EQ(j.m.player(), truck);
    EXPECT_TRUE(truck->activeSelf());
}

TEST(Coupling, ARoundThatGoesOnKeepsItsYardTruckAndTrailerForTheNextJob) {
    JobLevel j;
    j.rt.prefs().SetInt("SelectedState", 0);
    // These two flags turn the one-way mission into a repeating round: the yard is switched off
    // instead of removed, and the truck and trailer are put away instead of destroyed.
    j.pickup->rearms = true;
    j.coupling->keepsVehicles = true;
    j.Begin();
    engine::GameObject* ownTruck = j.m.player();
    // A Ref and not a raw pointer, so the test below can ask whether the yard still exists before
    // using it.
    engine::Ref<engine::GameObject> yard = &j.pickup->gameObject();

    // Taking a job switches the yard off instead of removing it.
    j.ParkIn(kPickupAt, 0.7f);
    ASSERT_TRUE(j.rows[0]->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(j.acceptButton->GetComponent<engine::Button>()->Press());
    j.m.Seconds(1.6f);
    // Gives a removal requested in the previous frame time to take effect; otherwise a destroyed
    // yard could still look alive here.
    j.m.Frames(1);
    ASSERT_TRUE(yard);
    EXPECT_FALSE(yard->activeSelf());

    // The swap puts the truck and the parked trailer away, alive.
    j.ParkIn(kCouplingAt, 0.7f);
    j.m.Frames(1);
    EXPECT_EQ(j.m.player(), j.trucks[0]);
    EXPECT_EQ(j.coupling->KeptTruck(), ownTruck);
    EXPECT_FALSE(ownTruck->activeSelf());
    EXPECT_FALSE(j.trailer->activeSelf());
    EXPECT_TRUE(j.markers[0]->activeSelf());

    // Delivered: the truck comes back, the way shown goes, and the yard's board lists the job the
    // delivery unlocked.
    j.deliveryZones[0]->MissionCompleted();
    j.trucks[0]->SetActive(false);
    ownTruck->SetActive(true);
    j.m.gp->SetPlayerVehicle(ownTruck);
    j.coupling->Rearm();
    EXPECT_FALSE(j.markers[0]->activeSelf());
    EXPECT_FALSE(j.arrows[0]->activeSelf());
    // The yard now stands at job 0's depot: that job is not offered here, and the choice left on
    // it moves to the first job open.
    j.pickup->hereJob = 0;
    // A lock shows only with a picture, so job 0 needs one here for its row to read as closed.
    j.pickup->availableJobs[0]._lock = j.lock;
    yard->SetActive(true);
    j.ParkIn(kPickupAt, 0.7f);
    EXPECT_TRUE(j.jobsScreen->activeSelf());
    EXPECT_TRUE(j.RowInteractable(1));
    EXPECT_FALSE(j.RowInteractable(0));
    // The first round left JobNo at 0, which this board no longer offers, so opening it moves the
    // choice to job 1.
    EXPECT_EQ(j.JobNo(), 1);
    // Puts the closed job back behind the board's back, so the accept step has to check the lock
    // itself and not rely on the rows.
    j.rt.prefs().SetInt("JobNo", 0);
    ASSERT_TRUE(j.acceptButton->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(j.jobsScreen->activeSelf());
    EXPECT_TRUE(j.m.log->Contains(engine::LogLevel::Warning, "Job 0 is locked on this board"));

    // The next job couples again, the same truck put away once more.
    ASSERT_TRUE(j.rows[1]->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(j.acceptButton->GetComponent<engine::Button>()->Press());
    j.m.Seconds(1.6f);
    // The same trailer the first coupling put away is brought out again, which works only because
    // it was never destroyed.
    EXPECT_TRUE(j.trailer->activeSelf());
    j.ParkIn(kCouplingAt, 0.7f);
    EXPECT_EQ(j.m.player(), j.trucks[1]);
    EXPECT_EQ(j.coupling->KeptTruck(), ownTruck);
    EXPECT_TRUE(j.deliveries[1]->activeSelf());
}

TEST(Coupling, AJobMissingFromAPerJobArrayKeepsThePlayersTruckAndLogs) {
    // Job 2 lacks only its truck, while -1 and 7 lie outside all the per-job arrays; each must be
    // refused before anything is swapped.
    for (int jobNo : {2, -1, 7}) {
        JobLevel j;
        j.Begin();
        j.rt.prefs().SetInt("JobNo", jobNo);
        j.coupling->gameObject().SetActive(true);
        j.ParkIn(kCouplingAt, 0.7f);
        EXPECT_TRUE(j.m.log->Contains(engine::LogLevel::Error,
                                      "Coupling skipped: JobNo " + std::to_string(jobNo)))
            << jobNo;
        EXPECT_EQ(j.m.player(), j.m.truck) << jobNo;
        for (auto* o : j.deliveries) EXPECT_FALSE(o->activeSelf()) << jobNo;
        for (auto* o : j.trucks) EXPECT_FALSE(o->activeSelf()) << jobNo;
        // The blackout comes on when the hold completes, so a refused coupling must lift it again
        // or the screen would stay dark.
        EXPECT_FALSE(j.blackout->activeSelf()) << jobNo;
    }
}

TEST(Delivery, ShowsDistanceAndJobCoinsAndUnlocksOneMoreJobWithoutPaying) {
    JobLevel j;
    j.rt.prefs().SetInt("SelectedState", 0);
    j.Begin();
    // Set after Begin() so that the set-up frame cannot overwrite the figures the ending screen
    // will show.
    j.m.gp->coins = 250;
    j.m.gp->distance = 12.34f;
    j.deliveries[0]->SetActive(true);
    j.ParkIn(j.deliveries[0]->transform().position(), 0.0f);
    EXPECT_TRUE(j.blackout->activeSelf());
    EXPECT_FALSE(j.completeScreen->activeSelf());
    // Brings the time to 5.9 s. At 5.1 s only the blackout was up; by now the screen has replaced
    // it and the zone is off.
    j.m.Seconds(0.8f);
    EXPECT_TRUE(j.completeScreen->activeSelf());
    EXPECT_FALSE(j.deliveries[0]->activeSelf());
    EXPECT_FALSE(j.blackout->activeSelf());
    // The distance is shown to one decimal, so 12.34 reads 12.3.
    EXPECT_EQ(j.dist->text, "12.3 KM");
    EXPECT_EQ(j.coins->text, "250");
    EXPECT_EQ(j.rt.prefs().GetInt("UnlockedJobs0", 0), 2);
    // The coins are shown but not added to the stored total, which stays at its default of 0.
    EXPECT_EQ(j.rt.prefs().GetInt("BusTotalCoins", 0), 0);
    EXPECT_FALSE(j.m.complete->activeSelf());  // the controller's own completion is not run
}

}  // namespace
