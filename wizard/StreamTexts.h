#pragma once

#include <QString>

#include <cstddef>

struct TAttachmentInfo;
struct TEditionInfo;
struct TTrackInfo;

// The words page 2 names one stream by, made from its record.

// The language a track is named by: its BCP 47 tag when that names more than the
// language ("pt-BR"), otherwise the language's ISO 639-2 code ("und" for none); the
// key that tells one language from another in any case and form ("ja", "jpn"); the
// language's English name, empty when the table has none.
struct TStreamLanguage
{
    QString Code;
    QString Key;
    QString Name;
};

TStreamLanguage StreamLanguage(const TTrackInfo& track);

// "English (eng)"; the code alone when the language has no name.
QString StreamLanguageText(const TStreamLanguage& language);

// One line per track: number, type, codec, language, name, picture size or channels
// and sampling rate, then its flags as set: `Track 3: Audio, AAC (A_AAC), English
// (eng), "Commentary", 2 ch 48 kHz, commentary`.
QString TrackRowText(const TTrackInfo& track);

// Everything the record says of the track, a line each, for the row's tooltip.
QString TrackRowToolTip(const TTrackInfo& track);

// "Attachment 1: font.ttf, font/ttf, 18 bytes", the size as the program writes sizes.
QString AttachmentRowText(const TAttachmentInfo& attachment);

// The attachment's description, UID and mkvextract ID besides, for the row's tooltip.
QString AttachmentRowToolTip(const TAttachmentInfo& attachment);

// A chapters row: "Chapters" when the file has one edition; else one per edition,
// named as the information tree names it, with its chapters and set flags:
// "Chapters Entry 2: 4 chapters, default, ordered".
QString EditionRowText(const TEditionInfo& edition, std::size_t editions);

// The edition's details for the row's tooltip, and that mkvextract writes the
// chapters of every edition into one file, whichever row is ticked.
QString EditionRowToolTip(const TEditionInfo& edition, std::size_t editions);
