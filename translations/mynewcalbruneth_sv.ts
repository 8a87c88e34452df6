<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Appversion</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Maskinen är inte ansluten</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version av fast programvara</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Totalt antal märkningar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Maskinen är ansluten</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Version av fast programvara# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Totalt antal märkningar = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Designen kunde inte skickas till maskinen.</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Logotypfilen finns inte.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Logotypfilen kan inte öppnas eller läsas.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Logotypfilen är ingen läsbar ritning.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Logotypfilen ritar ingenting.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Ritningen är för stor för en logotyp.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Logotypen är ingen vanlig fil (en mapp, en enhet eller ett rör).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Logotypfilen är tom.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Logotypfilen är större än %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Logotypfilen är en binär DXF; bara DXF-text läses.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Logotypfilen innehåller NUL-byte: den är ingen DXF-text.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Logotypfilen har en rad som är längre än en DXF-rad får vara.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Välj fil</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Välj en design i listan</translation>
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
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Öppna PLT-fil</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Öppna PRN-fil</translation>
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
        <translation>&quot;%1&quot; är ingen PLT- eller DXF-fil och lades därför inte till.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; är ingen PRN-fil och lades därför inte till.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>&quot;%1&quot; kunde inte kopieras till %2: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Förbindelsen med maskinen bröts under en överföring.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Den seriella förbindelsen med maskinen bröts: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Ett kommando kunde inte skrivas till serieporten.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Maskinen slutade svara under en överföring.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Skickar designen till maskinen</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>En del av designen kunde inte skickas till maskinen.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Maskinens inställningar kom ofullständiga (%1 byte) och tillämpades inte.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Hämtar designen.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Maskinen bad gång på gång om att designbegäran skulle upprepas; avbrutet.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Maskinen bekräftade designen innan dess sista del var skickad.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Hämtar loggen.</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Wifimodulen gick inte att nå.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Begäran kunde inte skickas till wifimodulen.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Wifimodulen svarade inte i tid.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Wifimodulens svar är för långt.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Wifimodulens svar kunde inte läsas.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Maskinen svarade inte i tid på en del av designen.</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja till &amp;alla</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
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
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Ritverktygsfält</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rita</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Lägg till textblock</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Designfunktioner</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Lägg till Datamatrix-kod</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Om Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Radera block</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simulera design</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Lägg till QR-kod</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Märk design</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Manuell förflyttning</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Anslut enhet</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Sök wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Infoga etikettskrivarblock</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Designyta</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Startbrytarblock lades till i designen.</translation>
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
        <translation>Logotypen %1 lades inte till: bara PLT- och DXF-filer kan användas.</translation>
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
        <translation>Bara PLT- och DXF-filer kan användas.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>dess text har %1 tecken som behöver glyfer; maskinen tar högst 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>dess glyfer är för stora för maskinen.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>dess typsnitt &quot;%1&quot; ritar inget tecken.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>En kontur har en punkt som inte är ett tal.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>En konturpunkt (%1, %2) ligger bortom de %3 enheter som maskinen klarar.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>En glyf har en punkt som inte är ett tal.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>En glyfpunkt (%1, %2) ligger bortom den storlek som maskinen klarar för ett tecken.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Block %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>Det finns ingen design att läsa in i.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Designen från maskinen är för kort för att rymma sin längd.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Designen från maskinen anger %1 byte men %2 kom.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Designen från maskinen är för kort för att rymma sitt huvud.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Designen från maskinen innehåller inga block.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Designen från maskinen är för kort för sina %1 block.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Designen från maskinen har ett block %1 som pekar utanför den.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Designen från maskinen är skadad: block %1, %2.</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Block %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Det finns ingen design att skicka.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Startåret %1 ryms inte i maskinens fält (0 till 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Designen har %1 block; maskinen tar högst %2.</translation>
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
        <translation>Textetikett</translation>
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
        <translation>Brivolte kan inte starta: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>KOMMUNIKATION PÅ</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>INGEN KOMMUNIKATION</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Välj en PLT-fil i listan</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Textblocket kunde inte kopieras.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>En design rymmer bara en etikettskrivare: den här designen har redan en.</translation>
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
        <translation>Formulär</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textetikett</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric hjälp</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Visa video</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Visa PDF-handboken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric inmatning</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textetikett</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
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
