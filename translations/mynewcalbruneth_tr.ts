<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Hakkında: </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Uygulama Sürümü</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Makine Bağlı Değil</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Donanım Yazılımı Sürümü</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Toplam Markalama Sayısı</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Makine Bağlı</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Donanım Yazılımı Sürümü# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Toplam Markalama Sayısı = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Tasarım makineye gönderilemedi.</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Logo dosyası yok.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Logo dosyası açılamıyor veya okunamıyor.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Logo dosyası okunabilir bir çizim değil.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Logo dosyası hiçbir şey çizmiyor.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Çizim bir logo için fazla büyük.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Logo sıradan bir dosya değil (bir klasör, bir aygıt veya bir boru).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Logo dosyası boş.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Logo dosyası %1 MB boyutundan büyük.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Logo dosyası ikili bir DXF; yalnızca metin DXF okunur.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Logo dosyası NUL baytları içeriyor: metin DXF değil.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Logo dosyasında bir DXF satırının olabileceğinden uzun bir satır var.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>Dosya Seç</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Listeden Tasarım Seçin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>PLT Dosyası Aç</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>PRN Dosyası Aç</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Vektör Dosyaları (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Yazdırma Dosyaları (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>&quot;%1&quot; bir PLT veya DXF dosyası değil, bu yüzden eklenmedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; bir PRN dosyası değil, bu yüzden eklenmedi.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>&quot;%1&quot; şuraya kopyalanamadı: %2: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Bir aktarım sırasında makineyle bağlantı koptu.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Makineyle seri bağlantı koptu: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Seri porta bir komut yazılamadı.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Makine bir aktarım sırasında yanıt vermeyi bıraktı.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Tasarım Makineye Gönderiliyor</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Tasarımın bir parçası makineye gönderilemedi.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Makinenin ayarları eksik geldi (%1 bayt) ve uygulanmadı.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Tasarım Alınıyor.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Makine tasarım isteğinin yinelenmesini durmadan istedi; vazgeçildi.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Makine tasarımı son parçası gönderilmeden önce onayladı.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Günlük Alınıyor.</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Kablosuz modüle ulaşılamadı.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>İstek kablosuz modüle gönderilemedi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Kablosuz modül zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Kablosuz modülün yanıtı fazla uzun.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Kablosuz modülün yanıtı okunamadı.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Makine tasarımın bir parçasına zamanında yanıt vermedi.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>&amp;Tümüne Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Tümüne H&amp;ayır</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok Say</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanları Geri Yükle</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KAPALI</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Araç Çubuğu</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Çizim Araç Çubuğu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Çiz</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Makine</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Metin Bloğu Ekle</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Tasarım İşlevleri</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Datamatrix Kodu Ekle</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Quendaric Hakkında</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Bloğu Sil</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Tasarımı Benzet</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>QR Kodu Ekle</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Tasarımı Markala</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Elle Hareket</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Cihaz Bağla</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Kablosuz Ağ Tara</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Etiket Yazıcısı Bloğu Ekle</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Tasarım Alanı</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Başlatma Anahtarı Bloğu Tasarıma Eklendi.</translation>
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
        <translation>%1 logosu eklenmedi: yalnızca PLT ve DXF dosyaları kullanılabilir.</translation>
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
        <translation>Yalnızca PLT ve DXF dosyaları kullanılabilir.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>metninde glif gerektiren %1 karakter var; makine en çok 255 kabul eder.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>glifleri makine için fazla büyük.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>&quot;%1&quot; yazı tipi hiçbir karakter çizmiyor.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Bir dış hatta sayı olmayan bir nokta var.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Bir dış hat noktası (%1, %2) makinenin kabul ettiği %3 birimin ötesinde.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Bir glifte sayı olmayan bir nokta var.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Bir glif noktası (%1, %2) makinenin bir karakter için kabul ettiği boyutun ötesinde.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Blok %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>Okunacak bir tasarım yok.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Makineden gelen tasarım uzunluğunu içeremeyecek kadar kısa.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Makineden gelen tasarım %1 bayt diyor ama %2 geldi.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Makineden gelen tasarım başlığını içeremeyecek kadar kısa.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Makineden gelen tasarımda blok yok.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Makineden gelen tasarım %1 bloğu için fazla kısa.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Makineden gelen tasarımda dışarıyı gösteren bir %1 bloğu var.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Makineden gelen tasarım bozuk: blok %1, %2.</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Blok %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Gönderilecek bir tasarım yok.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Başlangıç yılı %1 makinenin alanına sığmıyor (0 ile 255 arası).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Tasarımda %1 blok var; makine en çok %2 kabul eder.</translation>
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
        <translation>İletişim Kutusu</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Metin Etiketi</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Düğme</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte başlatılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>İLETİŞİM AÇIK</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>İLETİŞİM YOK</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Listeden PLT Dosyası Seçin</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Metin bloğu kopyalanamadı.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Bir tasarımda yalnızca bir etiket yazıcısı olabilir: bu tasarımda zaten bir tane var.</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Metin Etiketi</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric Yardım</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Video Göster</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>PDF Kılavuzu Göster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric Giriş</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Metin Etiketi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
</TS>
