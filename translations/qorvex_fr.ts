<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BatchRun</name>
    <message>
        <source>Not started.</source>
        <translation>Pas commencé.</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>the attachment has no data element</source>
        <translation>la pièce jointe n&apos;a pas d&apos;élément de données</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t create &quot;%1&quot; (%2).</source>
        <translation>Impossible de créer «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; (%2).</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t copy to &quot;%1&quot; (%2).</source>
        <translation>Impossible de copier vers «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>the file ends inside the attachment&apos;s data</source>
        <translation>le fichier se termine au milieu des données de la pièce jointe</translation>
    </message>
</context>
<context>
    <name>CodecNames</name>
    <message>
        <source>Cannot read the codec names file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier des noms de codecs «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Code de retour&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ConflictList</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>Counts of outputs in the way, in a list: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%n piste</numerusform>
            <numerusform>%n pistes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments</source>
        <translation>
            <numerusform>%n pièce jointe</numerusform>
            <numerusform>%n pièces jointes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter files</source>
        <translation>
            <numerusform>%n fichier de chapitres</numerusform>
            <numerusform>%n fichiers de chapitres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag files</source>
        <translation>
            <numerusform>%n fichier de balises</numerusform>
            <numerusform>%n fichiers de balises</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue sheets</source>
        <translation>
            <numerusform>%n fichier CUE</numerusform>
            <numerusform>%n fichiers CUE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timestamp files</source>
        <translation>
            <numerusform>%n fichier d&apos;horodatages</numerusform>
            <numerusform>%n fichiers d&apos;horodatages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue files</source>
        <translation>
            <numerusform>%n fichier de repères</numerusform>
            <numerusform>%n fichiers de repères</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 &quot;%2&quot;</source>
        <extracomment>%1 is the track&apos;s number, %2 its name.</extracomment>
        <translation>piste %1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>piste %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <extracomment>%1 is the attachment&apos;s file name.</extracomment>
        <translation>pièce jointe %1</translation>
    </message>
    <message>
        <source>timestamps of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>horodatages de %1</translation>
    </message>
    <message>
        <source>cues of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>repères de %1</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>%1 names the output (&quot;track 2&quot;), %2 is its file, %3 why it is in the way.</extracomment>
        <translation>%1&#xa0;: %2 — %3</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs of this extraction exist already or have the name of another</source>
        <translation>
            <numerusform>%n sortie de cette extraction existe déjà ou porte le nom d&apos;une autre</numerusform>
            <numerusform>%n sorties de cette extraction existent déjà ou portent le nom d&apos;une autre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, in %n files.</source>
        <extracomment>%1 says how many outputs are in the way, %2 counts them by kind: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %2, dans %n fichier.</numerusform>
            <numerusform>%1&#xa0;: %2, dans %n fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source> Left as they are, unchanged: %1.</source>
        <extracomment>%1 says how many outputs are already in place, or the same as another: &quot;3 outputs already in place&quot;.</extracomment>
        <translation> Laissées telles quelles&#xa0;: %1.</translation>
    </message>
    <message>
        <source>An output of this extraction exists already or has the name of another</source>
        <translation>Une sortie de cette extraction existe déjà ou porte le nom d&apos;une autre</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n conflicts</source>
        <extracomment>%1 is an input file, %n how many of its outputs are in the way.</extracomment>
        <translation>
            <numerusform>%1 — %n conflit</numerusform>
            <numerusform>%1 — %n conflits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs the same as another of this run</source>
        <translation>
            <numerusform>%n sortie identique à une autre de cette extraction</numerusform>
            <numerusform>%n sorties identiques à une autre de cette extraction</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditionFlagText</name>
    <message>
        <source>hidden</source>
        <translation>masquée</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>ordered</source>
        <translation>ordonnée</translation>
    </message>
