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
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Nie udało się wysłać projektu do maszyny.</translation>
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
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Połączenie z maszyną zostało przerwane podczas przesyłania.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Połączenie szeregowe z maszyną zostało przerwane: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Nie udało się zapisać polecenia do portu szeregowego.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Maszyna przestała odpowiadać podczas przesyłania.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Wysyłanie projektu do maszyny</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Nie udało się wysłać części projektu do maszyny.</translation>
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
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Maszyna ciągle prosiła o powtórzenie żądania projektu; zaniechano.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Maszyna potwierdziła projekt, zanim wysłano jego ostatnią część.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Pobieranie dziennika.</translation>
    </message>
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
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Maszyna nie odpowiedziała na czas na część projektu.</translation>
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
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Dodano do projektu blok przełącznika startu.</translation>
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
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Można używać tylko plików PLT i DXF.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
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
</context>
<context>
    <name>mymainview</name>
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
</TS>
