<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Over </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>App-versie</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Machine niet verbonden</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Totaal aantal markeringen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Machine verbonden</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Firmwareversie# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Totaal aantal markeringen = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Het ontwerp kon niet naar de machine worden gestuurd.</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Het logobestand bestaat niet.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Het logobestand kan niet worden geopend of gelezen.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Het logobestand is geen leesbare tekening.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Het logobestand tekent niets.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>De tekening is te groot voor een logo.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Het logo is geen gewoon bestand (een map, een apparaat of een pijp).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Het logobestand is leeg.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Het logobestand is groter dan %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Het logobestand is een binaire DXF; alleen DXF-tekst wordt gelezen.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Het logobestand bevat NUL-bytes: het is geen DXF-tekst.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Het logobestand heeft een regel die langer is dan een DXF-regel mag zijn.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Kies een ontwerp uit de lijst</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>PLT-bestand openen</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>PRN-bestand openen</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Vectorbestanden (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Afdrukbestanden (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>&quot;%1&quot; is geen PLT- of DXF-bestand en is dus niet toegevoegd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; is geen PRN-bestand en is dus niet toegevoegd.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>&quot;%1&quot; kon niet naar %2 worden gekopieerd: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>De verbinding met de machine ging verloren tijdens een overdracht.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>De seriële verbinding met de machine ging verloren: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Een opdracht kon niet naar de seriële poort worden geschreven.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>De machine stopte met antwoorden tijdens een overdracht.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Ontwerp wordt naar de machine gestuurd</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Een deel van het ontwerp kon niet naar de machine worden gestuurd.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>De instellingen van de machine kwamen onvolledig aan (%1 bytes) en zijn niet toegepast.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Ontwerp wordt opgehaald.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>De machine bleef vragen het ontwerpverzoek te herhalen; opgegeven.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>De machine bevestigde het ontwerp voordat het laatste deel was verstuurd.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Logboek wordt opgehaald.</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>De wifimodule was niet bereikbaar.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Het verzoek kon niet naar de wifimodule worden gestuurd.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>De wifimodule antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Het antwoord van de wifimodule is te lang.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Het antwoord van de wifimodule kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>De machine antwoordde niet op tijd op een deel van het ontwerp.</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja op &amp;alles</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ee op alles</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Tekenwerkbalk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Tekstblok toevoegen</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Ontwerpfuncties</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Datamatrixcode toevoegen</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Over Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Blok wissen</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Ontwerp simuleren</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>QR-code toevoegen</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Ontwerp markeren</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Handmatig verplaatsen</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Apparaat verbinden</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Wifi zoeken</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Labelprinterblok invoegen</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Ontwerpvlak</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Startschakelaarblok aan het ontwerp toegevoegd.</translation>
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
        <translation>Het logo %1 is niet toegevoegd: alleen PLT- en DXF-bestanden kunnen worden gebruikt.</translation>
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
        <translation>Alleen PLT- en DXF-bestanden kunnen worden gebruikt.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>de tekst heeft %1 tekens die glyphs nodig hebben; de machine neemt er hoogstens 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>de glyphs zijn te groot voor de machine.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>het lettertype &quot;%1&quot; tekent geen enkel teken.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Een omtrek heeft een punt dat geen getal is.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Een omtrekpunt (%1, %2) ligt voorbij de %3 eenheden die de machine aankan.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Een glyph heeft een punt dat geen getal is.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Een glyphpunt (%1, %2) ligt voorbij de grootte die de machine voor een teken aankan.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Blok %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>Er is geen ontwerp om in te lezen.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Het ontwerp van de machine is te kort om zijn lengte te bevatten.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Het ontwerp van de machine noemt %1 bytes, maar er kwamen er %2 aan.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Het ontwerp van de machine is te kort om zijn kop te bevatten.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Het ontwerp van de machine bevat geen blokken.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Het ontwerp van de machine is te kort voor zijn %1 blokken.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Het ontwerp van de machine heeft een blok %1 dat erbuiten wijst.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Het ontwerp van de machine is beschadigd: blok %1, %2.</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Blok %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Er is geen ontwerp om te versturen.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Het beginjaar %1 past niet in het veld van de machine (0 tot 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Het ontwerp heeft %1 blokken; de machine neemt er hoogstens %2.</translation>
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
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Knop</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte kan niet starten: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>COMMUNICATIE AAN</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>GEEN COMMUNICATIE</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Kies een PLT-bestand uit de lijst</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Het tekstblok kon niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Een ontwerp bevat maar één labelprinter: dit ontwerp heeft er al een.</translation>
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
        <translation>Formulier</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric Help</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Video tonen</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>De PDF-handleiding tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric invoer</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
