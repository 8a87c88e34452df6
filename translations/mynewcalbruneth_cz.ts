<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>O aplikaci </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Verze aplikace</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Stroj není připojen</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Celkový počet značení</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Stroj je připojen</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Verze firmwaru# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Celkový počet značení = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Návrh se nepodařilo odeslat do stroje.</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Soubor loga neexistuje.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Soubor loga nelze otevřít ani přečíst.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Soubor loga není čitelný výkres.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Soubor loga nic nekreslí.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Výkres je pro logo příliš velký.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Logo není obyčejný soubor (je to složka, zařízení nebo roura).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Soubor loga je prázdný.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Soubor loga je větší než %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Soubor loga je binární DXF; čte se jen textový DXF.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Soubor loga obsahuje bajty NUL: není to textový DXF.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Soubor loga má řádek delší, než smí být řádek DXF.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Vyberte návrh ze seznamu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Otevřít soubor PLT</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Otevřít soubor PRN</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Vektorové soubory (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Tiskové soubory (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>„%1“ není soubor PLT ani DXF, proto nebyl přidán.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>„%1“ není soubor PRN, proto nebyl přidán.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>„%1“ nelze zkopírovat do %2: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Spojení se strojem se během přenosu přerušilo.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Sériové spojení se strojem se přerušilo: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Příkaz nelze zapsat na sériový port.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Stroj přestal během přenosu odpovídat.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Odesílání návrhu do stroje</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Část návrhu se nepodařilo odeslat do stroje.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Nastavení stroje dorazilo neúplné (%1 bajtů) a nebylo použito.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Načítání návrhu.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Stroj stále žádal o opakování požadavku na návrh; vzdáno.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Stroj potvrdil návrh dříve, než byla odeslána jeho poslední část.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Načítání záznamu.</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Modul wifi není dostupný.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Požadavek nelze odeslat modulu wifi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Modul wifi neodpověděl včas.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Odpověď modulu wifi je příliš dlouhá.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Odpověď modulu wifi nelze přečíst.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Stroj neodpověděl včas na část návrhu.</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložit vše</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ano &amp;všem</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e všem</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>VYP</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Panel kreslení</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kreslit</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Stroj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Přidat textový blok</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Funkce návrhu</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Přidat kód Datamatrix</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>O aplikaci Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Smazat blok</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simulovat návrh</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Přidat kód QR</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Značit návrh</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Ruční posuv</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Připojit zařízení</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Hledat wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Vložit blok tiskárny štítků</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Plocha návrhu</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Blok spínače startu byl přidán do návrhu.</translation>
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
        <translation>Logo %1 nebylo přidáno: lze použít jen soubory PLT a DXF.</translation>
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
        <translation>Lze použít jen soubory PLT a DXF.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>jeho text má %1 znaků, které potřebují glyfy; stroj přijme nejvýše 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>jeho glyfy jsou pro stroj příliš velké.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>jeho písmo „%1“ nekreslí žádný znak.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Obrys má bod, který není číslo.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Bod obrysu (%1, %2) leží za hranicí %3 jednotek, které stroj přijme.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Glyf má bod, který není číslo.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Bod glyfu (%1, %2) leží za velikostí, kterou stroj přijme pro znak.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Blok %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>Není žádný návrh, do kterého číst.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Návrh ze stroje je příliš krátký, aby obsahoval svou délku.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Návrh ze stroje udává %1 bajtů, ale dorazilo %2.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Návrh ze stroje je příliš krátký, aby obsahoval svou hlavičku.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Návrh ze stroje neobsahuje žádné bloky.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Návrh ze stroje je příliš krátký pro svých %1 bloků.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Návrh ze stroje má blok %1, který ukazuje mimo něj.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Návrh ze stroje je poškozený: blok %1, %2.</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Blok %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Není žádný návrh k odeslání.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Počáteční rok %1 se nevejde do pole stroje (0 až 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Návrh má %1 bloků; stroj přijme nejvýše %2.</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Popisek</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Tlačítko</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte nelze spustit: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>KOMUNIKACE ZAPNUTA</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>ŽÁDNÁ KOMUNIKACE</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Vyberte soubor PLT ze seznamu</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Textový blok nelze zkopírovat.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Návrh může mít jen jednu tiskárnu štítků: tento návrh už ji má.</translation>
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
        <translation>Formulář</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Popisek</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Nápověda Quendaric</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Zobrazit video</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Zobrazit příručku PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Vstup Quendaric</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Popisek</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
