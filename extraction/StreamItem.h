#pragma once

#include <QString>

#include <vector>

// One entry of page 2's stream list: its text and its tick. The list's texts and
// order are all the later steps know of the file.
struct TStreamItem
{
    QString Text;
    bool Ticked = false;
};

using TStreamItems = std::vector<TStreamItem>;

enum class TItemKind
{
    Track,
    Attachment,
    Chapters,
};

// The kind of an item: an attachment when its text has the attachment item's form,
// whatever the attached file is named; otherwise read through the extension table:
// "att" an attachment, "Chapters" the chapters, anything else a track.
TItemKind ItemKind(const QString& itemText);

bool AnyItemTicked(const TStreamItems& items);

// True when a chapters item is ticked: every such item asks for all the file's chapters.
bool ChaptersTicked(const TStreamItems& items);
