#pragma once

#include <QMetaType>
#include <QString>

// What a run of page 3 asks the window to show.

// A message box.
struct TMessageBox
{
    enum TIcon { Information, Warning, Error };
    enum TButton { Ok, Yes };

    TIcon Icon = Information;
    TButton Button = Ok;
    QString Text;
};

// The icons of the event log.
enum TLogIcon
{
    liInformation = 0,
    liError = 1,
    liWarning = 2,
};

// Page 2's refusals, which both runs give.
inline const QString MissingToolFolderText = QStringLiteral(
    "The Wizard cannot find the MKVToolnix directory.\r\nClick on Settings Button to browse it...");

Q_DECLARE_METATYPE(TMessageBox)
