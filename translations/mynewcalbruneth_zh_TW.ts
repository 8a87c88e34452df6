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
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>無法將設計傳送到機器。</translation>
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
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>傳輸期間與機器的連線中斷。</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>與機器的序列連線中斷：%1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>無法將命令寫入序列埠。</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>傳輸期間機器停止回應。</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>正在將設計傳送到機器</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>無法將設計的一個片段傳送到機器。</translation>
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
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>機器一再要求重複設計請求；已放棄。</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>機器在設計的最後一個片段送出前就確認了設計。</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>正在取得記錄。</translation>
    </message>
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
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>機器未及時回應設計的一個片段。</translation>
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
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>啟動開關區塊已加入設計。</translation>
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
        <translation>標誌 %1 未加入：只能使用 PLT 和 DXF 檔案。</translation>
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
        <translation>只能使用 PLT 和 DXF 檔案。</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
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
</context>
<context>
    <name>mymainview</name>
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
</TS>
