#pragma once

#include "BlockingTool.h"
#include "Formatting.h"
#include "LogRow.h"
#include "MainFormFixture.h"
#include "MessageKinds.h"
#include "TestFiles.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QStyle>

inline const TLogRow Running{"Extraction is running...", liInformation};
inline const TLogRow Complete{"Extraction complete successfully.", liInformation};

// The main window with a real mkvextract, an output folder, and ways to read page 3's
// event log.
class TRunWindowFixture : public TMainFormFixture
{
protected:
    // The MKVToolNix folder of the machine.
    static QString ToolFolder() { return QFileInfo(QStandardPaths::findExecutable("mkvextract")).absolutePath() + '/'; }

    // A form, and an output folder that page 1 names.
    void CreateRunForm()
    {
        CreateForm();
        Out = std::make_unique<QTemporaryDir>();
        QVERIFY(Out->isValid());
        TypeSetting("edQORVEXSettings", ToolFolder());
    }

    void DestroyRunForm()
    {
        DestroyForm();
        Out.reset();
    }

    QListWidget& Streams() const { return Control<QListWidget>("StreamsCheckListBox"); }

    // Opens the files and goes to page 2, with the output folder typed in.
    void OpenOnPage2(const QStringList& paths)
    {
        OpenByDialog(paths);
        Control<QLineEdit>("edOutput").setText(Out->path() + '/');
        Button(TWizardButton::Next).click();
        QCOMPARE(Wizard().CurrentPage(), 1);
    }

    // Ticks the rows at these positions (from 1).
    void Tick(const QList<int>& positions)
    {
        for (int position : positions)
            Streams().item(position - 1)->setCheckState(Qt::Checked);
    }

    // Ticks the row with this text.
    void TickRow(const QString& text)
    {
        const QList<QListWidgetItem*> rows = Streams().findItems(text, Qt::MatchExactly);
        if (rows.size() != 1)
            qFatal("no row %s", qPrintable(text));
        rows.front()->setCheckState(Qt::Checked);
    }

    bool WaitForRunEnd() const
    {
        return QTest::qWaitFor([this] { return Button(TWizardButton::Finish).isEnabled(); }, 120000);
    }

    // The row's icon; -1 when it shows none of the log's.
    int LogIcon(int row) const
    {
        const QImage image = Log().topLevelItem(row)->icon(0).pixmap(16).toImage();
        const std::pair<TLogIcon, QStyle::StandardPixmap> icons[] = {{liInformation, QStyle::SP_MessageBoxInformation},
                                                                     {liError, QStyle::SP_MessageBoxCritical},
                                                                     {liWarning, QStyle::SP_MessageBoxWarning}};
        for (const auto& [icon, pixmap] : icons)
            if (image == Log().style()->standardIcon(pixmap, nullptr, &Log()).pixmap(16).toImage())
                return icon;
        return -1;
    }

    TLogRows LogFrom(int row) const
    {
        TLogRows rows;
        for (; row < Log().topLevelItemCount(); ++row)
            rows.append({LogText(row), LogIcon(row)});
        return rows;
    }

    // The row of a file written into the output folder.
    TLogRow Written(const QString& name) const
    {
        return {QStringLiteral("%1 written (%2)").arg(name, SizeToText(QFileInfo(Out->filePath(name)).size())), liInformation};
    }

    // What is in the output folder, hidden entries too.
    QStringList OutputEntries() const
    {
        return QDir(Out->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> Out;
};
