/*
 * Checks how a list of codec names is loaded and searched. The list comes either from the text
 * built in as a resource or from a CodecsFriendlyNames.ini in the folder handed to LoadCodecNames,
 * which replaces the built-in text as a whole. initTestCase loads the built-in list once into a
 * shared member, and the tests of built-in lines and lookups read it from there. The override
 * tests work in temporary folders of their own, put something under that file name and load again,
 * so they leave nothing behind for one another.
 */
#include "CodecNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <stdexcept>

namespace
{

// The keys in file order as the program's documentation lists them; "#15" stands
// for the character of code 15.
const char* const VideoKeys =
    "3IV1, 3IVD, 3IV2, 3IVX, 3IV0, AAS4, AASC, ABYR, ADV1, ADVJ, AEMI, AFLC, AFLI, AMPG, ANIM, AP41, "
    "ASV1, ASV2, ASVX, AUR2, AURA, AVDJ, AVI1, AVI2, AVRN, AZPR, BGR#15, BGR#16, BGR#24, BGR, BINK, "
    "BITM, BLZ0, BT20, BTCV, BTVC, BW10, CC12, CDVC, CFCC, CGDI, CHAM, CJPG, CLJR, CLPL, CMYK, COL0, "
    "COL1, CPLA, CRAM, CVID, CWLT, CYUV, CYUY, D261, D263, DCAP, DIB, DIV1, DIV2, DIV3, DIV4, DIV5, "
    "DIV6, DIVX, DMB1, DMB2, DP02, DPS0, DPSC, DRWX, DSVD, DUCK, DV25, DV50, DVC, DVCP, DVCS, DVE2, "
    "DVHD, DVMA, DVSD, DVSL, DVX1, DVX2, DVX3, DX50, DXT1, DXT2, DXT3, DXT4, DXT5, DXTC, EKQ0, ELK0, "
    "EM2V, ESCP, ETV1, ETV2, ETVC, FLIC, FLJP, FRWA, FRWD, FRWT, FRWU, FVF1, FVFW, GEPJ, GLZW, GPEG, "
    "GPJM, GREY, GWLT, H260, H261, H262, H263, H264, H265, H266, H267, H268, H269, HFYU, HMCR, HMRR, "
    "I263, I420, IAN, IAVS, ICLB, IF09, IGOR, IJPG, ILVC, ILVR, IMC1, IMC2, IMC3, IMC4, IPDV, IR21, "
    "IRAW, IUYV, IV30, IV31, IV32, IV33, IV34, IV35, IV36, IV37, IV38, IV39, IV40, IV41, IV42, IV43, "
    "IV44, IV45, IV46, IV47, IV48, IV49, IV50, IY41, IYU1, IYU2, IYUV, JBYR, JFIF, JPEG, JPGL, KMVC, "
    "L261, L263, LCMW, LEAD, LGRY, LJPG, LSVM, LZO1, M261, M263, M4S2, MC12, MC24, MCAM, MDVD, MJ2C, "
    "MJPA, MJPB, MJPG, MMES, MP2A, MP2T, MP2V, MP41, MP42, MP43, MP4A, MP4S, MP4T, MP4V, MP4V, MPEG, "
    "MPG1, MPG2, MPG3, MPG4, MPGI, MPNG, MRCA, MRLE, MSS1, MSS2, MSVC, MSZH, MTGA, MTX1, MTX2, MTX3, "
    "MTX4, MTX5, MTX6, MTX7, MTX8, MTX9, MWV1, NAVI, NHVU, NT00, NTN1, NUV1, NV12, NV21, NVDS, NVHS, "
    "NVS0, NVS1, NVS2, NVS3, NVS4, NVS5, NVT0, NVT1, NVT2, NVT3, NVT4, NVT5, PDVC, PGVV, PHMO, PIM1, "
    "PIMJ, PIXL, PVEZ, PVMM, PVW2, Q1.0, QPEG, QPEQ, RAW, RGB#15, RGB#16, RGB#24, RGB1, RGB, RGBA, "
    "RGBO, RGBP, RGBQ, RGBR, RGBT, RLE4, RLE8, RLE, RMP4, ROQV, RPZA, RT21, RTV0, RUD0, RV10, RV13, "
    "RV20, RV30, RV40, RVX, S422, SAN3, SDCC, SFMC, SMC, SMSC, SMSD, SMSV, SP44, SP53, SP54, SP55, "
    "SP56, SP57, SP58, SPIG, SPLC, SQZ2, STVA, STVB, STVC, STVX, STVY, SV10, SVQ1, SVQ3, SWC1, T420, "
    "TIM2, TLMS, TLST, TM20, TM2A, TM2X, TMIC, TMOT, TR20, TSCC, TV10, TVJP, TVMJ, TY0N, TY2C, TY2N, "
    "U263, UCOD, ULTI, UMP4, UYNV, UYVP, UYVY, V261, V422, V655, VCR1, VCR2, VCR3, VCR4, VCR5, VCR6, "
    "VCR7, VCR8, VCR9, VDCT, VDOM, VDOW, VDST, VDTZ, VGPX, VIDS, VIFP, VIV1, VIV2, VIVO, VIXL, VLV1, "
    "VP30, VP31, VP40, VP50, VP60, VP61, VP62, VSSV, VSSH, VTLP, VX1K, VX2K, VXSP, VYU9, VYUY, WBVC, "
    "WHAM, WINX, WJPG, WMV1, WMV2, WMV3, WNV1, WNVA, WRPR, X263, XLV0, XMPG, XVID, XVIX, XWV0, XWV1, "
    "XWV2, XWV3, XWV4, XWV5, XWV6, XWV7, XWV8, XWV9, XXAN, Y211, Y411, Y41B, Y41P, Y41T, Y422, Y42B, "
    "Y42T, Y800, Y8, YC12, YUNV, YUV8, YUV9, YUVP, YUY2, YUYV, YV12, YVU9, YVYU, ZLIB, ZPEG, ZYGO";

// Four hexadecimal digits in upper case, ascending with gaps: 0028 is followed by 0030. No entry
// holds a '#', so ExpectedKeys passes these through unchanged.
const char* const AudioKeys =
    "0000, 0001, 0002, 0003, 0004, 0005, 0006, 0007, 0008, 0009, 0010, 0011, 0012, 0013, 0014, 0015, "
    "0016, 0017, 0018, 0019, 0020, 0021, 0022, 0023, 0024, 0025, 0026, 0027, 0028, 0030, 0031, 0032, "
    "0033, 0034, 0035, 0036, 0037, 0038, 0039, 003A, 003B, 003C, 003D, 0040, 0041, 0042, 0043, 0050, "
    "0052, 0053, 0055, 0059, 0060, 0061, 0062, 0063, 0064, 0065, 0066, 0067, 0069, 0070, 0071, 0072, "
    "0073, 0074, 0075, 0076, 0077, 0078, 0079, 0080, 0081, 0082, 0083, 0084, 0085, 0086, 0088, 0089, "
    "0091, 0092, 0093, 0094, 0097, 0098, 0099, 00A0, 0100, 0101, 0111, 0112, 0123, 0125, 0130, 0131, "
    "0132, 0133, 0134, 0135, 0140, 0150, 0151, 0155, 0160, 0161, 0171, 0172, 0173, 0174, 0200, 0202, "
    "0203, 0210, 0216, 0220, 0230, 0240, 0241, 0250, 0251, 0260, 0270, 0300, 0400, 0401, 0450, 0680, "
    "0681, 1000, 1001, 1002, 1003, 1004, 1100, 1101, 1102, 1103, 1104, 1400, 1401, 1500, 181C, 1FC4, "
    "2000, 674F, 6750, 6751, 676F, 6770, 6771, FFFE, FFFF";

// Splits a list into keys and turns a "#" with a number into the one character of that code:
// "BGR#15" becomes "BGR" followed by U+000F, four characters in all. The split needs exactly a
// comma and one space, also where a literal continues on the next line; without that space two
// keys would merge into one.
QStringList ExpectedKeys(const char* list)
{
    QStringList keys;
    for (const QString& item : QString::fromLatin1(list).split(QStringLiteral(", "))) {
        const qsizetype hash = item.indexOf(u'#');
        // toInt reads the digits as decimal, so "#15" is code 15 and not 0x15.
        keys.append(hash < 0 ? item : item.left(hash) + QChar(item.mid(hash + 1).toInt()));
    }
    return keys;
}

TCodecNames LoadFrom(const QTemporaryDir& folder)
{
    return TCodecNames::LoadCodecNames(folder.path());
}

// Writes the bytes as given, with no text mode that could change line ends. The checks return from
// this helper alone, not from the calling test. The file is closed when it goes out of scope, so
// the content is on disk before the caller loads the folder.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Qt Test runs the private slots in the order of declaration, with initTestCase before the others.
// A slot whose name ends in _data fills the rows for the slot of the same name without that
// ending.
class TestCodecNames : public QObject
{
    Q_OBJECT

private:
    // Stays empty for the whole run. A file named CodecsFriendlyNames.ini in it would turn BuiltIn
    // into an override list and upset the tests that compare with it.
    QTemporaryDir EmptyFolder;
    TCodecNames BuiltIn;

private slots:
    void initTestCase();
    void builtInBytes();
    void builtInSections();
    void builtInKeys_data();
    void builtInKeys();
    void lookup_data();
    void lookup();
    void emptyListGivesKeys();
    void overrideLines_data();
    void overrideLines();
    void overrideReplacesBuiltIn();
    void folderDoesNotOverride();
    void unreadableOverride_data();
    void unreadableOverride();
};

void TestCodecNames::initTestCase()
{
    // If this fails, Qt Test runs none of the other tests, so they can take BuiltIn as loaded.
    QVERIFY(EmptyFolder.isValid());
    BuiltIn = LoadFrom(EmptyFolder);
}

// Checks the raw resource rather than the loaded list, because loading accepts CR, LF and CR LF
// alike and would hide a changed line end.
void TestCodecNames::builtInBytes()
{
    QFile resource(QStringLiteral(":/CODECS_FRIENDLY_NAMES"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray bytes = resource.readAll();
    // CR LF after every line, the last one included, and nothing else ends a line.
    QCOMPARE(bytes.count("\r\n"), 586);
    // Equal counts of pairs, CRs and LFs mean that each CR and LF belongs to a pair; a lone LF
    // would make this 586 against 587 below.
    QCOMPARE(bytes.count('\r'), 586);
    QCOMPARE(bytes.count('\n'), 586);
    QVERIFY(bytes.endsWith("\r\n"));
    // Pure ASCII reads the same as Latin-1 and as UTF-8, so the names do not depend on the
    // decoding.
    for (const char c : bytes)
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
    // The sum is 430 video lines, 153 audio lines, 2 headers and 1 blank. The CR LF at the very
    // end must not add an empty line, which would give 587.
    QCOMPARE(BuiltIn.Lines().size(), 586);
}

// Walks the lines once and sorts them into blanks, headers and entries, counting entries under the
// header last seen. A key added to or removed from the built-in text changes these counts, the
// total in builtInBytes and the key lists at the top.
void TestCodecNames::builtInSections()
{
    // Matroska codec IDs are named by the codec table.
    const QStringList expectedHeaders = {QStringLiteral("[Video]"), QStringLiteral("[Audio]")};
    const QList<int> expectedEntries = {430, 153};

    QStringList headers;
    QList<int> entries;
    int blanks = 0;
    const QStringList& lines = BuiltIn.Lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) {
            ++blanks;
            // A blank line stands only right before a header.
            QVERIFY(i + 1 < lines.size() && lines[i + 1].startsWith(u'['));
        } else if (line.startsWith(u'[')) {
            headers.append(line);
            entries.append(0);
        } else {
            QVERIFY2(line.contains(u'='), qPrintable(line));
            // An entry ahead of the first header would have no counter, and last() on an empty
            // list is not allowed.
            QVERIFY(!entries.isEmpty());
            ++entries.last();
        }
    }
    QCOMPARE(headers, expectedHeaders);
    QCOMPARE(entries, expectedEntries);
    QCOMPARE(blanks, 1);
}

void TestCodecNames::builtInKeys_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("video") << QStringLiteral("[Video]") << ExpectedKeys(VideoKeys);
    QTest::newRow("audio") << QStringLiteral("[Audio]") << ExpectedKeys(AudioKeys);
}

