#pragma once

namespace eng {

// The wall clock: seconds since 1970-01-01 00:00 UTC, with fractions. Tests can stop it at
// a time of their choosing; everything that reads the time of day goes through here.
class Clock {
  public:
    // The set time when one is set, else the system's real time.
    static double now();
    // Fixes now() at `seconds` (0 or more); a negative value returns to the real time.
    static void setForTesting(double seconds);
    static void resetForTesting() { setForTesting(-1.0); }
};

}  // namespace eng
