/*
 * Makes whole packages in temporary folders and checks what is then on disk: database rows,
 * pictures, texts and the messages of failures. A test writes content into a Workshop, makes the
 * package from a family and reads the result back. Making again in the same Workshop meets the
 * cache and package of the run before, which is how the tests on remaking and resuming work; a new
 * Workshop starts from nothing.
 */
#include "Workshop.h"

#include "Files.h"
#include "families/Families.h"
#include "testing/Printing.h"

#include <QDir>
#include <QImage>

#include <gmock/gmock.h>

namespace oskelund::packager {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

// The size that a row records; the PNG itself has twice as many pixels each way, 60 by 40.
constexpr QSize size(30, 20);

QByteArray square(const QByteArray& fill)
{
    // The path fills the whole view box, so the fill alone decides what shows, and "none" leaves
    // nothing to see.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><path d="M0 0h9v9H0z" fill=")" +
           fill + R"("/></svg>)";
}

// The square depends on a content file and the disc on code alone, so a test can change or break
// one while the other stays as it was. Only the square asks for a table row.
void twoPictures(Package& package)
{
    package.picture("square", size, art("square").fit(boxOf(size)), {PictureTable::TlR, 4, {7, 0, 2}});
    package.picture("disc", size, circle({10, 10}, 8, Qt::blue));
}

TEST(Packager, OneDescriptionGivesFileAndRow)
{
    const Workshop workshop;
    workshop.write("art/square.svg", square("red"));
    workshop.make(twoPictures);

    const PictureDatabase database(workshop.packaged("images.sqlite"));
    const std::vector<PictureRow> rows = database.select(PictureTable::TlR, {});
    // Stops the test here if the row is missing, since rows[0] is read next.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].type, 4);
    // The three categories given are filled up with zeros to ten.
    EXPECT_THAT(rows[0].categories, ElementsAre(7, 0, 2, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(rows[0].size, size);
    EXPECT_EQ(QImage(workshop.packaged(rows[0].file)).size(), QSize(60, 40));
    EXPECT_TRUE(database.select(PictureTable::Tran, {}).empty());
}

TEST(Packager, RemakesOnlyWhatChangedAndRemovesWhatIsGone)
{
    const Workshop workshop;
    workshop.write("art/square.svg", square("red"));
    workshop.write("texts/EN/tip.txt", "Rest often.");
    workshop.make(twoPictures);
    EXPECT_EQ(workshop.make(twoPictures), 0);

    workshop.write("art/square.svg", square("lime"));
    EXPECT_EQ(workshop.make(twoPictures), 1);
    // The point is the middle of the 60 by 40 picture. SVG's "lime" is the full green that Qt
    // calls green.
    EXPECT_EQ(QImage(workshop.packaged("images/square.png")).pixelColor(30, 20), QColor(Qt::green));

    // Without a family both pictures must go, while the text, which comes from the content folder,
    // stays.
    workshop.make();
    EXPECT_THAT(filesUnder(workshop.folders.package),
                ElementsAre("Audio/clips.tsv", "Texts/EN/tip.txt", "images.sqlite"));
}

TEST(Packager, ResumesAfterAFailureOrAnInterruption)
{
    const Workshop workshop;
    workshop.write("art/square.svg", square("none"));
    ASSERT_NE(workshop.fault(twoPictures), "");
    // The square's failure must not cost the disc, which is finished and kept.
    EXPECT_THAT(filesUnder(workshop.packaged("images")), ElementsAre("disc.png"));

    const QByteArray whole = readFile(workshop.packaged("images/disc.png"));
    QFile::remove(workshop.packaged("images/disc.png"));
    // The first 20 bytes stand for a picture whose writing was cut off. The file exists under its
    // right name, so the next run can't go by existence alone to find it unfinished.
    writeFile(workshop.packaged("images/disc.png"), whole.left(20));
    workshop.write("art/square.svg", square("red"));
    workshop.make(twoPictures);
    EXPECT_EQ(readFile(workshop.packaged("images/disc.png")), whole);
    EXPECT_TRUE(QFile::exists(workshop.packaged("images/square.png")));
}

TEST(Packager, AReadyMadeFileTakesThePlaceOfTheMadeOne)
{
    const Workshop workshop;
    workshop.write("art/square.svg", square("red"));
    // These bytes are no PNG, so finding them unchanged shows that the file was taken as it is.
    workshop.write("images/disc.png", "a photograph");
    workshop.make(twoPictures);
    EXPECT_EQ(readFile(workshop.packaged("images/disc.png")), "a photograph");
}

TEST(Packager, GivesTheSameBytesOnEveryRun)
{
    // Each Workshop has a cache of its own, so the second run can't simply take over the first
    // one's files.
    const Workshop runs[2];
    for (const Workshop& workshop : runs) {
        workshop.write("art/square.svg", square("red"));
        workshop.write("lexicon/EN/a.txt", "a = fish\nb = sheep");
        workshop.write("lexicon/DE/a.txt", "a = Fisch\nb = Schaf");
        workshop.write("sounds/clap.score", "part clap 1\nC6:0.1");
        workshop.make(twoPictures);
    }
    // Comparing inside EXPECT_TRUE keeps the bytes of binary files out of a failure's message,
    // which names the file instead.
    for (const QString& file : filesUnder(runs[0].folders.package))
        EXPECT_TRUE(readFile(runs[0].packaged(file)) == readFile(runs[1].packaged(file)))
            << file.toStdString();
}

TEST(Packager, AFaultyPictureFailsNamingItsLine)
{
    // The inner lambda copies the drawing because it is called after this one has returned.
    const auto showing = [](const Drawing& drawing) {
        return [drawing](Package& package) { package.picture("faulty", size, drawing); };
    };
    // Each family breaks one rule, paired with words that the message must hold. The circle around
    // (500, 500), for example, lies far outside a picture of 30 by 20, which therefore stays
    // blank.
    const std::pair<Family, const char*> cases[] = {
        {showing(art("animals/unicorn")), "unicorn.svg"},
        {showing(art("boxless")), "no viewBox"},
        {showing(noto("no-such-emoji")), "no-such-emoji"},
        {showing(svg({0, 0, 9, 9}, "<path")), "SVG"},
        {showing(text("a\U0010FFF0", boxOf(size))), "lack a character"},
        {showing(text(" ", boxOf(size))), "empty"},
        {showing(circle({500, 500}, 8, Qt::red)), "blank"},
        {[](Package& package) { package.file("a", ""), package.file("a", ""); }, "already made"},
        {[](Package& package) { package.row("ghost", {PictureTable::Cars}); }, "no family makes"},
        {[](Package& package) { package.lexicon().wording(Language::KR, "anml_0"); },
         "KR lexicon has no anml_0"},
    };
    for (const auto& [family, complaint] : cases) {
        const Workshop workshop;
        workshop.write("art/boxless.svg", "<svg/>");
        const std::string fault = workshop.fault(family);
        EXPECT_THAT(fault, HasSubstr(complaint));
        // The message must also give the file and line in this test where the faulty thing was
        // described.
        EXPECT_THAT(fault, ContainsRegex("PackagerTest.cpp:[0-9]+: "));
        EXPECT_FALSE(QFile::exists(workshop.packaged("images/faulty.png")));
    }
}

} // namespace
} // namespace oskelund::packager