// Compares the keys of one section in file order, duplicates included: MP4V stands twice in the
// expected list, so both lines must be present.
void TestCodecNames::builtInKeys()
{
    QFETCH(QString, header);
    QFETCH(QStringList, keys);
    const QStringList& lines = BuiltIn.Lines();
    qsizetype i = lines.indexOf(header);
    QVERIFY(i >= 0);
    QStringList found;
    // A section ends at a blank line or at the end of the list. The audio section relies on the
    // second condition, as no blank line follows it.
    while (++i < lines.size() && !lines[i].isEmpty()) {
        // section with a start of 1 takes everything behind the first '=', so a value that itself
        // holds one, like "FFmpeg DivX =-)", stays whole. A line without a value fails here and is
        // printed.
        QVERIFY2(!lines[i].section(u'=', 1).isEmpty(), qPrintable(lines[i]));
        found.append(lines[i].section(u'=', 0, 0));
    }
    QCOMPARE(found, keys);
}

// A key that is found gives its value, a space and the key in parentheses, spelled as the caller
// spelled it. A key that is not found comes back unchanged, which is why many rows expect their
// own input.
void TestCodecNames::lookup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const QString& key, const QString& expected) {
        QTest::newRow(name) << key << expected;
    };
    row("matroska video", "V_MPEG4/ISO/ASP", "MPEG4 ISO Advanced Simple Profile (V_MPEG4/ISO/ASP)");
    row("matroska subtitles", "S_TEXT/UTF8", "UTF-8 Plain Text (S_TEXT/UTF8)");
    row("case ignored, key echoed", "v_mpeg1", "MPEG 1 (v_mpeg1)");
    row("AVC", "V_MPEG4/ISO/AVC", "MPEG4 ISO Advanced Video Coding (H.264) (V_MPEG4/ISO/AVC)");
    row("plain AAC", "A_AAC", "Advanced Audio Coding (AAC) (A_AAC)");
    row("AAC LTP", "A_AAC/MPEG4/LTP", "AAC Long Term Prediction (A_AAC/MPEG4/LTP)");
    // The tab and the text behind it belong to the key, so the lookup must not stop at the ID in
    // front, which does have a name of its own.
    row("no codec ID: tab and AAC behind it", "A_AAC/MPEG4/LTP\tAAC", "A_AAC/MPEG4/LTP\tAAC");
    row("no codec ID: tab and AAC behind it, other case", "a_aac/mpeg4/ssr\taac", "a_aac/mpeg4/ssr\taac");
    // The answer is the bare key: a longer ID does not inherit the name of the shorter one it
    // starts with.
    row("under a named prefix", "A_AAC/MPEG4/LC/PS", "A_AAC/MPEG4/LC/PS");
    row("value with tab", "A_AAC/MPEG4/SSR/SBR",
        "AAC\tScalable Sampling Rate with Spectral Band Replication (A_AAC/MPEG4/SSR/SBR)");
    row("trailing tab kept", "V_REAL/RV20", "RealVideo G2\t (V_REAL/RV20)");
    // MP4V has two lines in the built-in list and the upper one decides. Sorting the list or
    // storing it in a map where later entries win would break this row.
    row("first of two lines", "MP4V", "Media Excel MPEG-4 Video (MP4V)");
    row("first of two lines, lower case", "mp4v", "Media Excel MPEG-4 Video (mp4v)");
    // Quotes are part of the value and are neither removed nor unescaped.
    row("quoted value", "3IVD", "\"FFmpeg DivX =-) (MS MPEG-4 v3)\" (3IVD)");
    row("quoted value of COL1", "COL1", "\"FFmpeg DivX =-) (MS MPEG-4 v3)\" (COL1)");
    row("doubled inner quotes", "RPZA", "\"Apple Video 16 bit \"\"road pizza\"\"\" (RPZA)");
    row("XVID", "XVID", "XviD MPEG-4 codec (XVID)");
    row("DIVX", "DIVX", "OpenDivX (DivX 4.0 and later) (DIVX)");
    row("DX50", "DX50", "DivX 5.x codec (DX50)");
    row("H264", "H264", "Intel ITU H.264 (H264)");
    row("three-letter key", "DIB", "Full Frames (Uncompressed) (DIB)");
    // The hexadecimal escape in the expected text ends at the parenthesis, so it is the single
    // character 15. The row after the next one differs from this key by that character alone and
    // must find another line.
    row("control character key", QStringLiteral("bgr") + QChar(15), "Uncompressed BGR 15 bit (bgr\x0f)");
    row("key without control character", "BGR", "Uncompressed BGR 32 bit (BGR)");
    row("unknown wave format", "0000", "Microsoft Unknown Wave Format (0000)");
    row("PCM", "0001", "Microsoft PCM Format (0001)");
    row("MPEG layer 1, 2", "0050", "Microsoft MPEG-1 layer 1, 2 (0050)");
    row("MP3", "0055", "MPEG-1 Layer 3 (MP3) (0055)");
    // The list holds 0085, and the lookup does not pad: callers have to pass four digits.
    row("tag without leading zeros", "85", "85");
    row("AC3 tag", "2000", "ATSC/A-52 (Dolby AC3) (2000)");
    row("extensible", "FFFE", "Extensible wave format (or Ogg Vorbis) (FFFE)");
    row("unregistered", "ffff", "In Development / Unregistered (ffff)");
    row("no trimming", " XVID", " XVID");
    // Header lines have no '=' and so cannot match as keys.
    row("header line", "[Video]", "[Video]");
    // Catches a search that tests whether a line starts with the key, since this input is the
    // beginning of a real line.
    row("key holding the separator", "XVID=XviD MPEG-4 codec", "XVID=XviD MPEG-4 codec");
    // An empty key must not produce a lone pair of parentheses.
    row("empty key", "", "");
}

