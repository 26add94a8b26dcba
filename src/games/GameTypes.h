#pragma once

#include "games/Generator.h"

namespace oskelund {

// How a puzzle comes onto the stage.
enum class Entry {
    Appear,
    Drive,  // the pieces roll in from the side
    Fly,    // the pieces gather speed
    Walk,   // the pieces bob along
    Bounce, // the pieces bounce in place
    Grow,   // the first fixed picture grows from nothing
};

// How much of an instruction passes before the pieces and the repeat button are free again.
enum class SpeechWait { Brief, Whole, ToLastClip };

// How the puzzle screen treats one game at one level.
struct PlayRules {
    Entry entry = Entry::Appear;
    SpeechWait wait = SpeechWait::Brief;
    bool repeatButton = false;
    bool locksPieces = false; // during the instruction
    bool hidesPieces = false; // during the instruction, to train memory
    bool orderMatters = false;
    bool distractorsStay = false; // when the puzzle is solved
    bool hidesMascot = false;     // which might be counted, or taken for a rider; it is still heard
};

PlayRules playRules(const Game& game, int level);

// None for GameType::Stored, whose puzzles come from the package.
std::unique_ptr<Generator> makeGenerator(GameType type);

} // namespace oskelund
