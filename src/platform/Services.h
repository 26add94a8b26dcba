#pragma once

#include <QString>

#include <optional>

class QNetworkAccessManager;

namespace oskelund {

class Clock;
class Device;
class GameVisit;
class Navigator;
class PictureShapes;
class PlayerHash;
class Preferences;
class PuzzleSource;
class Random;
class Speaker;
class StoredScenes;
class Translator;
struct Deployment;
struct Handover;

// What outlives a screen. The application owns it all; a screen hands its parts only what they need.
struct Services {
    const Clock& clock;
    Random& random;
    Speaker& speaker;
    Device& device;
    QNetworkAccessManager& network; // for what is fetched from the web
    Navigator& navigator;
    const Deployment& deployment;

    Preferences& preferences;
    PlayerHash& playerHash;
    PuzzleSource& puzzles;
    const StoredScenes& scenes;
    PictureShapes& pictures;

    Translator& translator;          // of the app language; the language screen replaces it
    std::optional<GameVisit>& visit; // begun by whoever opens the puzzle screen
    Handover& handover;

    QString version;
    QString packageDir;
    QString dataDir;
    bool developer = false;
};

} // namespace oskelund
