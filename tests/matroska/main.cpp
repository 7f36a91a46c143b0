// The reader's tests, one program: each class covers one layer.

#include "ChapterTagTest.h"
#include "CuesTest.h"
#include "DamageTest.h"
#include "EbmlLayerTest.h"
#include "FileReaderTest.h"
#include "LimitsTest.h"
#include "MatroskaReaderTest.h"
#include "MediaTest.h"
#include "TrackFramesTest.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char* argv[])
{
    // Created before the tests run, so that they have an application object, and destroyed after
    // them.
    QCoreApplication application(argc, argv);
    TFileReaderTest fileReader;
    TEbmlLayerTest ebmlLayer;
    TMatroskaReaderTest matroskaReader;
    TChapterTagTest chaptersAndTags;
    TCuesTest cues;
    TLimitsTest limits;
    TMediaTest media;
    TDamageTest damage;
    TTrackFramesTest trackFrames;
    int failed = 0;
    // The element type is spelled out because the classes differ. Each class runs even if an
    // earlier one failed, and qExec returns its number of failures.
    for (QObject* test : std::initializer_list<QObject*>{&fileReader, &ebmlLayer, &matroskaReader, &chaptersAndTags,
                                                        &cues, &limits, &media, &damage, &trackFrames})
        failed += QTest::qExec(test, argc, argv);
    // Reduced to 0 or 1 because an exit status may keep only 8 bits, where 256 failures would read
    // as 0.
    return failed == 0 ? 0 : 1;
}
