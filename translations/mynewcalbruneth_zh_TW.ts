<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>關於 </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>應用程式版本</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>機器未連線</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>打標總數</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>機器已連線</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>韌體版本# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>打標總數 = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>啟動開關區塊已加入設計。</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>設計已成功儲存</translation>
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
        <translation>設計已開啟，但：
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
        <translation>確認關閉應用程式</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>警告總數：%1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>沒有設計。</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>設計名稱不是可用的檔案名稱。</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>設計太大，無法再次開啟。</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>此檔案不是程式能讀取的設計檔。</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>無法儲存設計：
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>正在開啟設計 %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>開啟設計</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>正在讀取設計 %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>無法讀取來自機器的設計：%1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>來自機器的設計 %1 以未儲存狀態顯示：此電腦上已有同名設計，並保持原狀。</translation>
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
        <translation>此裝置中沒有設計 %1，已改為開啟新設計。</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>新設計另存為...</translation>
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
        <translation>無法將設計傳送到機器。</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>沒有可讀入的設計。</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>來自機器的設計太短，無法包含其長度。</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>來自機器的設計宣告 %1 位元組，但收到 %2 位元組。</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>來自機器的設計太短，無法包含其標頭。</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>來自機器的設計不含任何區塊。</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>來自機器的設計對其 %1 個區塊來說太短。</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>來自機器的設計中區塊 %1 指向設計之外。</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>來自機器的設計已損壞：區塊 %1，%2。</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>其文字有 %1 個需要字符的字元；機器最多接受 255 個。</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>其字符對機器來說太大。</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>其字型「%1」不繪製任何字元。</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>輪廓中有一個點不是數字。</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>輪廓點 (%1, %2) 超出機器可接受的 %3 個單位。</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>字符中有一個點不是數字。</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>字符點 (%1, %2) 超出機器對單一字元可接受的尺寸。</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>區塊 %1：%2</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>區塊 %1：%2。</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>沒有可傳送的設計。</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>起始年份 %1 超出機器欄位的範圍（0 到 255）。</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>設計有 %1 個區塊；機器最多接受 %2 個。</translation>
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
        <translation>正在將設計傳送到機器</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>無法將設計的一個片段傳送到機器。</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>機器在設計的最後一個片段送出前就確認了設計。</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>機器一再要求重複設計請求；已放棄。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>設計功能</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>管理設計</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>新增
