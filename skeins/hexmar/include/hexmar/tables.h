// The system tables of the two builds.
#pragma once

#include "skeins/system.h"

namespace hexmar {

// The ten systems of six bodies and the fourteen of eight (three of them unstable).
const skeins::SystemTable& HexmarSystemTable();
const skeins::SystemTable& OktrinSystemTable();

}  // namespace hexmar
