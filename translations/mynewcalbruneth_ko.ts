<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