設計</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多個</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>上一個設計</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>下一個設計</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>開啟 &amp;&amp; 同步</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>無法刪除下列設計：
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>設計另存為...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>無法讀取設計 %1。</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>未複製設計：
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>請為此設計輸入新名稱。</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>設計未重新命名，仍保留原檔案：
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單一</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>檔案過大，無法預覽</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>設計</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>正在讀取設計...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>正在複製設計 %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>正在重新命名設計 %1...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>標誌檔案不存在。</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>無法開啟或讀取標誌檔案。</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>標誌檔案不是可讀取的圖面。</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>標誌檔案沒有繪製任何內容。</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>圖面太大，無法作為標誌。</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>標誌不是一般檔案（而是資料夾、裝置或管道）。</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>標誌檔案是空的。</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>標誌檔案大於 %1 MB。</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>標誌檔案是二進位 DXF；只能讀取文字 DXF。</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>標誌檔案含有 NUL 位元組：它不是文字 DXF。</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>標誌檔案中有一行超過 DXF 行允許的長度。</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>圖面位於配置中，而不在模型空間中。</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>標誌檔案含有無法讀取的編碼聚合線 (PE)。</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>已略過序列埠 %1：%2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>與機器的序列連線中斷：%1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>無法將命令寫入序列埠。</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>機器在 %1 秒內沒有回應；與機器的連線已關閉。</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>機器在 %1 秒內沒有接收傳送給它的位元組；與機器的連線已關閉。</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>無法連線至機器。</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>傳送機器設定時發生問題。</translation>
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
        <translation>無法讀取印表機範本</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>無法將填好的工作保存在設定資料夾中</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>條碼印表機區塊沒有範本或沒有要填入的文字</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>條碼印表機區塊未指定印表機</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>印表機位置不是印表機連接埠</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>範本未指定設計中的任何文字區塊</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>印表機未接收整個工作</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>錯誤 %1</translation>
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
        <translation>等待</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>停止等待並中斷連線</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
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
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>從清單中選擇設計</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>開啟 PLT 檔案</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>開啟 PRN 檔案</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>向量檔案 (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>列印檔案 (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>「%1」不是 PLT 或 DXF 檔案，因此未加入。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>「%1」不是 PRN 檔案，因此未加入。</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>無法將「%1」複製到 %2：%3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>傳輸期間與機器的連線中斷。</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>傳輸期間機器停止回應。</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>機器設定接收不完整（%1 位元組），未套用。</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>正在取得設計。</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>正在取得記錄。</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>機器未及時回應設計的一個片段。</translation>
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
        <translation>未回應韌體查詢</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>忙碌中或存取遭拒 (%1)；可能有其他程式正在使用，或此使用者不在 dialout 群組中</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>已被開啟 (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>沒有此裝置 (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>無法開啟 (%1)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部儲存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部是(&amp;A)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部否(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>繪圖工具列</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>繪圖</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>機器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>新增文字區塊</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>設計功能</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>新增 Datamatrix 碼</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>關於 Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>刪除區塊</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>模擬設計</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>新增 QR 碼</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>打標設計</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>寸動</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>連接裝置</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>掃描 Wi-Fi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>插入條碼印表機區塊</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>設計畫布</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>未傳送設計：機器未連線。</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>無法將設計與機器同步。</translation>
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
        <translation>確定要刪除此區塊嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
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
        <translation>無法連上 Wi-Fi 模組。</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>無法將請求傳送到 Wi-Fi 模組。</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Wi-Fi 模組未及時回應。</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Wi-Fi 模組的回應過長。</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>無法讀取 Wi-Fi 模組的回應。</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>輸入 Wi-Fi SSID</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID 不可超過 32 個字元</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>輸入 Wi-Fi 密碼</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>密碼應多於 8 個字元</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>密碼不可超過 32 個字元</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>確定要將新的 SSID 和密碼儲存到機器嗎？</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>重設 Wi-Fi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>確定要變更機器的 Wi-Fi 頻道嗎？</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>請輸入機器通訊的新主連接埠號碼</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>請輸入機器通訊的新內部連接埠號碼</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>傳輸詳細資料失敗。</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Wi-Fi 模組仍在接收上一次變更。</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>標誌 %1 未加入：只能使用 PLT 和 DXF 檔案。</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>選擇 PRN 檔案</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>這是所選的 PRN 檔案</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>印表機位置文字：</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>請輸入條碼印表機的位置</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>PRN 檔案的內容。</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>這是 PRN 檔案的內容。請選取要以區塊文字取代的內容</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>條碼印表機取代設定</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>範本文字</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>文字區塊</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>新增項目</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>將 PRN 檔案中選取的內容新增為設定中的項目。</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>移除項目</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>從設定中移除此項目</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>從清單中選擇 PRN 檔案</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>請先選取 PRN 檔案文字中的一段。</translation>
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
        <translation>此文字不能作為項目：PRN 檔案的該部分不是 UTF-8 文字，列印時永遠無法在其中找到此文字。</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>PRN 檔案</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>範本文字和區塊</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>所選範本文字</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>無法讀取 PRN 檔案 %1：%2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>只能使用 PLT 和 DXF 檔案。</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字標籤</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>按鈕</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>從清單中選擇 PLT 檔案</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>無法複製文字區塊。</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>一個設計只能有一台條碼印表機：此設計已經有一台。</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>X 座標：</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Y 座標：</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>自訂大小：</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>長寬比：</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>標誌高度：</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>標誌寬度：</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>從清單中選擇 PLT 檔案</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>機器未連線</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>打標速度</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>每次打標都重複</translation>
    </message>
    <message>
        <source> times</source>
        <translation> 次</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>點間距離</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>連線時讀取設計</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>單位使用英吋</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>使用手機語言</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>選擇語言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>義大利語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波蘭語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷蘭語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威語</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>斯洛維尼亞語</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>爪哇語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其語</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>將行動裝置與機器鎖定</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>顯示進階設定</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>設定預設值</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>通訊類型</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wi-Fi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>USB 纜線</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>主連接埠號</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>內部連接埠號</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Wi-Fi 名稱或 SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Wi-Fi 密碼</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Wi-Fi 頻道</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>變更 Wi-Fi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>儲存 Wi-Fi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>變更主連接埠</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>變更內部連接埠</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>變更 Wi-Fi 頻道</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>點針延遲</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>點針類型</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>打標前回原點</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>打標後回原點</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>馬達已通電</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>螢幕解析度</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>編輯鎖定的屬性</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>解鎖密碼</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X 軸最大值</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y 軸最大值</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X 步數/轉</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y 步數/轉</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X 減速比</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y 減速比</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X 距離/轉</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y 距離/轉</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>將機器設定重設為
 出廠值</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>打標文字</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>選擇字型</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>條碼 / 字型高度</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>字元間距</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>寬度比例</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>圓直徑</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>機器在線</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>機器離線</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>重設 Wi-Fi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解鎖</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>字型高度</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> 英吋</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>請重新啟動應用程式以套用變更。</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>輸入新密碼</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>空字串</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>密碼不相符</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>密碼設定成功</translation>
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
        <translation>密碼不可為空。</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>密碼不可超過 %1 個字元。</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>密碼只能包含拉丁字母、數字和符號。</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>請再次確認密碼</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>密碼不相符</translation>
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
        <translation>密碼錯誤</translation>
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
        <translation>Brivolte 無法啟動：%1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>通訊已連線</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>無通訊</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>新設計</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> 英吋</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>X 座標</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Y 座標</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字標籤</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric 說明</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>播放影片</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>顯示 PDF 手冊</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric 輸入</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文字標籤</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;按一下，依區塊順序查看上一個區塊的屬性。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;按一下，依區塊順序查看下一個區塊的屬性。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;設定所選區塊的 X 座標。變更數值即可移動點針。 &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;設定所選區塊的 Y 座標。變更數值即可移動點針。 &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>沿邊界移動</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;按一下，讓機器沿所選區塊的邊界移動。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;按一下，將點針沿 Y 負方向移動一步。 &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;按一下，將點針沿 X 負方向移動一步。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;按一下此處，將點針沿 X 正方向移動一步。 &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;按一下此處，將點針沿 Y 正方向移動一步&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>增量</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;設定用按鈕移動點針時的單步距離。 &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>X 加</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>X 減</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Y 加</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Y 減</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> 英吋</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>打標頭停在行程終點：X %1%3，Y %2%3。</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>區塊超出行程範圍：打標頭只沿範圍內的部分移動。</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>機器屬性</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>傳送機器設定時發生問題。</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Marking Code</source>
        <translation>打標代碼</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>選擇字型</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>字型高度</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>圓直徑</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>固定點</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>起點</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>圓心</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>圓外</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>圓內</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>寬度比例</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>字元間距</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>新增所選代碼</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>代碼最大位數</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>新增計數器</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>選擇大小</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (版本 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (版本 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (版本 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (版本 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (版本 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (版本 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (版本 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (版本 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (版本 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (版本 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (版本 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (版本 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (版本 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (版本 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (版本 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (版本 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (版本 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (版本 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (版本 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (版本 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (版本 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (版本 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (版本 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (版本 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (版本 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (版本 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (版本 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (版本 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (版本 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (版本 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (版本 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (版本 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (版本 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (版本 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (版本 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (版本 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (版本 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (版本 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (版本 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (版本 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>錯誤更正</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (等級 L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (等級 M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (等級 Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (等級 H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>方形條碼</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>調整點間距</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>條碼高度</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>點間距</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>新增特殊字元</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>位數</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>增量</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>計數器值</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>重設類型</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>無或依位數</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>已達停止值</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>每日依時間</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>每日依班次</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>停止值</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>重設值</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>重設時間</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> 英吋</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>無法讀取字型 %1：無法變更文字。</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>字型 %1 無法繪製下列字元：%2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X 位置</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>要新增的代碼</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>特殊字元代碼</translation>
    </message>
</context>
</TS>
