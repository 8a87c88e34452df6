<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>O programie </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Wersja aplikacji</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Maszyna niepodłączona</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Łączna liczba znakowań</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Maszyna podłączona</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Wersja oprogramowania układowego# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Łączna liczba znakowań = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Dodano do projektu blok przełącznika startu.</translation>
    </message>
</context>
<context>
    <name>CounterReadBack</name>
    <message>
        <source>The machine&apos;s counters arrived incomplete (%1 bytes): they were not taken. The design %2 keeps the counters it had, and they are read from the machine again before it is sent, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine&apos;s counters could not be read: it did not answer, or the link was lost. The design %1 stays on show, and its counters are read from the machine before it is sent again, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine&apos;s counter of %1 stands at %2, behind this design&apos;s %3: the machine may hold another design. Press Yes to keep this design&apos;s counters, or No to take the machine&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Projekt został zapisany</translation>
    </message>
    <message>
        <source>The file name %1 cannot be used as a design name. The design is shown as &quot;%2&quot;; give it a name when you save it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name stored inside the design file is not a usable design name. The design is shown and saved as &quot;%1&quot;, the name of its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name stored inside the design file, &quot;%1&quot;, differs from the file&apos;s name. The design is shown and saved as &quot;%2&quot;, the name of its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Problem in opening the Design %1. 
The current design stays open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was opened, but:
%1</source>
        <translation>Projekt został otwarty, ale:
%1</translation>
    </message>
    <message>
        <source>The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Application Close</source>
        <translation>Potwierdź zamknięcie aplikacji</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Ostrzeżenia łącznie: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Brak projektu.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>Nazwa projektu nie jest poprawną nazwą pliku.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Projekt jest zbyt duży, aby można go było ponownie otworzyć.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Plik nie jest plikiem projektu, który program potrafi odczytać.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Nie udało się zapisać projektu:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Otwieranie projektu %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Otwieranie projektu</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Wczytywanie projektu %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Nie udało się odczytać projektu z maszyny: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Projekt %1 z maszyny jest pokazany jako niezapisany: projekt o tej nazwie jest już na tym komputerze i pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait till the app disconnects from machine. Then restart the machine. When WIFI is connected, then Re-Connect the machine. Do not shut down the APP during this process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine names its design &quot;%1&quot;, which is not a plain file name. Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Problem in opening the Design. 
