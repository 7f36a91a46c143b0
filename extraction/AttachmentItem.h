#pragma once

#include <QString>

#include <optional>

// What an attachment item "Attachment a : <name>  (<FileUID>)" tells the
// attachments command.
struct TAttachmentItem
{
    int Number = 0;   // a: mkvextract's attachment ID (1-based, in file order)
    QString FileName; // as the file stores it
};

// Nothing when the text is not of that form.
std::optional<TAttachmentItem> ParseAttachmentItem(const QString& itemText);

// The name under which the attachment is written into the output folder: the last
// component of its file name, so that no name leads out of the folder;
// "Attachment_<a>" when that leaves no usable file name.
QString AttachmentOutputName(const TAttachmentItem& item);