void TestCodecNames::lookup()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(BuiltIn.CodecFriendlyName(key), expected);
}

void TestCodecNames::emptyListGivesKeys()
{
    // A list that was never loaded is usable and answers with the key itself; a null string comes
    // back empty.
    const TCodecNames none;
    QCOMPARE(none.CodecFriendlyName(QStringLiteral("XVID")), QStringLiteral("XVID"));
    QCOMPARE(none.CodecFriendlyName(QString()), QString());
}

// CR, LF and CR LF each end a line. Text behind the last end counts as a line, but an end at the
// very end of the file does not open another one.
void TestCodecNames::overrideLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF, last line ended") << QByteArray("[Video]\r\nXVID=My name\r\n")
                                            << QStringList{"[Video]", "XVID=My name"};
    QTest::newRow("last line without end") << QByteArray("a=1\r\nb=2") << QStringList{"a=1", "b=2"};
    // One file with all three kinds: CR after a=1, LF after b=2, CR LF after c=3. The second CR LF
    // in a row gives the empty line before d=4.
    QTest::newRow("mixed ends") << QByteArray("a=1\rb=2\nc=3\r\n\r\nd=4")
                                << QStringList{"a=1", "b=2", "c=3", "", "d=4"};
    // Only CR followed by LF is a pair. Here the LF ends one empty line and the CR a second one.
    QTest::newRow("LF CR is two ends") << QByteArray("\n\r") << QStringList{"", ""};
    // The first CR ends "a"; the second one pairs with the LF and ends an empty line.
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\n") << QStringList{"a", ""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("no trimming") << QByteArray(" XVID = x \t\r\n") << QStringList{" XVID = x \t"};
    // Each byte becomes the character of the same code, E9 turning into U+00E9. Read as UTF-8, E9
    // followed by 7F would be malformed.
    QTest::newRow("Latin-1 and control bytes")
        << QByteArray("K\x01=caf\xe9\x7f") << QStringList{QStringLiteral("K\x01=caf") + QChar(0xE9) + QChar(0x7F)};
}

