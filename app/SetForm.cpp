/*
 * Builds the settings dialog and keeps Settings, a working copy, in step with its widgets. Signal
 * handlers write each edit or choice into the copy at once, so OK reads no widget: it checks the
 * copy and accepts. The edit of the track names shows either the user's own pattern or a preset's,
 * and NamePresetChange switches between them without losing the first. Load replaces the copy and
 * refills the widgets. The example label is made again after a change of pattern, preset or
 * example file.
 */
#include "SetForm.h"

#include "HeaderPanel.h"
#include "MatroskaInfo.h"
#include "NamePresets.h"
#include "OutputNames.h"
#include "PathText.h"
#include "PictureButton.h"
#include "Translations.h"
#include "UserDialogs.h"
#include "WizardPlan.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// What the example shows before a file is opened.
const QString KSamplePath = QStringLiteral("movie.mkv");

// A fixed audio track for the example, used from the start and again by SetExampleFile when there
// is no file or its track list is empty.
TTrackInfo SampleTrack()
{
    TTrackInfo track;
    track.Number = 2;
    track.ExtractId = 1;
    track.Type = TrackType::Audio;
    track.CodecId = QStringLiteral("A_AC3");
    track.Language = QStringLiteral("eng");
    track.Name = QStringLiteral("Surround");
    track.Extension = QStringLiteral("ac3");
    return track;
}

} // namespace

