<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation>Sorties en conflit</translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation>Écraser remplace les fichiers existants (les sorties de ce traitement ne se remplacent jamais entre elles). Conserver les deux numérote les nouveaux fichiers : « movie_Track2 (2).ac3 ». Ignorer laisse ces sorties de côté.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Écra&amp;ser</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Conserver les deux</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TEventLog</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
</context>
<context>
    <name>TInputPage</name>
    <message>
        <source>Open an input file</source>
        <translation>Ouvrir un fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Save Infos as...</source>
        <translation>Enregistrer les informations sous...</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>Xml File</source>
        <translation>Fichier XML</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ajouter un dossier...</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Retirer le fichier</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>The file whose information is selected below</source>
        <translation>Le fichier dont les informations sont sélectionnées ci-dessous</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Where the extracted files go; left empty, each file&apos;s own folder</source>
        <translation>Emplacement des fichiers extraits ; si vide, le dossier de chaque fichier</translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation>Arborescence des informations</translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation>Une racine par fichier d&apos;entrée ; le menu contextuel ajoute, retire et enregistre des fichiers</translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation>&amp;Entrée :</translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation>S&amp;ortie :</translation>
    </message>
    <message>
        <source>Files not read</source>
        <translation>Fichiers non lus</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>Choix de l&apos;entrée et de la sortie</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>Sélectionnez votre fichier d&apos;entrée et choisissez un dossier de sortie...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QORVEX Wizard %1 loaded...</source>
        <translation>QORVEX Wizard %1 chargé...</translation>
    </message>
    <message>
        <source>Wait...Process is running !!!</source>
        <translation>Veuillez patienter... Le traitement est en cours !</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation>Voulez-vous vraiment quitter l&apos;assistant ?</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv *.mka *.mks *.webm)</source>
        <translation>Fichiers Matroska (*.mkv *.mka *.mks *.webm)</translation>
    </message>
    <message>
        <source>MKV Video Files (*.mkv)</source>
        <translation>Fichiers vidéo MKV (*.mkv)</translation>
    </message>
    <message>
        <source>MKA Audio Files (*.mka)</source>
        <translation>Fichiers audio MKA (*.mka)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>Fichiers WebM (*.webm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 opened...</source>
        <translation>%1 ouvert...</translation>
    </message>
    <message>
        <source>Txt Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source> The extraction starts once every file is read.</source>
        <translation> L&apos;extraction commence dès que tous les fichiers sont lus.</translation>
    </message>
</context>
<context>
    <name>TProcessPage</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>Annuler le traitement</translation>
    </message>
</context>
<context>
    <name>TSelectionPage</name>
    <message>
        <source>Check All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Check None</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Save Chapters as :</source>
        <translation>Enregistrer les chapitres en :</translation>
    </message>
    <message>
        <source>OGM &amp;Text Format</source>
        <translation>Format texte &amp;OGM</translation>
    </message>
    <message>
        <source>&amp;XML Format</source>
        <translation>Format &amp;XML</translation>
    </message>
    <message>
        <source>&amp;Use Uncat Tool</source>
        <translation>&amp;Utiliser l&apos;outil Uncat</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Tout &amp;cocher</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>Tout &amp;décocher</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Tick what to extract; Space ticks the current row</source>
        <translation>Cochez ce qu&apos;il faut extraire ; la touche Espace coche la ligne actuelle</translation>
    </message>
    <message>
        <source>Save chapters as OGM text</source>
        <translation>Enregistrer les chapitres en texte OGM</translation>
    </message>
    <message>
        <source>Save chapters as XML</source>
        <translation>Enregistrer les chapitres en XML</translation>
    </message>
    <message>
        <source>Use Uncat Tool</source>
        <translation>Utiliser l&apos;outil Uncat</translation>
    </message>
    <message>
        <source>Files being read</source>
        <translation>Fichiers en cours de lecture</translation>
    </message>
    <message>
        <source>Strea&amp;ms</source>
        <translation>&amp;Flux</translation>
    </message>
    <message>
        <source>Selection for Extraction</source>
        <translation>Sélection pour l&apos;extraction</translation>
    </message>
</context>
<context>
    <name>TSetForm</name>
    <message>
        <source>Choose the MKVToolNix folder</source>
        <translation>Choisir le dossier de MKVToolNix</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Names for a media server</source>
        <translation>Noms pour un serveur multimédia</translation>
    </message>
    <message>
        <source>Own pattern</source>
        <translation>Modèle personnalisé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>MKVToolNix folder</source>
        <translation>Dossier de MKVToolNix</translation>
    </message>
    <message>
        <source>Names of the extracted tracks</source>
        <translation>Noms des pistes extraites</translation>
    </message>
    <message>
        <source>; a &quot;/&quot; makes folders</source>
        <translation>; une « / » crée des dossiers</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Exemple de nom</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>MKVToolNix &amp;folder :</source>
        <translation>&amp;Dossier de MKVToolNix :</translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation>&amp;Noms des pistes extraites :</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation>&amp;Langue (au prochain démarrage) :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Browse MKVToolnix package here...</source>
        <translation>Indiquez ici le dossier de MKVToolNix...</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Exemple : %1</translation>
    </message>
</context>
<context>
    <name>TWizard</name>
    <message>
        <source>&amp;Settings</source>
        <translation>Pa&amp;ramètres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
