#pragma once

#include <functional>

// The process-wide pseudo-random generator the shuffle draws from.
namespace platform {

// A uniformly distributed number r with 0 <= r < 1.
float Rnd();

// Seeds the generator from the clock (or, for tests of the whole program, from the number in
// the environment variable ZORVANE_TEST_SEED).
void Randomize();

// Replaces the generator (tests script it); an empty function restores the real one.
using RandomSource = std::function<float()>;
void setRandomSource(RandomSource source);

} // namespace platform
