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
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Блок кнопки запуска добавлен в дизайн.</translation>
    </message>
</context>
<context>
    <name>CounterReadBack</name>
    <message>
        <source>The machine&apos;s counters arrived incomplete (%1 bytes): they were not taken. The design %2 keeps the counters it had, and they are read from the machine again before it is sent, so that no serial number is marked twice.</source>
        <translation>Счётчики машины пришли неполными (%1 байт): они не приняты. Дизайн %2 сохраняет прежние счётчики, и они будут снова прочитаны из машины перед отправкой, чтобы ни один серийный номер не был маркирован дважды.</translation>
    </message>
    <message>
        <source>The machine&apos;s counters could not be read: it did not answer, or the link was lost. The design %1 stays on show, and its counters are read from the machine before it is sent again, so that no serial number is marked twice.</source>
        <translation>Не удалось прочитать счётчики машины: она не ответила, или связь потеряна. Дизайн %1 остаётся на экране, и его счётчики будут прочитаны из машины перед повторной отправкой, чтобы ни один серийный номер не был маркирован дважды.</translation>
    </message>
    <message>
        <source>The machine&apos;s counter of %1 stands at %2, behind this design&apos;s %3: the machine may hold another design. Press Yes to keep this design&apos;s counters, or No to take the machine&apos;s.</source>
        <translation>Счётчик %1 в машине равен %2 и отстаёт от значения %3 этого дизайна: возможно, в машине другой дизайн. Нажмите «Да», чтобы сохранить счётчики этого дизайна, или «Нет», чтобы взять счётчики машины.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>Дизайн не отправлен: станок занят другой командой. Синхронизируйте снова.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Дизайн успешно сохранён</translation>
    </message>
    <message>
        <source>The file name %1 cannot be used as a design name. The design is shown as &quot;%2&quot;; give it a name when you save it.</source>
        <translation>Имя файла %1 нельзя использовать как имя дизайна. Дизайн показан как «%2»; дайте ему имя при сохранении.</translation>
    </message>
    <message>
        <source>The name stored inside the design file is not a usable design name. The design is shown and saved as &quot;%1&quot;, the name of its file.</source>
        <translation>Имя, записанное в файле дизайна, нельзя использовать как имя дизайна. Дизайн показан и будет сохранён как «%1» — по имени его файла.</translation>
    </message>
    <message>
        <source>The name stored inside the design file, &quot;%1&quot;, differs from the file&apos;s name. The design is shown and saved as &quot;%2&quot;, the name of its file.</source>
        <translation>Имя, записанное в файле дизайна, «%1», отличается от имени файла. Дизайн показан и будет сохранён как «%2» — по имени его файла.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design %1. 
The current design stays open.</source>
        <translation>Ошибка при открытии дизайна %1. 
Текущий дизайн остаётся открытым.</translation>
    </message>
    <message>
        <source>The design was opened, but:
%1</source>
        <translation>Дизайн открыт, но:
%1</translation>
    </message>
    <message>
        <source>The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>Текущий дизайн нужно синхронизировать. Нажмите «Да», чтобы отменить изменения и отключить станок, или «Нет», чтобы синхронизировать дизайн со станком и затем снова отключиться.</translation>
    </message>
    <message>
        <source>The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>Текущий дизайн нужно сохранить. Нажмите «Да», чтобы отменить изменения и отключить станок, или «Нет», чтобы синхронизировать дизайн со станком и затем снова отключиться.</translation>
    </message>
    <message>
        <source>Confirm Application Close</source>
        <translation>Подтвердите закрытие приложения</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Всего предупреждений: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Дизайна нет.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>Имя дизайна не подходит как имя файла.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Дизайн слишком велик, чтобы открыть его снова.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Файл не является файлом дизайна, который программа может прочитать.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Не удалось сохранить дизайн:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Открытие дизайна %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Открытие дизайна</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Чтение дизайна %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Не удалось прочитать дизайн со станка: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation>Дизайн станка называется «%1», а это не простое имя файла. Ничего не прочитано и не записано.</translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Дизайн %1 со станка показан как не сохранённый: дизайн с таким именем уже есть на этом компьютере и оставлен без изменений.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped.</source>
        <translation>В некоторых блоках были ошибки. Блоки с ошибками пропущены.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait till the app disconnects from machine. Then restart the machine. When WIFI is connected, then Re-Connect the machine. Do not shut down the APP during this process.</source>
        <translation>В некоторых блоках были ошибки. Блоки с ошибками пропущены. Выключите станок. Дождитесь, пока приложение отключится от станка. Затем снова включите станок. Когда Wi-Fi подключится, снова подключите станок. Не закрывайте приложение во время этого процесса.</translation>
    </message>
    <message>
        <source>The machine names its design &quot;%1&quot;, which is not a plain file name. Nothing was opened.</source>
        <translation>Станок называет свой дизайн «%1», а это не простое имя файла. Ничего не открыто.</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design. 
