// SPDX-License-Identifier: MIT
#pragma once

// The work a load cannot avoid, measured by a probe in a fresh process so that no memory
// from earlier cases is handed back warm; each walks every count and notes where each
// record starts:
//   map:  the file mapped, its pages those of the page cache;
//   read: the file read into fresh memory with huge pages advised, the least a load that
//         keeps its own copy of the bytes must do.
inline constexpr char kLoadFloorProbe[] = "vfv_load_floor";
inline constexpr char kMapFloor[] = "map";
inline constexpr char kReadFloor[] = "read";
