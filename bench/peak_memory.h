// SPDX-License-Identifier: MIT
#pragma once

// What the probe measures, in a process of its own so that nothing measured before can
// raise the peak or hand the load warm memory. It prints the resident size before the
// load, the peak after it and the resident size once it has settled after the load, in
// KiB, and the nanoseconds the measured load took.
//   Table:  FunctionLibrary::LoadLibraryFile alone
//   Window: File > Load in the real main window, Qt's dialog answered, the lists filled
//   First:  File > Load in a window already shown, from the chosen name to the lists
//           filled
//   Again:  the same File > Load once more over the loaded library: old and new table
//           at once; the time is the second load's
//   Over:   File > Load of a second, small file over the first, loaded one; the time is
//           the small load's
inline constexpr char kPeakMemoryProbe[] = "vfv_peak_memory";
inline constexpr char kTableMode[] = "table";
inline constexpr char kWindowMode[] = "window";
inline constexpr char kFirstMode[] = "first";
inline constexpr char kAgainMode[] = "again";
inline constexpr char kOverMode[] = "over";