</context>
<context>
    <name>ExtractCommand</name>
    <message>
        <source>the folder of the report %1 does not exist</source>
        <translation>le dossier du rapport %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the report %1 is a folder</source>
        <translation>le rapport %1 est un dossier</translation>
    </message>
    <message>
        <source>  %1 (%2 of %3)</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file it comes from.</extracomment>
        <translation>  %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>Impossible de lire le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>Aucun fichier Matroska trouvé</translation>
    </message>
    <message>
        <source>%1; these outputs need it:</source>
        <translation>%1&#xa0;; ces sorties en ont besoin&#xa0;:</translation>
    </message>
    <message>
        <source>nothing to extract: no input holds what the selection asks for</source>
        <translation>rien à extraire&#xa0;: aucune entrée ne contient ce que demande la sélection</translation>
    </message>
    <message numerus="yes">
        <source>nothing was written: %n outputs are in the way; choose --on-conflict skip, rename or overwrite:</source>
        <translation>
            <numerusform>rien n&apos;a été écrit&#xa0;: %n sortie est en conflit&#xa0;; choisissez --on-conflict skip, rename ou overwrite&#xa0;:</numerusform>
            <numerusform>rien n&apos;a été écrit&#xa0;: %n sorties sont en conflit&#xa0;; choisissez --on-conflict skip, rename ou overwrite&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractHelp</name>
    <message>
        <source>Extracts tracks, attachments, chapters, tags and more from Matroska files by rules: attachments and text subtitles (SRT, ASS/SSA, WebVTT) by its own writers, which read only what they need, everything else with MKVToolNix&apos;s mkvextract (one call per input). Outputs go into a private folder inside the output folder, then are moved into place; nothing is overwritten or left half-written.</source>
        <translation>Extrait des pistes, pièces jointes, chapitres, balises et plus encore de fichiers Matroska selon des règles&#xa0;: les pièces jointes et les sous-titres texte (SRT, ASS/SSA, WebVTT) par ses propres modules d&apos;écriture, qui ne lisent que ce dont ils ont besoin, tout le reste avec mkvextract de MKVToolNix (un appel par entrée). Les sorties sont écrites dans un dossier privé à l&apos;intérieur du dossier de sortie, puis déplacées à leur place&#xa0;; rien n&apos;est écrasé ni laissé à moitié écrit.</translation>
    </message>
    <message>
        <source>INPUT: Matroska files (.mkv .mka .mks .webm; a file named explicitly is tried whatever its extension) or folders, searched recursively for those four extensions, in a stable (sorted) order.</source>
        <translation>INPUT&#xa0;: fichiers Matroska (.mkv .mka .mks .webm&#xa0;; un fichier nommé explicitement est essayé quelle que soit son extension) ou dossiers, parcourus récursivement à la recherche de ces quatre extensions, dans un ordre stable (trié).</translation>
    </message>
    <message>
        <source>Selection (at least one of -t, -a, -c, -g, --cuesheet must select something):</source>
        <extracomment>The option names (-t, --cuesheet) and the value names in capitals (RULES, GLOB) stay as they are.</extracomment>
        <translation>Sélection (au moins une des options -t, -a, -c, -g, --cuesheet doit sélectionner quelque chose)&#xa0;:</translation>
    </message>
    <message>
        <source>which tracks: &quot;all&quot;; track numbers as the tree shows them, &quot;1,3&quot; (in each input file; a file without one is told); or rules TYPE[:LANGS] joined by &quot;,&quot;, TYPE = %1 (also sub, subs, subtitle), LANGS = language codes joined by &quot;+&quot;: &quot;audio:jpn,subtitles:eng+und&quot;. A code &quot;pt&quot; or &quot;por&quot; matches ISO 639-2 &quot;por&quot; and BCP 47 &quot;pt&quot;, &quot;pt-BR&quot;, &quot;pt-PT&quot;; &quot;pt-BR&quot; matches only that; &quot;und&quot; matches tracks marked undetermined (a track without a language element counts as &quot;eng&quot;, Matroska&apos;s default)</source>
        <translation>quelles pistes&#xa0;: «&#xa0;all&#xa0;»&#xa0;; des numéros de piste tels que l&apos;arborescence les montre, «&#xa0;1,3&#xa0;» (dans chaque fichier d&apos;entrée&#xa0;; un fichier qui n&apos;a pas l&apos;un d&apos;eux est signalé)&#xa0;; ou des règles TYPE[:LANGS] séparées par «&#xa0;,&#xa0;», TYPE = %1 (aussi sub, subs, subtitle), LANGS = codes de langue séparés par «&#xa0;+&#xa0;»&#xa0;: «&#xa0;audio:jpn,subtitles:eng+und&#xa0;». Un code «&#xa0;pt&#xa0;» ou «&#xa0;por&#xa0;» correspond à «&#xa0;por&#xa0;» en ISO 639-2 et à «&#xa0;pt&#xa0;», «&#xa0;pt-BR&#xa0;», «&#xa0;pt-PT&#xa0;» en BCP 47&#xa0;; «&#xa0;pt-BR&#xa0;» ne correspond qu&apos;à lui-même&#xa0;; «&#xa0;und&#xa0;» correspond aux pistes marquées comme indéterminées (une piste sans élément de langue compte comme «&#xa0;eng&#xa0;», la valeur par défaut de Matroska)</translation>
    </message>
    <message>
        <source>only tracks whose codec ID matches GLOB (&quot;S_TEXT/*&quot;, &quot;A_AAC*&quot;)</source>
        <translation>seulement les pistes dont l&apos;identifiant de codec correspond à GLOB («&#xa0;S_TEXT/*&#xa0;», «&#xa0;A_AAC*&#xa0;»)</translation>
    </message>
    <message>
        <source>only tracks whose name contains TEXT (case-insensitive)</source>
        <translation>seulement les pistes dont le nom contient TEXT (sans distinction de casse)</translation>
    </message>
    <message>
        <source>only tracks with every one of these flags set</source>
        <translation>seulement les pistes qui ont tous ces indicateurs</translation>
    </message>
    <message>
        <source>only tracks with none of these flags set. FLAGS: comma-separated, of %1. Without -t, --codec, --track-name, --with and --without filter all tracks</source>
        <translation>seulement les pistes qui n&apos;ont aucun de ces indicateurs. FLAGS&#xa0;: séparés par des virgules, parmi %1. Sans -t, --codec, --track-name, --with et --without filtrent toutes les pistes</translation>
    </message>
    <message>
        <source>attachments: alone, all of them; with GLOBS (comma-separated) only those whose stored name or MIME type matches one (&quot;*.ttf,*.otf&quot;, &quot;font/*&quot;), given as &quot;--attachments=GLOBS&quot; or &quot;-aGLOBS&quot;</source>
        <translation>pièces jointes&#xa0;: sans valeur, toutes&#xa0;; avec GLOBS (séparés par des virgules), seulement celles dont le nom enregistré ou le type MIME correspond à l&apos;un d&apos;eux («&#xa0;*.ttf,*.otf&#xa0;», «&#xa0;font/*&#xa0;»), donnés sous la forme «&#xa0;--attachments=GLOBS&#xa0;» ou «&#xa0;-aGLOBS&#xa0;»</translation>
    </message>
    <message>
        <source>the chapters, FORMAT xml or simple, or both: &quot;xml,simple&quot; (or -c twice)</source>
        <translation>les chapitres, FORMAT xml ou simple, ou les deux&#xa0;: «&#xa0;xml,simple&#xa0;» (ou -c deux fois)</translation>
    </message>
    <message>
        <source>the tags (XML)</source>
        <translation>les balises (XML)</translation>
    </message>
    <message>
        <source>a cue sheet</source>
        <translation>un fichier CUE</translation>
    </message>
    <message>
        <source>the timestamps (v2) of every selected track</source>
        <translation>les horodatages (v2) de chaque piste sélectionnée</translation>
    </message>
    <message>
        <source>the cues of every selected track that has cue points (mkvmerge writes them for video tracks, and for audio in files without video)</source>
        <translation>les repères de chaque piste sélectionnée qui a des points de repère (mkvmerge les écrit pour les pistes vidéo, et pour l&apos;audio dans les fichiers sans vidéo)</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Sortie&#xa0;:</translation>
    </message>
    <message>
        <source>output folder, made when missing (default: each input&apos;s own folder); a file there or on its way is refused</source>
        <translation>dossier de sortie, créé s&apos;il manque (par défaut&#xa0;: le dossier de chaque entrée)&#xa0;; un fichier à cet endroit ou sur le chemin est refusé</translation>
    </message>
    <message>
        <source>track output names (default &quot;{file}_Track{number}.{ext}&quot;); placeholders %1; a &quot;/&quot; makes subfolders; separators before a placeholder that gives nothing are dropped</source>
        <translation>noms des pistes écrites (par défaut «&#xa0;{file}_Track{number}.{ext}&#xa0;»)&#xa0;; variables %1&#xa0;; un «&#xa0;/&#xa0;» crée des sous-dossiers&#xa0;; les séparateurs placés avant une variable vide sont supprimés</translation>
    </message>
    <message>
        <source>track output names that a media server reads beside the video: %1; tracks of one input that would get the same name get their track name (or &quot;Track N&quot;) after {file}; not with -n</source>
        <translation>noms des pistes écrites qu&apos;un serveur multimédia lit à côté de la vidéo&#xa0;: %1&#xa0;; les pistes d&apos;une même entrée qui recevraient le même nom reçoivent leur nom de piste (ou «&#xa0;Track N&#xa0;») après {file}&#xa0;; incompatible avec -n</translation>
    </message>
    <message>
        <source>a subfolder per input for all its outputs, e.g. &quot;{file}&quot; (other outputs: &quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;, &quot;{file}_Tags.xml&quot;, &quot;{file}.cue&quot;, &quot;{file}_Track{number}_timestamps.txt&quot;, &quot;{file}_Track{number}_cues.txt&quot;; attachments keep their stored names)</source>
        <translation>un sous-dossier par entrée pour toutes ses sorties, par exemple «&#xa0;{file}&#xa0;» (autres sorties&#xa0;: «&#xa0;{file}_Chapters.xml&#xa0;» / «&#xa0;{file}_Chapters.txt&#xa0;», «&#xa0;{file}_Tags.xml&#xa0;», «&#xa0;{file}.cue&#xa0;», «&#xa0;{file}_Track{number}_timestamps.txt&#xa0;», «&#xa0;{file}_Track{number}_cues.txt&#xa0;»&#xa0;; les pièces jointes gardent leur nom enregistré)</translation>
    </message>
    <message>
        <source>skip | rename | overwrite; without it, outputs that already exist or collide stop the run before anything is written, and are listed (status 4). An attachment whose very bytes stand at its path, or are written there by another input, is unchanged: no conflict, not written twice. Under rename and overwrite any other output whose bytes turn out to stand where it was to go is unchanged too, so that a run made again writes nothing twice</source>
        <translation>skip | rename | overwrite&#xa0;; sans cette option, les sorties qui existent déjà ou entrent en collision arrêtent le traitement avant toute écriture et sont listées (code 4). Une pièce jointe dont les octets exacts se trouvent déjà à son chemin, ou y sont écrits par une autre entrée, reste inchangée&#xa0;: pas de conflit, pas d&apos;écriture en double. Avec rename et overwrite, toute autre sortie dont les octets se trouvent déjà à sa destination reste elle aussi inchangée, de sorte qu&apos;un traitement relancé n&apos;écrit rien deux fois</translation>
    </message>
    <message>
        <source>inputs extracted at once (default 1)</source>
        <translation>entrées extraites simultanément (par défaut 1)</translation>
    </message>
    <message>
        <source>print the plan (each output path, each selected track left out, the command line); write nothing but the report</source>
        <translation>afficher le plan (chaque chemin de sortie, chaque piste sélectionnée laissée de côté, la ligne de commande)&#xa0;; n&apos;écrire que le rapport</translation>
    </message>
    <message>
        <source>write a JSON report of the run to FILE (&quot;-&quot; = standard output; its keys: REPORT FORMAT in the manual page); with --dry-run, the plan in its form (outcome &quot;planned&quot;)</source>
        <translation>écrire un rapport JSON du traitement dans FILE («&#xa0;-&#xa0;» = sortie standard&#xa0;; ses clés&#xa0;: REPORT FORMAT dans la page de manuel)&#xa0;; avec --dry-run, le plan sous cette forme (outcome «&#xa0;planned&#xa0;»)</translation>
    </message>
    <message>
        <source>the mkvextract to run (default: the wizard&apos;s settings, then PATH); not needed when only native writers run</source>
        <translation>le mkvextract à lancer (par défaut&#xa0;: les paramètres de l&apos;assistant, puis PATH)&#xa0;; inutile quand seuls les modules d&apos;écriture natifs sont utilisés</translation>
    </message>
    <message>
        <source>auto | native | mkvextract (default auto: our own writers where they can, mkvextract for the rest and where they give way); native: our own writers only, what needs mkvextract is not written; mkvextract: the tool for everything</source>
        <translation>auto | native | mkvextract (par défaut auto&#xa0;: nos propres modules d&apos;écriture là où ils le peuvent, mkvextract pour le reste et là où ils renoncent)&#xa0;; native&#xa0;: nos propres modules d&apos;écriture seulement, ce qui demande mkvextract n&apos;est pas écrit&#xa0;; mkvextract&#xa0;: l&apos;outil pour tout</translation>
    </message>
    <message>
        <source>no progress and no per-file lines; only errors</source>
        <translation>ni progression ni ligne par fichier&#xa0;; seulement les erreurs</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la version</translation>
    </message>
    <message>
        <source>every argument after it is an input</source>
        <translation>chaque argument qui suit est une entrée</translation>
    </message>
    <message>
        <source>Results (each file written, each input&apos;s outcome, each selected track left out because mkvextract cannot write its codec) on standard output; messages on standard error. Progress on standard error: on a terminal, while the program is in the foreground and once the run has lasted a second, one line redrawn in place with a bar for the whole run, the current file and an estimate of the time left; elsewhere a plain line per input started. Ctrl-C aborts cleanly (the tool is killed, partial files and private folders removed).</source>
        <translation>Résultats (chaque fichier écrit, l&apos;issue de chaque entrée, chaque piste sélectionnée laissée de côté parce que mkvextract ne sait pas écrire son codec) sur la sortie standard&#xa0;; messages sur la sortie d&apos;erreur. Progression sur la sortie d&apos;erreur&#xa0;: dans un terminal, tant que le programme est au premier plan et une fois que le traitement a duré une seconde, une ligne redessinée sur place avec une barre pour l&apos;ensemble du traitement, le fichier en cours et une estimation du temps restant&#xa0;; ailleurs, une simple ligne par entrée commencée. Ctrl-C interrompt proprement (l&apos;outil est arrêté, les fichiers partiels et les dossiers privés sont supprimés).</translation>
    </message>
    <message>
        <source>all done, or nothing to do: every output already in place, unchanged</source>
        <translation>tout est fait, ou rien à faire&#xa0;: chaque sortie est déjà en place, inchangée</translation>
    </message>
    <message>
        <source>done, with warnings, or a selected track left out (an input whose every selected track is left out is skipped; also a track mkvextract failed on, the others written without it, and a track number a file does not have), or selected tracks or attachments past the reader&apos;s limits not read, or chapters, tags or cues asked of a file that has none and gave nothing else</source>
        <translation>terminé avec des avertissements, ou une piste sélectionnée laissée de côté (une entrée dont toutes les pistes sélectionnées sont laissées de côté est ignorée&#xa0;; de même une piste sur laquelle mkvextract a échoué, les autres étant écrites sans elle, et un numéro de piste qu&apos;un fichier n&apos;a pas), ou des pistes ou pièces jointes sélectionnées au-delà des limites du lecteur non lues, ou des chapitres, balises ou repères demandés à un fichier qui n&apos;en a pas et n&apos;a rien donné d&apos;autre</translation>
    </message>
    <message>
        <source>some input refused or failed (the others still extracted), a folder could not be searched, or the report could not be written</source>
        <translation>une entrée refusée ou en échec (les autres sont tout de même extraites), un dossier qui n&apos;a pas pu être parcouru, ou le rapport qui n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>bad arguments or nothing selected (also: mkvextract missing, when some output needs it, older than version 17, or not answering --version within 10 seconds)</source>
        <translation>arguments incorrects ou rien de sélectionné (aussi&#xa0;: mkvextract absent alors qu&apos;une sortie en a besoin, antérieur à la version 17, ou qui ne répond pas à --version dans les 10 secondes)</translation>
    </message>
    <message>
        <source>outputs in the way without --on-conflict: nothing was written</source>
        <translation>sorties en conflit sans --on-conflict&#xa0;: rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>aborted by Ctrl-C (SIGTERM and SIGHUP abort as cleanly: 143, 129)</source>
        <translation>interrompu par Ctrl-C (SIGTERM et SIGHUP interrompent aussi proprement&#xa0;: 143, 129)</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>bad writer &quot;%1&quot; (use auto, native or mkvextract)</source>
        <translation>mode d&apos;écriture «&#xa0;%1&#xa0;» incorrect (utilisez auto, native ou mkvextract)</translation>
    </message>
    <message>
        <source>bad number of jobs &quot;%1&quot; (use 1 to %2)</source>
        <translation>nombre de tâches «&#xa0;%1&#xa0;» incorrect (utilisez 1 à %2)</translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation>le dossier de sortie %1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2 is not a folder</source>
        <translation>impossible de créer le dossier de sortie %1&#xa0;: %2 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Try &apos;qorvex-extract --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;qorvex-extract --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>--preset and --names cannot be given together</source>
        <translation>--preset et --names ne peuvent pas être donnés ensemble</translation>
    </message>
    <message>
        <source>empty output folder</source>
        <translation>dossier de sortie vide</translation>
    </message>
    <message>
        <source>empty report file name</source>
        <translation>nom de fichier du rapport vide</translation>
    </message>
    <message>
        <source>empty mkvextract path</source>
        <translation>chemin de mkvextract vide</translation>
    </message>
    <message>
        <source>no input file or folder given</source>
        <translation>aucun fichier ni dossier d&apos;entrée donné</translation>
    </message>
    <message>
        <source>no file %1; did you mean -a%2?</source>
        <translation>aucun fichier %1&#xa0;; vouliez-vous dire -a%2&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ExtractRun</name>
    <message>
        <source>  error: %1</source>
        <extracomment>Before one of mkvextract&apos;s error messages, shown as the tool wrote it.</extracomment>
        <translation>  erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>  warning: %1</source>
        <extracomment>Before one of mkvextract&apos;s warnings, shown as the tool wrote it.</extracomment>
        <translation>  avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the report to standard output (%1)</source>
        <translation>Impossible d&apos;écrire le rapport sur la sortie standard (%1)</translation>
    </message>
    <message>
        <source>aborting: stopping mkvextract and removing its partial files...</source>
        <translation>interruption&#xa0;: arrêt de mkvextract et suppression de ses fichiers partiels...</translation>
    </message>
    <message>
        <source>Nothing was extracted.</source>
        <translation>Rien n&apos;a été extrait.</translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>Try &apos;qorvex-info --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;qorvex-info --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>--xml and --json cannot be used together</source>
        <translation>--xml et --json ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>no file or folder given</source>
        <translation>aucun fichier ni dossier donné</translation>
    </message>
    <message>
        <source>Can&apos;t write to standard output (%1)</source>
        <translation>Impossible d&apos;écrire sur la sortie standard (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>Impossible de lire le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>Aucun fichier Matroska trouvé</translation>
    </message>
</context>
<context>
    <name>InfoHelp</name>
    <message>
        <source>Prints the information of each Matroska file (.mkv, .mka, .mks, .webm): by default its information tree as the wizard shows it, one line per node, indented by tabs, in UTF-8. A file named explicitly is read whatever its extension; a folder is searched recursively for those four extensions, in sorted order.</source>
        <translation>Affiche les informations de chaque fichier Matroska (.mkv, .mka, .mks, .webm)&#xa0;: par défaut son arborescence d&apos;informations telle que l&apos;assistant la montre, une ligne par nœud, indentée par des tabulations, en UTF-8. Un fichier nommé explicitement est lu quelle que soit son extension&#xa0;; un dossier est parcouru récursivement à la recherche de ces quatre extensions, dans l&apos;ordre trié.</translation>
    </message>
    <message>
        <source>print the XML export instead: one tree2xml document holding one item per file</source>
        <extracomment>The option names (--xml, --json), tree2xml and JSON KEYS stay as they are.</extracomment>
        <translation>afficher plutôt l&apos;export XML&#xa0;: un document tree2xml contenant un item par fichier</translation>
    </message>
    <message>
        <source>print the typed record instead: one JSON array holding one object per file, also for a file that could not be opened (its keys: JSON KEYS in the manual page)</source>
        <translation>afficher plutôt l&apos;enregistrement typé&#xa0;: un tableau JSON contenant un objet par fichier, y compris pour un fichier qui n&apos;a pas pu être ouvert (ses clés&#xa0;: JSON KEYS dans la page de manuel)</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>every argument after it is a file or folder</source>
        <translation>chaque argument qui suit est un fichier ou un dossier</translation>
    </message>
    <message>
        <source>every file was read</source>
        <translation>chaque fichier a été lu</translation>
    </message>
    <message>
        <source>a file could not be opened or a folder could not be searched (&quot;Can&apos;t read folder ...&quot; on standard error; the other files are still read), or the output could not be written</source>
        <translation>un fichier n&apos;a pas pu être ouvert ou un dossier n&apos;a pas pu être parcouru («&#xa0;Impossible de lire le dossier ...&#xa0;» sur la sortie d&apos;erreur&#xa0;; les autres fichiers sont tout de même lus), ou la sortie n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>a file is not Matroska or its reading failed; its tree is printed as far as the reading got (the file name and its size)</source>
        <translation>un fichier n&apos;est pas un fichier Matroska ou sa lecture a échoué&#xa0;; son arborescence est affichée jusqu&apos;où la lecture est allée (le nom du fichier et sa taille)</translation>
    </message>
    <message>
        <source>wrong arguments</source>
        <translation>arguments incorrects</translation>
    </message>
    <message>
        <source>When both 1 and 2 happen, the status is 1. Each file not read is named on standard error with why (&quot;qorvex-info: notes.mkv: not a Matroska file&quot;).</source>
        <translation>Quand 1 et 2 se produisent tous deux, le code est 1. Chaque fichier non lu est nommé sur la sortie d&apos;erreur avec la raison («&#xa0;qorvex-info: notes.mkv: pas un fichier Matroska&#xa0;»).</translation>
    </message>
</context>
<context>
    <name>InfoOutcome</name>
    <message>
        <source>not a Matroska file</source>
        <translation>pas un fichier Matroska</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>le fichier n&apos;a pas pu être ouvert</translation>
    </message>
</context>
<context>
    <name>InfoTree</name>
    <message>
        <source>Size : %1</source>
        <translation>Taille : %1</translation>
    </message>
    <message>
        <source>FrameRate : %1</source>
        <translation>Fréquence d&apos;images : %1</translation>
    </message>
    <message>
        <source>Pixel Width : %1</source>
        <translation>Largeur en pixels : %1</translation>
    </message>
    <message>
        <source>Pixel Height :%1</source>
        <extracomment>English has always shown no space after this colon.</extracomment>
        <translation>Hauteur en pixels : %1</translation>
    </message>
    <message>
        <source>Display Width : %1</source>
        <translation>Largeur d&apos;affichage : %1</translation>
    </message>
    <message>
        <source>Display Height : %1</source>
        <translation>Hauteur d&apos;affichage : %1</translation>
    </message>
    <message>
        <source>Sampling Frequency : %1</source>
        <translation>Fréquence d&apos;échantillonnage : %1</translation>
    </message>
    <message>
        <source>Output Sampling Frequency : %1</source>
        <translation>Fréquence d&apos;échantillonnage de sortie : %1</translation>
    </message>
    <message>
        <source>Channels : %1</source>
        <translation>Canaux : %1</translation>
    </message>
    <message>
        <source>Bit Depth : %1</source>
        <translation>Profondeur de bits : %1</translation>
    </message>
    <message>
        <source>Track %1 [%2]</source>
        <extracomment>A track&apos;s node: %1 its number, %2 its type (&quot;Video&quot;).</extracomment>
        <translation>Piste %1 [%2]</translation>
    </message>
    <message>
        <source>Codec : %1</source>
        <translation>Codec : %1</translation>
    </message>
    <message>
        <source>Fourcc : %1</source>
        <translation>FourCC : %1</translation>
    </message>
    <message>
        <source>wFormatTag : %1</source>
        <translation>wFormatTag : %1</translation>
    </message>
    <message>
        <source>Name : %1</source>
        <translation>Nom : %1</translation>
    </message>
    <message>
        <source>Language : %1 (%2)</source>
        <extracomment>%1 is the language&apos;s English name, %2 its code: &quot;English (eng)&quot;.</extracomment>
        <translation>Langue : %1 (%2)</translation>
    </message>
    <message>
        <source>Language BCP 47 : %1</source>
        <translation>Langue BCP 47 : %1</translation>
    </message>
    <message>
        <source>Flags : %1</source>
        <translation>Indicateurs : %1</translation>
    </message>
    <message>
        <source>Track %1 : %2 %3</source>
        <extracomment>A track in the list of streams: %1 its number, %2 its type (&quot;Audio&quot;), %3 its codec.</extracomment>
        <translation>Piste %1 : %2 %3</translation>
    </message>
    <message>
        <source>Duration : %1</source>
        <translation>Durée : %1</translation>
    </message>
    <message>
        <source>Title : %1</source>
        <translation>Titre : %1</translation>
    </message>
    <message>
        <source>Writing Application : %1</source>
        <translation>Application d&apos;écriture : %1</translation>
    </message>
    <message>
        <source>Muxing Application : %1</source>
        <translation>Application de multiplexage : %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Attached File %1</source>
        <translation>Fichier joint %1</translation>
    </message>
    <message>
        <source>Name : %1 (%2)</source>
        <extracomment>%1 is the attached file&apos;s name, %2 its description.</extracomment>
        <translation>Nom : %1 (%2)</translation>
    </message>
    <message>
        <source>UID : %1</source>
        <translation>UID : %1</translation>
    </message>
    <message>
        <source>Attachment %1 : %2  (%3)</source>
        <extracomment>An attachment in the list of streams: %1 its number, %2 its file name, %3 its unique id.</extracomment>
        <translation>Pièce jointe %1 : %2  (%3)</translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (masqué)</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (désactivé)</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Masquée</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Ordonnée</translation>
    </message>
    <message>
        <source>Chapters Entry : %1</source>
        <extracomment>A chapter edition&apos;s node; %1 is its number.</extracomment>
        <translation>Édition de chapitres : %1</translation>
    </message>
    <message numerus="yes">
        <source>Total Tracks : %n</source>
        <extracomment>The number of tracks in the file.</extracomment>
        <translation>
            <numerusform>Nombre de pistes : %n</numerusform>
            <numerusform>Nombre de pistes : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total Attached Files : %n</source>
        <extracomment>The number of files attached to the file.</extracomment>
        <translation>
            <numerusform>Nombre de fichiers joints : %n</numerusform>
            <numerusform>Nombre de fichiers joints : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>Not read, past the reader&apos;s limits : %1</source>
        <extracomment>%1 lists what was passed over with counts: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>Non lu, au-delà des limites du lecteur : %1</translation>
    </message>
    <message>
        <source>Damaged track entry : no %1</source>
        <extracomment>%1 names the elements Matroska requires of a track that its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>Entrée de piste endommagée : sans %1</translation>
    </message>
</context>
<context>
    <name>InputJob</name>
    <message>
        <source>Aborted.</source>
        <translation>Interrompu.</translation>
    </message>
    <message>
        <source>The input changed while it was read.</source>
        <translation>L&apos;entrée a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t link to &quot;%1&quot; (%2).</source>
        <translation>Impossible de créer un lien vers «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>needs mkvextract: %1</source>
        <translation>nécessite mkvextract&#xa0;: %1</translation>
    </message>
    <message>
        <source>The input changed while %1 read it.</source>
        <extracomment>%1 is the tool&apos;s name: &quot;mkvextract&quot;.</extracomment>
        <translation>L&apos;entrée a changé pendant que %1 la lisait.</translation>
    </message>
    <message>
        <source>%1 reported an error and did not write every output.</source>
        <translation>%1 a signalé une erreur et n&apos;a pas écrit toutes les sorties.</translation>
    </message>
    <message>
        <source> Its partial files were removed.</source>
        <extracomment>Added after the message of an input that failed or was aborted.</extracomment>
        <translation> Ses fichiers partiels ont été supprimés.</translation>
    </message>
</context>
<context>
    <name>InputRecords</name>
    <message>
        <source>Can&apos;t open file %1 (not a regular file)</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 (pas un fichier ordinaire)</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
</context>
<context>
    <name>LeftOutRecords</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>A count of records the reader passed over, in a list: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>
            <numerusform>%n piste</numerusform>
            <numerusform>%n pistes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n content encodings</source>
        <translation>
            <numerusform>%n encodage de contenu</numerusform>
            <numerusform>%n encodages de contenu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seek entries</source>
        <translation>
            <numerusform>%n entrée d&apos;index de recherche</numerusform>
            <numerusform>%n entrées d&apos;index de recherche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files</source>
        <translation>
            <numerusform>%n fichier joint</numerusform>
            <numerusform>%n fichiers joints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter editions</source>
        <translation>
            <numerusform>%n édition de chapitres</numerusform>
            <numerusform>%n éditions de chapitres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n chapitre</numerusform>
            <numerusform>%n chapitres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter names</source>
        <translation>
            <numerusform>%n nom de chapitre</numerusform>
            <numerusform>%n noms de chapitres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n balise</numerusform>
            <numerusform>%n balises</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple tags</source>
        <translation>
            <numerusform>%n balise simple</numerusform>
            <numerusform>%n balises simples</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MakePlan</name>
    <message>
        <source>needs mkvextract</source>
        <translation>nécessite mkvextract</translation>
    </message>
    <message>
        <source>no chapters in it</source>
        <translation>aucun chapitre dedans</translation>
    </message>
    <message>
        <source>no tags in it</source>
        <translation>aucune balise dedans</translation>
    </message>
    <message>
        <source>no cue sheet: it needs chapters and tags</source>
        <translation>pas de fichier CUE&#xa0;: il faut des chapitres et des balises</translation>
    </message>
    <message>
        <source>no cue points in track %1</source>
        <translation>aucun point de repère dans la piste %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n piste n&apos;a pas été lue (au-delà des limites du lecteur)</numerusform>
            <numerusform>%n pistes n&apos;ont pas été lues (au-delà des limites du lecteur)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n pièce jointe n&apos;a pas été lue (au-delà des limites du lecteur)</numerusform>
            <numerusform>%n pièces jointes n&apos;ont pas été lues (au-delà des limites du lecteur)</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no track %1 in it</source>
        <translation>il n&apos;y a pas de piste %1 dedans</translation>
    </message>
</context>
<context>
    <name>NativeWriter</name>
    <message>
        <source>no native writer for this output</source>
        <translation>aucun module d&apos;écriture natif pour cette sortie</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>cannot be opened</source>
        <translation>ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>not a Matroska file</source>
        <translation>pas un fichier Matroska</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the reader&apos;s message, in English, or &quot;the file is damaged&quot;.</extracomment>
        <translation>ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>nothing in it matches the selection</source>
        <translation>rien dedans ne correspond à la sélection</translation>
    </message>
    <message>
        <source>every output skipped on a conflict</source>
        <translation>chaque sortie ignorée pour cause de conflit</translation>
    </message>
    <message>
        <source>nothing to do: %1</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>rien à faire&#xa0;: %1</translation>
    </message>
    <message>
        <source>mkvextract cannot extract any of the selected tracks</source>
        <translation>mkvextract ne peut extraire aucune des pistes sélectionnées</translation>
    </message>
    <message>
        <source>mkvextract cannot extract %1 tracks</source>
        <translation>mkvextract ne peut pas extraire les pistes %1</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 s&apos;est terminé avec le code de retour %2.</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 s&apos;est arrêté brutalement.</translation>
    </message>
    <message>
        <source>%1 was stopped.</source>
        <translation>%1 a été arrêté.</translation>
    </message>
    <message>
        <source>Can&apos;t run &quot;%1&quot; (%2).</source>
        <translation>Impossible de lancer «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>done with warnings</source>
        <translation>terminé avec des avertissements</translation>
    </message>
    <message>
        <source>done with warnings: %1</source>
        <translation>terminé avec des avertissements&#xa0;: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>aborted: %1</source>
        <translation>interrompu&#xa0;: %1</translation>
    </message>
    <message>
        <source>planned</source>
        <translation>prévu</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>piste %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <translation>pièce jointe %1</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>chapitres</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>balises</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>fichier CUE</translation>
    </message>
    <message>
        <source>timestamps of track %1</source>
        <translation>horodatages de la piste %1</translation>
    </message>
    <message>
        <source>cues of track %1</source>
        <translation>repères de la piste %1</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>existe déjà</translation>
    </message>
    <message>
        <source>another output of this run has the same path</source>
        <translation>une autre sortie de ce traitement a le même chemin</translation>
    </message>
    <message>
        <source>it is an input of this run, which is never replaced</source>
        <translation>c&apos;est une entrée de ce traitement, qui n&apos;est jamais remplacée</translation>
    </message>
    <message>
        <source>%1 is in the way of its folder</source>
        <translation>%1 empêche la création de son dossier</translation>
    </message>
    <message>
        <source>%1 (%2 of %3): %4</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file, %4 why it is in the way.</extracomment>
        <translation>%1 (%2 de %3)&#xa0;: %4</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>non écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>not written: %1 (%2)</source>
        <extracomment>%1 is the output file, %2 why it was not written.</extracomment>
        <translation>non écrit&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>something already stands in its place</source>
        <translation>quelque chose occupe déjà sa place</translation>
    </message>
    <message>
        <source>unchanged: already in place</source>
        <translation>inchangé&#xa0;: déjà en place</translation>
    </message>
    <message>
        <source>unchanged: the same as %1 of %2</source>
        <extracomment>%1 is what an earlier output holds (&quot;attachment 3&quot;), %2 its input file.</extracomment>
        <translation>inchangé&#xa0;: identique à %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs already in place</source>
        <translation>
            <numerusform>%n sortie déjà en place</numerusform>
            <numerusform>%n sorties déjà en place</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more errors</source>
        <extracomment>%1 is a number of mkvextract&apos;s messages not kept, grouped as &quot;1,999,900&quot;.</extracomment>
        <translation>
            <numerusform>... et %1 autre erreur</numerusform>
            <numerusform>... et %1 autres erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more warnings</source>
        <translation>
            <numerusform>... et %1 autre avertissement</numerusform>
            <numerusform>... et %1 autres avertissements</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>%1 is a number of files (&quot;5 files&quot;), %2 a number of inputs (&quot;3 inputs&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inputs</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>Aborted%1: extracted %2; the files of the inputs that were running were removed.</source>
        <extracomment>%1 is empty or &quot; after 0:04&quot;, %2 what was extracted: &quot;1 file from 3 inputs&quot;.</extracomment>
        <translation>Interrompu%1&#xa0;: extraction de %2&#xa0;; les fichiers des entrées en cours ont été supprimés.</translation>
    </message>
    <message>
        <source> after %1</source>
        <translation> après %1</translation>
    </message>
    <message>
        <source>Nothing to do: %1.</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>Rien à faire&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <extracomment>Counts of inputs by how they ended, in the summary of a run.</extracomment>
        <translation>
            <numerusform>%n terminée</numerusform>
            <numerusform>%n terminées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with warnings</source>
        <translation>
            <numerusform>%n avec des avertissements</numerusform>
            <numerusform>%n avec des avertissements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorée</numerusform>
            <numerusform>%n ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted %1%2: %3%4%5.</source>
        <extracomment>%1 what was extracted (&quot;5 files from 3 inputs&quot;), %2 empty or &quot; in 0:04&quot;, %3 the inputs by outcome (&quot;2 done, 1 failed&quot;), %4 empty or &quot;; 36 unchanged&quot;, %5 empty or &quot;; not written: 12 skipped&quot;.</extracomment>
        <translation>Extraction de %1%2&#xa0;: %3%4%5.</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> en %1</translation>
    </message>
    <message numerus="yes">
        <source>; %n unchanged</source>
        <translation>
            <numerusform>; %n inchangé</numerusform>
            <numerusform>; %n inchangés</numerusform>
        </translation>
    </message>
    <message>
        <source>; not written: %1</source>
        <translation>; non écrits&#xa0;: %1</translation>
    </message>
    <message>
        <source>its track entry is damaged: it has no CodecID</source>
        <translation>son entrée de piste est endommagée&#xa0;: elle n’a pas de CodecID</translation>
    </message>
</context>
<context>
    <name>OutcomeFiles</name>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>Counts of output files not written, in the summary of a run: &quot;not written: 12 skipped, 33 left out&quot;.</extracomment>
        <translation>
            <numerusform>%n ignoré</numerusform>
            <numerusform>%n ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n laissé de côté</numerusform>
            <numerusform>%n laissés de côté</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputNames</name>
    <message>
        <source>empty name pattern</source>
        <translation>modèle de nom vide</translation>
    </message>
    <message>
        <source>the name pattern %1 ends with &quot;/&quot;: it names a folder, not a file</source>
        <translation>le modèle de nom %1 se termine par «&#xa0;/&#xa0;»&#xa0;: il désigne un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the name pattern %1 is an absolute path: names are made inside the output folder</source>
        <translation>le modèle de nom %1 est un chemin absolu&#xa0;: les noms sont formés dans le dossier de sortie</translation>
    </message>
    <message>
        <source>the name pattern %1 has a &quot;..&quot; folder: names are made inside the output folder</source>
        <translation>le modèle de nom %1 contient un dossier «&#xa0;..&#xa0;»&#xa0;: les noms sont formés dans le dossier de sortie</translation>
    </message>
    <message>
        <source>unclosed &quot;{&quot; in %1</source>
        <translation>«&#xa0;{&#xa0;» non fermée dans %1</translation>
    </message>
    <message>
        <source>unknown placeholder %1 in %2 (use %3)</source>
        <translation>variable inconnue %1 dans %2 (utilisez %3)</translation>
    </message>
    <message>
        <source>%1 has no value in the subfolder pattern %2 (only {file} and {title} have)</source>
        <translation>%1 n&apos;a pas de valeur dans le modèle de sous-dossier %2 (seuls {file} et {title} en ont une)</translation>
    </message>
</context>
<context>
    <name>OutputPlacement</name>
    <message>
        <source>mkvextract did not write it.</source>
        <translation>mkvextract ne l&apos;a pas écrite.</translation>
    </message>
    <message>
        <source>mkvextract left something other than a file.</source>
        <translation>mkvextract a laissé autre chose qu&apos;un fichier.</translation>
    </message>
    <message>
        <source>Something else appeared at this path during the run and was kept.</source>
        <translation>Autre chose est apparu à ce chemin pendant le traitement et a été conservé.</translation>
    </message>
    <message>
        <source>An input of this run stands at this path and was kept.</source>
        <translation>Une entrée de ce traitement se trouve à ce chemin et a été conservée.</translation>
    </message>
    <message>
        <source>Every numbered name up to %1 is taken.</source>
        <translation>Tous les noms numérotés jusqu&apos;à %1 sont pris.</translation>
    </message>
    <message>
        <source>The file it belongs with was not put in place.</source>
        <translation>Le fichier auquel elle est associée n&apos;a pas été mis en place.</translation>
    </message>
    <message>
        <source>Can&apos;t replace &quot;%1&quot;: a folder stands there.</source>
        <translation>Impossible de remplacer «&#xa0;%1&#xa0;»&#xa0;: un dossier s&apos;y trouve.</translation>
    </message>
    <message>
        <source> These outputs placed before could not be taken back: %1.</source>
        <extracomment>Added after the message of an input that failed while its outputs were put in place.</extracomment>
        <translation> Ces sorties déjà placées n&apos;ont pas pu être retirées&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source> (native)</source>
        <extracomment>Written by the program&apos;s own writer, not by mkvextract.</extracomment>
        <translation> (natif)</translation>
    </message>
    <message>
        <source> (replacing the file there)</source>
        <translation> (remplace le fichier existant)</translation>
    </message>
    <message>
        <source>  not written: %1</source>
        <translation>  non écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>  %1 -&gt; %2 (not written: %3)</source>
        <translation>  %1 -&gt; %2 (non écrit&#xa0;: %3)</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>[%1%] %2 of %3: %4</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file.</extracomment>
        <translation>[%1 %] %2 sur %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>[%1%] %2 of %3: %4 at %5%</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file, %5 its percentage.</extracomment>
        <translation>[%1 %] %2 sur %3&#xa0;: %4 à %5 %</translation>
    </message>
</context>
<context>
    <name>ProgressRules</name>
    <message>
        <source>about %1 left</source>
        <extracomment>The time the run still needs, estimated: &quot;about 1:05 left&quot;.</extracomment>
        <translation>environ %1 restant</translation>
    </message>
    <message>
        <source> (+%1 running)</source>
        <extracomment>The number of other inputs extracted at the same time.</extracomment>
        <translation> (+%1 en cours)</translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>The caption of the information tree&apos;s box.</extracomment>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Information (%1 of %2 files read)</source>
        <translation>Informations (fichiers lus&#xa0;: %1 sur %2)</translation>
    </message>
    <message>
        <source>Information (%1 read, %2 not read)</source>
        <extracomment>%1 is a number of files read (&quot;3 files&quot;), %2 the number of files not read.</extracomment>
        <translation>Informations (lus&#xa0;: %1, non lus&#xa0;: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Information (%n files)</source>
        <translation>
            <numerusform>Informations (%n fichier)</numerusform>
            <numerusform>Informations (%n fichiers)</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching for files...</source>
        <translation>Recherche des fichiers...</translation>
    </message>
    <message>
        <source>Reading %1 of %2 files...</source>
        <translation>Lecture du fichier %1 sur %2...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The files past those named: &quot;notes.mkv (not a Matroska file), and 4 more&quot;.</extracomment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files cannot be read: %1</source>
        <extracomment>%1 names the files with why: &quot;notes.mkv (not a Matroska file), a.mkv (...)&quot;.</extracomment>
        <translation>
            <numerusform>%n fichier ne peut pas être lu&#xa0;: %1</numerusform>
            <numerusform>%n fichiers ne peuvent pas être lus&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 lacks %2</source>
        <extracomment>%1 is a track&apos;s number, %2 the elements its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>piste %1 sans %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files are damaged: %1</source>
        <extracomment>%1 names the files with what is damaged: &quot;a.mkv (track 1 lacks CodecID)&quot;.</extracomment>
        <translation>
            <numerusform>%n fichier est endommagé&#xa0;: %1</numerusform>
            <numerusform>%n fichiers sont endommagés&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>the file ends inside the %1 element at byte %2</source>
        <translation>le fichier se termine à l’intérieur de l’élément %1 à l’octet %2</translation>
    </message>
    <message>
        <source>the %1 element at byte %2 holds %3 bytes, not a number of 4 or 8</source>
        <translation>l’élément %1 à l’octet %2 occupe %3 octets, et non un nombre de 4 ou 8</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file does not start with an EBML header</source>
        <translation>le fichier ne commence pas par un en-tête EBML</translation>
    </message>
    <message>
        <source>the file ends inside its EBML header</source>
        <translation>le fichier se termine à l’intérieur de son en-tête EBML</translation>
    </message>
    <message>
        <source>the EBML header is damaged at byte %1</source>
        <translation>l’en-tête EBML est endommagé à l’octet %1</translation>
    </message>
    <message>
        <source>the EBML header is incomplete</source>
        <translation>l’en-tête EBML est incomplet</translation>
    </message>
    <message>
        <source>not a Matroska file: its EBML header names the document type &quot;%1&quot;</source>
        <translation>pas un fichier Matroska&#xa0;: son en-tête EBML indique le type de document «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a Matroska file of version %1, newer than this program reads</source>
        <translation>un fichier Matroska de version %1, plus récente que ce que ce programme sait lire</translation>
    </message>
    <message>
        <source>no Segment follows the EBML header</source>
        <translation>aucun Segment ne suit l’en-tête EBML</translation>
    </message>
    <message>
        <source>the file is cut short or damaged before its first Cluster</source>
        <translation>le fichier est tronqué ou endommagé avant son premier Cluster</translation>
    </message>
</context>
<context>
    <name>RuleTexts</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of words: &quot;video, audio, subtitles or all&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>unknown track type %1 in %2 (use %3)</source>
        <translation>type de piste inconnu %1 dans %2 (utilisez %3)</translation>
    </message>
    <message>
        <source>no language codes after &quot;:&quot; in %1</source>
        <translation>aucun code de langue après «&#xa0;:&#xa0;» dans %1</translation>
    </message>
    <message>
        <source>bad language code %1 in %2</source>
        <translation>code de langue incorrect %1 dans %2</translation>
    </message>
    <message>
        <source>empty flag in %1</source>
        <translation>indicateur vide dans %1</translation>
    </message>
    <message>
        <source>unknown flag %1 in %2 (use %3)</source>
        <extracomment>%1 is the flag given, %2 the option (--with), %3 the flags there are.</extracomment>
        <translation>indicateur inconnu %1 dans %2 (utilisez %3)</translation>
    </message>
    <message>
        <source>the flag %1 is both in --with and --without</source>
        <translation>l&apos;indicateur %1 est à la fois dans --with et dans --without</translation>
    </message>
    <message>
        <source>no tracks given</source>
        <translation>aucune piste donnée</translation>
    </message>
    <message>
        <source>empty track rule in %1</source>
        <translation>règle de piste vide dans %1</translation>
    </message>
    <message>
        <source>bad track number %1 (tracks count from 1, as the tree shows them)</source>
        <translation>numéro de piste incorrect %1 (les pistes sont numérotées à partir de 1, comme dans l&apos;arborescence)</translation>
    </message>
    <message>
        <source>empty pattern in %1</source>
        <translation>motif vide dans %1</translation>
    </message>
    <message>
        <source>unknown chapter format %1 (use xml or simple)</source>
        <translation>format de chapitres inconnu %1 (utilisez xml ou simple)</translation>
    </message>
    <message>
        <source>unknown conflict policy %1 (use skip, rename or overwrite)</source>
        <translation>règle de conflit inconnue %1 (utilisez skip, rename ou overwrite)</translation>
    </message>
    <message>
        <source>unknown preset %1 (use %2)</source>
        <translation>préréglage inconnu %1 (utilisez %2)</translation>
    </message>
    <message>
        <source>empty codec pattern</source>
        <translation>motif de codec vide</translation>
    </message>
    <message>
        <source>empty track name</source>
        <translation>nom de piste vide</translation>
    </message>
    <message>
        <source>--timestamps and --cues need tracks: give -t or a track filter</source>
        <translation>--timestamps et --cues nécessitent des pistes&#xa0;: donnez -t ou un filtre de pistes</translation>
    </message>
    <message>
        <source>nothing to extract: give at least one of -t, -a, -c, -g and --cuesheet</source>
        <translation>rien à extraire&#xa0;: donnez au moins une des options -t, -a, -c, -g et --cuesheet</translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot; (%2).</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder &quot;%1&quot; (%2).</source>
        <translation>Impossible de supprimer le dossier «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t move &quot;%1&quot; to &quot;%2&quot; (%3).</source>
        <translation>Impossible de déplacer «&#xa0;%1&#xa0;» vers «&#xa0;%2&#xa0;» (%3).</translation>
    </message>
    <message>
        <source>a symbolic link stands there</source>
        <translation>un lien symbolique s&apos;y trouve</translation>
    </message>
    <message>
        <source>Can&apos;t open folder &quot;%1&quot; (%2).</source>
        <translation>Impossible d&apos;ouvrir le dossier «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside the output folder &quot;%2&quot;.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» est en dehors du dossier de sortie «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was moved or replaced during the run.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» a été déplacé ou remplacé pendant le traitement.</translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>The event log says what was written. Back to extract more, Finish to quit.</source>
        <extracomment>&quot;Back&quot; and &quot;Finish&quot; are the window&apos;s buttons.</extracomment>
        <translation>Le journal des événements indique ce qui a été écrit. Précédent pour extraire autre chose, Terminer pour quitter.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Traitement terminé</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Process Complete with Warnings</source>
        <translation>Traitement terminé avec des avertissements</translation>
    </message>
    <message>
        <source>The event log says what went wrong. Back to extract more, Finish to quit.</source>
        <translation>Le journal des événements indique ce qui n&apos;a pas fonctionné. Précédent pour extraire autre chose, Terminer pour quitter.</translation>
    </message>
    <message>
        <source>Complete with warnings</source>
        <translation>Terminé avec des avertissements</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>Échec du traitement</translation>
    </message>
    <message>
        <source>The event log says why. Back to change settings, Finish to quit.</source>
        <translation>Le journal des événements indique pourquoi. Précédent pour modifier les réglages, Terminer pour quitter.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Traitement interrompu</translation>
    </message>
    <message>
        <source>Nothing of the files at work was kept. Back to change settings, Finish to quit.</source>
        <translation>Aucun des fichiers en cours n&apos;a été conservé. Précédent pour modifier les réglages, Terminer pour quitter.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Process Running</source>
        <translation>Traitement en cours</translation>
    </message>
    <message>
        <source>Wait and Relax...if you want you can abort the process and go back to change settings.</source>
        <translation>Patientez... Vous pouvez aussi interrompre le traitement et revenir en arrière pour modifier les réglages.</translation>
    </message>
    <message>
        <source>The Wizard cannot find the MKVToolnix directory.<byte value="xd"/>
Click on Settings Button to browse it...</source>
        <translation>L&apos;assistant ne trouve pas le dossier de MKVToolNix.<byte value="xd"/>
Cliquez sur le bouton Paramètres pour l&apos;indiquer...</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>write failed</source>
        <translation>échec de l&apos;écriture</translation>
    </message>
    <message>
        <source>Can&apos;t write file %1 (%2)</source>
        <translation>Impossible d&apos;écrire le fichier %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SelectionChoices</name>
    <message>
        <source>fonts</source>
        <extracomment>A kind of attachments: &quot;Attachments: fonts (*.ttf, *.otf)&quot;.</extracomment>
        <translation>polices</translation>
    </message>
    <message>
        <source>images</source>
        <translation>images</translation>
    </message>
    <message>
        <source>other files</source>
        <translation>autres fichiers</translation>
    </message>
    <message numerus="yes">
        <source> — %1 of %n files</source>
        <extracomment>After a choice: in how many of the input files it is.</extracomment>
        <translation>
            <numerusform> — %1 sur %n fichier</numerusform>
            <numerusform> — %1 sur %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A kind of track with its language: &quot;Audio: English (eng)&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>, without a name</source>
        <translation>, sans nom</translation>
    </message>
    <message>
        <source>Attachments: %1 (%2)</source>
        <extracomment>%1 is a kind of attachments (&quot;fonts&quot;), %2 the file name patterns that pick them.</extracomment>
        <translation>Pièces jointes&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Balises</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A file&apos;s size below one kilobyte. English says &quot;bytes&quot; even for one.</extracomment>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>KB</source>
        <extracomment>The unit of a size in kilobytes (1024 bytes), after the number.</extracomment>
        <translation>Kio</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mio</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Gio</translation>
    </message>
</context>
<context>
    <name>StreamListChoices</name>
    <message>
        <source>Cue sheet</source>
        <translation>Fichier CUE</translation>
    </message>
    <message>
        <source>Timestamps of the ticked tracks</source>
        <translation>Horodatages des pistes cochées</translation>
    </message>
    <message>
        <source>Cues of the ticked tracks</source>
        <translation>Repères des pistes cochées</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Balises</translation>
    </message>
    <message numerus="yes">
        <source>Select tracks, chapters and attached streams from your %n input files...</source>
        <translation>
            <numerusform>Sélectionnez les pistes, chapitres et pièces jointes de votre fichier d&apos;entrée...</numerusform>
            <numerusform>Sélectionnez les pistes, chapitres et pièces jointes de vos %n fichiers d&apos;entrée...</numerusform>
        </translation>
    </message>
    <message>
        <source>Select tracks, chapters and attached streams from your input file...</source>
        <translation>Sélectionnez les pistes, chapitres et pièces jointes de votre fichier d&apos;entrée...</translation>
    </message>
</context>
<context>
    <name>StreamTexts</name>
    <message>
        <source> kHz</source>
        <translation> kHz</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <extracomment>A number of audio channels: &quot;6 ch&quot;.</extracomment>
        <translation>%1 can.</translation>
    </message>
    <message>
        <source>Track %1: %2</source>
        <extracomment>%1 is the track&apos;s number, %2 its type (&quot;Audio&quot;).</extracomment>
        <translation>Piste %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <translation>Codec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Codec ID: %1</source>
        <translation>Identifiant de codec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Langue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>Flags: %1</source>
        <extracomment>&quot;none&quot;: no flag is set.</extracomment>
        <translation>Indicateurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Image&#xa0;: %1</translation>
    </message>
    <message>
        <source>, shown at %1x%2</source>
        <translation>, affichée en %1x%2</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Canaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sampling rate: %1</source>
        <translation>Fréquence d&apos;échantillonnage&#xa0;: %1</translation>
    </message>
    <message>
        <source> (output %1)</source>
        <translation> (sortie %1)</translation>
    </message>
    <message>
        <source>Bit depth: %1</source>
        <translation>Profondeur de bits&#xa0;: %1</translation>
    </message>
    <message>
        <source>Track number in the file: %1; mkvextract ID: %2; UID: %3</source>
        <translation>Numéro de piste dans le fichier&#xa0;: %1&#xa0;; ID mkvextract&#xa0;: %2&#xa0;; UID&#xa0;: %3</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <extracomment>%1 is the attachment&apos;s number, %2 its file name.</extracomment>
        <translation>Pièce jointe %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>MIME type: %1</source>
        <translation>Type MIME&#xa0;: %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Taille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Description&#xa0;: %1</translation>
    </message>
    <message>
        <source>mkvextract ID: %1; UID: %2</source>
        <translation>ID mkvextract&#xa0;: %1&#xa0;; UID&#xa0;: %2</translation>
    </message>
    <message>
        <source>mkvextract cannot extract it; UID: %1</source>
        <translation>mkvextract ne peut pas l&apos;extraire&#xa0;; UID&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n chapitre</numerusform>
            <numerusform>%n chapitres</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>Chapters Entry %1: %2</source>
        <extracomment>A chapter edition&apos;s row on page 2: its number, then &quot;4 chapters&quot;.</extracomment>
        <translation>Édition de chapitres %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Chapters Entry %1 of %2: %3</source>
        <extracomment>%1 is the edition&apos;s number, %2 how many editions the file has, %3 &quot;4 chapters&quot;.</extracomment>
        <translation>Édition de chapitres %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Flags: none</source>
        <translation>Indicateurs&#xa0;: aucun</translation>
    </message>
    <message>
        <source>UID: %1</source>
        <translation>UID&#xa0;: %1</translation>
    </message>
    <message>
        <source>mkvextract writes the chapters of every entry into one file.</source>
        <translation>mkvextract écrit les chapitres de toutes les éditions dans un seul fichier.</translation>
    </message>
</context>
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation>Sorties en conflit</translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation>Écraser remplace les fichiers existants (les sorties de ce traitement ne se remplacent jamais entre elles). Conserver les deux numérote les nouveaux fichiers&#xa0;: «&#xa0;movie_Track2 (2).ac3&#xa0;». Ignorer laisse ces sorties de côté.</translation>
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
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>Emplacement des fichiers extraits&#xa0;; si vide, le dossier de chaque fichier</translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation>Arborescence des informations</translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation>Une racine par fichier d&apos;entrée&#xa0;; le menu contextuel ajoute, retire et enregistre des fichiers</translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation>&amp;Entrée&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation>S&amp;ortie&#xa0;:</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>Choix de l&apos;entrée et de la sortie</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>Sélectionnez votre fichier d&apos;entrée et choisissez un dossier de sortie...</translation>
    </message>
    <message>
        <source>Files not read or damaged</source>
        <translation>Fichiers non lus ou endommagés</translation>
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
        <translation>Veuillez patienter... Le traitement est en cours&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation>Voulez-vous vraiment quitter l&apos;assistant&#xa0;?</translation>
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
        <translation>Enregistrer les chapitres en&#xa0;:</translation>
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
        <translation>Cochez ce qu&apos;il faut extraire&#xa0;; la touche Espace coche la ligne actuelle</translation>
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
        <translation>; une «&#xa0;/&#xa0;» crée des dossiers</translation>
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
        <translation>&amp;Dossier de MKVToolNix&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation>&amp;Noms des pistes extraites&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation>&amp;Langue (au prochain démarrage)&#xa0;:</translation>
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
        <translation>Exemple&#xa0;: %1</translation>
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
<context>
    <name>ToolLocation</name>
    <message>
        <source>mkvextract &quot;%1&quot; is not on the PATH</source>
        <translation>mkvextract «&#xa0;%1&#xa0;» n&apos;est pas dans le PATH</translation>
    </message>
    <message>
        <source>mkvextract &quot;%1&quot; is not a program that can be run</source>
        <translation>mkvextract «&#xa0;%1&#xa0;» n&apos;est pas un programme exécutable</translation>
    </message>
    <message>
        <source>mkvextract is neither in the MKVToolNix folder %1 of the wizard&apos;s settings nor on the PATH; give --mkvextract</source>
        <translation>mkvextract n&apos;est ni dans le dossier de MKVToolNix %1 des paramètres de l&apos;assistant ni dans le PATH&#xa0;; donnez --mkvextract</translation>
    </message>
    <message>
        <source>mkvextract is not on the PATH, and the wizard&apos;s settings name no MKVToolNix folder; give --mkvextract</source>
        <translation>mkvextract n&apos;est pas dans le PATH et les paramètres de l&apos;assistant n&apos;indiquent aucun dossier de MKVToolNix&#xa0;; donnez --mkvextract</translation>
    </message>
</context>
<context>
    <name>ToolVersion</name>
    <message>
        <source>&quot;%1&quot; did not answer --version within %2 seconds.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas répondu à --version dans les %2 secondes.</translation>
    </message>
    <message>
        <source>Can&apos;t tell the version of &quot;%1&quot; from its answer to --version: &quot;%2&quot;.</source>
        <translation>Impossible de déterminer la version de «&#xa0;%1&#xa0;» d&apos;après sa réponse à --version&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mkvextract %2; version %3 or later is needed.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version, %3 the oldest major version that works.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est mkvextract %2&#xa0;; la version %3 ou ultérieure est requise.</translation>
    </message>
</context>
<context>
    <name>TrackCulprit</name>
    <message>
        <source>track %1 (mkvextract ID %2): %3</source>
        <extracomment>%1 is the track&apos;s number, %2 mkvextract&apos;s number for it, %3 mkvextract&apos;s error.</extracomment>
        <translation>piste %1 (ID mkvextract %2)&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>TrackFlag</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Forcée</translation>
    </message>
    <message>
        <source>Hearing impaired</source>
        <translation>Pour malentendants</translation>
    </message>
    <message>
        <source>Visual impaired</source>
        <translation>Pour malvoyants</translation>
    </message>
    <message>
        <source>Text descriptions</source>
        <translation>Descriptions textuelles</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivée</translation>
    </message>
</context>
<context>
    <name>TrackFlagText</name>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forcée</translation>
    </message>
    <message>
        <source>hearing impaired</source>
        <translation>pour malentendants</translation>
    </message>
    <message>
        <source>visual impaired</source>
        <translation>pour malvoyants</translation>
    </message>
    <message>
        <source>text descriptions</source>
        <translation>descriptions textuelles</translation>
    </message>
    <message>
        <source>original</source>
        <translation>originale</translation>
    </message>
    <message>
        <source>commentary</source>
        <translation>commentaire</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivée</translation>
    </message>
</context>
<context>
    <name>TrackType</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complexe</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
</context>
<context>
    <name>UncatCommand</name>
    <message>
        <source>on the PATH</source>
        <extracomment>The last of the places searched: &quot;in /opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>dans le PATH</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of places: &quot;/opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The Uncat tool (%1) cannot be found in %2.<byte value="xd"/>
Put it in one of these folders, or set the MKVToolNix folder in the settings to the folder that holds it...</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the places searched.</extracomment>
        <translation>L&apos;outil Uncat (%1) est introuvable dans %2.<byte value="xd"/>
Placez-le dans l&apos;un de ces dossiers, ou indiquez dans les paramètres, comme dossier de MKVToolNix, le dossier qui le contient...</translation>
    </message>
</context>
<context>
    <name>UncatRun</name>
    <message>
        <source>Uncat is running...</source>
        <translation>Uncat est en cours d&apos;exécution...</translation>
    </message>
    <message>
        <source>Uncat operation aborted.</source>
        <translation>Opération Uncat interrompue.</translation>
    </message>
    <message>
        <source>Uncat operation failed.</source>
        <translation>Échec de l&apos;opération Uncat.</translation>
    </message>
    <message>
        <source>Uncat operation finished.</source>
        <translation>Opération Uncat terminée.</translation>
    </message>
</context>
<context>
    <name>WizardHelp</name>
    <message>
        <source>Shows what Matroska files hold and extracts their tracks, attachments, chapters, tags and more.</source>
        <translation>Montre le contenu des fichiers Matroska et en extrait les pistes, pièces jointes, chapitres, balises et plus encore.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Matroska files or folders to open, as a drop would.</source>
        <translation>Fichiers Matroska ou dossiers à ouvrir, comme par un glisser-déposer.</translation>
    </message>
</context>
<context>
    <name>WizardPlan</name>
    <message>
        <source>The preset of the tracks&apos; names is unknown: &quot;%1&quot;.</source>
        <translation>Le préréglage des noms de pistes est inconnu&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The pattern of the tracks&apos; names cannot be used: %1.</source>
        <translation>Le modèle des noms de pistes est inutilisable&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>WizardRun</name>
    <message>
        <source><byte value="xd"/>
Click on Settings Button to change it...</source>
        <translation><byte value="xd"/>
Cliquez sur le bouton Paramètres pour le modifier...</translation>
    </message>
    <message>
        <source>Check one Track at least...</source>
        <translation>Cochez au moins une piste...</translation>
    </message>
    <message>
        <source>Extraction is running...</source>
        <translation>Extraction en cours...</translation>
    </message>
    <message>
        <source>%1 written (%2)</source>
        <extracomment>%1 is the file written, %2 its size.</extracomment>
        <translation>%1 écrit (%2)</translation>
    </message>
    <message>
        <source>Extraction failed.</source>
        <translation>Échec de l&apos;extraction.</translation>
    </message>
    <message>
        <source>Extraction aborted.</source>
        <translation>Extraction interrompue.</translation>
    </message>
    <message>
        <source>Extraction complete with warnings.</source>
        <translation>Extraction terminée avec des avertissements.</translation>
    </message>
    <message>
        <source>Extraction complete successfully.</source>
        <translation>Extraction terminée avec succès.</translation>
    </message>
</context>
<context>
    <name>WizardSettings</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Impossible d&apos;écrire dans %1 (%2)</translation>
    </message>
    <message>
        <source>its new text could not be made in %1</source>
        <translation>son nouveau texte n&apos;a pas pu être créé dans %1</translation>
    </message>
</context>
</TS>
