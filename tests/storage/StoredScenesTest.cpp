/*
 * Reads one XML sample by several routes and asks the same questions of each result. expectSample
 * holds the answers shared by a direct read, a round trip through toXml() and a read in the
 * background. Target lists are checked outside it, because a round trip alters them. The fault
 * test derives its broken inputs from the same sample by replacing text.
 */
#include "storage/StoredScenes.h"

#include "storage/Files.h"
#include "support/Error.h"
#include "testing/Printing.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace oskelund {
namespace {

using testing::ElementsAre;

// Holds decoys, such as a scene inside Notes and a float inside Unknown, and leaves out attributes
// to bring out defaults. The fault test searches for "0.75", "900", " 2 " and "images/"; if one of
// these is reworded here, its case no longer breaks anything.
constexpr char sample[] = R"(<VCSceneCollection scxglobal="2" author="unknown">
  <Notes><VCScene puzzle_ID="not a scene"/></Notes>
  <VCScenes>
    <VCScene puzzle_ID="a &amp; b" bundle_id="1001" inside_bundle_num="3" difficulty="4" smx="10.5">
      <VCSprites>
        <VCSprite name="board" type="static" file="images/board.png" xt="88888"/>
        <VCSprite type="dynamic" x="-230" y="20" xf="70" xt="650" yt="400" scx="0.75" targetscale="1.5">
          <XT><float>900</float></XT><Unknown><float>1</float></Unknown>
          <SpriteOrderIndex> 2 </SpriteOrderIndex>
        </VCSprite>
        <VCSprite type="dynamic" xt="99999"/>
      </VCSprites>
    </VCScene>
    <VCScene puzzle_ID="other" bundle_id="1002"/>
    <VCScene puzzle_ID="second" bundle_id="1001"/>
  </VCScenes>
</VCSceneCollection>)";

// A failed ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well.
void expectSample(const StoredScenes& scenes)
{
    EXPECT_EQ(scenes.globalScale(), QPointF(2, 1));
    ASSERT_EQ(scenes.scenes().size(), 3);
    ASSERT_EQ(scenes.countInBundle(1001), 2);
    // The index counts within the bundle: 1 is the third scene of the collection, since "other"
    // belongs to 1002.
    EXPECT_EQ(scenes.sceneInBundle(1001, 1)->name, "second");
    EXPECT_EQ(scenes.sceneInBundle(1001, -1), nullptr);
    EXPECT_EQ(scenes.sceneInBundle(1003, 0), nullptr);

    const StoredScene& scene = *scenes.sceneInBundle(1001, 0);
    EXPECT_EQ(scene.name, "a & b");
    EXPECT_EQ(scene.insideBundleNum, "3");
    EXPECT_EQ(scene.difficulty, 4);
    // Without an smy attribute the mascot's y is 300.
    EXPECT_EQ(scene.mascot, QPointF(10.5, 300));
    ASSERT_EQ(scene.sprites.size(), 3);
    EXPECT_EQ(scene.sprites[0].file, "images/board.png");
    EXPECT_TRUE(scene.sprites[0].holdsTargets());
    EXPECT_TRUE(scene.sprites[2].isDistractor());

    const StoredSprite& piece = scene.sprites[1];
    EXPECT_EQ(piece.type, StoredSprite::Type::Dynamic);
    // xf="70" takes precedence over x="-230", while y stands because there is no yf.
    EXPECT_EQ(piece.home(), QPointF(70, 20));
    EXPECT_EQ(piece.scale, QPointF(0.75, 1));
    EXPECT_EQ(piece.targetScale, 1.5);
    EXPECT_EQ(piece.orderIndex, 2);
    EXPECT_FALSE(piece.isDistractor());
}

TEST(StoredScenes, ReadsWithDefaultsAndSkipsWhatItDoesNotKnow)
{
    const auto scenes = StoredScenes::fromXml(sample);
    ASSERT_NO_FATAL_FAILURE(expectSample(scenes));
    const auto& sprites = scenes.scenes()[0].sprites;
    // The xt attribute comes first, then the floats inside XT; the 1 inside Unknown is ignored.
    EXPECT_THAT(sprites[1].targetsX(), ElementsAre(650, 900));
    EXPECT_THAT(sprites[1].targetsY(), ElementsAre(400));
    EXPECT_THAT(sprites[2].targetsY(), ElementsAre());
}

TEST(StoredScenes, WhatIsWrittenReadsBackWithTheFirstTargetTwice)
{
    const auto scenes = StoredScenes::fromXml(StoredScenes::fromXml(sample).toXml());
    ASSERT_NO_FATAL_FAILURE(expectSample(scenes));
    // 650 and 900 come back as 650, 650 and 900, so code that compares target lists must allow for
    // the repeat.
    EXPECT_THAT(scenes.scenes()[0].sprites[1].targetsX(), ElementsAre(650, 650, 900));
}

TEST(StoredScenes, TheCompactFormLosesNothing)
{
    const auto scenes = StoredScenes::fromXml(sample);
    // Both sides are written in the default form, so the comparison is about content and not
    // layout.
    EXPECT_EQ(StoredScenes::fromXml(scenes.toXml(StoredScenes::Form::Compact)).toXml(), scenes.toXml());
}

TEST(StoredScenes, AnyFaultFailsTheWholeRead)
{
    const QByteArray whole = sample;
    // In turn: nothing, a foreign root, a missing end, a second root, a decimal comma, a number
    // that is none, a fraction as order index, and three paths that lead out of the package
    // folder.
    for (const QByteArray& xml :
         {QByteArray(), QByteArray("<Scenes/>"), whole.chopped(25), QByteArray(whole).append("<More/>"),
          QByteArray(whole).replace("0.75", "0,75"), QByteArray(whole).replace("900", "nan"),
          QByteArray(whole).replace(" 2 ", "2.5"), QByteArray(whole).replace("images/", "../"),
          QByteArray(whole).replace("images/", "images/../../"), QByteArray(whole).replace("images/", "/")})
        EXPECT_THROW(StoredScenes::fromXml(xml), Error) << xml.constData();
}

TEST(StoredScenes, ReadInTheBackgroundTheyAnswerOrFailAtTheFirstQuestion)
{
    const QTemporaryDir folder;
    const QString sound = folder.filePath("sound.xml"), damaged = folder.filePath("damaged.xml");
    writeFileAtomically(sound, sample);
    writeFileAtomically(damaged, QByteArray(sample).chopped(25));

    const StoredScenes read = StoredScenes::loadInBackground(sound);
    // Asks a copy first; the original must still answer afterwards.
    ASSERT_NO_FATAL_FAILURE(expectSample(StoredScenes(read)));
    EXPECT_EQ(read.toXml(), StoredScenes::load(sound).toXml());

    // Starting the read does not throw. The error waits for a question and, as the next two checks
    // show, is raised again for each one.
    const StoredScenes unreadable = StoredScenes::loadInBackground(damaged);
    EXPECT_THROW(unreadable.countInBundle(1001), Error);
    EXPECT_THROW(unreadable.scenes(), Error);
    EXPECT_THROW(StoredScenes::loadInBackground(folder.filePath("absent.xml")).scenes(), Error);
}

} // namespace
} // namespace oskelund
