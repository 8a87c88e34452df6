<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>App-Version</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Maschine nicht verbunden</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Gesamtzahl Markierungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Maschine verbunden</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Firmware-Version# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Gesamtzahl Markierungen = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Das Design konnte nicht an die Maschine gesendet werden.</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Die Logodatei existiert nicht.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Die Logodatei kann nicht geöffnet oder gelesen werden.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Die Logodatei ist keine lesbare Zeichnung.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Die Logodatei zeichnet nichts.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Die Zeichnung ist für ein Logo zu groß.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Das Logo ist keine gewöhnliche Datei (ein Ordner, ein Gerät oder eine Pipe).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Die Logodatei ist leer.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Die Logodatei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Die Logodatei ist ein binäres DXF; nur DXF-Text wird gelesen.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Die Logodatei enthält NUL-Bytes: Sie ist kein DXF-Text.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Die Logodatei hat eine Zeile, die länger ist, als eine DXF-Zeile sein darf.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Design aus der Liste wählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>PLT-Datei öffnen</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>PRN-Datei öffnen</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Vektordateien (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Druckdateien (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>„%1“ ist keine PLT- oder DXF-Datei und wurde daher nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>„%1“ ist keine PRN-Datei und wurde daher nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation>Eine Datei namens „%1“ ist bereits in der Liste. Es wurde nichts kopiert; benennen Sie die Datei um, um sie hinzuzufügen, oder wählen Sie die aufgeführte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>„%1“ konnte nicht nach %2 kopiert werden: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Die Verbindung zur Maschine ging während einer Übertragung verloren.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Die serielle Verbindung zur Maschine ging verloren: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Ein Befehl konnte nicht an die serielle Schnittstelle geschrieben werden.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Die Maschine hat während einer Übertragung aufgehört zu antworten.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Design wird an die Maschine gesendet</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Ein Teilstück des Designs konnte nicht an die Maschine gesendet werden.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Die Einstellungen der Maschine kamen unvollständig an (%1 Bytes) und wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Design wird abgerufen.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Die Maschine verlangte immer wieder, die Designanfrage zu wiederholen; abgebrochen.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Die Maschine bestätigte das Design, bevor sein letztes Teilstück gesendet war.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Protokoll wird abgerufen.</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Das WLAN-Modul war nicht erreichbar.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Die Anfrage konnte nicht an das WLAN-Modul gesendet werden.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Das WLAN-Modul hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Die Antwort des WLAN-Moduls ist zu lang.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Die Antwort des WLAN-Moduls konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Die Maschine hat ein Teilstück des Designs nicht rechtzeitig beantwortet.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Zeichenleiste</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Textblock hinzufügen</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Designfunktionen</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Datamatrix-Code hinzufügen</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Über Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Block löschen</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Design simulieren</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>QR-Code hinzufügen</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Design markieren</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>WLAN suchen</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Etikettendrucker-Block einfügen</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Designfläche</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Startschalter-Block zum Design hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation>„Untitled“ ist der Name neuer Designs. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation>Ein Designname darf weder / \ : * ? &quot; &lt; &gt; | noch Steuerzeichen enthalten, nicht mit einem Punkt beginnen und kein Gerätename wie CON oder COM1 sein.</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Das Logo %1 wurde nicht hinzugefügt: Nur PLT- und DXF-Dateien können verwendet werden.</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation>Das Logo %1 wurde nicht hinzugefügt. %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Nur PLT- und DXF-Dateien können verwendet werden.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>sein Text hat %1 Zeichen, die Glyphen brauchen; die Maschine nimmt höchstens 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>seine Glyphen sind für die Maschine zu groß.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>seine Schrift „%1“ zeichnet kein Zeichen.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Eine Kontur hat einen Punkt, der keine Zahl ist.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Ein Konturpunkt (%1, %2) liegt jenseits der %3 Einheiten, die die Maschine annehmen kann.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Eine Glyphe hat einen Punkt, der keine Zahl ist.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Ein Glyphenpunkt (%1, %2) liegt jenseits der Größe, die die Maschine für ein Zeichen annehmen kann.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Block %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>Es gibt kein Design, in das gelesen werden kann.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Das Design von der Maschine ist zu kurz, um seine Länge zu enthalten.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Das Design von der Maschine nennt %1 Bytes, aber %2 kamen an.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Das Design von der Maschine ist zu kurz, um seinen Kopf zu enthalten.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Das Design von der Maschine enthält keine Blöcke.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Das Design von der Maschine ist zu kurz für seine %1 Blöcke.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Das Design von der Maschine hat einen Block %1, der nach außerhalb zeigt.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Das Design von der Maschine ist beschädigt: Block %1, %2.</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Block %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Es gibt kein Design zum Senden.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Das Startjahr %1 passt nicht in das Feld der Maschine (0 bis 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation>Das Design hat keinen Block, den die Maschine markiert.</translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Das Design hat %1 Blöcke; die Maschine nimmt höchstens %2.</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation>Das Design braucht %1 Bytes; die Maschine nimmt höchstens %2. Verwenden Sie weniger oder einfachere Blöcke.</translation>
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
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Schaltfläche</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte kann nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>KOMMUNIKATION AN</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>KEINE KOMMUNIKATION</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>PLT-Datei aus der Liste wählen</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Der Textblock konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Ein Design enthält nur einen Etikettendrucker: Dieses Design hat schon einen.</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation>Das Logo bleibt unverändert: %1 kann nicht verwendet werden. %2</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric Hilfe</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Video zeigen</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>PDF-Handbuch zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric Eingabe</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
