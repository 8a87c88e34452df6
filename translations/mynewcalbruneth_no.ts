<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Om </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Appversjon</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Maskinen er ikke tilkoblet</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Fastvareversjon</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Totalt antall merkinger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Maskinen er tilkoblet</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Fastvareversjon# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Totalt antall merkinger = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Designet kunne ikke sendes til maskinen.</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Logofilen finnes ikke.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Logofilen kan ikke åpnes eller leses.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Logofilen er ikke en lesbar tegning.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Logofilen tegner ingenting.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Tegningen er for stor for en logo.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Logoen er ikke en vanlig fil (en mappe, en enhet eller et rør).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Logofilen er tom.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Logofilen er større enn %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Logofilen er en binær DXF; bare DXF-tekst leses.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Logofilen inneholder NUL-byte: den er ikke DXF-tekst.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Logofilen har en linje som er lengre enn en DXF-linje kan være.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Velg fil</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Velg et design fra listen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bla gjennom</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Åpne PLT-fil</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Åpne PRN-fil</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Vektorfiler (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Utskriftsfiler (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>«%1» er ikke en PLT- eller DXF-fil og ble derfor ikke lagt til.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>«%1» er ikke en PRN-fil og ble derfor ikke lagt til.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>«%1» kunne ikke kopieres til %2: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Forbindelsen med maskinen ble brutt under en overføring.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Den serielle forbindelsen med maskinen ble brutt: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>En kommando kunne ikke skrives til serieporten.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Maskinen sluttet å svare under en overføring.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Sender designet til maskinen</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>En del av designet kunne ikke sendes til maskinen.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Maskinens innstillinger kom ufullstendige (%1 byte) og ble ikke tatt i bruk.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Henter designet.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Maskinen ba gang på gang om at designforespørselen ble gjentatt; avbrutt.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Maskinen bekreftet designet før den siste delen var sendt.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Henter loggen.</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Wifimodulen kunne ikke nås.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Forespørselen kunne ikke sendes til wifimodulen.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Wifimodulen svarte ikke i tide.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Svaret fra wifimodulen er for langt.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Svaret fra wifimodulen kunne ikke leses.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Maskinen svarte ikke i tide på en del av designet.</translation>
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
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Lagre alle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja til &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ei til alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Gjenopprett standardverdier</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>PÅ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AV</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Verktøylinje</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Tegneverktøylinje</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Legg til tekstblokk</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Designfunksjoner</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Legg til Datamatrix-kode</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Om Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Slett blokk</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simuler design</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Legg til QR-kode</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Merk design</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Manuell flytting</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Koble til enhet</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Søk etter wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Sett inn etikettskriverblokk</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Designflate</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Startbryterblokk lagt til i designet.</translation>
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
        <translation>Logoen %1 ble ikke lagt til: bare PLT- og DXF-filer kan brukes.</translation>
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
        <translation>Bare PLT- og DXF-filer kan brukes.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>teksten har %1 tegn som trenger glyfer; maskinen tar høyst 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>glyfene er for store for maskinen.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>skriften «%1» tegner ingen tegn.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>En kontur har et punkt som ikke er et tall.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Et konturpunkt (%1, %2) ligger utenfor de %3 enhetene maskinen kan ta.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>En glyf har et punkt som ikke er et tall.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Et glyfpunkt (%1, %2) ligger utenfor størrelsen maskinen kan ta for et tegn.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Blokk %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>Det finnes ikke noe design å lese inn i.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Designet fra maskinen er for kort til å inneholde lengden sin.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Designet fra maskinen oppgir %1 byte, men %2 kom.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Designet fra maskinen er for kort til å inneholde hodet sitt.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Designet fra maskinen inneholder ingen blokker.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Designet fra maskinen er for kort for sine %1 blokker.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Designet fra maskinen har en blokk %1 som peker utenfor det.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Designet fra maskinen er skadet: blokk %1, %2.</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Blokk %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Det finnes ikke noe design å sende.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Startåret %1 passer ikke i maskinens felt (0 til 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Designet har %1 blokker; maskinen tar høyst %2.</translation>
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
        <translation>Tekstetikett</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Knapp</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte kan ikke starte: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>KOMMUNIKASJON PÅ</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>INGEN KOMMUNIKASJON</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Velg en PLT-fil fra listen</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Tekstblokken kunne ikke kopieres.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Et design kan bare ha én etikettskriver: dette designet har allerede en.</translation>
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
        <translation>Skjema</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstetikett</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric hjelp</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Vis video</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Vis PDF-håndboken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric inndata</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstetikett</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
