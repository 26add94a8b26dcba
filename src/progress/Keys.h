#pragma once

#include "progress/Catalogue.h"
#include "storage/Key.h"
#include "support/Dates.h"

namespace oskelund {

// A preference that each student has for themselves. It is read and written through a Student.
template <PreferenceType T>
struct StudentKey {
    QString name;
    T fallback{};
};

enum class Selection { Retired = -1, NotSelected = 0, Selected = 1 };

// From the easiest to the hardest.
enum class StartSet { A = 1, B, C, D };

enum class MascotReactions {
    PraiseOnly = 0,
    PraiseAndErrors = 1,
    None = 2,
    ThumbsUpOnly = 3,
};

// The preferences that several parts of the app share. A feature's own keys live with that feature.
namespace keys {

inline QString ofGame(const char* name, const Game& game)
{
    return name + QString::number(game.bundle);
}

inline QString ofGame(const char* name, const Game& game, int number)
{
    return ofGame(name, game) + '_' + QString::number(number);
}

// clang-format off

// Settings of the device.
inline const Key<QString>         appLanguage       {"AppLanguage", "EN"};
inline const Key<int>             currentStudent    {"CurrentStudent"};
inline const Key<bool>            soundOn           {"bSoundOn"};
inline const Key<bool>            muteButtonHidden  {"DisplayMuteButton"};
inline const Key<bool>            deafStudent       {"DeafStudent"};
inline const Key<MascotReactions> mascotReactions   {"SmileyOnErrorAnimation", MascotReactions::PraiseAndErrors};
inline const Key<int>             startingDifficulty{"Rivedoz_InitialAbilities"};
inline const Key<int>             arithmeticSkill   {"MATH_InitialAbilities"};
inline const Key<QString>         registrationDate  {"RegistrationDate", absentDate};
inline const Key<bool>            exitButtonHidden  {"DisplayExitButton"};
inline const Key<int>             backgroundMusic   {"BackgroundMusicSetting"};
inline const Key<int>             calculatorOptions {"CalculatorOptions"};
inline const Key<int>             playTimesAllowed  {"numPlayTimeAllowed", 1};
inline const Key<int>             playTimeSurprise  {"PlayTimesChooseOrSurprise"};
inline const Key<int>             videosAllowed     {"numVideosAllowed", 1};
inline const Key<bool>            languageChosen    {"SelectLanguageSceneShownOnce"};
inline const Key<QString>         registrationEmail {"RegistrationEmail"};

inline Key<QString> studentName(int index) { return {"StudentName" + QString::number(index)}; }

// What the puzzle screen remembers, so that its praise, effects and sums come in turn.
inline const Key<bool> puzzleTipsClosed     {"PuzzleTips"};
inline const Key<int>  finishAnimationStep  {"smilikPuzzleFinishedTypeCounter", 1};
inline const Key<int>  praiseCounter        {"smilikSoundTypeCounter", 1};
inline const Key<int>  transitionTypeCounter{"transitionTypeCounter", 1};
inline const Key<int>  arithmeticCounter    {"arithmeticCounter"};

// First-use tips, and where the parents' area opens.
inline const Key<int>  homeTipNumber       {"HomeScreenTipNumber"};
inline const Key<int>  homeTipsFinished    {"FinishedparentTips2"}; // only its presence counts
inline const Key<bool> parentCornerTipsDone{"ParentCornerTips"};
inline const Key<int>  parentCornerTab     {"ParentCornerLastTabNumber", 2}; // the Try All Games tab

// Evaluations, and records that wait to be uploaded.
inline const Key<int>     lastChecklistIndex{"Checklist_LastCompletedIndex", -1};
inline const Key<QString> checklistsToSync  {"Checklist_toSync"};
inline const Key<bool>    playTimeToSync    {"NeedToSynchPlayTimeInfo"};

inline Key<QString> checklistDate(int index) { return {"Checklist_date_" + QString::number(index), absentDate}; }

// What the evaluation stores of each completed checklist, and for whom it was (see the cloud's records).
inline Key<QString> checklist(int index)             { return {"Checklist_" + QString::number(index)}; }
inline Key<QString> checklistStudent(int index)      { return {"Checklist_StudentIndex_" + QString::number(index), "0"}; }
inline Key<QString> checklistDuration(int index)     { return {"EvalDurMilliSeconds_" + QString::number(index)}; }
inline Key<QString> checklistTotalScore(int index)   { return {"Checklist_TotScore_" + QString::number(index)}; }
inline Key<QString> checklistSectionScore(int section, int index)
{
    return {"Checklist_ScoreSec" + QString::number(section) + '_' + QString::number(index)};
}
inline const Key<QString> evaluationLanguage{"LanguageNative"};
inline const Key<QString> evaluationCountry {"CountryNative"};
// Each evaluated person agrees for themselves; the device's first student keeps the unprefixed key.
inline const StudentKey<bool> informedConsent{"InformedConsent"};

// The last play time, until the cloud has it.
inline const Key<QString> lastPlayTimeName    {"LastPlayTimeName"};
inline const Key<QString> lastPlayTimeDuration{"LastPlayTimeDuration"};
inline const Key<QString> lastPlayTimeExit    {"LastPlayTimeExitManual_Auto"}; // "a" or "m"

// Set by the caregivers' upload button, so that the outcome of what it started is shown to them.
inline const Key<bool> uploadStartedByUser{"OnButtonUploadDataAndEvaluations"};

// The backup in the cloud and its restore, which the parents' area and the restore screen both start and
// watch. A restore reports through the message, one of those in restoreMessage.
inline const Key<QString> cloudRestoreMessage {"CloudRestoreMessage"};
inline const Key<QString> cloudRestoreProblem {"CloudRestoreProblem"}; // the key that stopped a restore
inline const Key<QString> cloudBackupAddress  {"CloudBackupEmail"}; // whose backup this device wrote or restored
inline const Key<bool>    ageRegistered       {"Registered_Age_SceneShownOnce"};
inline const Key<bool>    restoreScreenShown  {"RestoreDataFromEmailSceneShownOnce"};

// The day's session and the caregivers' tour, which all students of a device share.
inline const Key<int>  currentGameStep       {"currentGameStep"};
inline const Key<bool> todayAllGamesCompleted{"todayAllGamesCompleted"};
inline const Key<int>  todayPlayTimeCompleted{"todayPlayTimeCompleted"};
inline const Key<int>  totalSolvedPuzzles    {"TotalNumberOfSolvedPuzzles"};
inline const Key<bool> tourStarted           {"ParentsTourStarted"};
inline const Key<int>  toursFinished         {"ParentsTourFinished"};

inline const Key<QString> sessionDate{"DateLastOpenedTheApp"}; // removing it asks for a new session

inline Key<bool> gameTourFinished(const Game& game) { return {ofGame("GameTourFinished", game)}; }

// Each student.
inline const StudentKey<StartSet> startSet            {"AppDifficultyLevel", StartSet::A};
inline const StudentKey<QString>  birthDate           {"RegistrationBirth", absentDate};
inline const StudentKey<int>      gamesBeforePlay     {"nGamesBeforePlay", 6};
inline const StudentKey<int>      solvedPuzzles       {"NumSolvedPuzzles"};
inline const StudentKey<int>      lastActivityMinutes {"LastActivityCompletedTime_InMinutesFromMidnight"};
inline const StudentKey<int>      sessionLevelChange  {"sessionCumulativeLevelChangeInAllGames"};
inline const StudentKey<int>      sessionProgressScore{"CurrentSessionProgressScore", -1};
inline const StudentKey<int>      lastProgressScore   {"LastSessionProgressScore"};
inline const StudentKey<int>      gameToRetire        {"DeSelectsThisGameFromSettings", -1};

// Each student's evaluations and the answers that go with them, which are stored in English.
inline const StudentKey<int>     skipsLeft           {"NumberOfSkipsLeft", 5};
inline const StudentKey<QString> lastChecklistDate   {"LastChecklist_date"};
inline const StudentKey<QString> currentChecklist    {"Checklist_current"};
inline const StudentKey<QString> currentChecklistDate{"Checklist_current_date"};
inline const StudentKey<QString> genderBoy           {"RegistrationGenderBoy"}; // "1" or "0"
inline const StudentKey<QString> improvement         {"RegistrationImprovement"};
inline const StudentKey<QString> diagnosis           {"RegistrationDiagnosis"};
inline const StudentKey<QString> diagnosisDate       {"RegistrationDateDiagnosis"};
inline const StudentKey<QString> geneticVariations   {"GeneticVariations"};

// Each student's state in one game.
inline StudentKey<Selection> selection(const Game& game)                  { return {ofGame("GameSelectedForPlay", game)}; }
inline StudentKey<int>       level(const Game& game)                      { return {ofGame("LevelInGame", game), 1}; }
inline StudentKey<int>       puzzlesPerVisit(const Game& game)            { return {ofGame("NumPuzzlesInGame", game), 5}; }
inline StudentKey<int>       solvedAtLastLevel(const Game& game)          { return {ofGame("NumCompletedPuzzleOnLastLevel", game)}; }
inline StudentKey<int>       starCounter(const Game& game)                { return {ofGame("last10PuzzlesCounter", game)}; }
inline StudentKey<int>       starSlot(const Game& game, int slot)         { return {ofGame("last10PuzzlesPerformance", game, slot), -1}; }
inline StudentKey<int>       lastSolvedScene(const Game& game, int level) { return {ofGame("LastPuzzleSolvedInStaticBundle_Level", game, level), -1}; }

// Each student's history, one entry a day (see History.h).
inline const StudentKey<QString> gamesFinishedHistory{"NumGamesFinishedOnDate"};

inline StudentKey<QString> performanceHistory(const Game& game)   { return {ofGame("PerformanceHistory", game)}; }
inline StudentKey<QString> puzzlesSolvedHistory(const Game& game) { return {ofGame("NumPuzzlesSolvedOnDate", game)}; }
inline StudentKey<QString> levelHistory(const Game& game)         { return {ofGame("GameHistory", game)}; }
// The level at which the history above begins: that of the game before its first recorded puzzle.
inline StudentKey<int>     levelBeforeHistory(const Game& game)   { return {ofGame("LevelBeforeGameHistory", game)}; }

// clang-format on

} // namespace keys

namespace restoreMessage {
inline constexpr char notFound[] = "email_not_found";
inline constexpr char found[] = "email_found";
inline constexpr char finished[] = "finished_restore";
inline constexpr char damaged[] = "damaged_backup";
inline constexpr char unreachable[] = "cloud_unreachable"; // the request failed
} // namespace restoreMessage
} // namespace oskelund
