<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>О программе </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Версия приложения</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Станок не подключён</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Всего маркировок</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Станок подключён</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Версия прошивки# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Всего маркировок = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Не удалось отправить дизайн на станок.</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Файл логотипа не существует.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Файл логотипа нельзя открыть или прочитать.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Файл логотипа не является читаемым рисунком.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Файл логотипа ничего не рисует.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Рисунок слишком велик для логотипа.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Логотип не является обычным файлом (это папка, устройство или канал).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Файл логотипа пуст.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Файл логотипа больше %1 МБ.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Файл логотипа — двоичный DXF; читается только текстовый DXF.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Файл логотипа содержит байты NUL: это не текстовый DXF.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>В файле логотипа есть строка длиннее, чем допускается для строки DXF.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Выберите дизайн из списка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Открыть файл PLT</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Открыть файл PRN</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Векторные файлы (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Файлы печати (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>«%1» не является файлом PLT или DXF, поэтому он не добавлен.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>«%1» не является файлом PRN, поэтому он не добавлен.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation>Файл с именем «%1» уже есть в списке. Ничего не скопировано; переименуйте файл, чтобы добавить его, или выберите файл из списка.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>Не удалось скопировать «%1» в %2: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Связь со станком прервалась во время передачи.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Последовательная связь со станком прервалась: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Не удалось записать команду в последовательный порт.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Станок перестал отвечать во время передачи.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Отправка дизайна на станок</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Не удалось отправить часть дизайна на станок.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Настройки станка пришли не полностью (%1 байт) и не были применены.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Получение дизайна.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Станок снова и снова просил повторить запрос дизайна; попытки прекращены.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Станок подтвердил дизайн до отправки его последней части.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Получение журнала.</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Модуль Wi-Fi недоступен.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Не удалось отправить запрос модулю Wi-Fi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Модуль Wi-Fi не ответил вовремя.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Ответ модуля Wi-Fi слишком длинный.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Не удалось прочитать ответ модуля Wi-Fi.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Станок не ответил вовремя на часть дизайна.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Панель рисования</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Станок</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Добавить текстовый блок</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Функции дизайна</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Добавить код Datamatrix</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>О программе Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Удалить блок</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Симулировать дизайн</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Добавить QR-код</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Маркировать дизайн</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Ручное перемещение</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Подключить устройство</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Поиск Wi-Fi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Вставить блок принтера этикеток</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Холст дизайна</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Блок кнопки запуска добавлен в дизайн.</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation>«Untitled» — имя новых дизайнов. Выберите другое имя.</translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation>Имя дизайна не может содержать / \ : * ? &quot; &lt; &gt; | или управляющие символы, начинаться с точки или быть именем устройства, например CON или COM1.</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Логотип %1 не добавлен: можно использовать только файлы PLT и DXF.</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation>Логотип %1 не добавлен. %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Можно использовать только файлы PLT и DXF.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>его текст содержит %1 символов, которым нужны глифы; станок принимает не более 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>его глифы слишком велики для станка.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>его шрифт «%1» не рисует ни одного символа.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>У контура есть точка, которая не является числом.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Точка контура (%1, %2) выходит за пределы %3 единиц, которые принимает станок.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>У глифа есть точка, которая не является числом.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Точка глифа (%1, %2) выходит за пределы размера, который станок принимает для символа.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Блок %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>Нет дизайна, в который можно читать.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Дизайн со станка слишком короткий, чтобы содержать свою длину.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Дизайн со станка указывает %1 байт, но пришло %2.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Дизайн со станка слишком короткий, чтобы содержать свой заголовок.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Дизайн со станка не содержит блоков.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Дизайн со станка слишком короткий для своих %1 блоков.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>В дизайне со станка блок %1 указывает за его пределы.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Дизайн со станка повреждён: блок %1, %2.</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Блок %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Нет дизайна для отправки.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Начальный год %1 не помещается в поле станка (от 0 до 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation>В дизайне нет блока, который маркирует станок.</translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>В дизайне %1 блоков; станок принимает не более %2.</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation>Дизайну нужно %1 байт; станок принимает не более %2. Используйте меньше блоков или более простые блоки.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Кнопка</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte не может запуститься: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>СВЯЗЬ ЕСТЬ</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>НЕТ СВЯЗИ</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Выберите файл PLT из списка</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Не удалось скопировать текстовый блок.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>В дизайне может быть только один принтер этикеток: в этом дизайне он уже есть.</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation>Логотип не изменён: %1 нельзя использовать. %2</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Справка Quendaric</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Показать видео</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Показать руководство в PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Ввод Quendaric</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
