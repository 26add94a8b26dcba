#pragma once

#include "drawing/Drawing.h"
#include "games/Puzzle.h"
#include "package/Output.h"
#include "storage/PictureDatabase.h"
#include "voice/Lexicon.h"

#include <QHash>
#include <QImage>

#include <functional>

namespace oskelund::packager {

class Studio;

inline constexpr QSize backgroundSize{1024, 768};

// Layouts are in stage pixels and drawings in logical ones.
constexpr QPointF logical(QPointF onStage)
{
    return onStage / globalScale;
}

constexpr QRectF logical(const QRectF& onStage)
{
    return {logical(onStage.topLeft()), logical(onStage.bottomRight())};
}

// What the picture database says about a picture, besides its name and size.
struct Row {
    PictureTable table;
    int type = 0;
    std::array<int, categoryCount> categories{};
    QString shadow; // in "prep", the name of the picture of its shadow
};

// What the families add their pictures to. Sizes are logical. Adding a file twice throws Error.
class Package {
public:
    using Where = std::source_location;

    Package(Studio& studio, const Lexicon& lexicon);

    // images/<name>.png, showing the box from (0, 0) to `size` of the drawing.
    void picture(const QString& name, QSize size, const Drawing& drawing, Where where = Where::current());
    // The same, with a row in the database. A table keeps its rows in the order they were added.
    void picture(const QString& name, QSize size, const Drawing& drawing, const Row& row,
                 Where where = Where::current());
    void background(const QString& name, const Drawing& drawing, Where where = Where::current());
    // A picture anywhere in the package: "words/EN/dog.png".
    void pictureFile(const QString& file, QSize size, const Drawing& drawing, Where where = Where::current());
    // A row for a picture that any family adds, earlier or later.
    void row(const QString& name, const Row& row, Where where = Where::current());
    void file(const QString& file, const QByteArray& bytes, Where where = Where::current());
    // A file made from the rendered drawing, such as a colouring page's lines. `recipe` changes whenever
    // `make` would give other bytes for the same picture.
    void derivedFile(const QString& file, QSize size, const Drawing& drawing, const QByteArray& recipe,
                     std::function<QByteArray(const QImage&)> make, Where where = Where::current());

    // What images/<name>.png shows. Throws Error unless it has been added.
    Drawing drawingOf(const QString& name, Where where = Where::current()) const;

    const Lexicon& lexicon() const { return m_lexicon; }

    // Everything that was added, and the database.
    std::vector<Output> outputs() const;

private:
    struct Added {
        Where where;
        QSize size;
        Drawing drawing;
    };
    struct NamedRow {
        QString name;
        Row row;
        Where where;
    };

    void add(Output output, const Added& added);

    Studio& m_studio;
    const Lexicon& m_lexicon;
    std::vector<Output> m_outputs;
    QHash<QString, Added> m_added;
    std::vector<NamedRow> m_rows;
};

} // namespace oskelund::packager
