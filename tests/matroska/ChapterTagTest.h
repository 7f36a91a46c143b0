/*
 * Declares the Qt Test slots; fillsChapterEnds_data supplies the rows for fillsChapterEnds.
 */
#pragma once

#include <QObject>

class TChapterTagTest : public QObject
{
    Q_OBJECT

private slots:
    void locatesAttachmentData();
    void fillsChapterEnds_data();
    void fillsChapterEnds();
    void keepsChapterDetails();
    void readsTags();
};
