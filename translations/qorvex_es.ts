<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BatchRun</name>
    <message>
        <source>Not started.</source>
        <translation>No iniciado.</translation>
    </message>
</context>
<context>
    <name>ByteCopy</name>
    <message>
        <source>the attachment has no data element</source>
        <translation>el adjunto no tiene elemento de datos</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>No se puede leer «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t create &quot;%1&quot; (%2).</source>
        <translation>No se puede crear «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t write &quot;%1&quot; (%2).</source>
        <translation>No se puede escribir «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t copy to &quot;%1&quot; (%2).</source>
        <translation>No se puede copiar a «%1» (%2).</translation>
    </message>
    <message>
        <source>the file ends inside the attachment&apos;s data</source>
        <translation>el archivo termina dentro de los datos del adjunto</translation>
    </message>
</context>
<context>
    <name>CodecNames</name>
    <message>
        <source>Cannot read the codec names file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo de nombres de códecs «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Estado de salida:</translation>
    </message>
</context>
<context>
    <name>ConflictList</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>Counts of outputs in the way, in a list: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%n pista</numerusform>
            <numerusform>%n pistas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments</source>
        <translation>
            <numerusform>%n adjunto</numerusform>
            <numerusform>%n adjuntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter files</source>
        <translation>
            <numerusform>%n archivo de capítulos</numerusform>
            <numerusform>%n archivos de capítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tag files</source>
        <translation>
            <numerusform>%n archivo de etiquetas</numerusform>
            <numerusform>%n archivos de etiquetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue sheets</source>
        <translation>
            <numerusform>%n archivo CUE</numerusform>
            <numerusform>%n archivos CUE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n timestamp files</source>
        <translation>
            <numerusform>%n archivo de marcas de tiempo</numerusform>
            <numerusform>%n archivos de marcas de tiempo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cue files</source>
        <translation>
            <numerusform>%n archivo de índices</numerusform>
            <numerusform>%n archivos de índices</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 &quot;%2&quot;</source>
        <extracomment>%1 is the track&apos;s number, %2 its name.</extracomment>
        <translation>pista %1 «%2»</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>pista %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <extracomment>%1 is the attachment&apos;s file name.</extracomment>
        <translation>adjunto %1</translation>
    </message>
    <message>
        <source>timestamps of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>marcas de tiempo de %1</translation>
    </message>
    <message>
        <source>cues of %1</source>
        <extracomment>%1 names the track: &quot;track 5 &quot;Signs &amp; Songs&quot;&quot;.</extracomment>
        <translation>índices de %1</translation>
    </message>
    <message>
        <source>%1: %2 — %3</source>
        <extracomment>%1 names the output (&quot;track 2&quot;), %2 is its file, %3 why it is in the way.</extracomment>
        <translation>%1: %2 — %3</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs of this extraction exist already or have the name of another</source>
        <translation>
            <numerusform>%n salida de esta extracción ya existe o tiene el nombre de otra</numerusform>
            <numerusform>%n salidas de esta extracción ya existen o tienen el nombre de otra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2, in %n files.</source>
        <extracomment>%1 says how many outputs are in the way, %2 counts them by kind: &quot;2 tracks, 1 attachment&quot;.</extracomment>
        <translation>
            <numerusform>%1: %2, en %n archivo.</numerusform>
            <numerusform>%1: %2, en %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source> Left as they are, unchanged: %1.</source>
        <extracomment>%1 says how many outputs are already in place, or the same as another: &quot;3 outputs already in place&quot;.</extracomment>
        <translation> Se dejan tal como están: %1.</translation>
    </message>
    <message>
        <source>An output of this extraction exists already or has the name of another</source>
        <translation>Una salida de esta extracción ya existe o tiene el nombre de otra</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %n conflicts</source>
        <extracomment>%1 is an input file, %n how many of its outputs are in the way.</extracomment>
        <translation>
            <numerusform>%1 — %n conflicto</numerusform>
            <numerusform>%1 — %n conflictos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n outputs the same as another of this run</source>
        <translation>
            <numerusform>%n salida igual a otra de esta extracción</numerusform>
            <numerusform>%n salidas iguales a otra de esta extracción</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditionFlagText</name>
    <message>
        <source>hidden</source>
        <translation>oculta</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminada</translation>
    </message>
    <message>
        <source>ordered</source>
        <translation>ordenada</translation>
    </message>
