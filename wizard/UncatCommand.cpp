/*
 * Finds the uncat program, words the message for when it is not found, and builds its command
 * line. The search and the message take their folders from the same helper, so that the message
 * names the places searched, in the order they were tried.
 */
#include "UncatCommand.h"

#include "PathText.h"
#include "Plan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

QString UncatName()
{
    return ExecutableFileName(QStringLiteral("uncat"));
}

// An empty folder is left out and a repeated one listed once. Folders are compared as text, so two
// spellings of one folder both stay.
QStringList Folders(const TUncatSearch& search)
{
    QStringList folders;
    for (const QString& folder : {search.ToolFolder.trimmed(), search.ProgramFolder})
        if (!folder.isEmpty() && !folders.contains(folder))
            folders.append(folder);
    return folders;
}

} // namespace

QString FindUncatTool(const TUncatSearch& search)
{
    // isFile is false for a folder or a missing path, so the search moves on to the next place.
    for (const QString& folder : Folders(search))
        if (const QString tool = JoinPath(folder, UncatName()); QFileInfo(tool).isFile())
            return tool;
    return QStandardPaths::findExecutable(QStringLiteral("uncat"));
}

QString MissingUncatText(const TUncatSearch& search)
{
    // The PATH entry is added last, so the list is never empty: without folders it stands alone,
    // with two it reads "A, B or on the PATH".
    QStringList places;
    for (const QString& folder : Folders(search))
        places.append(QDir::toNativeSeparators(folder));
    //: The last of the places searched: "in /opt/mkvtoolnix, /usr/bin or on the PATH".
    places.append(QCoreApplication::translate("UncatCommand", "on the PATH"));
    //: The last of a list of places: "/opt/mkvtoolnix, /usr/bin or on the PATH".
    const QString where = places.size() == 1
                              ? places.front()
                              : QCoreApplication::translate("UncatCommand", "%1 or %2")
                                    .arg(places.mid(0, places.size() - 1).join(QStringLiteral(", ")), places.back());
    //: %1 is the tool's file name, %2 the places searched.
    return QCoreApplication::translate("UncatCommand",
                                       "The Uncat tool (%1) cannot be found in %2.\r\nPut it in one of these folders, "
                                       "or set the MKVToolNix folder in the settings to the folder that holds it...")
        .arg(UncatName(), where);
}

TCommand BuildUncatCommand(const QString& tool, const QString& inputPath)
{
    TCommand command(tool);
    command.AddWord(InputArgument(inputPath));
    return command;
}
