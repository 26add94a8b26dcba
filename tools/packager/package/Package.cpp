/*
 * Gathers the files of the package and the rows of its database. add() enters a file twice: in
 * m_outputs with its key and the function that makes it, and in m_added with its size and drawing,
 * for drawingOf and for the sizes in the rows. Pictures are not rendered while they are added;
 * that waits until an output's `make` is called. outputs() comes last, as it takes the files and
 * rows gathered up to then.
 */
#include "package/Package.h"

#include "Files.h"
#include "drawing/Studio.h"
#include "package/Database.h"
#include "package/Png.h"
#include "support/Error.h"

namespace oskelund::packager {

Package::Package(Studio& studio, const Lexicon& lexicon) : m_studio(studio), m_lexicon(lexicon) {}

void Package::picture(const QString& name, QSize size, const Drawing& drawing, Where where)
{
    pictureFile(imageFile(name), size, drawing, where);
}

void Package::picture(const QString& name, QSize size, const Drawing& drawing, const Row& row, Where where)
{
    picture(name, size, drawing, where);
    this->row(name, row, where);
}

void Package::background(const QString& name, const Drawing& drawing, Where where)
{
    picture(name, backgroundSize, drawing, where);
}

void Package::pictureFile(const QString& file, QSize size, const Drawing& drawing, Where where)
{
    // Holds the studio by reference and copies the rest, so the studio must outlive the outputs
    // but this package need not. An empty size is not rendered and is left to the check for blank
    // pictures.
    const auto make = [&studio = m_studio, file, size, drawing, where] {
        const QImage image = size.isEmpty() ? QImage() : studio.render(drawing, size);
        if (inkOf(image).isEmpty())
            throw Error(place(where) + ": " + file + " comes out blank");
        return encodePng(image);
    };
    add({file, keyOf(pngRevision, m_studio.key(drawing, size)), make}, {where, size, drawing});
}

void Package::row(const QString& name, const Row& row, Where where)
{
    m_rows.push_back({name, row, where});
}

void Package::file(const QString& file, const QByteArray& bytes, Where where)
{
    add(plainOutput(file, bytes), {where, {}});
}

void Package::derivedFile(const QString& file, QSize size, const Drawing& drawing, const QByteArray& recipe,
                          std::function<QByteArray(const QImage&)> make, Where where)
{
    const auto render = [&studio = m_studio, file, size, drawing, where, make] {
        const QImage image = studio.render(drawing, size);
        if (inkOf(image).isEmpty())
            throw Error(place(where) + ": " + file + " comes out blank");
        return make(image);
    };
    // `make` itself cannot enter the key, so `recipe` has to change whenever `make` would give
    // other bytes; otherwise the key would still match the old file.
    add({file, keyOf(recipe, m_studio.key(drawing, size)), render}, {where, size, drawing});
}

Drawing Package::drawingOf(const QString& name, Where where) const
{
    const auto added = m_added.constFind(imageFile(name));
    if (added == m_added.cend())
        throw Error(place(where) + ": no family makes " + imageFile(name));
    // Clipped to the picture's own box, so that parts drawn beyond its edges stay out of other
    // drawings too.
    return added->drawing.clipped(boxOf(added->size));
}

std::vector<Output> Package::outputs() const
{
    std::vector<DatabaseRow> rows;
    for (const NamedRow& named : m_rows) {
        // Sizes are looked up here rather than in row(), so a row may be added before its picture.
        const auto sizeOf = [&](const QString& file) {
            if (!m_added.contains(file))
                throw Error(place(named.where) + ": no family makes " + file);
            return m_added.value(file).size;
        };
        const Row& row = named.row;
        PictureRow picture{imageFile(named.name), row.type, row.categories, sizeOf(imageFile(named.name))};
        if (!row.shadow.isEmpty()) {
            picture.shadow = imageFile(row.shadow);
            picture.shadowSize = sizeOf(picture.shadow);
        }
        rows.push_back({row.table, picture});
    }
    std::vector<Output> all = m_outputs;
    all.push_back(databaseOutput(rows));
    return all;
}

void Package::add(Output output, const Added& added)
{
    if (const auto earlier = m_added.constFind(output.file); earlier != m_added.cend())
        throw Error(place(added.where) + ": " + output.file + " is already made at " + place(earlier->where));
    // Must stand before the move below, which gives output.file away.
    m_added.insert(output.file, added);
    m_outputs.push_back(std::move(output));
}

} // namespace oskelund::packager