</context>
<context>
    <name>ExtractCommand</name>
    <message>
        <source>the folder of the report %1 does not exist</source>
        <translation>la carpeta del informe %1 no existe</translation>
    </message>
    <message>
        <source>the report %1 is a folder</source>
        <translation>el informe %1 es una carpeta</translation>
    </message>
    <message>
        <source>  %1 (%2 of %3)</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file it comes from.</extracomment>
        <translation>  %1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>No se puede leer la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>No se encontró ningún archivo Matroska</translation>
    </message>
    <message>
        <source>%1; these outputs need it:</source>
        <translation>%1; estas salidas lo necesitan:</translation>
    </message>
    <message>
        <source>nothing to extract: no input holds what the selection asks for</source>
        <translation>nada que extraer: ninguna entrada contiene lo que pide la selección</translation>
    </message>
    <message numerus="yes">
        <source>nothing was written: %n outputs are in the way; choose --on-conflict skip, rename or overwrite:</source>
        <translation>
            <numerusform>no se escribió nada: %n salida está en conflicto; elija --on-conflict skip, rename u overwrite:</numerusform>
            <numerusform>no se escribió nada: %n salidas están en conflicto; elija --on-conflict skip, rename u overwrite:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExtractHelp</name>
    <message>
        <source>Extracts tracks, attachments, chapters, tags and more from Matroska files by rules: attachments and text subtitles (SRT, ASS/SSA, WebVTT) by its own writers, which read only what they need, everything else with MKVToolNix&apos;s mkvextract (one call per input). Outputs go into a private folder inside the output folder, then are moved into place; nothing is overwritten or left half-written.</source>
        <translation>Extrae pistas, adjuntos, capítulos, etiquetas y más de archivos Matroska según reglas: los adjuntos y los subtítulos de texto (SRT, ASS/SSA, WebVTT) con sus propios módulos de escritura, que leen solo lo que necesitan, y todo lo demás con mkvextract de MKVToolNix (una llamada por entrada). Las salidas se escriben en una carpeta privada dentro de la carpeta de salida y luego se mueven a su lugar; nada se sobrescribe ni queda escrito a medias.</translation>
    </message>
    <message>
        <source>INPUT: Matroska files (.mkv .mka .mks .webm; a file named explicitly is tried whatever its extension) or folders, searched recursively for those four extensions, in a stable (sorted) order.</source>
        <translation>INPUT: archivos Matroska (.mkv .mka .mks .webm; un archivo indicado explícitamente se intenta leer sea cual sea su extensión) o carpetas, en las que se buscan recursivamente esas cuatro extensiones, en un orden estable (ordenado).</translation>
    </message>
    <message>
        <source>Selection (at least one of -t, -a, -c, -g, --cuesheet must select something):</source>
        <extracomment>The option names (-t, --cuesheet) and the value names in capitals (RULES, GLOB) stay as they are.</extracomment>
        <translation>Selección (al menos una de las opciones -t, -a, -c, -g, --cuesheet debe seleccionar algo):</translation>
    </message>
    <message>
        <source>which tracks: &quot;all&quot;; track numbers as the tree shows them, &quot;1,3&quot; (in each input file; a file without one is told); or rules TYPE[:LANGS] joined by &quot;,&quot;, TYPE = %1 (also sub, subs, subtitle), LANGS = language codes joined by &quot;+&quot;: &quot;audio:jpn,subtitles:eng+und&quot;. A code &quot;pt&quot; or &quot;por&quot; matches ISO 639-2 &quot;por&quot; and BCP 47 &quot;pt&quot;, &quot;pt-BR&quot;, &quot;pt-PT&quot;; &quot;pt-BR&quot; matches only that; &quot;und&quot; matches tracks marked undetermined (a track without a language element counts as &quot;eng&quot;, Matroska&apos;s default)</source>
        <translation>qué pistas: «all»; números de pista tal como los muestra el árbol, «1,3» (en cada archivo de entrada; se avisa de un archivo que no tenga alguno); o reglas TYPE[:LANGS] unidas por «,», TYPE = %1 (también sub, subs, subtitle), LANGS = códigos de idioma unidos por «+»: «audio:jpn,subtitles:eng+und». Un código «pt» o «por» coincide con «por» de ISO 639-2 y con «pt», «pt-BR», «pt-PT» de BCP 47; «pt-BR» solo coincide consigo mismo; «und» coincide con las pistas marcadas como indeterminadas (una pista sin elemento de idioma cuenta como «eng», el valor predeterminado de Matroska)</translation>
    </message>
    <message>
        <source>only tracks whose codec ID matches GLOB (&quot;S_TEXT/*&quot;, &quot;A_AAC*&quot;)</source>
        <translation>solo las pistas cuyo ID de códec coincide con GLOB («S_TEXT/*», «A_AAC*»)</translation>
    </message>
    <message>
        <source>only tracks whose name contains TEXT (case-insensitive)</source>
        <translation>solo las pistas cuyo nombre contiene TEXT (sin distinguir mayúsculas y minúsculas)</translation>
    </message>
    <message>
        <source>only tracks with every one of these flags set</source>
        <translation>solo las pistas que tienen todos estos indicadores</translation>
    </message>
    <message>
        <source>only tracks with none of these flags set. FLAGS: comma-separated, of %1. Without -t, --codec, --track-name, --with and --without filter all tracks</source>
        <translation>solo las pistas que no tienen ninguno de estos indicadores. FLAGS: separados por comas, de entre %1. Sin -t, --codec, --track-name, --with y --without filtran todas las pistas</translation>
    </message>
    <message>
        <source>attachments: alone, all of them; with GLOBS (comma-separated) only those whose stored name or MIME type matches one (&quot;*.ttf,*.otf&quot;, &quot;font/*&quot;), given as &quot;--attachments=GLOBS&quot; or &quot;-aGLOBS&quot;</source>
        <translation>adjuntos: sin valor, todos; con GLOBS (separados por comas), solo aquellos cuyo nombre guardado o tipo MIME coincide con alguno («*.ttf,*.otf», «font/*»), indicados como «--attachments=GLOBS» o «-aGLOBS»</translation>
    </message>
    <message>
        <source>the chapters, FORMAT xml or simple, or both: &quot;xml,simple&quot; (or -c twice)</source>
        <translation>los capítulos, FORMAT xml o simple, o ambos: «xml,simple» (o -c dos veces)</translation>
    </message>
    <message>
        <source>the tags (XML)</source>
        <translation>las etiquetas (XML)</translation>
    </message>
    <message>
        <source>a cue sheet</source>
        <translation>un archivo CUE</translation>
    </message>
    <message>
        <source>the timestamps (v2) of every selected track</source>
        <translation>las marcas de tiempo (v2) de cada pista seleccionada</translation>
    </message>
    <message>
        <source>the cues of every selected track that has cue points (mkvmerge writes them for video tracks, and for audio in files without video)</source>
        <translation>los índices de cada pista seleccionada que tenga puntos de índice (mkvmerge los escribe para las pistas de vídeo, y para el audio en archivos sin vídeo)</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>output folder, made when missing (default: each input&apos;s own folder); a file there or on its way is refused</source>
        <translation>carpeta de salida, que se crea si falta (predeterminada: la carpeta de cada entrada); se rechaza si hay un archivo en ese lugar o en su ruta</translation>
    </message>
    <message>
        <source>track output names (default &quot;{file}_Track{number}.{ext}&quot;); placeholders %1; a &quot;/&quot; makes subfolders; separators before a placeholder that gives nothing are dropped</source>
        <translation>nombres de las pistas extraídas (predeterminado «{file}_Track{number}.{ext}»); variables %1; una «/» crea subcarpetas; se eliminan los separadores que preceden a una variable vacía</translation>
    </message>
    <message>
        <source>track output names that a media server reads beside the video: %1; tracks of one input that would get the same name get their track name (or &quot;Track N&quot;) after {file}; not with -n</source>
        <translation>nombres de las pistas extraídas que un servidor multimedia lee junto al vídeo: %1; las pistas de una misma entrada que recibirían el mismo nombre reciben su nombre de pista (o «Track N») después de {file}; no junto con -n</translation>
    </message>
    <message>
        <source>a subfolder per input for all its outputs, e.g. &quot;{file}&quot; (other outputs: &quot;{file}_Chapters.xml&quot; / &quot;{file}_Chapters.txt&quot;, &quot;{file}_Tags.xml&quot;, &quot;{file}.cue&quot;, &quot;{file}_Track{number}_timestamps.txt&quot;, &quot;{file}_Track{number}_cues.txt&quot;; attachments keep their stored names)</source>
        <translation>una subcarpeta por entrada para todas sus salidas, p. ej. «{file}» (otras salidas: «{file}_Chapters.xml» / «{file}_Chapters.txt», «{file}_Tags.xml», «{file}.cue», «{file}_Track{number}_timestamps.txt», «{file}_Track{number}_cues.txt»; los adjuntos conservan sus nombres guardados)</translation>
    </message>
    <message>
        <source>skip | rename | overwrite; without it, outputs that already exist or collide stop the run before anything is written, and are listed (status 4). An attachment whose very bytes stand at its path, or are written there by another input, is unchanged: no conflict, not written twice. Under rename and overwrite any other output whose bytes turn out to stand where it was to go is unchanged too, so that a run made again writes nothing twice</source>
        <translation>skip | rename | overwrite; sin esta opción, las salidas que ya existen o que coinciden entre sí detienen el proceso antes de escribir nada y se listan (estado 4). Un adjunto cuyos mismos bytes ya están en su ruta, o que otra entrada escribe allí, queda sin cambios: no hay conflicto ni se escribe dos veces. Con rename y overwrite, cualquier otra salida cuyos bytes ya estén en su destino también queda sin cambios, de modo que repetir el proceso no escribe nada dos veces</translation>
    </message>
    <message>
        <source>inputs extracted at once (default 1)</source>
        <translation>entradas extraídas a la vez (predeterminado 1)</translation>
    </message>
    <message>
        <source>print the plan (each output path, each selected track left out, the command line); write nothing but the report</source>
        <translation>mostrar el plan (cada ruta de salida, cada pista seleccionada que se deja fuera, la línea de órdenes); no escribir nada salvo el informe</translation>
    </message>
    <message>
        <source>write a JSON report of the run to FILE (&quot;-&quot; = standard output; its keys: REPORT FORMAT in the manual page); with --dry-run, the plan in its form (outcome &quot;planned&quot;)</source>
        <translation>escribir un informe JSON del proceso en FILE («-» = salida estándar; sus claves: REPORT FORMAT en la página de manual); con --dry-run, el plan en ese formato (outcome «planned»)</translation>
    </message>
    <message>
        <source>the mkvextract to run (default: the wizard&apos;s settings, then PATH); not needed when only native writers run</source>
        <translation>el mkvextract que se ejecuta (predeterminado: las opciones del asistente y después PATH); no hace falta cuando solo actúan los módulos de escritura propios</translation>
    </message>
    <message>
        <source>auto | native | mkvextract (default auto: our own writers where they can, mkvextract for the rest and where they give way); native: our own writers only, what needs mkvextract is not written; mkvextract: the tool for everything</source>
        <translation>auto | native | mkvextract (predeterminado auto: nuestros propios módulos de escritura donde pueden, mkvextract para el resto y donde ellos desisten); native: solo nuestros módulos de escritura, lo que necesita mkvextract no se escribe; mkvextract: la herramienta para todo</translation>
    </message>
    <message>
        <source>no progress and no per-file lines; only errors</source>
        <translation>sin progreso ni líneas por archivo; solo errores</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>esta ayuda</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la versión</translation>
    </message>
    <message>
        <source>every argument after it is an input</source>
        <translation>cada argumento posterior es una entrada</translation>
    </message>
    <message>
        <source>Results (each file written, each input&apos;s outcome, each selected track left out because mkvextract cannot write its codec) on standard output; messages on standard error. Progress on standard error: on a terminal, while the program is in the foreground and once the run has lasted a second, one line redrawn in place with a bar for the whole run, the current file and an estimate of the time left; elsewhere a plain line per input started. Ctrl-C aborts cleanly (the tool is killed, partial files and private folders removed).</source>
        <translation>Resultados (cada archivo escrito, el resultado de cada entrada, cada pista seleccionada que se deja fuera porque mkvextract no puede escribir su códec) en la salida estándar; mensajes en la salida de error estándar. Progreso en la salida de error estándar: en un terminal, mientras el programa está en primer plano y una vez que el proceso ha durado un segundo, una línea que se redibuja en su sitio con una barra para todo el proceso, el archivo actual y una estimación del tiempo restante; en otro caso, una línea simple por cada entrada iniciada. Ctrl-C interrumpe limpiamente (se detiene la herramienta y se eliminan los archivos parciales y las carpetas privadas).</translation>
    </message>
    <message>
        <source>all done, or nothing to do: every output already in place, unchanged</source>
        <translation>todo hecho, o nada que hacer: cada salida ya está en su sitio, sin cambios</translation>
    </message>
    <message>
        <source>done, with warnings, or a selected track left out (an input whose every selected track is left out is skipped; also a track mkvextract failed on, the others written without it, and a track number a file does not have), or selected tracks or attachments past the reader&apos;s limits not read, or chapters, tags or cues asked of a file that has none and gave nothing else</source>
        <translation>hecho con advertencias, o una pista seleccionada dejada fuera (se omite una entrada cuyas pistas seleccionadas se dejan todas fuera; también una pista en la que mkvextract falló, con las demás escritas sin ella, y un número de pista que un archivo no tiene), o pistas o adjuntos seleccionados más allá de los límites del lector sin leer, o capítulos, etiquetas o índices pedidos a un archivo que no los tiene y no dio nada más</translation>
    </message>
    <message>
        <source>some input refused or failed (the others still extracted), a folder could not be searched, or the report could not be written</source>
        <translation>alguna entrada rechazada o fallida (las demás se extrajeron igualmente), una carpeta en la que no se pudo buscar, o el informe no se pudo escribir</translation>
    </message>
    <message>
        <source>bad arguments or nothing selected (also: mkvextract missing, when some output needs it, older than version 17, or not answering --version within 10 seconds)</source>
        <translation>argumentos incorrectos o nada seleccionado (también: falta mkvextract cuando alguna salida lo necesita, es anterior a la versión 17 o no responde a --version en 10 segundos)</translation>
    </message>
    <message>
        <source>outputs in the way without --on-conflict: nothing was written</source>
        <translation>salidas en conflicto sin --on-conflict: no se escribió nada</translation>
    </message>
    <message>
        <source>aborted by Ctrl-C (SIGTERM and SIGHUP abort as cleanly: 143, 129)</source>
        <translation>interrumpido con Ctrl-C (SIGTERM y SIGHUP interrumpen igual de limpiamente: 143, 129)</translation>
    </message>
</context>
<context>
    <name>ExtractOptions</name>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 se indica más de una vez</translation>
    </message>
    <message>
        <source>bad writer &quot;%1&quot; (use auto, native or mkvextract)</source>
        <translation>modo de escritura «%1» incorrecto (use auto, native o mkvextract)</translation>
    </message>
    <message>
        <source>bad number of jobs &quot;%1&quot; (use 1 to %2)</source>
        <translation>número de tareas «%1» incorrecto (use de 1 a %2)</translation>
    </message>
    <message>
        <source>the output folder %1 is not a folder</source>
        <translation>la carpeta de salida %1 no es una carpeta</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2 is not a folder</source>
        <translation>no se puede crear la carpeta de salida %1: %2 no es una carpeta</translation>
    </message>
    <message>
        <source>Try &apos;qorvex-extract --help&apos; for more information.</source>
        <translation>Pruebe «qorvex-extract --help» para más información.</translation>
    </message>
    <message>
        <source>--preset and --names cannot be given together</source>
        <translation>--preset y --names no se pueden indicar a la vez</translation>
    </message>
    <message>
        <source>empty output folder</source>
        <translation>carpeta de salida vacía</translation>
    </message>
    <message>
        <source>empty report file name</source>
        <translation>nombre de archivo del informe vacío</translation>
    </message>
    <message>
        <source>empty mkvextract path</source>
        <translation>ruta de mkvextract vacía</translation>
    </message>
    <message>
        <source>no input file or folder given</source>
        <translation>no se indicó ningún archivo ni carpeta de entrada</translation>
    </message>
    <message>
        <source>no file %1; did you mean -a%2?</source>
        <translation>no existe el archivo %1; ¿quiso decir -a%2?</translation>
    </message>
</context>
<context>
    <name>ExtractRun</name>
    <message>
        <source>  error: %1</source>
        <extracomment>Before one of mkvextract&apos;s error messages, shown as the tool wrote it.</extracomment>
        <translation>  error: %1</translation>
    </message>
    <message>
        <source>  warning: %1</source>
        <extracomment>Before one of mkvextract&apos;s warnings, shown as the tool wrote it.</extracomment>
        <translation>  advertencia: %1</translation>
    </message>
    <message>
        <source>Can&apos;t write the report to standard output (%1)</source>
        <translation>No se puede escribir el informe en la salida estándar (%1)</translation>
    </message>
    <message>
        <source>aborting: stopping mkvextract and removing its partial files...</source>
        <translation>interrumpiendo: deteniendo mkvextract y eliminando sus archivos parciales...</translation>
    </message>
    <message>
        <source>Nothing was extracted.</source>
        <translation>No se extrajo nada.</translation>
    </message>
</context>
<context>
    <name>InfoCommand</name>
    <message>
        <source>Try &apos;qorvex-info --help&apos; for more information.</source>
        <translation>Pruebe «qorvex-info --help» para más información.</translation>
    </message>
    <message>
        <source>--xml and --json cannot be used together</source>
        <translation>--xml y --json no se pueden usar a la vez</translation>
    </message>
    <message>
        <source>no file or folder given</source>
        <translation>no se indicó ningún archivo ni carpeta</translation>
    </message>
    <message>
        <source>Can&apos;t write to standard output (%1)</source>
        <translation>No se puede escribir en la salida estándar (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t read folder %1 (%2)</source>
        <translation>No se puede leer la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>No Matroska file found</source>
        <translation>No se encontró ningún archivo Matroska</translation>
    </message>
</context>
<context>
    <name>InfoHelp</name>
    <message>
        <source>Prints the information of each Matroska file (.mkv, .mka, .mks, .webm): by default its information tree as the wizard shows it, one line per node, indented by tabs, in UTF-8. A file named explicitly is read whatever its extension; a folder is searched recursively for those four extensions, in sorted order.</source>
        <translation>Muestra la información de cada archivo Matroska (.mkv, .mka, .mks, .webm): de forma predeterminada, su árbol de información tal como lo muestra el asistente, una línea por nodo, sangrada con tabuladores, en UTF-8. Un archivo indicado explícitamente se lee sea cual sea su extensión; en una carpeta se buscan recursivamente esas cuatro extensiones, en orden.</translation>
    </message>
    <message>
        <source>print the XML export instead: one tree2xml document holding one item per file</source>
        <extracomment>The option names (--xml, --json), tree2xml and JSON KEYS stay as they are.</extracomment>
        <translation>mostrar en su lugar la exportación XML: un documento tree2xml con un item por archivo</translation>
    </message>
    <message>
        <source>print the typed record instead: one JSON array holding one object per file, also for a file that could not be opened (its keys: JSON KEYS in the manual page)</source>
        <translation>mostrar en su lugar el registro con tipos: una matriz JSON con un objeto por archivo, también para un archivo que no se pudo abrir (sus claves: JSON KEYS en la página de manual)</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>every argument after it is a file or folder</source>
        <translation>cada argumento posterior es un archivo o una carpeta</translation>
    </message>
    <message>
        <source>every file was read</source>
        <translation>se leyeron todos los archivos</translation>
    </message>
    <message>
        <source>a file could not be opened or a folder could not be searched (&quot;Can&apos;t read folder ...&quot; on standard error; the other files are still read), or the output could not be written</source>
        <translation>no se pudo abrir un archivo o buscar en una carpeta («No se puede leer la carpeta ...» en la salida de error estándar; los demás archivos se leen igualmente), o no se pudo escribir la salida</translation>
    </message>
    <message>
        <source>a file is not Matroska or its reading failed; its tree is printed as far as the reading got (the file name and its size)</source>
        <translation>un archivo no es Matroska o su lectura falló; se muestra su árbol hasta donde llegó la lectura (el nombre del archivo y su tamaño)</translation>
    </message>
    <message>
        <source>wrong arguments</source>
        <translation>argumentos incorrectos</translation>
    </message>
    <message>
        <source>When both 1 and 2 happen, the status is 1. Each file not read is named on standard error with why (&quot;qorvex-info: notes.mkv: not a Matroska file&quot;).</source>
        <translation>Cuando ocurren 1 y 2 a la vez, el estado es 1. Cada archivo no leído se nombra en la salida de error estándar con el motivo («qorvex-info: notes.mkv: no es un archivo Matroska»).</translation>
    </message>
</context>
<context>
    <name>InfoOutcome</name>
    <message>
        <source>not a Matroska file</source>
        <translation>no es un archivo Matroska</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file could not be opened</source>
        <translation>no se pudo abrir el archivo</translation>
    </message>
</context>
<context>
    <name>InfoTree</name>
    <message>
        <source>Size : %1</source>
        <translation>Tamaño : %1</translation>
    </message>
    <message>
        <source>FrameRate : %1</source>
        <translation>Velocidad de fotogramas : %1</translation>
    </message>
    <message>
        <source>Pixel Width : %1</source>
        <translation>Anchura en píxeles : %1</translation>
    </message>
    <message>
        <source>Pixel Height :%1</source>
        <extracomment>English has always shown no space after this colon.</extracomment>
        <translation>Altura en píxeles : %1</translation>
    </message>
    <message>
        <source>Display Width : %1</source>
        <translation>Anchura de visualización : %1</translation>
    </message>
    <message>
        <source>Display Height : %1</source>
        <translation>Altura de visualización : %1</translation>
    </message>
    <message>
        <source>Sampling Frequency : %1</source>
        <translation>Frecuencia de muestreo : %1</translation>
    </message>
    <message>
        <source>Output Sampling Frequency : %1</source>
        <translation>Frecuencia de muestreo de salida : %1</translation>
    </message>
    <message>
        <source>Channels : %1</source>
        <translation>Canales : %1</translation>
    </message>
    <message>
        <source>Bit Depth : %1</source>
        <translation>Profundidad de bits : %1</translation>
    </message>
    <message>
        <source>Track %1 [%2]</source>
        <extracomment>A track&apos;s node: %1 its number, %2 its type (&quot;Video&quot;).</extracomment>
        <translation>Pista %1 [%2]</translation>
    </message>
    <message>
        <source>Codec : %1</source>
        <translation>Códec : %1</translation>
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
        <translation>Nombre : %1</translation>
    </message>
    <message>
        <source>Language : %1 (%2)</source>
        <extracomment>%1 is the language&apos;s English name, %2 its code: &quot;English (eng)&quot;.</extracomment>
        <translation>Idioma : %1 (%2)</translation>
    </message>
    <message>
        <source>Language BCP 47 : %1</source>
        <translation>Idioma BCP 47 : %1</translation>
    </message>
    <message>
        <source>Flags : %1</source>
        <translation>Indicadores : %1</translation>
    </message>
    <message>
        <source>Track %1 : %2 %3</source>
        <extracomment>A track in the list of streams: %1 its number, %2 its type (&quot;Audio&quot;), %3 its codec.</extracomment>
        <translation>Pista %1 : %2 %3</translation>
    </message>
    <message>
        <source>Duration : %1</source>
        <translation>Duración : %1</translation>
    </message>
    <message>
        <source>Title : %1</source>
        <translation>Título : %1</translation>
    </message>
    <message>
        <source>Writing Application : %1</source>
        <translation>Aplicación de escritura : %1</translation>
    </message>
    <message>
        <source>Muxing Application : %1</source>
        <translation>Aplicación de multiplexado : %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Fecha : %1</translation>
    </message>
    <message>
        <source>Attached File %1</source>
        <translation>Archivo adjunto %1</translation>
    </message>
    <message>
        <source>Name : %1 (%2)</source>
        <extracomment>%1 is the attached file&apos;s name, %2 its description.</extracomment>
        <translation>Nombre : %1 (%2)</translation>
    </message>
    <message>
        <source>UID : %1</source>
        <translation>UID : %1</translation>
    </message>
    <message>
        <source>Attachment %1 : %2  (%3)</source>
        <extracomment>An attachment in the list of streams: %1 its number, %2 its file name, %3 its unique id.</extracomment>
        <translation>Adjunto %1 : %2  (%3)</translation>
    </message>
    <message>
        <source> (hidden)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (oculto)</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <extracomment>After a chapter&apos;s name in the tree.</extracomment>
        <translation> (desactivado)</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculta</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Ordenada</translation>
    </message>
    <message>
        <source>Chapters Entry : %1</source>
        <extracomment>A chapter edition&apos;s node; %1 is its number.</extracomment>
        <translation>Edición de capítulos : %1</translation>
    </message>
    <message numerus="yes">
        <source>Total Tracks : %n</source>
        <extracomment>The number of tracks in the file.</extracomment>
        <translation>
            <numerusform>Total de pistas : %n</numerusform>
            <numerusform>Total de pistas : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Total Attached Files : %n</source>
        <extracomment>The number of files attached to the file.</extracomment>
        <translation>
            <numerusform>Total de archivos adjuntos : %n</numerusform>
            <numerusform>Total de archivos adjuntos : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Not read, past the reader&apos;s limits : %1</source>
        <extracomment>%1 lists what was passed over with counts: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>Sin leer, más allá de los límites del lector : %1</translation>
    </message>
    <message>
        <source>Damaged track entry : no %1</source>
        <extracomment>%1 names the elements Matroska requires of a track that its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>Entrada de pista dañada : sin %1</translation>
    </message>
</context>
<context>
    <name>InputJob</name>
    <message>
        <source>Aborted.</source>
        <translation>Interrumpido.</translation>
    </message>
    <message>
        <source>The input changed while it was read.</source>
        <translation>La entrada cambió mientras se leía.</translation>
    </message>
    <message>
        <source>Can&apos;t read &quot;%1&quot; (%2).</source>
        <translation>No se puede leer «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t link to &quot;%1&quot; (%2).</source>
        <translation>No se puede enlazar a «%1» (%2).</translation>
    </message>
    <message>
        <source>needs mkvextract: %1</source>
        <translation>necesita mkvextract: %1</translation>
    </message>
    <message>
        <source>The input changed while %1 read it.</source>
        <extracomment>%1 is the tool&apos;s name: &quot;mkvextract&quot;.</extracomment>
        <translation>La entrada cambió mientras %1 la leía.</translation>
    </message>
    <message>
        <source>%1 reported an error and did not write every output.</source>
        <translation>%1 informó de un error y no escribió todas las salidas.</translation>
    </message>
    <message>
        <source> Its partial files were removed.</source>
        <extracomment>Added after the message of an input that failed or was aborted.</extracomment>
        <translation> Se eliminaron sus archivos parciales.</translation>
    </message>
</context>
<context>
    <name>InputRecords</name>
    <message>
        <source>Can&apos;t open file %1 (not a regular file)</source>
        <translation>No se puede abrir el archivo %1 (no es un archivo normal)</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
</context>
<context>
    <name>LeftOutRecords</name>
    <message numerus="yes">
        <source>%n tracks</source>
        <extracomment>A count of records the reader passed over, in a list: &quot;3616 tracks, 12 tags&quot;.</extracomment>
        <translation>
            <numerusform>%n pista</numerusform>
            <numerusform>%n pistas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n content encodings</source>
        <translation>
            <numerusform>%n codificación de contenido</numerusform>
            <numerusform>%n codificaciones de contenido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seek entries</source>
        <translation>
            <numerusform>%n entrada del índice de búsqueda</numerusform>
            <numerusform>%n entradas del índice de búsqueda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attached files</source>
        <translation>
            <numerusform>%n archivo adjunto</numerusform>
            <numerusform>%n archivos adjuntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter editions</source>
        <translation>
            <numerusform>%n edición de capítulos</numerusform>
            <numerusform>%n ediciones de capítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapters</source>
        <translation>
            <numerusform>%n capítulo</numerusform>
            <numerusform>%n capítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter names</source>
        <translation>
            <numerusform>%n nombre de capítulo</numerusform>
            <numerusform>%n nombres de capítulo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tags</source>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple tags</source>
        <translation>
            <numerusform>%n etiqueta simple</numerusform>
            <numerusform>%n etiquetas simples</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MakePlan</name>
    <message>
        <source>needs mkvextract</source>
        <translation>necesita mkvextract</translation>
    </message>
    <message>
        <source>no chapters in it</source>
        <translation>no contiene capítulos</translation>
    </message>
    <message>
        <source>no tags in it</source>
        <translation>no contiene etiquetas</translation>
    </message>
    <message>
        <source>no cue sheet: it needs chapters and tags</source>
        <translation>sin archivo CUE: necesita capítulos y etiquetas</translation>
    </message>
    <message>
        <source>no cue points in track %1</source>
        <translation>no hay puntos de índice en la pista %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tracks were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n pista no se leyó (más allá de los límites del lector)</numerusform>
            <numerusform>%n pistas no se leyeron (más allá de los límites del lector)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attachments were not read (past the reader&apos;s limits)</source>
        <translation>
            <numerusform>%n adjunto no se leyó (más allá de los límites del lector)</numerusform>
            <numerusform>%n adjuntos no se leyeron (más allá de los límites del lector)</numerusform>
        </translation>
    </message>
    <message>
        <source>there is no track %1 in it</source>
        <translation>no contiene la pista %1</translation>
    </message>
</context>
<context>
    <name>NativeWriter</name>
    <message>
        <source>no native writer for this output</source>
        <translation>no hay módulo de escritura propio para esta salida</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>not a Matroska file</source>
        <translation>no es un archivo Matroska</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>%1 is the reader&apos;s message, in English, or &quot;the file is damaged&quot;.</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>nothing in it matches the selection</source>
        <translation>nada en él coincide con la selección</translation>
    </message>
    <message>
        <source>every output skipped on a conflict</source>
        <translation>todas las salidas omitidas por un conflicto</translation>
    </message>
    <message>
        <source>nothing to do: %1</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>nada que hacer: %1</translation>
    </message>
    <message>
        <source>mkvextract cannot extract any of the selected tracks</source>
        <translation>mkvextract no puede extraer ninguna de las pistas seleccionadas</translation>
    </message>
    <message>
        <source>mkvextract cannot extract %1 tracks</source>
        <translation>mkvextract no puede extraer pistas %1</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 terminó con el código de salida %2.</translation>
    </message>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 se cerró inesperadamente.</translation>
    </message>
    <message>
        <source>%1 was stopped.</source>
        <translation>%1 fue detenido.</translation>
    </message>
    <message>
        <source>Can&apos;t run &quot;%1&quot; (%2).</source>
        <translation>No se puede ejecutar «%1» (%2).</translation>
    </message>
    <message>
        <source>done</source>
        <translation>completado</translation>
    </message>
    <message>
        <source>done with warnings</source>
        <translation>completado con advertencias</translation>
    </message>
    <message>
        <source>done with warnings: %1</source>
        <translation>completado con advertencias: %1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fallido: %1</translation>
    </message>
    <message>
        <source>aborted: %1</source>
        <translation>interrumpido: %1</translation>
    </message>
    <message>
        <source>planned</source>
        <translation>previsto</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>rechazado: %1</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>omitido: %1</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>pista %1</translation>
    </message>
    <message>
        <source>attachment %1</source>
        <translation>adjunto %1</translation>
    </message>
    <message>
        <source>chapters</source>
        <translation>capítulos</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>etiquetas</translation>
    </message>
    <message>
        <source>cue sheet</source>
        <translation>archivo CUE</translation>
    </message>
    <message>
        <source>timestamps of track %1</source>
        <translation>marcas de tiempo de la pista %1</translation>
    </message>
    <message>
        <source>cues of track %1</source>
        <translation>índices de la pista %1</translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>ya existe</translation>
    </message>
    <message>
        <source>another output of this run has the same path</source>
        <translation>otra salida de este proceso tiene la misma ruta</translation>
    </message>
    <message>
        <source>it is an input of this run, which is never replaced</source>
        <translation>es una entrada de este proceso, que nunca se reemplaza</translation>
    </message>
    <message>
        <source>%1 is in the way of its folder</source>
        <translation>%1 impide crear su carpeta</translation>
    </message>
    <message>
        <source>%1 (%2 of %3): %4</source>
        <extracomment>%1 is an output file, %2 what it holds (&quot;track 2&quot;), %3 the input file, %4 why it is in the way.</extracomment>
        <translation>%1 (%2 de %3): %4</translation>
    </message>
    <message>
        <source>not written: %1</source>
        <translation>no escrito: %1</translation>
    </message>
    <message>
        <source>not written: %1 (%2)</source>
        <extracomment>%1 is the output file, %2 why it was not written.</extracomment>
        <translation>no escrito: %1 (%2)</translation>
    </message>
    <message>
        <source>something already stands in its place</source>
        <translation>ya hay algo en su lugar</translation>
    </message>
    <message>
        <source>unchanged: already in place</source>
        <translation>sin cambios: ya está en su sitio</translation>
    </message>
    <message>
        <source>unchanged: the same as %1 of %2</source>
        <extracomment>%1 is what an earlier output holds (&quot;attachment 3&quot;), %2 its input file.</extracomment>
        <translation>sin cambios: igual que %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n outputs already in place</source>
        <translation>
            <numerusform>%n salida ya en su sitio</numerusform>
            <numerusform>%n salidas ya en su sitio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more errors</source>
        <extracomment>%1 is a number of mkvextract&apos;s messages not kept, grouped as &quot;1,999,900&quot;.</extracomment>
        <translation>
            <numerusform>... y %1 error más</numerusform>
            <numerusform>... y %1 errores más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %1 more warnings</source>
        <translation>
            <numerusform>... y %1 advertencia más</numerusform>
            <numerusform>... y %1 advertencias más</numerusform>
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
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inputs</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>Aborted%1: extracted %2; the files of the inputs that were running were removed.</source>
        <extracomment>%1 is empty or &quot; after 0:04&quot;, %2 what was extracted: &quot;1 file from 3 inputs&quot;.</extracomment>
        <translation>Interrumpido%1: extracción de %2; se eliminaron los archivos de las entradas en curso.</translation>
    </message>
    <message>
        <source> after %1</source>
        <translation> tras %1</translation>
    </message>
    <message>
        <source>Nothing to do: %1.</source>
        <extracomment>%1 says how many outputs are already in place: &quot;3 outputs already in place&quot;.</extracomment>
        <translation>Nada que hacer: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <extracomment>Counts of inputs by how they ended, in the summary of a run.</extracomment>
        <translation>
            <numerusform>%n completada</numerusform>
            <numerusform>%n completadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with warnings</source>
        <translation>
            <numerusform>%n con advertencias</numerusform>
            <numerusform>%n con advertencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallida</numerusform>
            <numerusform>%n fallidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitida</numerusform>
            <numerusform>%n omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted %1%2: %3%4%5.</source>
        <extracomment>%1 what was extracted (&quot;5 files from 3 inputs&quot;), %2 empty or &quot; in 0:04&quot;, %3 the inputs by outcome (&quot;2 done, 1 failed&quot;), %4 empty or &quot;; 36 unchanged&quot;, %5 empty or &quot;; not written: 12 skipped&quot;.</extracomment>
        <translation>Extracción de %1%2: %3%4%5.</translation>
    </message>
    <message>
        <source> in %1</source>
        <translation> en %1</translation>
    </message>
    <message numerus="yes">
        <source>; %n unchanged</source>
        <translation>
            <numerusform>; %n sin cambios</numerusform>
            <numerusform>; %n sin cambios</numerusform>
        </translation>
    </message>
    <message>
        <source>; not written: %1</source>
        <translation>; no escritos: %1</translation>
    </message>
    <message>
        <source>its track entry is damaged: it has no CodecID</source>
        <translation>su entrada de pista está dañada: no tiene CodecID</translation>
    </message>
</context>
<context>
    <name>OutcomeFiles</name>
    <message numerus="yes">
        <source>%n skipped</source>
        <extracomment>Counts of output files not written, in the summary of a run: &quot;not written: 12 skipped, 33 left out&quot;.</extracomment>
        <translation>
            <numerusform>%n omitido</numerusform>
            <numerusform>%n omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left out</source>
        <translation>
            <numerusform>%n dejado fuera</numerusform>
            <numerusform>%n dejados fuera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fallido</numerusform>
            <numerusform>%n fallidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputNames</name>
    <message>
        <source>empty name pattern</source>
        <translation>patrón de nombre vacío</translation>
    </message>
    <message>
        <source>the name pattern %1 ends with &quot;/&quot;: it names a folder, not a file</source>
        <translation>el patrón de nombre %1 termina en «/»: designa una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>the name pattern %1 is an absolute path: names are made inside the output folder</source>
        <translation>el patrón de nombre %1 es una ruta absoluta: los nombres se forman dentro de la carpeta de salida</translation>
    </message>
    <message>
        <source>the name pattern %1 has a &quot;..&quot; folder: names are made inside the output folder</source>
        <translation>el patrón de nombre %1 contiene una carpeta «..»: los nombres se forman dentro de la carpeta de salida</translation>
    </message>
    <message>
        <source>unclosed &quot;{&quot; in %1</source>
        <translation>«{» sin cerrar en %1</translation>
    </message>
    <message>
        <source>unknown placeholder %1 in %2 (use %3)</source>
        <translation>variable desconocida %1 en %2 (use %3)</translation>
    </message>
    <message>
        <source>%1 has no value in the subfolder pattern %2 (only {file} and {title} have)</source>
        <translation>%1 no tiene valor en el patrón de subcarpeta %2 (solo {file} y {title} lo tienen)</translation>
    </message>
</context>
<context>
    <name>OutputPlacement</name>
    <message>
        <source>mkvextract did not write it.</source>
        <translation>mkvextract no la escribió.</translation>
    </message>
    <message>
        <source>mkvextract left something other than a file.</source>
        <translation>mkvextract dejó algo que no es un archivo.</translation>
    </message>
    <message>
        <source>Something else appeared at this path during the run and was kept.</source>
        <translation>Apareció otra cosa en esta ruta durante el proceso y se conservó.</translation>
    </message>
    <message>
        <source>An input of this run stands at this path and was kept.</source>
        <translation>En esta ruta hay una entrada de este proceso y se conservó.</translation>
    </message>
    <message>
        <source>Every numbered name up to %1 is taken.</source>
        <translation>Todos los nombres numerados hasta %1 están ocupados.</translation>
    </message>
    <message>
        <source>The file it belongs with was not put in place.</source>
        <translation>El archivo al que pertenece no se colocó en su sitio.</translation>
    </message>
    <message>
        <source>Can&apos;t replace &quot;%1&quot;: a folder stands there.</source>
        <translation>No se puede reemplazar «%1»: hay una carpeta en ese lugar.</translation>
    </message>
    <message>
        <source> These outputs placed before could not be taken back: %1.</source>
        <extracomment>Added after the message of an input that failed while its outputs were put in place.</extracomment>
        <translation> Estas salidas ya colocadas no se pudieron retirar: %1.</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source> (native)</source>
        <extracomment>Written by the program&apos;s own writer, not by mkvextract.</extracomment>
        <translation> (propio)</translation>
    </message>
    <message>
        <source> (replacing the file there)</source>
        <translation> (reemplaza el archivo existente)</translation>
    </message>
    <message>
        <source>  not written: %1</source>
        <translation>  no escrito: %1</translation>
    </message>
    <message>
        <source>  %1 -&gt; %2 (not written: %3)</source>
        <translation>  %1 -&gt; %2 (no escrito: %3)</translation>
    </message>
</context>
<context>
    <name>ProgressDisplay</name>
    <message>
        <source>[%1%] %2 of %3: %4</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file.</extracomment>
        <translation>[%1%] %2 de %3: %4</translation>
    </message>
    <message>
        <source>[%1%] %2 of %3: %4 at %5%</source>
        <extracomment>A line of progress: %1 the percentage of the whole run, %2 of %3 the inputs, %4 the input file, %5 its percentage.</extracomment>
        <translation>[%1%] %2 de %3: %4 al %5%</translation>
    </message>
</context>
<context>
    <name>ProgressRules</name>
    <message>
        <source>about %1 left</source>
        <extracomment>The time the run still needs, estimated: &quot;about 1:05 left&quot;.</extracomment>
        <translation>quedan unos %1</translation>
    </message>
    <message>
        <source> (+%1 running)</source>
        <extracomment>The number of other inputs extracted at the same time.</extracomment>
        <translation> (+%1 en curso)</translation>
    </message>
</context>
<context>
    <name>QueueTexts</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>The caption of the information tree&apos;s box.</extracomment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Information (%1 of %2 files read)</source>
        <translation>Información (archivos leídos: %1 de %2)</translation>
    </message>
    <message>
        <source>Information (%1 read, %2 not read)</source>
        <extracomment>%1 is a number of files read (&quot;3 files&quot;), %2 the number of files not read.</extracomment>
        <translation>Información (leídos: %1; sin leer: %2)</translation>
    </message>
    <message numerus="yes">
        <source>Information (%n files)</source>
        <translation>
            <numerusform>Información (%n archivo)</numerusform>
            <numerusform>Información (%n archivos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching for files...</source>
        <translation>Buscando archivos...</translation>
    </message>
    <message>
        <source>Reading %1 of %2 files...</source>
        <translation>Leyendo el archivo %1 de %2...</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The files past those named: &quot;notes.mkv (not a Matroska file), and 4 more&quot;.</extracomment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files cannot be read: %1</source>
        <extracomment>%1 names the files with why: &quot;notes.mkv (not a Matroska file), a.mkv (...)&quot;.</extracomment>
        <translation>
            <numerusform>%n archivo no se puede leer: %1</numerusform>
            <numerusform>%n archivos no se pueden leer: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>track %1 lacks %2</source>
        <extracomment>%1 is a track&apos;s number, %2 the elements its entry lacks: &quot;TrackType, CodecID&quot;.</extracomment>
        <translation>pista %1 sin %2</translation>
    </message>
    <message numerus="yes">
        <source>%n files are damaged: %1</source>
        <extracomment>%1 names the files with what is damaged: &quot;a.mkv (track 1 lacks CodecID)&quot;.</extracomment>
        <translation>
            <numerusform>%n archivo está dañado: %1</numerusform>
            <numerusform>%n archivos están dañados: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadError</name>
    <message>
        <source>the file ends inside the %1 element at byte %2</source>
        <translation>el archivo termina dentro del elemento %1 en el byte %2</translation>
    </message>
    <message>
        <source>the %1 element at byte %2 holds %3 bytes, not a number of 4 or 8</source>
        <translation>el elemento %1 en el byte %2 ocupa %3 bytes, no un número de 4 u 8</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file does not start with an EBML header</source>
        <translation>el archivo no empieza con una cabecera EBML</translation>
    </message>
    <message>
        <source>the file ends inside its EBML header</source>
        <translation>el archivo termina dentro de su cabecera EBML</translation>
    </message>
    <message>
        <source>the EBML header is damaged at byte %1</source>
        <translation>la cabecera EBML está dañada en el byte %1</translation>
    </message>
    <message>
        <source>the EBML header is incomplete</source>
        <translation>la cabecera EBML está incompleta</translation>
    </message>
    <message>
        <source>not a Matroska file: its EBML header names the document type &quot;%1&quot;</source>
        <translation>no es un archivo Matroska: su cabecera EBML indica el tipo de documento «%1»</translation>
    </message>
    <message>
        <source>a Matroska file of version %1, newer than this program reads</source>
        <translation>un archivo Matroska de la versión %1, más reciente de lo que este programa puede leer</translation>
    </message>
    <message>
        <source>no Segment follows the EBML header</source>
        <translation>ningún Segment sigue a la cabecera EBML</translation>
    </message>
    <message>
        <source>the file is cut short or damaged before its first Cluster</source>
        <translation>el archivo está cortado o dañado antes de su primer Cluster</translation>
    </message>
</context>
<context>
    <name>RuleTexts</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of words: &quot;video, audio, subtitles or all&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>unknown track type %1 in %2 (use %3)</source>
        <translation>tipo de pista desconocido %1 en %2 (use %3)</translation>
    </message>
    <message>
        <source>no language codes after &quot;:&quot; in %1</source>
        <translation>no hay códigos de idioma después de «:» en %1</translation>
    </message>
    <message>
        <source>bad language code %1 in %2</source>
        <translation>código de idioma incorrecto %1 en %2</translation>
    </message>
    <message>
        <source>empty flag in %1</source>
        <translation>indicador vacío en %1</translation>
    </message>
    <message>
        <source>unknown flag %1 in %2 (use %3)</source>
        <extracomment>%1 is the flag given, %2 the option (--with), %3 the flags there are.</extracomment>
        <translation>indicador desconocido %1 en %2 (use %3)</translation>
    </message>
    <message>
        <source>the flag %1 is both in --with and --without</source>
        <translation>el indicador %1 está a la vez en --with y en --without</translation>
    </message>
    <message>
        <source>no tracks given</source>
        <translation>no se indicaron pistas</translation>
    </message>
    <message>
        <source>empty track rule in %1</source>
        <translation>regla de pista vacía en %1</translation>
    </message>
    <message>
        <source>bad track number %1 (tracks count from 1, as the tree shows them)</source>
        <translation>número de pista incorrecto %1 (las pistas se cuentan desde 1, como las muestra el árbol)</translation>
    </message>
    <message>
        <source>empty pattern in %1</source>
        <translation>patrón vacío en %1</translation>
    </message>
    <message>
        <source>unknown chapter format %1 (use xml or simple)</source>
        <translation>formato de capítulos desconocido %1 (use xml o simple)</translation>
    </message>
    <message>
        <source>unknown conflict policy %1 (use skip, rename or overwrite)</source>
        <translation>política de conflictos desconocida %1 (use skip, rename u overwrite)</translation>
    </message>
    <message>
        <source>unknown preset %1 (use %2)</source>
        <translation>preajuste desconocido %1 (use %2)</translation>
    </message>
    <message>
        <source>empty codec pattern</source>
        <translation>patrón de códec vacío</translation>
    </message>
    <message>
        <source>empty track name</source>
        <translation>nombre de pista vacío</translation>
    </message>
    <message>
        <source>--timestamps and --cues need tracks: give -t or a track filter</source>
        <translation>--timestamps y --cues necesitan pistas: indique -t o un filtro de pistas</translation>
    </message>
    <message>
        <source>nothing to extract: give at least one of -t, -a, -c, -g and --cuesheet</source>
        <translation>nada que extraer: indique al menos una de las opciones -t, -a, -c, -g y --cuesheet</translation>
    </message>
</context>
<context>
    <name>RunFolders</name>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot; (%2).</source>
        <translation>No se puede crear la carpeta «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder &quot;%1&quot; (%2).</source>
        <translation>No se puede eliminar la carpeta «%1» (%2).</translation>
    </message>
    <message>
        <source>Can&apos;t move &quot;%1&quot; to &quot;%2&quot; (%3).</source>
        <translation>No se puede mover «%1» a «%2» (%3).</translation>
    </message>
    <message>
        <source>a symbolic link stands there</source>
        <translation>hay un enlace simbólico en ese lugar</translation>
    </message>
    <message>
        <source>Can&apos;t open folder &quot;%1&quot; (%2).</source>
        <translation>No se puede abrir la carpeta «%1» (%2).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; is outside the output folder &quot;%2&quot;.</source>
        <translation>La carpeta «%1» está fuera de la carpeta de salida «%2».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; was moved or replaced during the run.</source>
        <translation>La carpeta «%1» se movió o se reemplazó durante el proceso.</translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>The event log says what was written. Back to extract more, Finish to quit.</source>
        <extracomment>&quot;Back&quot; and &quot;Finish&quot; are the window&apos;s buttons.</extracomment>
        <translation>El registro de eventos indica lo que se escribió. Atrás para extraer más, Finalizar para salir.</translation>
    </message>
    <message>
        <source>Process Complete</source>
        <translation>Proceso completado</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Process Complete with Warnings</source>
        <translation>Proceso completado con advertencias</translation>
    </message>
    <message>
        <source>The event log says what went wrong. Back to extract more, Finish to quit.</source>
        <translation>El registro de eventos indica lo que salió mal. Atrás para extraer más, Finalizar para salir.</translation>
    </message>
    <message>
        <source>Complete with warnings</source>
        <translation>Completado con advertencias</translation>
    </message>
    <message>
        <source>Process Failed</source>
        <translation>El proceso falló</translation>
    </message>
    <message>
        <source>The event log says why. Back to change settings, Finish to quit.</source>
        <translation>El registro de eventos indica el motivo. Atrás para cambiar las opciones, Finalizar para salir.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Process Aborted</source>
        <translation>Proceso interrumpido</translation>
    </message>
    <message>
        <source>Nothing of the files at work was kept. Back to change settings, Finish to quit.</source>
        <translation>No se conservó nada de los archivos en curso. Atrás para cambiar las opciones, Finalizar para salir.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>Process Running</source>
        <translation>Proceso en curso</translation>
    </message>
    <message>
        <source>Wait and Relax...if you want you can abort the process and go back to change settings.</source>
        <translation>Espere y relájese... Si lo desea, puede interrumpir el proceso y volver atrás para cambiar las opciones.</translation>
    </message>
    <message>
        <source>The Wizard cannot find the MKVToolnix directory.<byte value="xd"/>
Click on Settings Button to browse it...</source>
        <translation>El asistente no encuentra la carpeta de MKVToolNix.<byte value="xd"/>
Pulse el botón Opciones para indicarla...</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>write failed</source>
        <translation>falló la escritura</translation>
    </message>
    <message>
        <source>Can&apos;t write file %1 (%2)</source>
        <translation>No se puede escribir el archivo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>SelectionChoices</name>
    <message>
        <source>fonts</source>
        <extracomment>A kind of attachments: &quot;Attachments: fonts (*.ttf, *.otf)&quot;.</extracomment>
        <translation>tipos de letra</translation>
    </message>
    <message>
        <source>images</source>
        <translation>imágenes</translation>
    </message>
    <message>
        <source>other files</source>
        <translation>otros archivos</translation>
    </message>
    <message numerus="yes">
        <source> — %1 of %n files</source>
        <extracomment>After a choice: in how many of the input files it is.</extracomment>
        <translation>
            <numerusform> — %1 de %n archivo</numerusform>
            <numerusform> — %1 de %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A kind of track with its language: &quot;Audio: English (eng)&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, without a name</source>
        <translation>, sin nombre</translation>
    </message>
    <message>
        <source>Attachments: %1 (%2)</source>
        <extracomment>%1 is a kind of attachments (&quot;fonts&quot;), %2 the file name patterns that pick them.</extracomment>
        <translation>Adjuntos: %1 (%2)</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <extracomment>A file&apos;s size below one kilobyte. English says &quot;bytes&quot; even for one.</extracomment>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>KB</source>
        <extracomment>The unit of a size in kilobytes (1024 bytes), after the number.</extracomment>
        <translation>KiB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GiB</translation>
    </message>
</context>
<context>
    <name>StreamListChoices</name>
    <message>
        <source>Cue sheet</source>
        <translation>Archivo CUE</translation>
    </message>
    <message>
        <source>Timestamps of the ticked tracks</source>
        <translation>Marcas de tiempo de las pistas marcadas</translation>
    </message>
    <message>
        <source>Cues of the ticked tracks</source>
        <translation>Índices de las pistas marcadas</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message numerus="yes">
        <source>Select tracks, chapters and attached streams from your %n input files...</source>
        <translation>
            <numerusform>Seleccione pistas, capítulos y adjuntos de su archivo de entrada...</numerusform>
            <numerusform>Seleccione pistas, capítulos y adjuntos de sus %n archivos de entrada...</numerusform>
        </translation>
    </message>
    <message>
        <source>Select tracks, chapters and attached streams from your input file...</source>
        <translation>Seleccione pistas, capítulos y adjuntos de su archivo de entrada...</translation>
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
        <translation>Pista %1: %2</translation>
    </message>
    <message>
        <source>Codec: %1</source>
        <translation>Códec: %1</translation>
    </message>
    <message>
        <source>Codec ID: %1</source>
        <translation>ID de códec: %1</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Nombre: %1</translation>
    </message>
    <message>
        <source>Flags: %1</source>
        <extracomment>&quot;none&quot;: no flag is set.</extracomment>
        <translation>Indicadores: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>, shown at %1x%2</source>
        <translation>, mostrada a %1x%2</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Canales: %1</translation>
    </message>
    <message>
        <source>Sampling rate: %1</source>
        <translation>Frecuencia de muestreo: %1</translation>
    </message>
    <message>
        <source> (output %1)</source>
        <translation> (salida %1)</translation>
    </message>
    <message>
        <source>Bit depth: %1</source>
        <translation>Profundidad de bits: %1</translation>
    </message>
    <message>
        <source>Track number in the file: %1; mkvextract ID: %2; UID: %3</source>
        <translation>Número de pista en el archivo: %1; ID de mkvextract: %2; UID: %3</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <extracomment>%1 is the attachment&apos;s number, %2 its file name.</extracomment>
        <translation>Adjunto %1: %2</translation>
    </message>
    <message>
        <source>MIME type: %1</source>
        <translation>Tipo MIME: %1</translation>
    </message>
    <message>
        <source>Size: %1</source>
        <translation>Tamaño: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>mkvextract ID: %1; UID: %2</source>
        <translation>ID de mkvextract: %1; UID: %2</translation>
    </message>
    <message>
        <source>mkvextract cannot extract it; UID: %1</source>
        <translation>mkvextract no puede extraerlo; UID: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s)</source>
        <translation>
            <numerusform>%n capítulo</numerusform>
            <numerusform>%n capítulos</numerusform>
        </translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Chapters Entry %1: %2</source>
        <extracomment>A chapter edition&apos;s row on page 2: its number, then &quot;4 chapters&quot;.</extracomment>
        <translation>Edición de capítulos %1: %2</translation>
    </message>
    <message>
        <source>Chapters Entry %1 of %2: %3</source>
        <extracomment>%1 is the edition&apos;s number, %2 how many editions the file has, %3 &quot;4 chapters&quot;.</extracomment>
        <translation>Edición de capítulos %1 de %2: %3</translation>
    </message>
    <message>
        <source>Flags: none</source>
        <translation>Indicadores: ninguno</translation>
    </message>
    <message>
        <source>UID: %1</source>
        <translation>UID: %1</translation>
    </message>
    <message>
        <source>mkvextract writes the chapters of every entry into one file.</source>
        <translation>mkvextract escribe los capítulos de todas las ediciones en un solo archivo.</translation>
    </message>
</context>
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation>Salidas en conflicto</translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation>Sobrescribir reemplaza los archivos existentes (las salidas de este proceso nunca se reemplazan entre sí). Conservar ambos numera los archivos nuevos: «movie_Track2 (2).ac3». Omitir deja fuera esas salidas.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>Conservar &amp;ambos</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TEventLog</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>TInputPage</name>
    <message>
        <source>Open an input file</source>
        <translation>Abrir un archivo de entrada</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Save Infos as...</source>
        <translation>Guardar la información como...</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>Xml File</source>
        <translation>Archivo XML</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Añadir archivos...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Quitar archivo</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Archivo de entrada</translation>
    </message>
    <message>
        <source>The file whose information is selected below</source>
        <translation>El archivo cuya información está seleccionada abajo</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Where the extracted files go; left empty, each file&apos;s own folder</source>
        <translation>Dónde se guardan los archivos extraídos; si está vacío, en la carpeta de cada archivo</translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation>Árbol de información</translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation>Una raíz por archivo de entrada; el menú contextual añade, quita y guarda archivos</translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation>&amp;Entrada :</translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation>Sa&amp;lida :</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>Selección de entrada y salida</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>Seleccione su archivo de entrada y elija una carpeta de salida...</translation>
    </message>
    <message>
        <source>Files not read or damaged</source>
        <translation>Archivos no leídos o dañados</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QORVEX Wizard %1 loaded...</source>
        <translation>QORVEX Wizard %1 cargado...</translation>
    </message>
    <message>
        <source>Wait...Process is running !!!</source>
        <translation>Espere... ¡El proceso está en curso!</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation>¿Está seguro de que desea salir del asistente?</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv *.mka *.mks *.webm)</source>
        <translation>Archivos Matroska (*.mkv *.mka *.mks *.webm)</translation>
    </message>
    <message>
        <source>MKV Video Files (*.mkv)</source>
        <translation>Archivos de vídeo MKV (*.mkv)</translation>
    </message>
    <message>
        <source>MKA Audio Files (*.mka)</source>
        <translation>Archivos de audio MKA (*.mka)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>Archivos WebM (*.webm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 opened...</source>
        <translation>%1 abierto...</translation>
    </message>
    <message>
        <source>Txt Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source> The extraction starts once every file is read.</source>
        <translation> La extracción comienza en cuanto se hayan leído todos los archivos.</translation>
    </message>
</context>
<context>
    <name>TProcessPage</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>Cancelar el proceso</translation>
    </message>
</context>
<context>
    <name>TSelectionPage</name>
    <message>
        <source>Check All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Check None</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Save Chapters as :</source>
        <translation>Guardar los capítulos como :</translation>
    </message>
    <message>
        <source>OGM &amp;Text Format</source>
        <translation>Formato de &amp;texto OGM</translation>
    </message>
    <message>
        <source>&amp;XML Format</source>
        <translation>Formato &amp;XML</translation>
    </message>
    <message>
        <source>&amp;Use Uncat Tool</source>
        <translation>&amp;Usar la herramienta Uncat</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>&amp;Marcar todo</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>&amp;Desmarcar todo</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Flujos</translation>
    </message>
    <message>
        <source>Tick what to extract; Space ticks the current row</source>
        <translation>Marque lo que desea extraer; la tecla Espacio marca la fila actual</translation>
    </message>
    <message>
        <source>Save chapters as OGM text</source>
        <translation>Guardar los capítulos como texto OGM</translation>
    </message>
    <message>
        <source>Save chapters as XML</source>
        <translation>Guardar los capítulos como XML</translation>
    </message>
    <message>
        <source>Use Uncat Tool</source>
        <translation>Usar la herramienta Uncat</translation>
    </message>
    <message>
        <source>Files being read</source>
        <translation>Archivos que se están leyendo</translation>
    </message>
    <message>
        <source>Strea&amp;ms</source>
        <translation>F&amp;lujos</translation>
    </message>
    <message>
        <source>Selection for Extraction</source>
        <translation>Selección para la extracción</translation>
    </message>
</context>
<context>
    <name>TSetForm</name>
    <message>
        <source>Choose the MKVToolNix folder</source>
        <translation>Elegir la carpeta de MKVToolNix</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Names for a media server</source>
        <translation>Nombres para un servidor multimedia</translation>
    </message>
    <message>
        <source>Own pattern</source>
        <translation>Patrón personalizado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>MKVToolNix folder</source>
        <translation>Carpeta de MKVToolNix</translation>
    </message>
    <message>
        <source>Names of the extracted tracks</source>
        <translation>Nombres de las pistas extraídas</translation>
    </message>
    <message>
        <source>; a &quot;/&quot; makes folders</source>
        <translation>; una «/» crea carpetas</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Nombre de ejemplo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>MKVToolNix &amp;folder :</source>
        <translation>Car&amp;peta de MKVToolNix :</translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation>&amp;Nombres de las pistas extraídas :</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation>&amp;Idioma (desde el próximo inicio) :</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Browse MKVToolnix package here...</source>
        <translation>Indique aquí la carpeta de MKVToolNix...</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
</context>
<context>
    <name>TWizard</name>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ToolLocation</name>
    <message>
        <source>mkvextract &quot;%1&quot; is not on the PATH</source>
        <translation>mkvextract «%1» no está en el PATH</translation>
    </message>
    <message>
        <source>mkvextract &quot;%1&quot; is not a program that can be run</source>
        <translation>mkvextract «%1» no es un programa ejecutable</translation>
    </message>
    <message>
        <source>mkvextract is neither in the MKVToolNix folder %1 of the wizard&apos;s settings nor on the PATH; give --mkvextract</source>
        <translation>mkvextract no está ni en la carpeta de MKVToolNix %1 de las opciones del asistente ni en el PATH; indique --mkvextract</translation>
    </message>
    <message>
        <source>mkvextract is not on the PATH, and the wizard&apos;s settings name no MKVToolNix folder; give --mkvextract</source>
        <translation>mkvextract no está en el PATH y las opciones del asistente no indican ninguna carpeta de MKVToolNix; indique --mkvextract</translation>
    </message>
</context>
<context>
    <name>ToolVersion</name>
    <message>
        <source>&quot;%1&quot; did not answer --version within %2 seconds.</source>
        <translation>«%1» no respondió a --version en %2 segundos.</translation>
    </message>
    <message>
        <source>Can&apos;t tell the version of &quot;%1&quot; from its answer to --version: &quot;%2&quot;.</source>
        <translation>No se puede determinar la versión de «%1» a partir de su respuesta a --version: «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is mkvextract %2; version %3 or later is needed.</source>
        <extracomment>%1 is the program&apos;s path, %2 its version, %3 the oldest major version that works.</extracomment>
        <translation>«%1» es mkvextract %2; se necesita la versión %3 o posterior.</translation>
    </message>
</context>
<context>
    <name>TrackCulprit</name>
    <message>
        <source>track %1 (mkvextract ID %2): %3</source>
        <extracomment>%1 is the track&apos;s number, %2 mkvextract&apos;s number for it, %3 mkvextract&apos;s error.</extracomment>
        <translation>pista %1 (ID de mkvextract %2): %3</translation>
    </message>
</context>
<context>
    <name>TrackFlag</name>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Forzada</translation>
    </message>
    <message>
        <source>Hearing impaired</source>
        <translation>Para personas sordas</translation>
    </message>
    <message>
        <source>Visual impaired</source>
        <translation>Para personas ciegas</translation>
    </message>
    <message>
        <source>Text descriptions</source>
        <translation>Descripciones de texto</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivada</translation>
    </message>
</context>
<context>
    <name>TrackFlagText</name>
    <message>
        <source>default</source>
        <translation>predeterminada</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forzada</translation>
    </message>
    <message>
        <source>hearing impaired</source>
        <translation>para personas sordas</translation>
    </message>
    <message>
        <source>visual impaired</source>
        <translation>para personas ciegas</translation>
    </message>
    <message>
        <source>text descriptions</source>
        <translation>descripciones de texto</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>commentary</source>
        <translation>comentario</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivada</translation>
    </message>
</context>
<context>
    <name>TrackType</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complejo</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
</context>
<context>
    <name>UncatCommand</name>
    <message>
        <source>on the PATH</source>
        <extracomment>The last of the places searched: &quot;in /opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>en el PATH</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of places: &quot;/opt/mkvtoolnix, /usr/bin or on the PATH&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>The Uncat tool (%1) cannot be found in %2.<byte value="xd"/>
Put it in one of these folders, or set the MKVToolNix folder in the settings to the folder that holds it...</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the places searched.</extracomment>
        <translation>No se encuentra la herramienta Uncat (%1) en %2.<byte value="xd"/>
Colóquela en una de esas carpetas, o indique en las opciones, como carpeta de MKVToolNix, la carpeta que la contiene...</translation>
    </message>
</context>
<context>
    <name>UncatRun</name>
    <message>
        <source>Uncat is running...</source>
        <translation>Uncat está en ejecución...</translation>
    </message>
    <message>
        <source>Uncat operation aborted.</source>
        <translation>Operación de Uncat interrumpida.</translation>
    </message>
    <message>
        <source>Uncat operation failed.</source>
        <translation>La operación de Uncat falló.</translation>
    </message>
    <message>
        <source>Uncat operation finished.</source>
        <translation>Operación de Uncat finalizada.</translation>
    </message>
</context>
<context>
    <name>WizardHelp</name>
    <message>
        <source>Shows what Matroska files hold and extracts their tracks, attachments, chapters, tags and more.</source>
        <translation>Muestra el contenido de archivos Matroska y extrae sus pistas, adjuntos, capítulos, etiquetas y más.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Matroska files or folders to open, as a drop would.</source>
        <translation>Archivos Matroska o carpetas que abrir, como al arrastrarlos y soltarlos.</translation>
    </message>
</context>
<context>
    <name>WizardPlan</name>
    <message>
        <source>The preset of the tracks&apos; names is unknown: &quot;%1&quot;.</source>
        <translation>El preajuste de los nombres de las pistas es desconocido: «%1».</translation>
    </message>
    <message>
        <source>The pattern of the tracks&apos; names cannot be used: %1.</source>
        <translation>El patrón de los nombres de las pistas no se puede usar: %1.</translation>
    </message>
</context>
<context>
    <name>WizardRun</name>
    <message>
        <source><byte value="xd"/>
Click on Settings Button to change it...</source>
        <translation><byte value="xd"/>
Pulse el botón Opciones para cambiarlo...</translation>
    </message>
    <message>
        <source>Check one Track at least...</source>
        <translation>Marque al menos una pista...</translation>
    </message>
    <message>
        <source>Extraction is running...</source>
        <translation>Extracción en curso...</translation>
    </message>
    <message>
        <source>%1 written (%2)</source>
        <extracomment>%1 is the file written, %2 its size.</extracomment>
        <translation>%1 escrito (%2)</translation>
    </message>
    <message>
        <source>Extraction failed.</source>
        <translation>La extracción falló.</translation>
    </message>
    <message>
        <source>Extraction aborted.</source>
        <translation>Extracción interrumpida.</translation>
    </message>
    <message>
        <source>Extraction complete with warnings.</source>
        <translation>Extracción completada con advertencias.</translation>
    </message>
    <message>
        <source>Extraction complete successfully.</source>
        <translation>Extracción completada correctamente.</translation>
    </message>
</context>
<context>
    <name>WizardSettings</name>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>No se puede escribir en %1 (%2)</translation>
    </message>
    <message>
        <source>its new text could not be made in %1</source>
        <translation>no se pudo crear su nuevo texto en %1</translation>
    </message>
</context>
</TS>
