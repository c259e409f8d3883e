#pragma once
// The project format version this program writes, and the oldest it reads.
// Files of a higher version than the current one are refused. The named
// thresholds of the readers are in util/FormatVersions.h; only the readers
// that branch on them include it.

constexpr int kFormatVersionOldest = 100;
constexpr int kFormatVersionCurrent = 1310;