Opened a New Design Instead.</source>
        <translation>Ошибка при открытии дизайна. 
Вместо него открыт новый дизайн.</translation>
    </message>
    <message>
        <source>The design %1 does not exist in this device, opened a new design instead.</source>
        <translation>Дизайна %1 нет на этом устройстве, вместо него открыт новый дизайн.</translation>
    </message>
    <message>
        <source>The marking log could not be written to %1: %2</source>
        <translation>Не удалось записать журнал маркировки в %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These blocks lie outside the marking window:
%1</source>
        <translation>Эти блоки лежат за пределами окна маркировки:
%1</translation>
    </message>
    <message>
        <source>The design was not read from the machine: the machine is busy with another command. Please try again.</source>
        <translation>Дизайн не был прочитан с машины: машина занята другой командой. Повторите попытку.</translation>
    </message>
    <message>
        <source>The machine did not name its design: it did not answer. The design on show stays as it is.</source>
        <translation>Машина не сообщила имя своего дизайна: она не ответила. Показанный дизайн остаётся без изменений.</translation>
    </message>
</context>
<context>
    <name>DesignReplacer</name>
    <message>
        <source>The current design has changes that are not saved. Do you want to save them?</source>
        <translation>В текущем дизайне есть не сохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Сохранить новый дизайн как...</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Дизайн с таким именем уже существует. 
 Перезаписать дизайн?</translation>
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
    <name>DesignStreamReader</name>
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
</context>
<context>
    <name>DesignStreamWriter</name>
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
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Отправка дизайна на станок</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Не удалось отправить часть дизайна на станок.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Станок подтвердил дизайн до отправки его последней части.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Станок снова и снова просил повторить запрос дизайна; попытки прекращены.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Действия с дизайном</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Управление дизайнами</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Новый 
дизайн</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Несколько</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Предыдущий дизайн</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Следующий дизайн</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Открыть &amp;&amp; синхр.</translation>
    </message>
    <message>
        <source>There are no blocks in the design. Cannot open the design.</source>
        <translation>В дизайне нет блоков. Невозможно открыть дизайн.</translation>
    </message>
    <message>
        <source>Some Blocks are going out of marking window. Please open the design in Offline mode and correct the design.</source>
        <translation>Некоторые блоки выходят за пределы окна маркировки. Откройте дизайн в автономном режиме и исправьте его.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>В дизайне есть неизвестная проблема. Откройте дизайн в автономном режиме и проверьте его на ошибки.</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected designs? 
 The Designs will be permanently deleted.</source>
        <translation>Действительно удалить выбранные дизайны? 
 Дизайны будут удалены безвозвратно.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Не удалось удалить эти дизайны:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>Дизайн с таким именем уже существует. 
 Перезаписать дизайн?</translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Сохранить дизайн как...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Не удалось прочитать дизайн %1.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Дизайн не был продублирован:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Введите новое имя для этого дизайна.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Дизайн не был переименован и сохраняет свой файл:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>слишком большой для просмотра</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation>Дизайн нельзя отправить на машину.
