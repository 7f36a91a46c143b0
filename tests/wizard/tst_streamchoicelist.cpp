// Page 2's check list without a window: which choices stay ticked when the list is
// filled anew for other files, and the selection the ticks make.
#include "ChoiceTexts.h"
#include "CodecNames.h"
#include "MatroskaInfo.h"
#include "StreamChoiceList.h"
#include "StreamTexts.h"
#include "TestFiles.h"

#include <QtTest>

#include <map>

class TStreamChoiceListTest : public QObject
{
    Q_OBJECT

private slots:
    void refillKeepsTheTicksOfChoicesStillOffered_data();
    void refillKeepsTheTicksOfChoicesStillOffered();
    void selectionOfTheTickedChoices();
    void tickingEveryRow();

private:
    // The choices page 2 offers for these media files.
    std::vector<TSelectionChoice> Choices(const QStringList& names)
    {
        TInfoRefs files;
        for (const QString& name : names) {
            auto found = Infos.find(name);
            if (found == Infos.end())
                found = Infos.emplace(name, ReadMatroskaInfo(MediaPath(name), TCodecNames())).first;
            files.push_back(&found->second);
        }
        return StreamListChoices(files);
    }

    std::map<QString, TMatroskaInfo> Infos;
};

namespace
{

QStringList TickedTexts(const TStreamChoiceList& list)
{
    QStringList texts;
    for (int row = 0; row < static_cast<int>(list.Choices().size()); ++row)
        if (list.IsTicked(row))
            texts.append(list.Choices()[row].Text);
    return texts;
}

// Ticks the rows with these texts; false when one is not offered.
bool Tick(TStreamChoiceList& list, const QStringList& texts)
{
    const QStringList offered = ChoiceTexts(list.Choices());
    for (const QString& text : texts) {
        if (!offered.contains(text))
            return false;
        list.SetTicked(static_cast<int>(offered.indexOf(text)), true);
    }
    return true;
}

} // namespace

void TStreamChoiceListTest::refillKeepsTheTicksOfChoicesStillOffered_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("ticked"); // in list order
    QTest::addColumn<QList<QStringList>>("refills"); // the files of each refill, in turn
    QTest::addColumn<QStringList>("expected");       // ticked after the last

    const QStringList two{"rules-1.mkv", "rules-2.mkv"};
    const QStringList three{"rules-1.mkv", "rules-2.mkv", "rules-3.mka"};
    QTest::newRow("same files refilled")
        << two << QStringList{"Audio: Japanese (jpn) — 1 of 2 files", "Chapters — 1 of 2 files"} << QList<QStringList>{two}
        << QStringList{"Audio: Japanese (jpn) — 1 of 2 files", "Chapters — 1 of 2 files"};
    // The ticks stay with their new counts; "Audio: Portuguese (por)", new, is not ticked.
    QTest::newRow("a file added")
        << two << QStringList{"Audio: Japanese (jpn) — 1 of 2 files", "Chapters — 1 of 2 files"} << QList<QStringList>{three}
        << QStringList{"Audio: Japanese (jpn) — 1 of 3 files", "Chapters — 2 of 3 files"};
    QTest::newRow("a file added and removed again")
        << two << QStringList{"Audio: Japanese (jpn) — 1 of 2 files"} << QList<QStringList>{three, two}
        << QStringList{"Audio: Japanese (jpn) — 1 of 2 files"};
    QTest::newRow("a rule that disappears")
        << three << QStringList{"Audio: German (ger), visual impaired — 1 of 3 files", "Chapters — 2 of 3 files"}
        << QList<QStringList>{{"rules-1.mkv", "rules-3.mka"}} << QStringList{"Chapters — 2 of 2 files"};
    // Its tick went with it.
    QTest::newRow("a rule that disappears and comes back")
        << three << QStringList{"Audio: German (ger), visual impaired — 1 of 3 files"}
        << QList<QStringList>{{"rules-1.mkv", "rules-3.mka"}, three} << QStringList();
    // Other files replace the queue: the list is emptied first.
    QTest::newRow("emptied, then the same files") << two << QStringList{"Chapters — 1 of 2 files"}
                                                  << QList<QStringList>{{}, two} << QStringList();
    // A file's rows name its streams by number, which means nothing in other files;
    // chapters, tags and timestamps are the same choice either way.
    QTest::newRow("one file, then two")
        << QStringList{"rules-1.mkv"}
        << QStringList{TrackRowText(ReadMatroskaInfo(MediaPath("rules-1.mkv"), TCodecNames()).Tracks.at(1)),
                       "Chapters Entry 1: 2 chapters", "Tags", "Timestamps of the ticked tracks"}
        << QList<QStringList>{two} << QStringList{"Chapters — 1 of 2 files", "Tags — 1 of 2 files", "Timestamps of the ticked tracks"};
    QTest::newRow("two files, then one")
        << QStringList{"rules-1.mkv", "rules-3.mka"}
        << QStringList{"Audio: Japanese (jpn) — 1 of 2 files", "Chapters — 2 of 2 files"}
        << QList<QStringList>{{"rules-3.mka"}}
        << QStringList{"Chapters Entry 1: 2 chapters", "Chapters Entry 2: 1 chapter"};
}

