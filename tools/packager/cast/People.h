#pragma once

#include "drawing/Drawing.h"

namespace oskelund::packager {

// clang-format off
enum class Person {
    // By the numbers that the games and the clips share.
    Boy, Girl, Mother, Father, Grandmother, Grandfather, Baby, Aunt, Uncle, Brother, Sister, // 0
    Doctor, Cook, Firefighter, Policeman, Runner, Farmer, Painter,                           // 11
    // Seen, but never named.
    Woman, Man, BabyBoy, SittingBabyGirl, CrawlingBabyGirl,
};
// clang-format on

// The whole person, turned to the right, on the foot of the frame 0 0 210 210. All are drawn to one scale:
// `placed` keeps a child smaller than its parents, where `fit` would not.
Drawing person(Person who);
Drawing person(int number);

} // namespace oskelund::packager