%1
Откройте дизайн в автономном режиме и исправьте его.</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Дизайны</translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>чтение дизайна...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Дублирование дизайна %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Переименование дизайна %1...</translation>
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
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>Рисунок находится в листе, а не в пространстве модели.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Файл логотипа содержит закодированные ломаные линии (PE), которые нельзя прочитать.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Последовательный порт %1 пропущен: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Последовательная связь со станком прервалась: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Не удалось записать команду в последовательный порт.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>Станок не ответил в течение %1 с; соединение с ним закрыто.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>Станок не принимал отправленные байты в течение %1 с; соединение с ним закрыто.</translation>
    </message>
</context>
<context>
    <name>MachineSession</name>
    <message>
        <source>The Current Design needs to be Synced. Do you want to Sync it?</source>
        <translation>Текущий дизайн нужно синхронизировать. Синхронизировать его?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Не удалось подключиться к станку.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Ошибка при отправке настроек станка.</translation>
    </message>
    <message>
        <source>This Device is not the regular device for communication with the marking machine. You cannot save any changes from this device to the machine.</source>
        <translation>Это устройство не является основным устройством для связи со станком для маркировки. С этого устройства нельзя сохранять изменения на станок.</translation>
    </message>
    <message>
        <source>A Fault has been detected on Y Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>Обнаружена неисправность драйвера оси Y. Прекратите работу со станком и обратитесь к сервисному специалисту.</translation>
    </message>
    <message>
        <source>A Fault has been detected on X Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>Обнаружена неисправность драйвера оси X. Прекратите работу со станком и обратитесь к сервисному специалисту.</translation>
    </message>
    <message>
        <source>Marking in Progress. Wait...</source>
        <translation>Идёт маркировка. Подождите...</translation>
    </message>
    <message>
        <source>The machine did not send its settings: it did not answer. This computer keeps the settings it had.</source>
        <translation>Машина не прислала свои настройки: она не ответила. Этот компьютер сохраняет прежние настройки.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings could not be asked for: the machine is busy with another command. Please try again.</source>
        <translation>Не удалось запросить настройки машины: машина занята другой командой. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>MarkingRun</name>
    <message>
        <source>the printer template could not be read</source>
        <translation>не удалось прочитать шаблон принтера</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>не удалось сохранить заполненное задание в папке настроек</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>у блока принтера этикеток нет шаблона или текстов для заполнения</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>в блоке принтера этикеток не указан принтер</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>расположение принтера не является портом принтера</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>шаблон не указывает ни одного текстового блока дизайна</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>принтер принял задание не полностью</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>The barcode label was not printed: %1. Marking goes on.</source>
        <translation>Этикетка со штрих-кодом не напечатана: %1. Маркировка продолжается.</translation>
    </message>
    <message>
        <source>The machine has sent no word for %1 seconds while marking. It may have stopped. You can wait on, or stop waiting and disconnect: the counters of this design are then read back from the machine before it is sent again.</source>
        <translation>Машина не отвечала %1 секунд во время маркировки. Возможно, она остановилась. Можно подождать ещё или прекратить ожидание и отключиться: тогда счётчики этого дизайна будут прочитаны из машины перед повторной отправкой.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ждать</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Прекратить ожидание и отключиться</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation>Машина уже некоторое время не отвечает во время маркировки. Прекратить ожидание, отключиться и закрыть? Счётчики дизайна будут прочитаны из машины перед повторной отправкой.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>Вы прекратили ожидание машины, и она была отключена. Проверьте машину, прежде чем маркировать снова. Счётчики %1 будут прочитаны из машины перед повторной отправкой дизайна, чтобы ни один серийный номер не был маркирован дважды.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have stepped its counters; they will be read before the next marking. Check the machine before marking again.</source>
        <translation>Маркировка остановлена: машина не отвечала %1 секунд во время маркировки. Машина могла увеличить свои счётчики; они будут прочитаны перед следующей маркировкой. Проверьте машину, прежде чем маркировать снова.</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before marking again.</source>
        <translation>Маркировка остановлена: машина не отвечала %1 секунд во время маркировки. Проверьте машину, прежде чем маркировать снова.</translation>
    </message>
    <message>
        <source>Marking stopped: the emergency stop of the machine was pressed. No counter was stepped.</source>
        <translation>Маркировка остановлена: нажата аварийная остановка станка. Ни один счётчик не увеличен.</translation>
    </message>
    <message>
        <source>The marking run completed, but the link to the machine was lost before its counters were read back. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>Маркировка завершена, но связь с машиной была потеряна до того, как были прочитаны её счётчики. Счётчики %1 будут прочитаны из машины перед повторной отправкой дизайна, чтобы ни один серийный номер не был маркирован дважды.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking. The machine may have stepped its counters; they will be read before the next marking.</source>
        <translation>Маркировка остановлена: связь с машиной потеряна во время маркировки. Машина могла увеличить свои счётчики; они будут прочитаны перед следующей маркировкой.</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking.</source>
        <translation>Маркировка остановлена: связь с машиной потеряна во время маркировки.</translation>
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
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Связь со станком прервалась во время передачи.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Станок перестал отвечать во время передачи.</translation>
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
        <source>Getting Log in Progress.</source>
        <translation>Получение журнала.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Станок не ответил вовремя на часть дизайна.</translation>
    </message>
    <message>
        <source>The machine reports a marking window of %1 x %2 mm, in which nothing can be marked (its settings may have been erased). Its settings were not taken: this computer keeps the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to the machine.</source>
        <translation>Машина сообщает поле маркировки %1 x %2 мм, в котором ничего нельзя маркировать (возможно, её настройки стёрты). Её настройки не приняты: этот компьютер сохраняет поле маркировки %3 x %4 мм. Откройте свойства машины, чтобы отправить машине поле маркировки.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>it did not answer the firmware query</source>
        <translation>он не ответил на запрос прошивки</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>он занят или доступ запрещён (%1); возможно, его открыла другая программа или этот пользователь не входит в группу dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>он уже открыт (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>такого устройства нет (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>его не удалось открыть (%1)</translation>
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
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Дизайн не отправлен: станок не подключён.</translation>
    </message>
    <message>
        <source>Current Design has a barcode block. The barcode block has a counter. A counter will not work in standalone working. You are required to keep this device continously connected to the machine and use marking command from screen for counter to work.</source>
        <translation>В текущем дизайне есть блок штрих-кода. У блока штрих-кода есть счётчик. Счётчик не работает в автономном режиме. Чтобы счётчик работал, это устройство должно быть постоянно подключено к станку, а маркировку нужно запускать командой с экрана.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. Some Blocks are going out of marking window. Please correct that and sync again.</source>
        <translation>Не удалось синхронизировать дизайн со станком. Некоторые блоки выходят за пределы окна маркировки. Исправьте это и синхронизируйте снова.</translation>
    </message>
    <message>
        <source>The new design could not be synced to the machine. Do you want to discard this new design and read the design from the machine?</source>
        <translation>Не удалось синхронизировать новый дизайн со станком. Отменить этот новый дизайн и прочитать дизайн со станка?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Не удалось синхронизировать дизайн со станком.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. There is some unknown problem with the design.</source>
        <translation>Не удалось синхронизировать дизайн со станком. В дизайне есть неизвестная проблема.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is marking.</source>
        <translation>Дизайн не отправлен: станок выполняет маркировку.</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>Дизайн не отправлен: станок занят другой командой. Синхронизируйте снова.</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>В дизайне есть неизвестная проблема. Откройте дизайн в автономном режиме и проверьте его на ошибки.</translation>
    </message>
</context>
<context>
    <name>SidePanelHost</name>
    <message>
        <source>Do you really want to delete the block?</source>
        <translation>Действительно удалить блок?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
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
    <name>WifiModuleChannel</name>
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
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>SSID Wi-Fi</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID не длиннее 32 символов</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Пароль Wi-Fi</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>Пароль должен быть длиннее 8 символов</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Пароль не длиннее 32 символов</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Вы действительно хотите сохранить на станке новые SSID и пароль?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Сбросить Wi-Fi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation>Вы действительно хотите сбросить SSID и пароль к заводским значениям?</translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Вы действительно хотите изменить канал Wi-Fi станка?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Введите новый номер основного порта связи со станком</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Введите новый номер внутреннего порта связи со станком</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Не удалось передать данные.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation>Передано успешно. Перезапустите станок, чтобы применить изменения</translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Модуль Wi-Fi ещё принимает последнее изменение.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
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
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>Выбрать файл PRN</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Это выбранный файл PRN</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Расположение принтера:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Укажите расположение принтера этикеток</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Содержимое файла PRN.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Это содержимое файла PRN. Выделите фрагмент, который нужно заменить текстом блока</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Настройки замены для принтера этикеток</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Текст шаблона</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Текстовый блок</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Добавить выделенный фрагмент файла PRN в настройки как запись.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Удалить запись из настроек</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Выберите файл PRN из списка</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Сначала выделите фрагмент текста файла PRN.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it holds &quot;:&quot; or &quot;;&quot;, which separate the entries in the settings. Select a piece without them.</source>
        <translation>Этот текст не может быть записью: он содержит «:» или «;», которые разделяют записи в настройках. Выделите фрагмент без них.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it spans more than one line. Select a piece within one line.</source>
        <translation>Этот текст не может быть записью: он занимает больше одной строки. Выделите фрагмент в пределах одной строки.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would never be found in it when printing.</source>
        <translation>Этот текст не может быть записью: эта часть файла PRN не является текстом UTF-8, поэтому при печати текст в ней никогда не будет найден.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>Файл PRN</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Тексты шаблона и блоки</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Выбранный текст шаблона</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать файл PRN %1: %2</translation>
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
    <name>designeditor</name>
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
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>Коорд. X:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Коорд. Y:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Свой размер:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Пропорции:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Высота логотипа:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Ширина логотипа:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Выберите файл PLT из списка</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Станок не подключён</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Скорость маркировки</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Повторять каждую маркировку</translation>
    </message>
    <message>
        <source> times</source>
        <translation> раз</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Расстояние между точками</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Читать дизайн при подкл.</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Единицы в дюймах</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Язык телефона</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Китайский (упрощённый)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Яванский</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Привязать телефон к станку</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Привязать</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Показать расширенные настройки</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Тип связи</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wi-Fi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>Кабель USB</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>Осн. порт №</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Внутр. порт №</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Имя Wi-Fi или SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Пароль Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Канал Wi-Fi</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Изменить Wi-Fi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Сохранить Wi-Fi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Изменить осн. порт</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Изменить внутр. порт</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Изменить канал Wi-Fi</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Задержка иглы</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Тип точечной иглы</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>В исходную перед маркировкой</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>В исходную после маркировки</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Двигатели под током</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Разрешение экрана</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Изменить заблокированные свойства</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Пароль для снятия блокировки</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>Макс. по оси X</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Макс. по оси Y</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X шагов/об.</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y шагов/об.</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X передат. число</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y передат. число</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X расст./об.</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y расст./об.</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Сбросить настройки станка
 к заводским значениям</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Текст маркировки</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Высота штрих-кода / шрифта</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Интервал между символами</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Масштаб ширины</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Диаметр окружности</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Станок в сети</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Станок не в сети</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Сбросить Wi-Fi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Отвязать</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Высота шрифта</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> дюйм.</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation>Не удалось записать %1. Изменение действует до завершения программы, но не сохранено.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Перезапустите приложение, чтобы изменения вступили в силу.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation>Неверный пароль. Нельзя открыть расширенный режим.</translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Пустая строка</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Пароль успешно установлен</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot edit the Advance Properties.</source>
        <translation>Неверный пароль. Нельзя изменить расширенные свойства.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the locking of this Mobile with the marking machine?</source>
        <translation>Вы действительно хотите привязать этот мобильный телефон к станку для маркировки?</translation>
    </message>
    <message>
        <source>Enter new Password for Unlocking the Device</source>
        <translation>Введите новый пароль для снятия блокировки устройства</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Пароль не должен быть пустым.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>Пароль не должен быть длиннее %1 символов.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>Пароль может содержать только латинские буквы, цифры и знаки.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Подтвердите пароль ещё раз</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>There is some problem in getting the Unique ID of this mobile. Please Update the Application or Contact the Manufacturer.</source>
        <translation>Не удалось получить уникальный ID этого телефона. Обновите приложение или обратитесь к производителю.</translation>
    </message>
    <message>
        <source>This Device and the Machine are now locked to each other.</source>
        <translation>Это устройство и станок теперь привязаны друг к другу.</translation>
    </message>
    <message>
        <source>Enter the Password for Unlocking the Device</source>
        <translation>Введите пароль для снятия блокировки устройства</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Machine lock removed. Now the machine is not locked with any mobile or tablet or any other device. This is a DANGEROUS STATE. You are advised to lock your current device with the machine.</source>
        <translation>Привязка станка снята. Теперь станок не привязан ни к телефону, ни к планшету, ни к другому устройству. Это ОПАСНОЕ СОСТОЯНИЕ. Рекомендуется привязать текущее устройство к станку.</translation>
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
    <message>
        <source>New Design</source>
        <translation>Новый дизайн</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> дюйм.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
</context>
<context>
    <name>pointprop</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>Коорд. X</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Коорд. Y</translation>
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
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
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
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Нажмите, чтобы увидеть свойства предыдущего блока в порядке блоков.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Нажмите, чтобы увидеть свойства следующего блока в порядке блоков.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Задаёт координату X выбранного блока. Измените значения, чтобы сдвинуть иглу. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Задаёт координату Y выбранного блока. Измените значения, чтобы сдвинуть иглу. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Обвести границу</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Нажмите, чтобы станок обвёл границу выбранного блока.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Нажмите, чтобы сдвинуть иглу на один шаг в отрицательном направлении Y. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Нажмите, чтобы сдвинуть иглу на один шаг в отрицательном направлении X.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Нажмите здесь, чтобы сдвинуть иглу на один шаг в положительном направлении X. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Нажмите здесь, чтобы сдвинуть иглу на один шаг в положительном направлении Y&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Задаёт один шаг перемещения иглы кнопками. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.1 mm</source>
        <translation>0,1 мм</translation>
    </message>
    <message>
        <source>1 mm</source>
        <translation>1 мм</translation>
    </message>
    <message>
        <source>10 mm</source>
        <translation>10 мм</translation>
    </message>
    <message>
        <source>Plus X</source>
        <translation>Плюс X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>Минус X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Плюс Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Минус Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> дюйм.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>Головка останавливается в конце хода: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Блок выходит за пределы хода: головка обводит только часть в его пределах.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Свойства станка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation>Идёт маркировка. Подождите.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Ошибка при отправке настроек станка.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Marking Code</source>
        <translation>Код маркировки</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Высота шрифта</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Диаметр окружности</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Фиксированная точка</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Начальная точка</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Центр окружности</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Снаружи окружности</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Внутри окружности</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Масштаб ширины</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Интервал между символами</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Добавить выбранный код</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Макс. цифр для кодов</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Добавить счётчик</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Выбор размера</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (версия 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (версия 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (версия 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (версия 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (версия 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (версия 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (версия 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (версия 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (версия 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (версия 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (версия 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (версия 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (версия 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (версия 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (версия 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (версия 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (версия 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (версия 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (версия 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (версия 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (версия 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (версия 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (версия 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (версия 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (версия 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (версия 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (версия 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (версия 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (версия 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (версия 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (версия 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (версия 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (версия 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (версия 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (версия 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (версия 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (версия 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (версия 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (версия 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (версия 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Коррекция ошибок</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (уровень L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (уровень M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (уровень Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (уровень H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Квадратный штрих-код</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Настроить шаг точек</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Высота штрих-кода</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Шаг точек</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Спецсимвол</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Значение счётчика</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Тип сброса</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Нет или по цифрам</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Достигнуто конечное значение</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Ежедневно по времени</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Ежедневно по сменам</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Конечное значение</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Значение сброса</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Время сброса</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> дюйм.</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>Не удалось прочитать шрифт %1: текст нельзя изменить.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>Шрифт %1 не может отобразить эти символы: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Положение по X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Положение по Y</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Добавляемый код</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Код специального символа</translation>
    </message>
</context>
</TS>
