<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>TConflictDialog</name>
    <message>
        <source>Outputs in conflict</source>
        <translation>Конфликт выходных файлов</translation>
    </message>
    <message>
        <source>Overwrite replaces the existing files (the outputs of this run never replace one another). Keep both gives the new files a number: &quot;movie_Track2 (2).ac3&quot;. Skip leaves those outputs out.</source>
        <translation>«Перезаписать» заменяет существующие файлы (выходные файлы этого запуска никогда не заменяют друг друга). «Сохранить оба» даёт новым файлам номер: «movie_Track2 (2).ac3». «Пропустить» не создаёт эти выходные файлы.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>&amp;Keep both</source>
        <translation>&amp;Сохранить оба</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>П&amp;ропустить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TEventLog</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
</context>
<context>
    <name>TInputPage</name>
    <message>
        <source>Open an input file</source>
        <translation>Открыть входной файл</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Выбрать выходную папку</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Save Infos as...</source>
        <translation>Сохранить сведения как...</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Текстовый файл</translation>
    </message>
    <message>
        <source>Xml File</source>
        <translation>Файл XML</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Добавить файлы...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Добавить папку...</translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation>Убрать файл</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Входной файл</translation>
    </message>
    <message>
        <source>The file whose information is selected below</source>
        <translation>Файл, сведения о котором выбраны ниже</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Выходная папка</translation>
    </message>
    <message>
        <source>Where the extracted files go; left empty, each file&apos;s own folder</source>
        <translation>Куда сохранять извлечённые файлы; если пусто — в папку каждого файла</translation>
    </message>
    <message>
        <source>Information tree</source>
        <translation>Дерево сведений</translation>
    </message>
    <message>
        <source>One root per input file; the context menu adds, removes and saves files</source>
        <translation>Один корень на каждый входной файл; контекстное меню добавляет, убирает и сохраняет файлы</translation>
    </message>
    <message>
        <source>&amp;Input :</source>
        <translation>&amp;Входной файл:</translation>
    </message>
    <message>
        <source>&amp;Output :</source>
        <translation>Выходная &amp;папка:</translation>
    </message>
    <message>
        <source>Files not read</source>
        <translation>Непрочитанные файлы</translation>
    </message>
    <message>
        <source>Input and Output Selection</source>
        <translation>Выбор входного файла и выходной папки</translation>
    </message>
    <message>
        <source>Select your input file and choose an output folder...</source>
        <translation>Выберите входной файл и выходную папку...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>QORVEX Wizard %1 loaded...</source>
        <translation>QORVEX Wizard %1 загружен...</translation>
    </message>
    <message>
        <source>Wait...Process is running !!!</source>
        <translation>Подождите... Идёт выполнение!</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the Wizard ?</source>
        <translation>Вы действительно хотите выйти из мастера?</translation>
    </message>
    <message>
        <source>Matroska Files (*.mkv *.mka *.mks *.webm)</source>
        <translation>Файлы Matroska (*.mkv *.mka *.mks *.webm)</translation>
    </message>
    <message>
        <source>MKV Video Files (*.mkv)</source>
        <translation>Видеофайлы MKV (*.mkv)</translation>
    </message>
    <message>
        <source>MKA Audio Files (*.mka)</source>
        <translation>Аудиофайлы MKA (*.mka)</translation>
    </message>
    <message>
        <source>WebM Files (*.webm)</source>
        <translation>Файлы WebM (*.webm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 opened...</source>
        <translation>%1 открыт...</translation>
    </message>
    <message>
        <source>Txt Files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <source> The extraction starts once every file is read.</source>
        <translation> Извлечение начнётся, когда будут прочитаны все файлы.</translation>
    </message>
</context>
<context>
    <name>TProcessPage</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>Отменить выполнение</translation>
    </message>
</context>
<context>
    <name>TSelectionPage</name>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Check None</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Save Chapters as :</source>
        <translation>Сохранить главы как:</translation>
    </message>
    <message>
        <source>OGM &amp;Text Format</source>
        <translation>&amp;Текстовый формат OGM</translation>
    </message>
    <message>
        <source>&amp;XML Format</source>
        <translation>&amp;Формат XML</translation>
    </message>
    <message>
        <source>&amp;Use Uncat Tool</source>
        <translation>&amp;Использовать Uncat</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Отметить &amp;все</translation>
    </message>
    <message>
        <source>Check N&amp;one</source>
        <translation>&amp;Снять все отметки</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Потоки</translation>
    </message>
    <message>
        <source>Tick what to extract; Space ticks the current row</source>
        <translation>Отметьте, что извлечь; пробел отмечает текущую строку</translation>
    </message>
    <message>
        <source>Save chapters as OGM text</source>
        <translation>Сохранить главы как текст OGM</translation>
    </message>
    <message>
        <source>Save chapters as XML</source>
        <translation>Сохранить главы как XML</translation>
    </message>
    <message>
        <source>Use Uncat Tool</source>
        <translation>Использовать Uncat</translation>
    </message>
    <message>
        <source>Files being read</source>
        <translation>Файлы в процессе чтения</translation>
    </message>
    <message>
        <source>Strea&amp;ms</source>
        <translation>&amp;Потоки</translation>
    </message>
    <message>
        <source>Selection for Extraction</source>
        <translation>Выбор для извлечения</translation>
    </message>
</context>
<context>
    <name>TSetForm</name>
    <message>
        <source>Choose the MKVToolNix folder</source>
        <translation>Выбрать папку MKVToolNix</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Names for a media server</source>
        <translation>Имена для медиасервера</translation>
    </message>
    <message>
        <source>Own pattern</source>
        <translation>Свой шаблон</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>MKVToolNix folder</source>
        <translation>Папка MKVToolNix</translation>
    </message>
    <message>
        <source>Names of the extracted tracks</source>
        <translation>Имена извлечённых дорожек</translation>
    </message>
    <message>
        <source>; a &quot;/&quot; makes folders</source>
        <translation>; «/» создаёт папки</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Пример имени</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>MKVToolNix &amp;folder :</source>
        <translation>&amp;Папка MKVToolNix:</translation>
    </message>
    <message>
        <source>&amp;Names of the extracted tracks :</source>
        <translation>&amp;Имена извлечённых дорожек:</translation>
    </message>
    <message>
        <source>&amp;Language (from the next start) :</source>
        <translation>&amp;Язык (после перезапуска):</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Browse MKVToolnix package here...</source>
        <translation>Укажите здесь папку MKVToolNix...</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Пример: %1</translation>
    </message>
</context>
<context>
    <name>TWizard</name>
    <message>
        <source>&amp;Settings</source>
        <translation>Н&amp;астройки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
