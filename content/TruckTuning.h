#pragma once
// How a truck's garage ratings drive: Speed sets its top speed, Acceleration how quickly it gets
// there, Brakes how hard it stops, Power how much of that it keeps with a trailer on the hitch,
// and Nos how hard a nitro shot pulls (GamePlayBuilderSupplies). The ratings run 0 to 10.
#include "content/ShopData.h"
#include "kits/vehicle/VehicleController.h"

namespace content {

// `laden`: the prebuilt rig with the job's trailer coupled.
void TuneTruck(const Truck& truck, kits::VehicleController& vehicle, bool laden);

}  // namespace content
