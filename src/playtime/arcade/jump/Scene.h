#pragma once

#include "playtime/arcade/jump/JumpGame.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace oskelund::arcade::jump {

// One picture as the view draws it, in units of the view: x from its left edge, y down from its top.
struct Sprite {
    std::uint64_t id = 0; // the same for as long as the thing it shows is in the game
    QString picture;      // a file of the package
    double x = 0, y = 0;  // its middle
    double width = 0, height = 0;
    double rotation = 0; // degrees clockwise
    double scaleX = 1, scaleY = 1;
    double opacity = 1;
    int layer = 0; // higher in front
};

// What the game shows beside the rules' own state: a sparkle where a coin was taken and a ring where the
// ball changed colour, each fading away in a moment.
class Scene {
public:
    explicit Scene(int look = 0) : m_look(look) {}

    void setLook(int look) { m_look = look; }
    // Follows the game after a tick: its sounds tell what happened.
    void follow(const JumpGame& game, const std::vector<Sound>& sounds);
    // The pictures in view, ordered by id.
    std::vector<Sprite> sprites(const JumpGame& game) const;
    // How far the ground of the view has scrolled, for the slow pattern behind the play.
    static double scroll(const JumpGame& game) { return game.camera(); }

private:
    struct Effect {
        enum Kind { Sparkle, Ring } kind;
        Point at; // in the game
        double age = 0;
        std::uint64_t id;
        int colour = 0;
    };

    int m_look;
    std::vector<Effect> m_effects;
    std::uint64_t m_nextEffect = 0;
};

// Keeps each thing in the same row of the view for as long as it is shown, so that a row's picture changes
// only when a new thing takes a row that an old one left: the view then seldom loads a picture.
class SpriteRows {
public:
    struct Row {
        Sprite sprite; // the last one shown in this row
        bool shown = false;
    };

    const std::vector<Row>& assign(const std::vector<Sprite>& sprites);

private:
    std::size_t freeRow(const std::vector<bool>& taken, const QString& picture, bool anyPicture) const;

    std::vector<Row> m_rows;
    std::unordered_map<std::uint64_t, std::size_t> m_rowOf;
};

} // namespace oskelund::arcade::jump
