#pragma once

#include "BlockingTool.h"
#include "Formatting.h"
#include "LogRow.h"
#include "MainFormFixture.h"
#include "TestFiles.h"

#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QStyle>

inline const TLogRow Running{"Extraction is running...", 0};
inline const TLogRow Complete{"Extraction complete sucessfully.", 0};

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

    int LogIcon(int row) const
    {
        const QImage image = Log().topLevelItem(row)->icon(0).pixmap(16).toImage();
        const QStyle::StandardPixmap icons[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxCritical,
                                                QStyle::SP_MessageBoxWarning};
        for (int icon = 0; icon < 3; ++icon)
            if (image == Log().style()->standardIcon(icons[icon], nullptr, &Log()).pixmap(16).toImage())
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
        return {QStringLiteral("%1 written (%2)").arg(name, SizeToText(QFileInfo(Out->filePath(name)).size())), 0};
    }

    // What is in the output folder, hidden entries too.
    QStringList OutputEntries() const
    {
        return QDir(Out->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> Out;
};
