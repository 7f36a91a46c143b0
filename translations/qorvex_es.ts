<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEventLog</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInputPage</name>
    <message>
        <source>Open an input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Infos as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xml File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file whose information is selected below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the extracted files go; left empty, each file&apos;s own folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QORVEX Wizard %1 loaded...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait...Process is running !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv *.mka *.mks *.webm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKV Video Files (*.mkv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKA Audio Files (*.mka)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 opened...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Txt Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The extraction starts once every file is read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProcessPage</name>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectionPage</name>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chapters as :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OGM &amp;Text Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;XML Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Uncat Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick what to extract; Space ticks the current row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chapters as OGM text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chapters as XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Uncat Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strea&amp;ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection for Extraction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetForm</name>
    <message>
        <source>Choose the MKVToolNix folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names for a media server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKVToolNix folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names of the extracted tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; a &quot;/&quot; makes folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKVToolNix &amp;folder :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse MKVToolnix package here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWizard</name>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