void TestCodecNames::overrideLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    // A fresh folder for each row, so no row sees the file of the one before.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    WriteFile(folder.filePath(QStringLiteral("CodecsFriendlyNames.ini")), bytes);
    QCOMPARE(LoadFrom(folder).Lines(), lines);
}

void TestCodecNames::overrideReplacesBuiltIn()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("CodecsFriendlyNames.ini"));
    // DIVX stands twice, first with an empty value, to show that the search stops at the first
    // match instead of going on to one with text.
    WriteFile(path, "[Video]\r\nXVID=My name\r\nDIVX=\r\nDIVX=Second\r\n");
    // With this file in place, keys it does not hold come back bare. That includes codec IDs such
    // as V_MPEG1, which the lookup rows show to have a name when no override exists.
    const TCodecNames names = LoadFrom(folder);
    QCOMPARE(names.CodecFriendlyName(QStringLiteral("XVID")), QStringLiteral("My name (XVID)"));
    // The first matching line decides, even with an empty value.
    QCOMPARE(names.CodecFriendlyName(QStringLiteral("divx")), QStringLiteral("divx"));
    // Not merged with the built-in text.
    QCOMPARE(names.CodecFriendlyName(QStringLiteral("V_MPEG1")), QStringLiteral("V_MPEG1"));
    QCOMPARE(names.CodecFriendlyName(QStringLiteral("A_VORBIS")), QStringLiteral("A_VORBIS"));
    QCOMPARE(names.CodecFriendlyName(QStringLiteral("0055")), QStringLiteral("0055"));

    // Loading never writes the file back.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Video]\r\nXVID=My name\r\nDIVX=\r\nDIVX=Second\r\n"));
}

