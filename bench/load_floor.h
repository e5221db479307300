#pragma once

// The work no loader can avoid, measured by a probe in a fresh process so that no memory
// from earlier cases is handed back warm: map the file, walk every count and note where
// each record starts.
inline constexpr char kLoadFloorProbe[] = "vfv_load_floor";
