<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation>Ausgaben im Konflikt</translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation>Überschreiben ersetzt die vorhandenen Dateien (die Ausgaben dieses Laufs ersetzen einander nie). Beide behalten gibt den neuen Dateien eine Nummer: „movie_Track2 (2).ac3“. Überspringen lässt diese Ausgaben aus.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Übers&amp;pringen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TEventLog</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
</context>
<context>
    <name>TInputPage</name>
    <message>
        <source>Open an input file</source>
        <translation>Eine Eingabedatei öffnen</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Den Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Save Infos as...</source>
        <translation>Infos speichern als...</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Xml File</source>
        <translation>XML-Datei</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Datei entfernen</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Eingabedatei</translation>
    </message>
    <message>
        <source>The file whose information is selected below</source>
        <translation>Die Datei, deren Informationen unten ausgewählt sind</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Where the extracted files go; left empty, each file&apos;s own folder</source>
        <translation>Wohin die extrahierten Dateien kommen; leer: der Ordner jeder Datei</translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation>Informationsbaum</translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation>Eine Wurzel je Eingabedatei; das Kontextmenü fügt Dateien hinzu, entfernt und speichert sie</translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation>&amp;Eingabe :</translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation>A&amp;usgabe :</translation>
    </message>
    <message>
        <source>Files not read</source>
        <translation>Nicht gelesene Dateien</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>Auswahl von Ein- und Ausgabe</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>Wählen Sie Ihre Eingabedatei und einen Ausgabeordner...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QORVEX Wizard %1 loaded...</source>
        <translation>QORVEX Wizard %1 geladen...</translation>
    </message>
    <message>
        <source>Wait...Process is running !!!</source>
        <translation>Bitte warten... Der Vorgang läuft!</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation>Möchten Sie den Wizard wirklich beenden?</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv *.mka *.mks *.webm)</source>
        <translation>Matroska-Dateien (*.mkv *.mka *.mks *.webm)</translation>
    </message>
    <message>
        <source>MKV Video Files (*.mkv)</source>
        <translation>MKV-Videodateien (*.mkv)</translation>
    </message>
    <message>
        <source>MKA Audio Files (*.mka)</source>
        <translation>MKA-Audiodateien (*.mka)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>WebM-Dateien (*.webm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 opened...</source>
        <translation>%1 geöffnet...</translation>
    </message>
    <message>
        <source>Txt Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source> The extraction starts once every file is read.</source>
        <translation> Die Extraktion beginnt, sobald jede Datei gelesen ist.</translation>
    </message>
</context>
<context>
    <name>TProcessPage</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>Den Lauf abbrechen</translation>
    </message>
</context>
<context>
    <name>TSelectionPage</name>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Check None</source>
        <translation>Keine markieren</translation>
    </message>
    <message>
        <source>Save Chapters as :</source>
        <translation>Kapitel speichern als :</translation>
    </message>
    <message>
        <source>OGM &amp;Text Format</source>
        <translation>OGM-&amp;Textformat</translation>
    </message>
    <message>
        <source>&amp;XML Format</source>
        <translation>&amp;XML-Format</translation>
    </message>
    <message>
        <source>&amp;Use Uncat Tool</source>
        <translation>&amp;Uncat-Werkzeug verwenden</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Alle &amp;markieren</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>&amp;Keine markieren</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Datenströme</translation>
    </message>
    <message>
        <source>Tick what to extract; Space ticks the current row</source>
        <translation>Markieren, was extrahiert werden soll; die Leertaste markiert die aktuelle Zeile</translation>
    </message>
    <message>
        <source>Save chapters as OGM text</source>
        <translation>Kapitel als OGM-Text speichern</translation>
    </message>
    <message>
        <source>Save chapters as XML</source>
        <translation>Kapitel als XML speichern</translation>
    </message>
    <message>
        <source>Use Uncat Tool</source>
        <translation>Uncat-Werkzeug verwenden</translation>
    </message>
    <message>
        <source>Files being read</source>
        <translation>Dateien, die gelesen werden</translation>
    </message>
    <message>
        <source>Strea&amp;ms</source>
        <translation>&amp;Datenströme</translation>
    </message>
    <message>
        <source>Selection for Extraction</source>
        <translation>Auswahl für die Extraktion</translation>
    </message>
</context>
<context>
    <name>TSetForm</name>
    <message>
        <source>Choose the MKVToolNix folder</source>
        <translation>Den MKVToolNix-Ordner wählen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Names for a media server</source>
        <translation>Namen für einen Medienserver</translation>
    </message>
    <message>
        <source>Own pattern</source>
        <translation>Eigenes Muster</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>MKVToolNix folder</source>
        <translation>MKVToolNix-Ordner</translation>
    </message>
    <message>
        <source>Names of the extracted tracks</source>
        <translation>Namen der extrahierten Spuren</translation>
    </message>
    <message>
        <source>; a &quot;/&quot; makes folders</source>
        <translation>; ein „/“ legt Ordner an</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Beispielname</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>MKVToolNix &amp;folder :</source>
        <translation>&amp;MKVToolNix-Ordner :</translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation>&amp;Namen der extrahierten Spuren :</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation>&amp;Sprache (ab dem nächsten Start) :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Browse MKVToolnix package here...</source>
        <translation>Hier das MKVToolNix-Paket wählen...</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Beispiel: %1</translation>
    </message>
</context>
<context>
    <name>TWizard</name>
    <message>
        <source>&amp;Settings</source>
        <translation>Ein&amp;stellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
