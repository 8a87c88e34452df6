<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>关于 </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>应用版本</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>机器未连接</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>打标总数</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>机器已连接</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>固件版本# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>打标总数 = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>无法将设计发送到机器。</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>标志文件不存在。</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>无法打开或读取标志文件。</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>标志文件不是可读取的图形。</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>标志文件没有绘制任何内容。</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>图形太大，无法用作标志。</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>标志不是普通文件（而是文件夹、设备或管道）。</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>标志文件为空。</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>标志文件大于 %1 MB。</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>标志文件是二进制 DXF；只能读取文本 DXF。</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>标志文件含有 NUL 字节：它不是文本 DXF。</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>标志文件中有一行超过了 DXF 行允许的长度。</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>从列表中选择设计</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>打开 PLT 文件</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>打开 PRN 文件</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>矢量文件 (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>打印文件 (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>“%1”不是 PLT 或 DXF 文件，因此未添加。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>“%1”不是 PRN 文件，因此未添加。</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation>列表中已有名为“%1”的文件。未复制任何内容；请重命名文件后再添加，或选择列表中的文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>无法将“%1”复制到 %2：%3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>传输期间与机器的连接中断。</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>与机器的串口连接中断：%1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>无法向串口写入命令。</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>传输期间机器停止应答。</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>正在向机器发送设计</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>无法将设计的一个分段发送到机器。</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>机器设置接收不完整（%1 字节），未被应用。</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>正在获取设计。</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>机器一再要求重复设计请求；已放弃。</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>机器在设计的最后一个分段发送之前就确认了设计。</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>正在获取日志。</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>无法连接 Wi-Fi 模块。</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>无法向 Wi-Fi 模块发送请求。</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Wi-Fi 模块未及时应答。</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Wi-Fi 模块的应答过长。</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>无法读取 Wi-Fi 模块的应答。</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>机器未及时应答设计的一个分段。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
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
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>绘图工具栏</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>机器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>添加文本块</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>设计功能</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>添加 Datamatrix 码</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>关于 Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>删除块</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>模拟设计</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>添加二维码</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>打标设计</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>连接设备</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>扫描 Wi-Fi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>插入条码打印机块</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>设计画布</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>启动开关块已添加到设计中。</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation>“Untitled”是新设计的名称。请选择其他名称。</translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation>设计名称不能包含 / \ : * ? &quot; &lt; &gt; | 或控制字符，不能以点开头，也不能是 CON 或 COM1 之类的设备名。</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>标志 %1 未添加：只能使用 PLT 和 DXF 文件。</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation>标志 %1 未添加。%2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>只能使用 PLT 和 DXF 文件。</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>其文本有 %1 个需要字形的字符；机器最多接受 255 个。</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>其字形对机器来说太大。</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>其字体“%1”不绘制任何字符。</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>轮廓中有一个点不是数字。</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>轮廓点 (%1, %2) 超出了机器可接受的 %3 个单位。</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>字形中有一个点不是数字。</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>字形点 (%1, %2) 超出了机器对单个字符可接受的尺寸。</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>块 %1：%2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>没有可读入的设计。</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>来自机器的设计太短，无法包含其长度。</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>来自机器的设计声明 %1 字节，但收到了 %2 字节。</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>来自机器的设计太短，无法包含其头部。</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>来自机器的设计不含任何块。</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>来自机器的设计对其 %1 个块来说太短。</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>来自机器的设计中块 %1 指向设计之外。</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>来自机器的设计已损坏：块 %1，%2。</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>块 %1：%2。</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>没有可发送的设计。</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>起始年份 %1 超出机器字段的范围（0 到 255）。</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation>设计中没有机器会打标的块。</translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>设计有 %1 个块；机器最多接受 %2 个。</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation>设计需要 %1 字节；机器最多接受 %2 字节。请使用更少或更简单的块。</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>按钮</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte 无法启动：%1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>通信已连接</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>无通信</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>从列表中选择 PLT 文件</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>无法复制文本块。</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>一个设计只能有一个条码打印机：此设计已经有一个。</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation>标志未更改：无法使用 %1。%2</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric 帮助</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>显示 PDF 手册</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric 输入</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