Opened a New Design Instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 does not exist in this device, opened a new design instead.</source>
        <translation>Projekt %1 nie istnieje w tym urządzeniu, zamiast niego otwarto nowy projekt.</translation>
    </message>
    <message>
        <source>The marking log could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These blocks lie outside the marking window:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not read from the machine: the machine is busy with another command. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine did not name its design: it did not answer. The design on show stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignReplacer</name>
    <message>
        <source>The current design has changes that are not saved. Do you want to save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Zapisz nowy projekt jako...</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Nie udało się wysłać projektu do maszyny.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>Nie ma projektu, do którego można czytać.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Projekt z maszyny jest za krótki, by zawierać swoją długość.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Projekt z maszyny podaje %1 bajtów, a dotarło %2.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Projekt z maszyny jest za krótki, by zawierać swój nagłówek.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Projekt z maszyny nie zawiera bloków.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Projekt z maszyny jest za krótki na swoje %1 bloki.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Projekt z maszyny ma blok %1, który wskazuje poza niego.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Projekt z maszyny jest uszkodzony: blok %1, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>jego tekst ma %1 znaków wymagających glifów; maszyna przyjmuje najwyżej 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>jego glify są za duże dla maszyny.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>jego czcionka &quot;%1&quot; nie rysuje żadnego znaku.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Kontur ma punkt, który nie jest liczbą.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Punkt konturu (%1, %2) leży poza %3 jednostkami, które przyjmuje maszyna.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Glif ma punkt, który nie jest liczbą.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Punkt glifu (%1, %2) leży poza rozmiarem, który maszyna przyjmuje dla znaku.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Blok %1: %2</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Blok %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Nie ma projektu do wysłania.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Rok początkowy %1 nie mieści się w polu maszyny (od 0 do 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Projekt ma %1 bloków; maszyna przyjmuje najwyżej %2.</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Wysyłanie projektu do maszyny</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Nie udało się wysłać części projektu do maszyny.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Maszyna potwierdziła projekt, zanim wysłano jego ostatnią część.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Maszyna ciągle prosiła o powtórzenie żądania projektu; zaniechano.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Funkcje projektu</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Zarządzaj projektami</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Nowy 
projekt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wiele</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Poprzedni projekt</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Następny projekt</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Otwórz &amp;&amp; synchronizuj</translation>
    </message>
    <message>
        <source>There are no blocks in the design. Cannot open the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Blocks are going out of marking window. Please open the design in Offline mode and correct the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the selected designs? 
 The Designs will be permanently deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Nie udało się usunąć tych projektów:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Zapisz projekt jako...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Nie udało się odczytać projektu %1.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Projekt nie został powielony:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Podaj nową nazwę tego projektu.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Nazwa projektu nie została zmieniona i projekt zachowuje swój plik:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Pojedynczy</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>zbyt duży do podglądu</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>wczytywanie projektu...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Powielanie projektu %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Zmiana nazwy projektu %1...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Plik logo nie istnieje.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Pliku logo nie można otworzyć ani odczytać.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Plik logo nie jest czytelnym rysunkiem.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Plik logo niczego nie rysuje.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Rysunek jest za duży na logo.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Logo nie jest zwykłym plikiem (to folder, urządzenie lub potok).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Plik logo jest pusty.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Plik logo jest większy niż %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Plik logo to binarny DXF; czytany jest tylko tekstowy DXF.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Plik logo zawiera bajty NUL: to nie jest tekstowy DXF.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Plik logo ma wiersz dłuższy, niż może być wiersz DXF.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>Rysunek jest w układzie, a nie w obszarze modelu.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Plik logo zawiera zakodowane linie łamane (PE), których nie można odczytać.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Pominięto port szeregowy %1: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Połączenie szeregowe z maszyną zostało przerwane: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Nie udało się zapisać polecenia do portu szeregowego.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>Maszyna nie odpowiedziała w ciągu %1 s; połączenie z nią zostało zamknięte.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>Maszyna przez %1 s nie przyjmowała wysyłanych bajtów; połączenie z nią zostało zamknięte.</translation>
    </message>
</context>
<context>
    <name>MachineSession</name>
    <message>
        <source>The Current Design needs to be Synced. Do you want to Sync it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Nie można połączyć się z maszyną.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problem podczas wysyłania ustawień maszyny.</translation>
    </message>
    <message>
        <source>This Device is not the regular device for communication with the marking machine. You cannot save any changes from this device to the machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Fault has been detected on Y Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Fault has been detected on X Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking in Progress. Wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine did not send its settings: it did not answer. This computer keeps the settings it had.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine&apos;s settings could not be asked for: the machine is busy with another command. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkingRun</name>
    <message>
        <source>the printer template could not be read</source>
        <translation>nie udało się odczytać szablonu drukarki</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>nie udało się zachować wypełnionego zadania w folderze Settings</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>blok drukarki kodów kreskowych nie ma szablonu ani tekstów do wypełnienia</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>blok drukarki kodów kreskowych nie wskazuje drukarki</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>lokalizacja drukarki nie jest portem drukarki</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>szablon nie wskazuje żadnego bloku tekstowego projektu</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>drukarka nie przyjęła całego zadania</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>błąd %1</translation>
    </message>
    <message>
        <source>The barcode label was not printed: %1. Marking goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine has sent no word for %1 seconds while marking. It may have stopped. You can wait on, or stop waiting and disconnect: the counters of this design are then read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Czekaj</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Przestań czekać i rozłącz</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have stepped its counters; they will be read before the next marking. Check the machine before marking again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before marking again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the emergency stop of the machine was pressed. No counter was stepped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marking run completed, but the link to the machine was lost before its counters were read back. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking. The machine may have stepped its counters; they will be read before the next marking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Wybierz projekt z listy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Otwórz plik PLT</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Otwórz plik PRN</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Pliki wektorowe (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Pliki wydruku (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>&quot;%1&quot; nie jest plikiem PLT ani DXF, więc nie został dodany.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; nie jest plikiem PRN, więc nie został dodany.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>Nie udało się skopiować &quot;%1&quot; do %2: %3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Połączenie z maszyną zostało przerwane podczas przesyłania.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Maszyna przestała odpowiadać podczas przesyłania.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Ustawienia maszyny dotarły niekompletne (%1 bajtów) i nie zostały zastosowane.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Pobieranie projektu.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Pobieranie dziennika.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Maszyna nie odpowiedziała na czas na część projektu.</translation>
    </message>
    <message>
        <source>The machine reports a marking window of %1 x %2 mm, in which nothing can be marked (its settings may have been erased). Its settings were not taken: this computer keeps the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to the machine.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>it did not answer the firmware query</source>
        <translation>nie odpowiedział na zapytanie o oprogramowanie układowe</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>jest zajęty lub odmówiono dostępu (%1); może go mieć otwarty inny program albo ten użytkownik nie należy do grupy dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>jest już otwarty (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>nie ma takiego urządzenia (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>nie udało się go otworzyć (%1)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zapisz wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Tak dla &amp;wszystkich</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ie dla wszystkich</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>WŁ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Pasek rysowania</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maszyna</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Dodaj blok tekstu</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Funkcje projektu</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Dodaj kod Datamatrix</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>O programie Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Usuń blok</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Symuluj projekt</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Dodaj kod QR</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Znakuj projekt</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Ruch ręczny</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Połącz urządzenie</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Szukaj sieci wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Wstaw blok drukarki etykiet</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Obszar projektu</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Projekt nie został wysłany: maszyna nie jest połączona.</translation>
    </message>
    <message>
        <source>Current Design has a barcode block. The barcode block has a counter. A counter will not work in standalone working. You are required to keep this device continously connected to the machine and use marking command from screen for counter to work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. Some Blocks are going out of marking window. Please correct that and sync again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new design could not be synced to the machine. Do you want to discard this new design and read the design from the machine?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Nie udało się zsynchronizować projektu z maszyną.</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. There is some unknown problem with the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not sent: the machine is marking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidePanelHost</name>
    <message>
        <source>Do you really want to delete the block?</source>
        <translation>Czy na pewno chcesz usunąć ten blok?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiModuleChannel</name>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Nie można połączyć się z modułem wifi.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Nie udało się wysłać żądania do modułu wifi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Moduł wifi nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Odpowiedź modułu wifi jest za długa.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Nie udało się odczytać odpowiedzi modułu wifi.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Podaj SSID Wi-Fi</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID nie dłuższy niż 32 znaki</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Podaj hasło Wi-Fi</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>Hasło powinno mieć więcej niż 8 znaków</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Hasło nie dłuższe niż 32 znaki</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Czy na pewno chcesz zapisać w maszynie nowy SSID i hasło?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Resetuj Wi-Fi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Czy na pewno chcesz zmienić kanał Wi-Fi maszyny?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Podaj nowy numer portu głównego do komunikacji z maszyną</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Podaj nowy numer portu wewnętrznego do komunikacji z maszyną</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Nie udało się przesłać danych.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Moduł Wi-Fi wciąż przyjmuje ostatnią zmianę.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Logo %1 nie zostało dodane: można używać tylko plików PLT i DXF.</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>Wybierz plik PRN</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>To jest wybrany plik PRN</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Tekst lokalizacji drukarki:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Podaj lokalizację drukarki kodów kreskowych</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Zawartość pliku PRN.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>To jest zawartość pliku PRN. Zaznacz treść do zastąpienia tekstem bloku</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Ustawienia zastępowania dla drukarki kodów kreskowych</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Tekst szablonu</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Blok tekstowy</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Dodaj wpis</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Dodaj zaznaczoną treść z pliku PRN jako wpis w ustawieniach.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Usuń wpis</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Usuń wpis z ustawień</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Wybierz plik PRN z listy</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Najpierw zaznacz fragment tekstu pliku PRN.</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it holds &quot;:&quot; or &quot;;&quot;, which separate the entries in the settings. Select a piece without them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text cannot be an entry: it spans more than one line. Select a piece within one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would never be found in it when printing.</source>
        <translation>Tekst nie może być wpisem: ta część pliku PRN nie jest tekstem UTF-8, więc podczas drukowania tekst nigdy nie zostałby w niej znaleziony.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>Plik PRN</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Teksty szablonu i bloki</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Wybrany tekst szablonu</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku PRN %1: %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Można używać tylko plików PLT i DXF.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Przycisk</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Wybierz plik PLT z listy</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Nie udało się skopiować bloku tekstu.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Projekt może mieć tylko jedną drukarkę etykiet: ten projekt już ją ma.</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Kąt:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>Współrz. X:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Współrz. Y:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Własny rozmiar:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporcje:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Wysokość logo:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Szerokość logo:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Wybierz plik PLT z listy</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Maszyna niepołączona</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Prędkość znakowania</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Powtarzaj każde znakowanie</translation>
    </message>
    <message>
        <source> times</source>
        <translation> razy</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Odległość między punktami</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Czytaj projekt po połącz.</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Jednostki w calach</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Użyj języka telefonu</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niderlandzki</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norweski</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Jawajski</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Powiąż telefon z maszyną</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Pokaż ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Ustaw wartości domyślne</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Typ połącz.</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wi-Fi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>Kabel USB</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>Nr portu głównego</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Nr portu wewn.</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Nazwa Wi-Fi lub SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Hasło Wi-Fi</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Kanał Wi-Fi</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Zmień Wi-Fi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Zapisz Wi-Fi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Zmień port główny</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Zmień port wewnętrzny</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Zmień kanał Wi-Fi</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Opóźnienie igły</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Typ igły punktowej</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Bazowanie przed znakowaniem</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Bazowanie po znakowaniu</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Silniki zasilone</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Rozdzielczość ekranu</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Edytuj zablokowane właściwości</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Hasło do odblokowania</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>Maks. oś X</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Maks. oś Y</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>Kroki X/obr.</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Kroki Y/obr.</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>Przekł. X</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Przekł. Y</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>Odl. X/obr.</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Odl. Y/obr.</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Przywróć ustawienia maszyny
 do wartości fabrycznych</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Tekst znakowania</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Wybierz czcionkę</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Wysokość kodu / czcionki</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Odstęp znaków</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Skala szerokości</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Średnica okręgu</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Maszyna jest online</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Maszyna jest offline</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Resetuj Wi-Fi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Wysokość czcionki</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> cala</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Uruchom ponownie aplikację, aby zmiany zaczęły obowiązywać.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Podaj hasło</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Podaj nowe hasło</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Pusty ciąg</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Hasło zostało ustawione</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot edit the Advance Properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the locking of this Mobile with the marking machine?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new Password for Unlocking the Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Hasło nie może być puste.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>Hasło nie może być dłuższe niż %1 znaków.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>Hasło może zawierać tylko litery łacińskie, cyfry i znaki.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Potwierdź ponownie hasło</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>There is some problem in getting the Unique ID of this mobile. Please Update the Application or Contact the Manufacturer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Device and the Machine are now locked to each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Password for Unlocking the Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Błędne hasło</translation>
    </message>
    <message>
        <source>Machine lock removed. Now the machine is not locked with any mobile or tablet or any other device. This is a DANGEROUS STATE. You are advised to lock your current device with the machine.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte nie może się uruchomić: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>KOMUNIKACJA WŁĄCZONA</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>BRAK KOMUNIKACJI</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Nowy projekt</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> cala</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>pointprop</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>Współrz. X</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Współrz. Y</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Pomoc Quendaric</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Pokaż film</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Pokaż podręcznik PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Dane wejściowe Quendaric</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknij, aby zobaczyć właściwości poprzedniego bloku według kolejności bloków.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknij, aby zobaczyć właściwości następnego bloku według kolejności bloków.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Ustaw współrzędną X zaznaczonego bloku. Zmień wartości, aby przesunąć igłę. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Ustaw współrzędną Y zaznaczonego bloku. Zmień wartości, aby przesunąć igłę. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Obrysuj granicę</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknij, aby maszyna obrysowała granicę zaznaczonego bloku.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknij, aby przesunąć igłę o jeden krok w ujemnym kierunku Y. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknij, aby przesunąć igłę o jeden krok w ujemnym kierunku X.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknij tutaj, aby przesunąć igłę o jeden krok w dodatnim kierunku X. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Kliknij tutaj, aby przesunąć igłę o jeden krok w dodatnim kierunku Y&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Przyrost</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Ustawia pojedynczy krok przesuwania igły przyciskami. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.1 mm</source>
        <translation>0,1 mm</translation>
    </message>
    <message>
        <source>1 mm</source>
        <translation>1 mm</translation>
    </message>
    <message>
        <source>10 mm</source>
        <translation>10 mm</translation>
    </message>
    <message>
        <source>Plus X</source>
        <translation>Plus X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>Minus X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Plus Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Minus Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> cala</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>Głowica zatrzymuje się na końcu zakresu ruchu: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Blok wykracza poza zakres ruchu: głowica obrysowuje tylko część w jego obrębie.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Właściwości maszyny</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Problem podczas wysyłania ustawień maszyny.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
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
        <translation>Kod znakowania</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Wybierz czcionkę</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Wysokość czcionki</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Średnica okręgu</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Stały punkt</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Punkt początkowy</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Środek okręgu</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Na zewnątrz okręgu</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Wewnątrz okręgu</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Skala szerokości</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Odstęp znaków</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Dodaj wybrany kod</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Maks. cyfr dla kodów</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Dodaj licznik</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Wybierz rozmiar</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (wersja 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (wersja 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (wersja 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (wersja 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (wersja 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (wersja 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (wersja 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (wersja 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (wersja 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (wersja 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (wersja 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (wersja 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (wersja 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (wersja 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (wersja 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (wersja 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (wersja 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (wersja 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (wersja 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (wersja 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (wersja 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (wersja 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (wersja 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (wersja 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (wersja 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (wersja 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (wersja 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (wersja 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (wersja 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (wersja 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (wersja 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (wersja 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (wersja 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (wersja 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (wersja 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (wersja 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (wersja 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (wersja 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (wersja 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (wersja 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Korekcja błędów</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (poziom L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (poziom M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (poziom Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (poziom H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Kwadratowy kod kreskowy</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Dostosuj odstęp punktów</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Wysokość kodu kreskowego</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Odstęp punktów</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Dodaj znak specjalny</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cyfry</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Przyrost</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Wartość licznika</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Typ resetu</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Brak lub wg cyfr</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Osiągnięto wartość końcową</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Codziennie wg czasu</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Codziennie wg zmian</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Wartość końcowa</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Wartość resetu</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Czas resetu</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> cala</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>Nie udało się odczytać czcionki %1: tekstu nie można zmienić.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>Czcionka %1 nie może narysować tych znaków: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Położenie X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Położenie Y</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Kod do dodania</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Kod znaku specjalnego</translation>
    </message>
</context>
</TS>
