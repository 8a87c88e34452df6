<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Babagan </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Versi Aplikasi</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Mesin Durung Kasambung</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versi Firmware</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Gunggung Tandha</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pitulung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Mesin Kasambung</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Versi Firmware# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Gunggung Tandha = %1</translation>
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
        <translation>Pilih Berkas</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Pilih Desain saka Dhaptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Telusuri</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Bukak Berkas PLT</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Bukak Berkas PRN</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Berkas Vektor (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Berkas Cithak (*.prn *.PRN)</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Simpen Kabeh</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Bukak</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Iya</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Iya &amp;Kabeh</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ora</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ora K&amp;abeh</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Wurungake</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Jajal Maneh</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Lirwakake</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Buwang</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pitulung</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Trapake</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Balekake</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Balekake Gawan</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>URIP</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>MATI</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Bilah Piranti</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Bilah Piranti Gambar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Owahi</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ngowahi</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Mesin</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pitulung</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Tambah Blok Teks</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Fungsi Desain</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Tambah Kode Datamatrix</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Babagan Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Busak Blok</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Simulasi Desain</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Tambah Kode QR</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Tandhani Desain</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Obah Manual</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Sambungake Piranti</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Golek Wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Lebokake Blok Printer Label</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Kanvas Desain</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Label Teks</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Tombol</translation>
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
        <translation>Formulir</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Label Teks</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Pitulung Quendaric</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Tuduhake Video</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Tuduhake Buku Pandhuan PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Input Quendaric</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Label Teks</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tuduhake</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
