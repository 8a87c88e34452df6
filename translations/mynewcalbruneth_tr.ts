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
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Başlatma Anahtarı Bloğu Tasarıma Eklendi.</translation>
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
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Tasarım başarıyla kaydedildi</translation>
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
        <translation>Tasarım açıldı, ancak:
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
        <translation>Uygulamayı Kapatmayı Onayla</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Toplam uyarı: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Tasarım yok.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>Tasarım adı kullanılabilir bir dosya adı değil.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Tasarım yeniden açılamayacak kadar büyük.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Dosya, programın okuyabileceği bir tasarım dosyası değil.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Tasarım kaydedilemedi:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>%1 tasarımı açılıyor...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Tasarım açılıyor</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>%1 tasarımı okunuyor...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Makinedeki tasarım okunamadı: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Makinedeki %1 tasarımı kaydedilmemiş olarak gösteriliyor: bu adda bir tasarım bu bilgisayarda zaten var ve olduğu gibi korundu.</translation>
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
        <translation>%1 tasarımı bu aygıtta yok, onun yerine yeni bir tasarım açıldı.</translation>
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
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Yeni Tasarımı Farklı Kaydet...</translation>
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
        <translation>Tasarım makineye gönderilemedi.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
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
</context>
<context>
    <name>DesignStreamWriter</name>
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
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Tasarım Makineye Gönderiliyor</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Tasarımın bir parçası makineye gönderilemedi.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Makine tasarımı son parçası gönderilmeden önce onayladı.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Makine tasarım isteğinin yinelenmesini durmadan istedi; vazgeçildi.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Tasarım İşlevleri</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Tasarımları Yönet</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Yeni
Tasarım</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Çoklu</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Önceki tasarım</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Sonraki tasarım</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Aç &amp;&amp; Eşitle</translation>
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
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Bu tasarımlar silinemedi:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Tasarımı Farklı Kaydet...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>%1 tasarımı okunamadı.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Tasarım çoğaltılmadı:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Bu tasarım için yeni bir ad verin.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Tasarım yeniden adlandırılmadı ve dosyasını koruyor:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tekli</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>görüntüleme için çok büyük</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Tasarımlar</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>tasarım okunuyor...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>%1 tasarımı çoğaltılıyor...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>%1 tasarımı yeniden adlandırılıyor...</translation>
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
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>Çizim model alanında değil, bir düzende.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Logo dosyası okunamayan kodlanmış çoklu çizgiler (PE) içeriyor.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>%1 seri bağlantı noktası atlandı: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Makineyle seri bağlantı koptu: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Seri porta bir komut yazılamadı.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>Makine %1 saniye içinde yanıt vermedi; makineyle bağlantı kapatıldı.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>Makine gönderilen baytları %1 saniye boyunca almadı; makineyle bağlantı kapatıldı.</translation>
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
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Makineye bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Makine ayarları gönderilirken sorun oluştu.</translation>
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
        <translation>yazıcı şablonu okunamadı</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>doldurulmuş iş Ayarlar klasöründe saklanamadı</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>barkod yazıcı bloğunun şablonu veya doldurulacak metni yok</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>barkod yazıcı bloğu bir yazıcı belirtmiyor</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>yazıcı konumu bir yazıcı bağlantı noktası değil</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>şablon, tasarımın hiçbir metin bloğunu belirtmiyor</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>yazıcı işin tamamını almadı</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>hata %1</translation>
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
        <translation>Bekle</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Beklemeyi bırak ve bağlantıyı kes</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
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
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Bir aktarım sırasında makineyle bağlantı koptu.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Makine bir aktarım sırasında yanıt vermeyi bıraktı.</translation>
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
        <source>Getting Log in Progress.</source>
        <translation>Günlük Alınıyor.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Makine tasarımın bir parçasına zamanında yanıt vermedi.</translation>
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
        <translation>donanım yazılımı sorgusunu yanıtlamadı</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>meşgul veya erişim reddedildi (%1); başka bir program onu açmış olabilir ya da bu kullanıcı dialout grubunda değil</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>zaten açık (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>böyle bir aygıt yok (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>açılamadı (%1)</translation>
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
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Tasarım gönderilmedi: makine bağlı değil.</translation>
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
        <translation>İptal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Tasarım makineyle eşitlenemedi.</translation>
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
        <translation>Bloğu gerçekten silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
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
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Wifi SSID verin</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID en fazla 32 karakter olmalı</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Wifi parolasını verin</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>Parola 8 karakterden uzun olmalı</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Parola en fazla 32 karakter olmalı</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Makineye yeni bir SSID ve parola kaydetmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Wifi sıfırla</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Makinenin Wifi kanalını değiştirmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Makine iletişimi için yeni ana bağlantı noktası numarasını verin</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Makine iletişimi için yeni dahili bağlantı noktası numarasını verin</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Ayrıntılar aktarılamadı.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Wi-Fi modülü son değişikliği hâlâ alıyor.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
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
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>PRN Dosyası Seç</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Seçilen PRN dosyası budur</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Yazıcı konumu metni:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Barkod yazıcının konumunu verin</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>PRN dosyasının içeriği.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Bunlar PRN dosyasının içeriğidir. Blok metniyle değiştirilecek kısmı seçin</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Barkod yazıcı değiştirme ayarları</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Şablon metni</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Metin bloğu</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Girdi Ekle</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>PRN dosyasında seçilen kısmı ayarlara girdi olarak ekler.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Girdiyi Kaldır</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Girdiyi ayarlardan kaldırır</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Listeden PRN dosyası seçin</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Önce PRN dosyasının metninden bir parça seçin.</translation>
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
        <translation>Metin bir girdi olamaz: PRN dosyasının o kısmı UTF-8 metin değil, bu yüzden metin yazdırılırken orada asla bulunamaz.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>PRN dosyası</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Şablon metinleri ve bloklar</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Seçilen şablon metni</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>%1 PRN dosyası okunamıyor: %2</translation>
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
    <name>designeditor</name>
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
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Dosya Seç</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Açı:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>X koord.:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Y koord.:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Özel boyut:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>En-boy oranı:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Logo yüksekliği:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Logo genişliği:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Listeden PLT dosyası seçin</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Makine bağlı değil</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Markalama hızı</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Her markalamayı tekrarla</translation>
    </message>
    <message>
        <source> times</source>
        <translation> kez</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Noktalar arası mesafe</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Bağlanınca tasarımı oku</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Birim inç olsun</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Telefonun dilini kullan</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Dil seçin</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Macarca</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Çekçe</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Felemenkçe</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamca</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hintçe</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Basitleştirilmiş Çince</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Geleneksel Çince</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norveççe</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovence</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Cava dili</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Mobil cihazı makineyle kilitle</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Gelişmiş ayarları göster</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Varsayılan değerleri ayarla</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Bağlantı türü</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wifi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>USB kablosu</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>Ana port no.</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Dahili port no.</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Wifi adı veya SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Wifi parolası</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Wifi kanalı</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Wifi değiştir</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Wifi kaydet</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Ana bağlantı noktasını değiştir</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Dahili bağlantı noktasını değiştir</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Wifi kanalını değiştir</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Uç gecikmesi</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Noktalı uç türü</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Markalamadan önce başlangıca dön</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Markalamadan sonra başlangıca dön</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Motorlar enerjili</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Ekran çözünürlüğü</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Kilitli özellikleri düzenle</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Kilidi açma parolası</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X ekseni maks.</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y ekseni maks.</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X adım/devir</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y adım/devir</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X dişli oranı</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y dişli oranı</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X mesafe/devir</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y mesafe/devir</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Makine ayarlarını
 fabrika değerlerine sıfırla</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Markalama metni</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Yazı tipi seç</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Barkod / yazı yüksekliği</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Karakter aralığı</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Genişlik ölçeği</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Daire çapı</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Makine çevrimiçi</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Makine çevrimdışı</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Wifi sıfırla</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Yazı yüksekliği</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> inç</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Değişikliklerin geçerli olması için lütfen uygulamayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Parolayı verin</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Yeni parola verin</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Boş dize</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Yeni parolayı onayla</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Parolalar eşleşmiyor</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Parola başarıyla ayarlandı</translation>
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
        <translation>Parola boş olmamalı.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>Parola %1 karakterden uzun olmamalı.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>Parola yalnızca Latin harfleri, rakamlar ve işaretler içerebilir.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Parolayı yeniden onaylayın</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Parolalar eşleşmiyor</translation>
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
        <translation>Yanlış parola</translation>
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
    <message>
        <source>New Design</source>
        <translation>Yeni tasarım</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> inç</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>X koord.</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Y koord.</translation>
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
    <message>
        <source>Videos</source>
        <translation>Videolar</translation>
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
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Blok sırasına göre önceki bloğun özelliklerini görmek için tıklayın.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Blok sırasına göre sonraki bloğun özelliklerini görmek için tıklayın.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Seçili bloğun X koordinatını ayarlayın. Ucu hareket ettirmek için değerleri değiştirin. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Seçili bloğun Y koordinatını ayarlayın. Ucu hareket ettirmek için değerleri değiştirin. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Sınırı izle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Makinenin seçili bloğun sınırını izlemesi için tıklayın.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Ucu negatif Y yönünde tek adım hareket ettirmek için tıklayın. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Ucu negatif X yönünde tek adım hareket ettirmek için tıklayın.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Ucu pozitif X yönünde tek adım hareket ettirmek için buraya tıklayın. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Ucu pozitif Y yönünde tek adım hareket ettirmek için buraya tıklayın&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Artış</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Bu, ucu düğmelerle hareket ettirirken tek adımı ayarlar. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.1 mm</source>
        <translation>0.1 mm</translation>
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
        <translation>Artı X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>Eksi X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Artı Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Eksi Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> inç</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>Kafa hareket alanının sonunda durur: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Blok hareket alanının dışına taşıyor: kafa yalnızca içindeki kısmı izler.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Makine Özellikleri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Makine ayarları gönderilirken sorun oluştu.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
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
        <translation>Markalama kodu</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Yazı tipi seç</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Yazı yüksekliği</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Daire çapı</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Sabit nokta</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Başlangıç noktası</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Daire merkezi</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yönlendirme</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Daire dışı</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Daire içi</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Genişlik ölçeği</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Karakter aralığı</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Seçili kodu ekle</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Kodlar için azami basamak</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Sayaç ekle</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Boyut seçin</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (Sürüm 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (Sürüm 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (Sürüm 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (Sürüm 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (Sürüm 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (Sürüm 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (Sürüm 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (Sürüm 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (Sürüm 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (Sürüm 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (Sürüm 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (Sürüm 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (Sürüm 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (Sürüm 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (Sürüm 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (Sürüm 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (Sürüm 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (Sürüm 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (Sürüm 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (Sürüm 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (Sürüm 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (Sürüm 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (Sürüm 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (Sürüm 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (Sürüm 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (Sürüm 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (Sürüm 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (Sürüm 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (Sürüm 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (Sürüm 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (Sürüm 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (Sürüm 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (Sürüm 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (Sürüm 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (Sürüm 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (Sürüm 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (Sürüm 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (Sürüm 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (Sürüm 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (Sürüm 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Hata düzeltme</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (Düzey L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (Düzey M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (Düzey Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (Düzey H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Kare barkod</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Nokta aralığını ayarla</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Barkod yüksekliği</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Nokta aralığı</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Özel karakter ekle</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Basamak</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Artış</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Sayaç değeri</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Sıfırlama türü</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Yok veya basamağa göre</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Durma değerine ulaşıldı</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Günlük, saate göre</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Günlük, vardiyaya göre</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Durma değeri</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Sıfırlama değeri</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Sıfırlama saati</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> inç</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>%1 yazı tipi okunamadı: metin değiştirilemez.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>%1 yazı tipi şu karakterleri çizemiyor: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X konumu</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y konumu</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Eklenecek kod</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Özel karakter kodu</translation>
    </message>
</context>
</TS>