// A directory that happens to bear the file's name counts as no override: loading raises no error
// and gives the built-in lines.
void TestCodecNames::folderDoesNotOverride()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("CodecsFriendlyNames.ini")));
    QCOMPARE(LoadFrom(folder).Lines(), BuiltIn.Lines());
}

// Kernel files that fail even for the administrator: a write-only control file
// refuses to open, and a process's memory fails to read at offset 0.
void TestCodecNames::unreadableOverride_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("error");
    QTest::newRow("open refused") << QStringLiteral("/proc/sys/vm/drop_caches") << EACCES;
    QTest::newRow("read fails") << QStringLiteral("/proc/self/mem") << EIO;
}

// An override that exists but cannot be read must raise an error rather than fall back quietly to
// the built-in list, and the message must tell the user which file failed and why.
void TestCodecNames::unreadableOverride()
{
    QFETCH(QString, target);
    QFETCH(int, error);
    // The targets belong to Linux's /proc, so the row is skipped where they are absent.
    if (!QFile::exists(target))
        QSKIP("This system has no such kernel file");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("CodecsFriendlyNames.ini"));
    // The link gives the kernel file the override's name; opening the link opens its target.
    QVERIFY(QFile::link(target, path));
    try {
        LoadFrom(folder);
        // Reached only when loading returns normally, which counts as the failure here.
        QFAIL("no error raised");
    } catch (const std::runtime_error& e) {
        const QString message = QString::fromStdString(e.what());
        // The message has to name the path in the user's folder, not the target of the link, and
        // with the separators of the platform.
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        // Compares with the system's own text for the error code, so the check does not depend on
        // the language that text is in.
        QVERIFY2(message.contains(qt_error_string(error)), qPrintable(message));
    }
}

// Runs with a core application and no GUI. The class is declared in a source file, so its moc
// output has to be included below.
QTEST_GUILESS_MAIN(TestCodecNames)
#include "tst_codecnames.moc"