void TStreamChoiceListTest::refillKeepsTheTicksOfChoicesStillOffered()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, ticked);
    QFETCH(QList<QStringList>, refills);
    QFETCH(QStringList, expected);
    TStreamChoiceList list;
    list.Refill(Choices(files));
    QVERIFY2(Tick(list, ticked), qPrintable(ChoiceTexts(list.Choices()).join(u'\n')));
    QCOMPARE(TickedTexts(list), ticked);

    for (const QStringList& refill : refills)
        list.Refill(Choices(refill));

    QCOMPARE(ChoiceTexts(list.Choices()), ChoiceTexts(Choices(refills.last())));
    QCOMPARE(TickedTexts(list), expected);
    QCOMPARE(list.Selection().SelectsAnything(), !expected.isEmpty());
}

// The ticks make the selection the run is planned with, the chapters in the format
// chosen; rows the list does not have change nothing.
void TStreamChoiceListTest::selectionOfTheTickedChoices()
{
    TStreamChoiceList list;
    list.Refill(Choices({"rules-1.mkv", "rules-2.mkv", "rules-3.mka"}));
    const std::vector<TSelectionChoice>& choices = list.Choices();
    QVERIFY(!list.Selection().SelectsAnything());
    QCOMPARE(list.ChapterFormat(), TChapterFormat::Simple);

    for (int row : {1, 6, 9, 10, 11})
        list.SetTicked(row, true);
    list.SetTicked(-1, true);
    list.SetTicked(static_cast<int>(choices.size()), true);
    QVERIFY(!list.IsTicked(-1) && !list.IsTicked(static_cast<int>(choices.size())));
    const std::vector<TSelectionChoice> ticked{choices[1], choices[6], choices[9], choices[10], choices[11]};
    QCOMPARE(list.Selection(), CombineChoices(ticked, TChapterFormat::Simple));
    QCOMPARE(list.Selection().Chapters, std::optional(TChapterFormat::Simple));

    list.SetChapterFormat(TChapterFormat::Xml);
    QCOMPARE(list.Selection(), CombineChoices(ticked, TChapterFormat::Xml));

    list.SetTicked(11, false);
    QVERIFY(!list.Selection().Chapters);
}

void TStreamChoiceListTest::tickingEveryRow()
{
    TStreamChoiceList list;
    list.TickAll(true); // nothing offered: nothing to tick
    QVERIFY(!list.Selection().SelectsAnything());
    list.Refill(Choices({"movie.mkv"}));

    list.TickAll(true);
    QCOMPARE(TickedTexts(list), ChoiceTexts(list.Choices()));
    QCOMPARE(list.Selection(), CombineChoices(list.Choices(), TChapterFormat::Simple));

    list.TickAll(false);
    QVERIFY(TickedTexts(list).isEmpty());
    QVERIFY(!list.Selection().SelectsAnything());
}

QTEST_GUILESS_MAIN(TStreamChoiceListTest)
#include "tst_streamchoicelist.moc"
