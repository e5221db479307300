#pragma once

// What the peak-memory probe measures, in a process of its own so that nothing measured
// before can raise the peak.
//   Table:  FunctionLibrary::LoadLibraryFile alone
//   Window: File > Load in the real main window, the lists filled
//   Again:  File > Load of the file over itself, the lists filled: old and new table at once
inline constexpr char kPeakMemoryProbe[] = "vfv_peak_memory";
inline constexpr char kTableMode[] = "table";
inline constexpr char kWindowMode[] = "window";
inline constexpr char kAgainMode[] = "again";