TSetForm::TSetForm(TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      edQORVEXSettings(new QLineEdit(this)),
      ImgSettings(MakePictureButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("ImgSettings"),
                                    tr("Choose the MKVToolNix folder"), this)),
      cbNamePreset(new QComboBox(this)),
      edTrackNames(new QLineEdit(this)),
      lbNameExample(new QLabel(this)),
      cbLanguage(new QComboBox(this)),
      btOk(new QPushButton(tr("&Ok"), this)),
      btCancel(new QPushButton(tr("&Cancel"), this)),
      Dialogs(dialogs),
      ExamplePath(KSamplePath),
      ExampleTrack(SampleTrack())
{
    setObjectName(QStringLiteral("SetForm"));
    // The window has no title of its own: its header says what it is, which a screen
    // reader does not read out first.
    setAccessibleName(tr("Settings"));
    setFixedSize(424, 372);
    edQORVEXSettings->setObjectName(QStringLiteral("edQORVEXSettings"));
    cbNamePreset->setObjectName(QStringLiteral("cbNamePreset"));
    cbNamePreset->setAccessibleName(tr("Names for a media server"));
    // Must stay the first row: its empty word means "no preset", and Load falls back to index 0
    // for a word it does not find.
    cbNamePreset->addItem(tr("Own pattern"), QString());
    for (const TNamePresetRow& preset : NamePresetRows)
        cbNamePreset->addItem(QLatin1String(preset.Title), QLatin1String(preset.Word));
    edTrackNames->setObjectName(QStringLiteral("edTrackNames"));
    edTrackNames->setPlaceholderText(DefaultTrackNamePattern);
    lbNameExample->setObjectName(QStringLiteral("lbNameExample"));
    // The example can contain a file's title and a track's name. With the label's default format,
    // text that looks like HTML would be rendered as such.
    lbNameExample->setTextFormat(Qt::PlainText);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setAccessibleName(tr("OK"));
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setAccessibleName(tr("Cancel"));
    edQORVEXSettings->setAccessibleName(tr("MKVToolNix folder"));
    edTrackNames->setAccessibleName(tr("Names of the extracted tracks"));
    const QString placeholderText = PlaceholderNames() + tr("; a \"/\" makes folders");
    edTrackNames->setAccessibleDescription(placeholderText);
    lbNameExample->setAccessibleName(tr("Example name"));
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    cbLanguage->setAccessibleName(tr("Language"));
    // Must stay first as well, for the same fallback in Load; the empty code stands for the
    // system's language.
    cbLanguage->addItem(tr("System"), QString());
    // English and each translation by its own name, so that a reader of any finds it.
    cbLanguage->addItem(tr("English"), QStringLiteral("en"));
    for (const TTranslationRow& language : TranslationRows())
        cbLanguage->addItem(QString::fromUtf8(language.OwnName), QLatin1String(language.Code));

    auto* gbSettings = new QGroupBox(this);
    gbSettings->setObjectName(QStringLiteral("gbSettings"));
    auto* folderLabel = new QLabel(tr("MKVToolNix &folder :"), gbSettings);
    // A label's mnemonic needs a buddy: the marked letter moves the focus to this edit.
    folderLabel->setBuddy(edQORVEXSettings);
    auto* folderLine = new QHBoxLayout;
    folderLine->addWidget(edQORVEXSettings, 1);
    folderLine->addWidget(ImgSettings);
    auto* namesLabel = new QLabel(tr("&Names of the extracted tracks :"), gbSettings);
    namesLabel->setBuddy(edTrackNames);
    auto* namesLine = new QHBoxLayout;
    namesLine->addWidget(namesLabel, 1);
    namesLine->addWidget(cbNamePreset);
    auto* placeholders = new QLabel(placeholderText, gbSettings);
    // The window's size is fixed, so a long translated list has to wrap rather than widen it.
    placeholders->setWordWrap(true);
    placeholders->setEnabled(false);
    auto* languageLabel = new QLabel(tr("&Language (from the next start) :"), gbSettings);
    languageLabel->setBuddy(cbLanguage);
    auto* languageLine = new QHBoxLayout;
    languageLine->addWidget(languageLabel, 1);
    languageLine->addWidget(cbLanguage);
    auto* okLine = new QHBoxLayout;
    okLine->addStretch();
    okLine->addWidget(btOk);
    okLine->addWidget(btCancel);
    // The edits and buttons were created as children of the dialog. Adding their lines to this
    // layout makes them children of the group box.
    auto* settingsLayout = new QVBoxLayout(gbSettings);
    settingsLayout->addWidget(folderLabel);
    settingsLayout->addLayout(folderLine);
    settingsLayout->addSpacing(8);
    settingsLayout->addLayout(namesLine);
    settingsLayout->addWidget(edTrackNames);
    settingsLayout->addWidget(lbNameExample);
    settingsLayout->addWidget(placeholders);
    settingsLayout->addSpacing(8);
    settingsLayout->addLayout(languageLine);
    settingsLayout->addStretch();
    settingsLayout->addLayout(okLine);

    QVBoxLayout* work = AddHeaderAndWorkArea(this, tr("Settings"),
                                             tr("Browse MKVToolnix package here..."),
                                             QStringLiteral(":/pictures/settings.svg"), 6);
    work->addWidget(gbSettings, 1);

    // Connected only now, after the combo boxes are filled: adding the first row selects it and
    // emits currentIndexChanged, which would otherwise run the handlers during construction.
    connect(ImgSettings, &QToolButton::clicked, this, &TSetForm::ImgSettingsClick);
    connect(edQORVEXSettings, &QLineEdit::textChanged, this, [this](const QString& text) { Settings.ToolFolder = text; });
    connect(edTrackNames, &QLineEdit::textChanged, this, [this](const QString& text) {
        // textChanged also comes from setText, so this runs when NamePresetChange puts a preset's
        // pattern into the edit. The test keeps that pattern from overwriting the user's own one.
        if (Settings.NamePreset.isEmpty())
            Settings.TrackNamePattern = text;
        ShowNameExample();
    });
    connect(cbNamePreset, &QComboBox::currentIndexChanged, this, &TSetForm::NamePresetChange);
    connect(cbLanguage, &QComboBox::currentIndexChanged, this,
            [this] { Settings.Language = cbLanguage->currentData().toString(); });
    connect(btOk, &QPushButton::clicked, this, &TSetForm::btOkClick);
    // Not reject(): that is the title bar's close, which keeps the edits.
    connect(btCancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    ShowNameExample();
}

void TSetForm::Load(const TWizardSettings& settings)
{
    // Comes first, because the setText calls below run handlers that write into the copy.
    Settings = settings;
    edQORVEXSettings->setText(settings.ToolFolder);
    // A preset the program does not know (a file edited by hand) shows as the own
    // pattern, which OK then keeps.
    const QSignalBlocker blocker(cbNamePreset);
    // A language the program does not carry (a file edited by hand) shows as the
    // system's, and is what the next start follows too.
    const QSignalBlocker languageBlocker(cbLanguage);
    // findData gives -1 for an unknown value, which max turns into row 0. As the signal is
    // blocked, Settings.Language keeps the unknown code until the user picks another language.
    cbLanguage->setCurrentIndex(std::max(0, cbLanguage->findData(settings.Language)));
    cbNamePreset->setCurrentIndex(std::max(0, cbNamePreset->findData(settings.NamePreset)));
    // Called by hand because the combo box is blocked, and because choosing the row that is
    // already current would emit nothing anyway. It fills the pattern edit and its example.
    NamePresetChange();
}

void TSetForm::NamePresetChange()
{
    // Has to be set before setText below, whose handler looks at it to decide whether the text is
    // the user's own pattern.
    Settings.NamePreset = cbNamePreset->currentData().toString();
    const TNamePresetRow* preset = FindNamePreset(Settings.NamePreset);
    edTrackNames->setReadOnly(preset != nullptr);
    // With the own pattern "a", choosing a preset shows the preset's pattern while
    // TrackNamePattern stays "a"; going back to "Own pattern" shows "a" again.
    edTrackNames->setText(preset ? QLatin1String(preset->Pattern) : Settings.TrackNamePattern);
    // setText emits nothing when the text stays the same, so the example is refreshed here in any
    // case.
    ShowNameExample();
}

void TSetForm::SetExampleFile(const TMatroskaInfo* file)
{
    ExamplePath = file ? file->Path : KSamplePath;
    ExampleTitle = file ? file->Title : QString();
    // A file without tracks still gives its own path and title; just the track is the sample. The
    // values are copied, so the form does not hold on to the pointer.
    ExampleTrack = file && !file->Tracks.empty() ? file->Tracks.front() : SampleTrack();
    ShowNameExample();
}

void TSetForm::reject()
{
    // A refused pattern leaves the window visible, and QDialog then ignores the close event, so
    // the window stays open for the pattern to be corrected.
    btOkClick();
}

void TSetForm::btOkClick()
{
    // An empty refusal means that the pattern can be used. Otherwise its text is shown and the
    // dialog stays open with the edits untouched.
    if (const QString refusal = TrackPatternRefusal(Settings); !refusal.isEmpty()) {
        Dialogs.ShowMessage(this, TMessageKind::Warning, refusal, TMessageButtons::Ok);
        return;
    }
    accept();
}

void TSetForm::ImgSettingsClick()
{
    // The dialog is given the folder now in the copy. An empty answer means cancelled and leaves
    // the edit alone; a chosen folder reaches Settings through the edit's textChanged handler.
    const QString folder = Dialogs.ExistingFolder(this, Settings.ToolFolder);
    if (!folder.isEmpty())
        edQORVEXSettings->setText(FolderWithSeparator(folder));
}

void TSetForm::ShowNameExample()
{
    const QString example =
        tr("Example: %1").arg(QDir::toNativeSeparators(TrackNameExample(Settings, ExamplePath, ExampleTitle, ExampleTrack)));
    lbNameExample->setText(example);
    // Its accessible name says what the label is; a screen reader reads the text here.
    lbNameExample->setAccessibleDescription(example);
}
