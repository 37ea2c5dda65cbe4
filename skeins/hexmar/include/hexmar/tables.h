// The system tables of the two builds.
#pragma once

#include "skeincore/system.h"

namespace hexmar {

// The ten systems of six bodies and the fourteen of eight (three of them unstable).
const skeincore::SystemTable& HexmarSystemTable();
const skeincore::SystemTable& OktrinSystemTable();

}  // namespace hexmar
