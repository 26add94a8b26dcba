/*
 * Holds the English texts that describe the games and finds those of a given game by its index.
 * Three tables, for aims, descriptions and screenshot captions, share one row type that covers a
 * range of consecutive games, so neighbours with the same text need only one row. The lookups all
 * go through textsOf(), which scans a table for the row whose range holds the index. Each table
 * covers the indexes 0 to 78 without a gap or an overlap, and the lookup depends on that. The
 * category names stand apart from the tables, in a switch.
 */
#include "progress/GameTexts.h"

#include <algorithm>

namespace oskelund {
namespace {

// One entry of a table: a range of games and what they share. The type of the texts is a parameter
// because the tables differ only in that: a single string for an aim or a description, a set of
// captions for the screenshots. The range has the same meaning in all of them, which lets one
// search serve the three. Each table divides the games in its own way, so a row of one has no
// counterpart at the same position in another. Games 27 to 38, for example, share one aim and one
// description, but have twelve separate rows of captions.
template <typename Texts>
struct Row {
    // The lowest game index that the row covers, compared with Game::index and not with the row's
    // position in the table. The two drift apart as soon as a row covers more than one game: among
    // the aims, the row for games 15 and 16 stands at position 15, so the row that begins with
    // game 17 stands at position 16. A table can therefore not be subscripted with a game index.
    int firstGame;
    // The highest game index covered, itself included: {0, 0} is one game, {15, 16} two and {27,
    // 38} twelve. The next row begins one higher. To give a game in the middle of a range a text
    // of its own, split the row: taking game 30 out of {27, 38} leaves {27, 29}, {30, 30} and {31,
    // 38}, with the old text in the first and the last. If only a new row were added behind the
    // wide one, the search would still stop at the wide one.
    int lastGame;
    // What the games of the range share. As a plain string it is a pointer to a literal, as a set
    // of captions it is stored in the row itself; in both cases it lasts as long as the program,
    // so a reference to it may be handed out. A row covers consecutive games only, so a text used
    // by games that are apart is written out more than once: games 6 and 10 have the same aim in
    // two rows, and so do games 48 and 76. A change of wording meant for both has to be made in
    // both.
    Texts texts;
};

// Every text is a key in content/translations, down to its blanks and apostrophes: change both together.
// clang-format off

constexpr Row<const char*> aims[] = {
    { 0,  0, "Restore ability to see small differences in shape"},
    { 1,  1, "Restore ability to see small differences in patterns"},
    { 2,  2, "Restore ability to attend to small objects"},
    { 3,  3, "Restore ability to attend to large objects"},
    { 4,  4, "Restore ability to detect an object in a busy scene"},
    { 5,  5, "Improve mental integration and working memory"},
    { 6,  6, "Improve ability to understand spatial relations"},
    { 7,  7, "Improve cognitive function with reasoning exercises"},
    { 8,  8, "Improve understanding of prepositions and adjectives"},
    { 9,  9, "Improve the duration of auditory working memory"},
    {10, 10, "Improve ability to understand spatial relations"},
    {11, 11, "Improve mental ability to take perspective"},
    {12, 12, "Mental addition, subtraction, multiplication, division"},
    {13, 13, "Improve executive function with mental logic exercises"},
    {14, 14, "Improve auditory working memory with mental logic"},
    {15, 16, "Improve mental integration and working memory"},
    {17, 18, "Understand temporal relations between events"},
    {19, 22, "Listen to a story and answer the questions"},
    {23, 23, "Count various objects to improve attention"},
    {24, 24, "Improve selective attention"},
    {25, 26, "Organize the rider and the carrier according to an instruction"},
    {27, 38, "Recover understanding of opposites"},
    {39, 39, "Multiplication and division before addition and subtraction"},
    {40, 40, "Always perform the operations within the parentheses first"},
    {41, 41, "Compare numbers using mathematical symbols: >, =, <"},
    {42, 42, "Put labels on colors, sizes, and spatial prepositions"},
    {43, 43, "Construct sentences using spatial prepositions and adjectives"},
    {44, 44, "Who is bigger: an elephant or a frog? A lion or a bunny?"},
    {45, 45, "Who is taller: a giraffe or a cat? An elephant or a dog?"},
    {46, 46, "Who is faster: a horse or a turtle? An eagle or a lizard?"},
    {47, 47, "What vehicle is faster: a rocket or a bus? A jet or a bicycle?"},
    {48, 48, "Learn names of animals"},
    {49, 49, "Learn words for colors"},
    {50, 50, "Learn words for family members"},
    {51, 51, "Learn words for home and playground"},
    {52, 52, "Sort by shape, color, size, number"},
    {53, 53, "Sort by color, shape, size, orientation"},
    {54, 54, "Sort by color, shape, pattern, orientation"},
    {55, 57, "Sort by color, shape, orientation"},
    {58, 59, "Sort by animal position, shape, color"},
    {60, 67, "From sequencing images to sequencing words"},
    {68, 68, "Organize family members per audio instruction"},
    {69, 69, "Organize animals per audio instruction"},
    {70, 70, "Organize family members per audio instruction"},
    {71, 71, "Organize animals per audio instruction"},
    {72, 75, "Logical exercises with the word 'not'"},
    {76, 76, "Learn names of animals"},
    {77, 77, "Learn vehicle names"},
    {78, 78, "Learn food names"},
};

// The compiler joins the string pieces of a row into one text, so where a line is broken does not
// matter, but the blank at its end does: without it two words run together and the text no longer
// matches its key. Paragraphs are parted by "\r\n\r\n", in some texts with a blank before it and
// in others without. Games 6, 10 and 11 carry <i> tags. Curved and straight apostrophes are
// different characters, and both occur, even within the text of game 9. Tidying any of this
// changes the key. The comment beside each range names the game, or the first of several.
constexpr Row<const char*> descriptions[] = {
    {0, 0, // Notice Differences in Shapes
     "In this game, a child is asked to match objects with their corresponding silhouettes. This game is "
     "modeled after the classic Montessori wooden puzzles and is ideal for teaching a child to notice "
     "subtle differences in the shapes of objects.\r\n\r\n"
     "The objects located on the right of the screen have to be dragged to their respective silhouettes "
     "on the left.\r\n\r\n"
     "The Outlines game also includes jigsaw puzzles in which a child must assemble larger shapes from a "
     "variety of smaller pieces."},
    {1, 1, // Notice Differences in Patterns
     "In this game, a child matches cutout pieces with their correct location within a larger "
     "image.\r\n\r\n"
     "While the Outlines game requires a child to attend to differences in shape, the Patches game "
     "requires attending to differences in color and pattern.  Together, these two beginner-level games "
     "lay the foundation for more advanced games in which a child must notice shapes, colors AND other "
     "features of an object, such as size, orientation and number.\r\n\r\n"
     "The objects located on the right of the screen have to be dragged into their proper locations "
     "within the larger image on the left."},
    {2, 2, // Improve Attention to Details
     "In this game, a child must choose from the selection of cars (on the bottom of the screen) to "
     "match the target car that’s stopped at the red light (at the top of the screen). This game "
     "combines the two skills targeted by the Outlines and Patches games (attending to shape and color, "
     "respectively) and incorporates additional details on the inside and outside of the car, like "
     "drivers and luggage, for a child to notice.\r\n\r\n"
     "As the levels progress, the game increases in difficulty, requiring attention to more and more "
     "features and details of the target car. In the final levels of the game, a child must attend to "
     "four features simultaneously: color, shape, inside, and outside of the car."},
    {3, 3, // Improve Attention to Large Features
     "In this game, a child must again match objects (on the right) with the correct target (on the "
     "left).\r\n\r\n"
     "After a child works through easier levels that require attending to a single feature, the game "
     "moves on to puzzles that require noticing multiple features at the same time.\r\n\r\n"
     "The game culminates with advanced puzzles in which a child must simultaneously attend to four "
     "cues: color, shape, size, and orientation."},
    {4, 4, // Find the One That is Different
     "This game flips the matching paradigm of the previous games on its head. In this game, a child "
     "must find the bug that does NOT match any of the other bugs, and place it in the jar.\r\n\r\n"
     "This game really gets interesting when a child is presented with scenarios that require "
     "simultaneous attention to multiple cues. For example, in level 19, a child is presented with four "
     "bugs that are all the same shape and three bugs that are all the same color. Fixating on only one "
     "cue at a time (either color or shape) will not be helpful for finding the answer. Only by noticing "
     "BOTH color and shape can a child pick the one bug that does NOT match the others in both "
     "categories."},
    {5, 5, // Visual Integration with Elephants
     "This game develops mental integration. In the Combine Elephants game, you are presented with two "
     "separate images of an elephant’s body and ear, and a choice of complete elephants (on the bottom). "
     "The task is to find the correct complete elephant and place it into the empty square.\r\n\r\n"
     "This game is more difficult than previous games because it requires not only attending to a "
     "variety of different features in both the elephant and its ear, but also combining the two pieces "
     "into a single image (in other words: mentally integrating the separate elephant parts into one "
     "unified gestalt)."},
    {6, 6, // Perspective taking: In front/Inside/Behind
     "This game is an advanced mental integration game, in which a child must combine various images "
     "within a grid. The Combine Toys game also introduces a child to important elements of language: "
     "the spatial prepositions <i>in front</i>, <i>behind</i>, and <i>inside</i>.\r\n\r\n"
     "In the most difficult levels of this game, a child must notice not only the various features of "
     "all the toys and vehicles, but also the correct positioning of the toy, which is announced "
     "verbally (PLEASE TURN SOUND ON!) and also modeled in the top left cell of the dark blue grid."},
    {7, 7, // Reasoning with Analogies
     "In this game, a child must notice the relationship between the objects in the top row and then "
     "apply the same logic to the objects in the bottom row.\r\n\r\n"
     "For example, in the level 7, a child must notice that the two red houses in the top row are mirror "
     "images, and complete the analogy by finding the mirror image of the purple house from the two "
     "choices at the bottom.\r\n\r\n"
     "In the final level of this game, a child must notice the color, shape and orientation of all the "
     "houses, as well as attend to fine details."},
    {8, 8, // Language Comprehension Exercises
     "The Language Game starts with simple vocabulary-building exercises and progresses towards "
     "exercises aimed at higher forms of language, such as noun-adjective combinations (size on levels "
     "43-64, color on levels 65-86, numbers on levels 87-157), prepositions, and syntax (levels "
     "158-260).\r\n\r\n"
     "We deliberately limited the exercises to a small group of nouns since the game’s aim is NOT to "
     "expand a child’s one-word vocabulary, but rather to teach a child to integrate previously-learned "
     "words in novel ways — the technique called 'recombinative generalization' or 'Matrix Training of "
     "Receptive Language Skills.'"},
    {9, 9, // Auditory Memory Exercises
     "Auditory Memory Game trains your child’s auditory working memory.\r\n\r\n"
     "It is similar to the Language Game but hides the movable objects during instructions. Encourage "
     "your child to focus and remember the instructions. (PLEASE TURN SOUND ON!)\r\n\r\n"
     "Over the course of the game the instructions are getting longer, thus training your child's "
     "auditory working memory."},
    {10, 10, // Perspective taking: On top/Inside/Under
     "This is an advanced mental integration game, in which a child must combine various images within a "
     "grid. The Combine Toys game also introduces a child to important elements of language: the "
     "spatial prepositions <i>on top</i>, <i>under</i>, and <i>inside</i>.\r\n\r\n"
     "In the most difficult levels of this game, a child must notice not only the various features of "
     "all the toys and vehicles, but also the correct positioning of the toy, which is announced "
     "verbally (PLEASE TURN SOUND ON!)."},
    {11, 11, // Perspective taking: Left/Right
     "This is an advanced mental integration game, in which a child must combine various images within a "
     "grid. The Combine Toys game also introduces a child to spatial directions <i>on the left</i>, "
     "<i>on the right</i>, and <i>inside</i>.\r\n\r\n"
     "In the most difficult levels of this game, a child must notice not only the various features of "
     "all the toys and vehicles, but also the correct positioning of the toy, which is announced "
     "verbally (PLEASE TURN SOUND ON!)."},
    {12, 12, // Mental Math Exercises
     "Arithmetic Game starts with simple exercises designed to teach numbers and progresses towards "
     "addition (levels 73-142), subtraction (levels 143-224), multiplication (levels 225-265), and "
     "division (levels 256-300). \r\n\r\n"
     "Levels 301 to 400 are designed for those who already know division and just need some extra "
     "training in mathematics.\r\n\r\n"
     "Arithmetic is an excellent tool for training mental integration ability. (PLEASE TURN SOUND ON!)"},
    {13, 13, // Mental Logic Exercises
     "This game teaches to interpret variations in a nested sentence' syntactic structure, called "
     "‘recursion’ by linguists. For example, you will be asked to imagine and arrange animals living in "
     "a three-story house, where ‘the dog lives on top of the monkey and the cat lives under the "
     "monkey’. \r\n\r\n"
     "This game has over 10 million instruction variations, making it impossible to remember (routinize) "
     "all combinations. As a result, this is an essential game for teaching understanding of common "
     "flexible language."},
    {14, 14, // Mental Logic with Auditory Memory
     "This game is a more challenging variation of the Flexible Language Nested Logic Game. The pictures "
     "of animals are hidden during instruction, making it impossible to assign animals their correct "
     "locations on the screen during instructions.\r\n\r\n"
     "Thus, the arrangement of animals has to occur in front of the mind’s eye - the ultimate training "
     "of mental integration ability. \r\n\r\n"
     "Furthermore this game has over 10 million instruction variations, making it impossible to remember "
     "(routinize) all combinations. (PLEASE TURN SOUND ON!)"},
    {15, 15, // Visual Integration with Butterflies
     "In this game, your child is presented with two separate images of a butterfly’s body and wings, "
     "and a choice of complete butterflies (on the bottom). The task is to find the correct complete "
     "butterfly and place it into the empty square.\r\n\r\n"
     "This game is more difficult than previous games because it requires not only attending to a "
     "variety of different features in both the body and its wings, but also combining the two pieces "
     "into a single image (in other words: mentally integrating the separate butterfly parts into one "
     "unified gestalt)."},
    {16, 16, // Visual Integration with Trains
     "In this game, your child is presented with two separate images of a train and a window pattern, "
     "and a choice of complete trains (on the bottom). The task is to find the correct complete train "
     "and place it into the empty square.\r\n\r\n"
     "This game requires not only attending to a variety of different features in both the train and its "
     "windows, but also combining the two pieces into a single image (in other words: mentally "
     "integrating the separate train parts into one unified gestalt).\r\n\r\n"
     "As the levels progress, the game increases in difficulty, requiring attention to more and more "
     "features and details. In the final levels of the game, you must attend to as many as eight "
     "features simultaneously."},
    {17, 17, // Time Logic: Before/After
     "This game teaches to interpret time prepositions 'before' and 'after.' For example, you could be "
     "asked 'Before you give me the lion, give me the giraffe.' In more advanced levels, you could be "
     "asked 'Give me the giraffe after you give me the lion, but before you give me the tiger.' \r\n\r\n"
     "This game has over 10 million instruction variations, making it impossible to remember all "
     "combinations. As a result, this is an essential game for teaching understanding of common flexible "
     "language."},
    {18, 18, // Time Logic: Memory Training
     "This game is a more challenging variation of the Time Prepositions Game. The pictures of animals "
     "are hidden during instruction, making it impossible to assign animals their correct order on the "
     "screen during instructions. \r\n\r\n"
     "Thus, the ordering of animals has to occur in the mind, training mental integration ability. "
     "\r\n\r\n"
     "Furthermore this game has over 10 million instruction variations, making it impossible to remember "
     "all combinations."},
    {19, 19, // Passive Verb Tense-Catch Up Game
     "This game teaches to interpret active and passive verb tenses. A short story is told followed by a "
     "question. For example: 'Imagine: Animals were playing catch up. The lion overtook / was overtaken "
     "by the monkey. Who won?' In more advanced levels, a story can include more animals: 'The lion "
     "overtook the monkey, but was overtaken by the giraffe. Who won?' \r\n\r\n"
     "This game has over 100 million instruction variations, making it impossible to remember all "
     "combinations."},
    {20, 20, // Catch Up Game-Memory Training
     "This game is a more challenging variation of the Animal Catch Up Game. The pictures of animals are "
     "hidden during instruction, making it impossible to assign animals their correct order on the "
     "screen during instructions.\r\n\r\n"
     "Thus, the ordering of animals has to occur in the mind, training mental integration ability. "
     "\r\n\r\n"
     "Furthermore this game has over 100 million instruction variations, making it impossible to "
     "remember all combinations."},
    {21, 21, // Subject/Object — Garden Hose Game
     "This game teaches to assign subject and object in a sentence. A short story is told followed by a "
     "question. For example: 'Imagine: Animals were playing with a garden hose. The lion showered / was "
     "showered by the monkey. Which one is wet?' In advanced levels, a story can include more animals: "
     "'The lion showered the monkey and was showered by the giraffe. Which animals are wet?' \r\n\r\n"
     "This game has over 100 million instruction variations, making it impossible to remember all "
     "combinations."},
    {22, 22, // Garden Hose Game-Memory Training
     "This game is a more challenging variation of the Garden Hose Game. The pictures of animals are "
     "hidden during instruction, making it impossible to assign animals their correct state on the "
     "screen during instructions.\r\n\r\n"
     "Thus, the assignment of animals has to occur in the mind, training mental integration ability. "
     "\r\n\r\n"
     "Furthermore this game has over 100 million instruction variations, making it impossible to "
     "remember all combinations."},
    {23, 23, // Count Everything
     "This game was designed to generalize the skill of counting. The game starts with counting balls "
     "randomly scattered on the field. The game proceeds to counting various objects and animals. "
     "\r\n\r\n"
     "Count Everything has an intermediate difficulty and assumes some familiarity with numerals."},
    {24, 24, // Selective Attention
     "How many red balls are scattered on the field? How many blue balls? How many green cups? To answer "
     "correctly, you need to continuously focus on a specific subcategory of objects and disregard the "
     "rest of decoys. \r\n\r\n"
     "This game trains attention and working memory and has an advanced difficulty."},
    {25, 25, // Carries or Rides
     "'The elephant carries the giraffe' versus 'the elephant rides the giraffe.' Notice how a single "
     "verb completely changes the meaning of a sentence. To comprehend these sentences you need to "
     "combine mental images of the elephant and the giraffe in front of the mind's eye - the skill "
     "essential for understanding of full language. \r\n\r\n"
     "This game has intermediate difficulty."},
    {26, 26, // Carries or Rides-Memory Training
     "This game is a more challenging variation of the 'Carries or Rides' Game. The pictures of animals "
     "are hidden during instruction, making it impossible to assign animals their correct state on the "
     "screen during instructions. Thus, the assignment of animals has to occur in the mind, training "
     "mental integration ability. \r\n\r\n"
     "In addition, this game uses size and color modifiers to generate more than 100 million instruction "
     "variations, making it impossible to remember all combinations."},
    {27, 38, // Opposites: Big/Small Objects, and the like
     "This game teaches understanding of the opposites. Categories of opposites are stored in the "
     "prefrontal cortex. Learning new categories of opposites improves the executive function, "
     "imagination, and language. \r\n\r\n"
     "The game starts with simple exercises teaching the concept of opposites. In the intermediate "
     "levels, a child is asked to arrange objects alone the scale. Advanced levels generalize "
     "understanding of opposites, as a child has to find all objects with the same quality."},
    {39, 39, // Three-Number Mental Math Exercises
     "Mathematical Order of Operations teaches rules of precedence of mathematical operations. The "
     "‘operations’ are addition, subtraction, multiplication, and division. Order of operations refers "
     "to which operations should be performed in what order: multiplication and division first, then "
     "addition and subtraction."},
    {40, 40, // Mathematical Order of Operations
     "Parentheses or 'round brackets' are used to specify the order of operations. Consider the "
     "expression: 2 + 3 * 6 - 1. You perform multiplication before you perform addition and subtraction "
     "to get: 2 + 18 - 1 = 19. \r\n\r\n"
     "Now consider an expression that uses parentheses: (2 + 3) * (6 - 1) = 5 * 5 = 25. When you see "
     "parentheses, always perform the operations within the parentheses first."},
    {41, 41, // Math Comparison: More, Less, & Equal
     "The Comparison game aims at helping your child to strengthen his or her comprehension of the "
     "relative magnitude of different numbers, and also to practice using mathematical symbols: > "
     "(greater than), = (equal to), and < (less than)."},
    {42, 42, // Reading Game
     "The Reading Game uses whole word approach. Children learn to read by memorizing each word as a "
     "whole. For example, when presented with the word 'dog' children must simply memorize that word as "
     "a whole rather than learning the sounds and putting those sounds together. In the advanced levels "
     "of the game children learn to interpret complete sentences."},
    {43, 43, // Writing Game
     "The Writing Game uses words that have been learned in the Reading Game. Children learn to "
     "construct sentences from whole words. For example, children can be presented with a picture of the "
     "big red ball under the table. Children then learn to describe the picture with a complete "
     "sentence constructed from whole words: big + red + ball + under + table."},
    {44, 44, // Read and Compare Animals: Big/Small
     "Who is bigger: an elephant or a frog? A lion or a bunny? To answer these questions, one has to "
     "recall and compare the two animals in front of the mind’s eye. Reading animal names allows us to "
     "avoid using pictures, thus, moving the comparison into the mental domain. Learning to combine "
     "mental objects, the process called mental integration, is essential for understanding complex "
     "language and is the main goal of language therapy."},
    {45, 45, // Read and Compare Animals: Tall/Short
     "Who is taller: a giraffe or a cat? An elephant or a dog? To answer these questions, one has to "
     "recall and compare the two animals in front of the mind’s eye. Reading animal names allows us to "
     "avoid using pictures, thus, moving the comparison into the mental domain. Learning to combine "
     "mental objects, the process called mental integration, is essential for understanding complex "
     "language and is the main goal of language therapy."},
    {46, 46, // Read and Compare Animals: Fast/Slow
     "Who is faster: a horse or a turtle? An eagle or a lizard? To answer these questions, one has to "
     "recall and compare the two animals in front of the mind’s eye. Reading animal names allows us to "
     "avoid using pictures, thus, moving the comparison into the mental domain. Learning to combine "
     "mental objects, the process called mental integration, is essential for understanding complex "
     "language and is the main goal of language therapy."},
    {47, 47, // Read and Compare Vehicles: Fast/Slow
     "What vehicle is faster: a rocket or a bus? A jet or a bicycle? To answer these questions, one has "
     "to recall and compare the two vehicles in front of the mind’s eye. Reading vehicle names allows us "
     "to avoid using pictures, thus, moving the comparison into the mental domain. Learning to combine "
     "mental objects, the process called mental integration, is essential for understanding complex "
     "language and is the main goal of language therapy."},
    {48, 51, // Vocabulary builder: Animals, and the like
     "This game teaches words that are used in advanced games. The game follows Applied Behavior "
     "Analysis (ABA) principle of reinforcement. Words are introduced one at a time. No new words are "
     "introduced until a child demonstrates complete knowledge of previously learned words."},
    {52, 59, // Sort Everyday Objects, and the like
     "This game teaches categories, such as color, size, and orientation. Categories are encoded in the "
     "front of the brain and images are processed in the back of the brain. Sorting images by category "
     "improves connections between the front and the back of the brain. These connections are important "
     "for language and cognition. Advanced games rely on the established categorical encoding in the "
     "brain."},
    {60, 67, // Continue the Pattern of Colors, and the like
     "Language deficit often stems from difficulties in organizing sounds into words and words into "
     "sentences, the function of the frontal cortex. Identification of visual patterns and organizing "
     "images into patterns also depends on the frontal cortex. The two abilities are mediated by same "
     "brain regions and rely on similar neurological mechanisms. Thus, developing the ability to "
     "identify and continue visual patterns might also help in language development."},
    {68, 71, // Fairytale: Giant Carrot, and the like
     "Children are not born with brain structures necessary for full language. The formation and "
     "maturation of these brain structures is an experience-dependent process. The necessary experience "
     "is provided by frequent conversations, story-telling, and reading fairy tales that require "
     "children to imagine unrealistic situations. This exercise converts one of the favorite fairy tales "
     "into a game."},
    {72, 75, // Logic with negation: Colors, and the like
     "Comprehending negation is a common grammar challenge in language acquisition. Although children "
     "use the word “no” in their first years, other negations can be quite complicated for children "
     "comprehend. Understanding negation is critical to a child’s success at school, home, and in the "
     "community. Negation is absolutely necessary for being able to communicate and reason effectively."},
    {76, 76, // Vocabulary builder: Animals2
     "This game teaches words that are used in advanced games: the whale, the rhino, the mouse, the "
     "frog, the snail, the ladybug, the ostrich, the donkey, the eagle, the kangaroo, the sloth, the "
     "worm, the starfish, the pig, the fish, the penguin, the goat, the jellyfish, the octopus, the "
     "snake, the butterfly, the chicken, the sea lion, the fur seal , the moose, the owl, the deer, the "
     "white bear, the puffin, the wolf, the badger, the parrot."},
    {77, 77, // Vocabulary builder: Vehicles and Office
     "This game teaches words that are used in advanced games: the rocket, the airplane, the helicopter, "
     "the jet, the motorcycle, the bus, the car, the truck, the skates, the bicycle, the skateboard, "
     "the runner, the walking cane, the shopping cart, the walker, the baby, the tractor, the sail boat, "
     "the train, the pants, the sweater, the jacket, the gloves, the socks, the pencil, the pen, the "
     "crayons, the paints, the scissors, the brush, the guitar, the umbrella, the bucket, the shovel, "
     "the broom, the a bag, the clock."},
    {78, 78, // Vocabulary builder: Food and Kitchen
     "This game teaches words that are used in advanced games: the apple, the banana, the orange, the "
     "carrot, the cucumber, the pear, the watermelon, the kiwi, the salad, the mango, the avocado, the "
     "grapes, the strawberry, the cherry, the pizza, the soup, the pasta, the hot dog, the chicken, the "
     "pineapple, the broccoli, the tomato, the icecream, the radish, the meat, the potato fries, the "
     "cupcake, the pomegranate, the lemon, the birthday cake, the pepper, the cookie, the chips, the "
     "mushrooms, the cheese, the hamburger, the egg, the kettle, the pan, the knife, the skillet, the "
     "fork, the spoon."},
};

// Each row holds four pairs of a level and the caption for it, with the levels ascending. The
// levels are chosen for each row and follow no common scale: game 12 shows 73 to 76, game 76 shows
// 161 to 176. Games share a row only if both the levels and the captions agree. That holds for
// games 13 and 14, which have the same captions but different descriptions. Game 60 stands apart
// from games 61 to 67 although all their captions read the same, because its first level is 4 and
// theirs is 2. A caption that quotes an instruction belongs to the level beside it, so the two
// have to be changed together.
constexpr Row<Legends> screenshotLegends[] = {
    // games    level caption
    { 0,  0, {{{  1, "Easy - notice the difference in shape"},
               { 15, "Intermediate - shapes bear greater similarity"},
               { 23, "Advanced - shapes are even more similar"},
               { 25, "A difficult jigsaw puzzle"}}}},
    { 1,  1, {{{  2, "Easy - notice differences in pattern"},
               {  9, "Intermediate - there are more patterns to choose from"},
               { 15, "Advanced - the patterns include a greater number of details"},
               { 17, "Challenging - the patterns are even more similar"}}}},
    { 2,  2, {{{  3, "Notice the color of the target car"},
               { 11, "You only need to notice what’s on top of the car"},
               { 14, "Notice the color and the shape of the target car"},
               { 49, "Notice color, shape, as well as what’s inside and outside"}}}},
    { 3,  3, {{{ 11, "Notice the size of the target animal"},
               { 12, "Notice which way the animal is facing"},
               { 14, "Notice the color and shape of the target animal"},
               { 49, "Notice the color, shape, size and orientation of the target"}}}},
    { 4,  4, {{{  3, "Notice color to find the bug that does not belong"},
               {  4, "Notice the shape of the bug"},
               { 19, "Notice the color and shape of the bug"},
               { 32, "Notice color, shape and pattern to find the one that does not belong"}}}},
    { 5,  5, {{{  5, "Notice the elephant’s orientation"},
               { 12, "Notice the shape of the elephant's body"},
               { 14, "Notice the color of the elephant's ear"},
               { 20, "Notice the shape of the body and the color of the ear"}}}},
    { 6,  6, {{{ 10, "Combine the green dinosaur with the yellow car"},
               { 20, "Combine the dog with planes facing different directions"},
               { 30, "Mentally integrate all the objects in the grid"},
               { 40, "Notice the positioning: the toy is placed BEHIND the vehicle"}}}},
    { 7,  7, {{{  7, "Notice the change in orientation in the top row"},
               { 13, "Notice the change in number in the top row"},
               { 30, "Notice the change in color in the top row"},
               { 40, "Notice the change of shape and added detail in top row"}}}},
    { 8,  8, {{{ 45, "'Find the small dog'"},
               {156, "'Find two big green slides'"},
               {238, "'Put the small red book behind the couch'"},
               {247, "'Put the big orange ball on the red couch'"}}}},
    { 9,  9, {{{103, "'Find the small ball'"},
               {156, "'Find two big green slides'"},
               {238, "'Put the small red book behind the couch'"},
               {247, "'Put the big orange ball on the red couch'"}}}},
    {10, 10, {{{ 10, "Combine the green dinosaur with the yellow car"},
               { 20, "Combine the caterpillar with carts facing different directions"},
               { 30, "Mentally integrate all the objects in the grid"},
               { 40, "Notice the positioning: the toy is placed UNDER the vehicle"}}}},
    {11, 11, {{{ 10, "Combine the green duck with the yellow airplane"},
               { 20, "Combine the dog with cars facing different directions"},
               { 30, "Mentally integrate all the objects in the grid"},
               { 40, "Notice the positioning: the toy is placed on the RIGHT of the vehicle"}}}},
    {12, 12, {{{ 73, "Addition with an answer hint"},
               { 74, "Addition with no answer hint"},
               { 75, "Addition with numbers"},
               { 76, "Focus on listening: numbers are announced verbally"}}}},
    {13, 14, {{{  1, "The monkey lives on top of the dog"},
               {  5, "The dog lives on top of the bunny and under the turtle"},
               {  8, "The cow lives in front of the duck and behind the cat"},
               { 11, "The monkey lives behind the turtle and on top of the bunny"}}}},
    {15, 15, {{{  5, "Notice the butterfly’s orientation"},
               { 12, "Notice the shape of the butterfly's wings"},
               { 14, "Notice the color of the butterfly's wing pattern"},
               { 20, "Notice the shape of the wings and the color of the wing pattern"}}}},
    {16, 16, {{{  5, "Notice the train’s orientation"},
               { 12, "Notice the shape of the train"},
               { 14, "Notice the color of the window"},
               { 20, "Notice the shape of the train and the color of the window"}}}},
    {17, 18, {{{  1, "Give me the dog, then give me the monkey"},
               {  2, "After you give me the horse, give me the cow"},
               {  3, "Before you give me the dog, give me the horse"},
               { 15, "Give me the giraffe, after you give me the bear, but before you give me the dinosaur"}}}},
    {19, 20, {{{  3, "The monkey overtook the bear. Who won?"},
               {  4, "The dog was overtaken by the cat. Who won?"},
               {  5, "The monkey finished behind the elephant. Who won?"},
               { 20, "The monkey overtook the horse, but finished behind the duck. Who won?"}}}},
    {21, 22, {{{  3, "The duck showered the cat. Which one is wet?"},
               {  4, "The bear was showered by the bunny. Which one is wet?"},
               { 14, "The dog was showered by the monkey and showered the bunny. Which animals are wet?"},
               { 18, "The horse showered the elephant and was showered by the duck. Which animals are wet?"}}}},
    {23, 23, {{{  1, "Count and give me this number"},
               {  2, "Count and give me this number"},
               {  6, "Count and give me this number"},
               { 30, "Count and give me this number"}}}},
    {24, 24, {{{  1, "How many green balls?"},
               {  8, "How many green balls?"},
               { 22, "How many blue cars?"},
               { 30, "How many green books?"}}}},
    {25, 26, {{{  1, "The hippo carries the cat"},
               {  2, "The lizard rides the sheep"},
               { 12, "The orange elephant carries the violet hippo"},
               { 15, "The blue hippo rides the red leopard"}}}},
    {27, 27, {{{  1, "Which one is big?"},
               {  8, "Arrange big to small"},
               { 11, "Arrange small to big"},
               { 20, "Give me all big objects"}}}},
    {28, 28, {{{  1, "Which one is big?"},
               {  8, "Arrange big to small"},
               { 11, "Arrange small to big"},
               { 20, "Give me all big animals"}}}},
    {29, 29, {{{  1, "Which one is tall?"},
               {  8, "Arrange tall to short"},
               { 11, "Arrange short to tall"},
               { 20, "Give me all tall objects"}}}},
    {30, 30, {{{  1, "Which one is tall?"},
               {  8, "Arrange tall to short"},
               { 11, "Arrange short to tall"},
               { 20, "Give me all tall animals"}}}},
    {31, 31, {{{  1, "Which one is long?"},
               {  8, "Arrange long to short"},
               { 11, "Arrange short to long"},
               { 20, "Give me all long objects"}}}},
    {32, 32, {{{  1, "Which one is thick?"},
               {  8, "Arrange thick to thin"},
               { 11, "Arrange thin to thick"},
               { 20, "Give me all thick objects"}}}},
    {33, 33, {{{  1, "Which one is wide?"},
               {  8, "Arrange wide to narrow"},
               { 11, "Arrange narrow to wide"},
               { 20, "Give me all wide objects"}}}},
    {34, 34, {{{  1, "Which one is happy?"},
               {  8, "Arrange happy to sad"},
               { 11, "Arrange sad to happy"},
               { 20, "Give me all happy people"}}}},
    {35, 35, {{{  1, "Which one is young?"},
               {  8, "Arrange young to old"},
               { 11, "Arrange old to young"},
               { 20, "Give me all young people"}}}},
    {36, 36, {{{  1, "Which one is full?"},
               {  8, "Arrange full to empty"},
               { 11, "Arrange empty to full"},
               { 20, "Give me all full objects"}}}},
    {37, 37, {{{  1, "Which one is fast?"},
               {  8, "Arrange fast to slow"},
               { 11, "Arrange slow to fast"},
               { 20, "Give me all fast animals"}}}},
    {38, 38, {{{  1, "Which one is fast?"},
               {  8, "Arrange fast to slow"},
               { 11, "Arrange slow to fast"},
               { 20, "Give me all fast objects"}}}},
    {39, 39, {{{  1, "Three-number addition"},
               {  4, "Three-number addition/subtraction"},
               { 10, "First multiplication, then addition"},
               { 24, "First division, then addition"}}}},
    {40, 40, {{{  1, "Very Easy"},
               {  5, "Easy"},
               {  7, "Intermediate"},
               { 25, "Challenging"}}}},
    {41, 41, {{{  1, "Very Easy"},
               {  4, "Easy"},
               { 10, "Intermediate"},
               { 27, "Challenging"}}}},
    {42, 42, {{{  1, "Learn words for Colors and Nouns"},
               { 58, "Size + Color + Noun"},
               { 73, "Number + Size + Color + Noun"},
               { 92, "Color + Noun + Spatial Preposition + Noun"}}}},
    {43, 43, {{{ 24, "Describe the picture using color and size adjectives"},
               { 39, "Use words for number, color and and object"},
               { 58, "Use words for color and spatial preposition to describe the picture"},
               { 74, "Size + Color + Noun + Spatial Preposition + Color + Noun"}}}},
    {44, 44, {{{  1, "Learn animal names"},
               { 21, "Which one is big?"},
               { 36, "Arrange big to small"},
               { 50, "Give me all big animals"}}}},
    {45, 45, {{{  1, "Learn animal names"},
               { 21, "Which one is tall?"},
               { 36, "Arrange tall to short"},
               { 50, "Give me all tall animals"}}}},
    {46, 46, {{{  1, "Learn animal names"},
               { 21, "Which one is fast?"},
               { 36, "Arrange fast to slow"},
               { 50, "Give me all fast animals"}}}},
    {47, 47, {{{  1, "Learn the names of transport vehicles"},
               { 21, "Which one is fast?"},
               { 36, "Arrange fast to slow"},
               { 50, "Give me all fast objects"}}}},
    {48, 48, {{{  1, "Learn the word 'cat'"},
               { 40, "Take the monkey to the cat"},
               { 72, "Take the cat to the lion"},
               {128, "Take the ball to the zebra"}}}},
    {49, 49, {{{  1, "Learn the word 'green'"},
               { 40, "Put the bunny on yellow"},
               { 52, "Put the ball on blue"},
               { 60, "Put the cat on green"}}}},
    {50, 50, {{{  1, "Learn the word 'boy'"},
               { 32, "Take the cup to the boy"},
               { 88, "Take the ball to the baby"},
               {109, "Put the grandfather on red"}}}},
    {51, 51, {{{  1, "Learn the word 'playground'"},
               {  8, "Take the leopard to the slide"},
               { 40, "Take the monkey to the kitchen"},
               { 52, "Take the boy to the school"}}}},
    {52, 52, {{{  1, "Sort by shape"},
               {  7, "Sort by color"},
               { 18, "Sort by size"},
               { 32, "Sort by number"}}}},
    {53, 53, {{{  1, "Sort by animal"},
               {  8, "Sort by color"},
               { 23, "Sort by size"},
               { 36, "Sort by orientation"}}}},
    {54, 54, {{{  1, "Sort by animal"},
               {  7, "Sort by color"},
               { 16, "Sort by body pattern"},
               { 30, "Sort by orientation"}}}},
    {55, 55, {{{  1, "Sort by color"},
               {  9, "Sort by orientation"},
               { 19, "Sort by shape"},
               { 30, "Sort by the ear shape"}}}},
    {56, 56, {{{  1, "Sort by color"},
               {  9, "Sort by orientation"},
               { 19, "Sort by shape"},
               { 30, "Sort by window shape"}}}},
    {57, 57, {{{  1, "Sort by color"},
               {  9, "Sort by orientation"},
               { 19, "Sort by shape"},
               { 30, "Sort by body pattern"}}}},
    {58, 59, {{{  1, "Sort by animal"},
               {  6, "Sort by color"},
               { 15, "Sort by animal position"},
               { 26, "Sort by vehicle"}}}},
    {60, 60, {{{  4, "Continue the pattern"},
               { 10, "Continue the pattern"},
               { 20, "Continue the pattern"},
               { 50, "Continue the pattern"}}}},
    {61, 67, {{{  2, "Continue the pattern"},
               { 10, "Continue the pattern"},
               { 20, "Continue the pattern"},
               { 50, "Continue the pattern"}}}},
    {68, 68, {{{  3, "The boy pulls the carrot. The grandfather pulls the boy."},
               {  5, "The father pulls the carrot. The grandfather pulls the father. The grandmother pulls the grandfather."},
               {  7, "The father pulls the carrot. The grandfather pulls the father. The mother pulls the grandfather. The boy pulls the mother."},
               {  9, "The father pulls the carrot. The grandmother pulls the father. The mother pulls the grandmother. The boy pulls the mother. The girl pulls the boy."}}}},
    {69, 69, {{{  3, "The lion pulls the cart. The cow pulls the lion."},
               {  5, "The dinosaur pulls the cart. The cow pulls the dinosaur. The bear pulls the cow."},
               {  7, "The giraffe pulls the cart. The horse pulls the giraffe. The bear pulls the horse. The lion pulls the bear."},
               {  9, "The giraffe pulls the cart. The bunny pulls the giraffe. The bear pulls the bunny. The duck pulls the bear. The cat pulls the duck."}}}},
    {70, 70, {{{  3, "The mother pulls the car. The girl pulls the mother."},
               {  5, "The father pulls the car. The grandfather pulls the father. The mother pushes the car."},
               {  7, "The girl pulls the car. The grandfather pulls the girl. The mother pushes the car. The grandmother pushes the mother."},
               {  9, "The boy pulls the car. The grandfather pulls the boy. The mother pushes the car. The baby pushes the mother. The girl is behind the wheel."}}}},
    {71, 71, {{{  3, "The giraffe pulls the car. The monkey pulls the giraffe."},
               {  5, "The elephant pulls the car. The dino pulls the elephant. The leopard pushes the car."},
               {  7, "The monkey pulls the car. The bear pulls the monkey. The horse pushes the car. The lizard pushes the horse."},
               {  9, "The cat pulls the car. The zebra pulls the cat. The giraffe pushes the car. The horse pushes the giraffe. The elephant is behind the wheel."}}}},
    {72, 72, {{{  1, "Put the leopard not on green."},
               {  9, "Put the dog not on red, and not on yellow."},
               { 17, "Put the bunny not on green, and not on yellow, and not on orange."},
               { 25, "Put the bear not on green, and not on yellow, and not on red, and not on blue."}}}},
    {73, 73, {{{  1, "Take the zebra not to sheep."},
               {  9, "Take the cow not to the monkey, and not to the sheep."},
               { 17, "Take the hippo not to the lizard, and not to the dino, and not to the sheep."},
               { 25, "Take the elephant not to the lizard, and not to the lion, and not to the horse, and not to the leopard."}}}},
    {74, 74, {{{  1, "Take the bunny not to the mother."},
               {  9, "Take the duck not to the father, and not to the baby."},
               { 17, "Take the turtle not to the grandmother, and not to the baby, and not to the boy."},
               { 25, "Take the bear not to the mother, and not to the grandmother, and not to the father, and not to the boy."}}}},
    {75, 75, {{{  1, "Take the dog not to the slide."},
               {  9, "Take the dog not to the school, and not to the bathroom."},
               { 17, "Take the sheep not to the chair, and not to the slide, and not to the bed."},
               { 25, "Take the bunny not to the swings, and not to the bathroom, and not to the chair, and not to the bed."}}}},
    {76, 76, {{{161, "Learn the word 'butterfly'"},
               {164, "Give me the butterfly"},
               {168, "Take the fish to the penguin"},
               {176, "Take the ball to the butterfly"}}}},
    {77, 77, {{{  1, "Learn the word 'rocket'"},
               { 20, "Give me the bus"},
               { 40, "Take the rocket to the boy"},
               { 48, "Take the roller blades to the giraffe"}}}},
    {78, 78, {{{  1, "Learn the word 'apple'"},
               { 20, "Give me the carrot"},
               { 88, "Take the grapes to the boy"},
               { 96, "Take the pizza to the cat"}}}},
};

// clang-format on

const auto& textsOf(const auto& table, const Game& game)
{
    // Takes the first row whose range holds the index, both ends included. Game 30 passes over the
    // aims up to {25, 26} and stops at {27, 38}, since 27 <= 30 <= 38; among the captions it stops
    // at its own row, {30, 30}. The result is used without a check for "not found", so the index
    // has to be covered by the table: a game added as 79 needs a row in each of the three tables
    // before its texts are asked for. The table is taken by reference, which keeps its length for
    // the search and makes the returned texts those of the table and not of a copy.
    return std::ranges::find_if(
               table,
               [&](const auto& row) { return row.firstGame <= game.index && game.index <= row.lastGame; })
        ->texts;
}

} // namespace

// The aim is one short line, a sentence or a phrase. Games that train the same thing may share it:
// all of games 19 to 22 answer "Listen to a story and answer the questions", although each of them
// has a description of its own. An aim therefore does not identify a game.
QString gameAim(const Game& game)
{
    // The table holds a plain C string, which becomes a QString here on return. The caller gets a
    // string of its own, built anew at each call, and the table stays untouched.
    return textsOf(aims, game);
}

// The description is the long text, of one or more paragraphs. It may cover more games than the
// aim does: games 48 to 51 share one description but have four aims. It can also cover fewer:
// games 19 to 22 share an aim and have four descriptions. Neither text can be derived from the
// other, so a new game needs both looked at.
QString gameDescription(const Game& game)
{
    // The conversion to QString reads the bytes as UTF-8. That matters here, because the
    // descriptions contain curved quotation marks and long dashes: the source has to stay UTF-8,
    // or these characters change and the text no longer matches its key. The line breaks and tags
    // are passed on as they stand, so it is for the caller to show them properly.
    return textsOf(descriptions, game);
}

// Unlike the two functions above, this one gives back a reference into the table and copies
// nothing. It stays valid for the whole run of the program, because the table is a constant at
// namespace scope. Games that share a row get a reference to the same object: the captions of
// games 13 and 14 are one set, not two equal ones.
const Legends& gameLegends(const Game& game)
{
    // The reference survives only because textsOf() returns one too and the table is passed to it
    // by reference. If either step returned or took the captions by value, the caller would be
    // left with a reference to a temporary.
    return textsOf(screenshotLegends, game);
}

// The names are plain English like the texts of the tables, and nothing is translated here.
// Comprehension gets the longer "Language Comprehension Exercises", so the name shown cannot be
// worked out from the name of the enumerator, nor the category from a shortened name.
QString categoryName(GameCategory category)
{
    // Without a default label, a compiler that warns about unhandled enumerators can point out a
    // category that has no case. Such a category still gets a name, since control then leaves the
    // switch and reaches the return below it.
    switch (category) {
    case GameCategory::Comprehension: return "Language Comprehension Exercises";
    case GameCategory::Cognition: return "Cognition";
    case GameCategory::Attention: return "Attention";
    }
    // Reached by whatever category has no case above. A category added to the enumeration would
    // therefore be called "Easy" until it gets its own case. The return also gives the function a
    // value on each path, including for a number cast to the enumeration that matches none of its
    // names.
    return "Easy";
}

} // namespace oskelund
