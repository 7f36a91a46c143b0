<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <source>Files not read</source>
        <translation>Archivos no leídos</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>Selección de entrada y salida</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>Seleccione su archivo de entrada y elija una carpeta de salida...</translation>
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
</TS>
