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
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>启动开关块已添加到设计中。</translation>
    </message>
</context>
<context>
    <name>CounterReadBack</name>
    <message>
        <source>The machine&apos;s counters arrived incomplete (%1 bytes): they were not taken. The design %2 keeps the counters it had, and they are read from the machine again before it is sent, so that no serial number is marked twice.</source>
        <translation>机器的计数器接收不完整（%1 字节）：未被采用。设计 %2 保留原有的计数器，并在发送前重新从机器读取，以免同一序列号被打标两次。</translation>
    </message>
    <message>
        <source>The machine&apos;s counters could not be read: it did not answer, or the link was lost. The design %1 stays on show, and its counters are read from the machine before it is sent again, so that no serial number is marked twice.</source>
        <translation>无法读取机器的计数器：机器没有应答，或连接已断开。设计 %1 保持显示，再次发送前会先从机器读取其计数器，以免同一序列号被打标两次。</translation>
    </message>
    <message>
        <source>The machine&apos;s counter of %1 stands at %2, behind this design&apos;s %3: the machine may hold another design. Press Yes to keep this design&apos;s counters, or No to take the machine&apos;s.</source>
        <translation>机器中 %1 的计数器为 %2，落后于本设计的 %3：机器中可能是另一个设计。按“是”保留本设计的计数器，按“否”采用机器的计数器。</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>设计未发送：机器正忙于执行其他命令。请重新同步。</translation>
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
        <translation>设计已成功保存</translation>
    </message>
    <message>
        <source>The file name %1 cannot be used as a design name. The design is shown as &quot;%2&quot;; give it a name when you save it.</source>
        <translation>文件名 %1 不能用作设计名称。设计显示为“%2”；保存时请为其命名。</translation>
    </message>
    <message>
        <source>The name stored inside the design file is not a usable design name. The design is shown and saved as &quot;%1&quot;, the name of its file.</source>
        <translation>设计文件中存储的名称不是可用的设计名称。设计以其文件名“%1”显示和保存。</translation>
    </message>
    <message>
        <source>The name stored inside the design file, &quot;%1&quot;, differs from the file&apos;s name. The design is shown and saved as &quot;%2&quot;, the name of its file.</source>
        <translation>设计文件中存储的名称“%1”与文件名不同。设计以其文件名“%2”显示和保存。</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design %1. 
The current design stays open.</source>
        <translation>打开设计 %1 时出现问题。
当前设计保持打开。</translation>
    </message>
    <message>
        <source>The design was opened, but:
%1</source>
        <translation>设计已打开，但：
%1</translation>
    </message>
    <message>
        <source>The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>当前设计需要同步。按“是”放弃更改并断开机器，或按“否”将设计与机器同步后再断开。</translation>
    </message>
    <message>
        <source>The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>当前设计需要保存。按“是”放弃更改并断开机器，或按“否”将设计与机器同步后再断开。</translation>
    </message>
    <message>
        <source>Confirm Application Close</source>
        <translation>确认关闭应用程序</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>警告总数：%1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>没有设计。</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>设计名称不是可用的文件名。</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>设计太大，无法再次打开。</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>该文件不是本程序可读取的设计文件。</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>无法保存设计：
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>正在打开设计 %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>打开设计</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>正在读取设计 %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>无法读取来自机器的设计：%1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation>机器的设计名为“%1”，这不是一个普通文件名。未读取或写入任何内容。</translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>来自机器的设计 %1 显示为未保存：此计算机上已有同名设计，并保持原样。</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped.</source>
        <translation>部分块有问题。有问题的块已被跳过。</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait till the app disconnects from machine. Then restart the machine. When WIFI is connected, then Re-Connect the machine. Do not shut down the APP during this process.</source>
        <translation>部分块有问题。有问题的块已被跳过。请关闭机器电源。等待应用程序与机器断开连接。然后重新启动机器。WIFI 连接后，重新连接机器。在此过程中请勿关闭应用程序。</translation>
    </message>
    <message>
        <source>The machine names its design &quot;%1&quot;, which is not a plain file name. Nothing was opened.</source>
        <translation>机器将其设计命名为“%1”，这不是一个普通文件名。未打开任何内容。</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design. 
Opened a New Design Instead.</source>
        <translation>打开设计时出现问题。
已改为打开一个新设计。</translation>
    </message>
    <message>
        <source>The design %1 does not exist in this device, opened a new design instead.</source>
        <translation>此设备中不存在设计 %1，已改为打开一个新设计。</translation>
    </message>
    <message>
        <source>The marking log could not be written to %1: %2</source>
        <translation>无法将打标日志写入 %1：%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These blocks lie outside the marking window:
%1</source>
        <translation>以下块位于打标窗口之外：
%1</translation>
    </message>
    <message>
        <source>The design was not read from the machine: the machine is busy with another command. Please try again.</source>
        <translation>未从机器读取设计：机器正忙于执行另一条命令。请重试。</translation>
    </message>
    <message>
        <source>The machine did not name its design: it did not answer. The design on show stays as it is.</source>
        <translation>机器未告知其设计的名称：它没有应答。显示的设计保持不变。</translation>
    </message>
</context>
<context>
    <name>DesignReplacer</name>
    <message>
        <source>The current design has changes that are not saved. Do you want to save them?</source>
        <translation>当前设计有未保存的更改。是否保存？</translation>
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
        <translation>新设计另存为...</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>已存在同名设计。
 是否覆盖该设计？</translation>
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
    <name>DesignStreamReader</name>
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
</context>
<context>
    <name>DesignStreamWriter</name>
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
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>正在向机器发送设计</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>无法将设计的一个分段发送到机器。</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>机器在设计的最后一个分段发送之前就确认了设计。</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>机器一再要求重复设计请求；已放弃。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>设计功能</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>管理设计</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>新建
设计</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多个</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>上一个设计</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>下一个设计</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>打开 &amp;&amp; 同步</translation>
    </message>
    <message>
        <source>There are no blocks in the design. Cannot open the design.</source>
        <translation>设计中没有块。无法打开该设计。</translation>
    </message>
    <message>
        <source>Some Blocks are going out of marking window. Please open the design in Offline mode and correct the design.</source>
        <translation>部分块超出了打标窗口。请在离线模式下打开设计并进行修正。</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>设计中存在未知问题。请在离线模式下打开设计并检查错误。</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected designs? 
 The Designs will be permanently deleted.</source>
        <translation>确实要删除所选设计吗？
 这些设计将被永久删除。</translation>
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
        <translation>无法删除以下设计：
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>已存在同名设计。
 是否覆盖该设计？</translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>设计另存为...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>无法读取设计 %1。</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>设计未被复制：
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>请为此设计输入新名称。</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>设计未被重命名，仍保留原文件：
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单个</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>文件过大，无法预览</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation>无法将设计发送到机器。
%1
请在离线模式下打开设计并进行修正。</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>正在读取设计...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>正在复制设计 %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>正在重命名设计 %1...</translation>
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
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>图形位于布局中，而不在模型空间中。</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>标志文件包含无法读取的编码多段线 (PE)。</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>已跳过串口 %1：%2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>与机器的串口连接中断：%1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>无法向串口写入命令。</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>机器在 %1 秒内没有应答；与机器的连接已关闭。</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>机器在 %1 秒内没有接收发送给它的字节；与机器的连接已关闭。</translation>
    </message>
</context>
<context>
    <name>MachineSession</name>
    <message>
        <source>The Current Design needs to be Synced. Do you want to Sync it?</source>
        <translation>当前设计需要同步。是否同步？</translation>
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
        <translation>无法连接到机器。</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>发送机器设置时出现问题。</translation>
    </message>
    <message>
        <source>This Device is not the regular device for communication with the marking machine. You cannot save any changes from this device to the machine.</source>
        <translation>本设备不是与打标机通信的常用设备。无法从本设备将任何更改保存到机器。</translation>
    </message>
    <message>
        <source>A Fault has been detected on Y Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>检测到 Y 轴驱动器故障。请停止使用机器并咨询维修技术人员。</translation>
    </message>
    <message>
        <source>A Fault has been detected on X Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>检测到 X 轴驱动器故障。请停止使用机器并咨询维修技术人员。</translation>
    </message>
    <message>
        <source>Marking in Progress. Wait...</source>
        <translation>正在打标。请稍候...</translation>
    </message>
    <message>
        <source>The machine did not send its settings: it did not answer. This computer keeps the settings it had.</source>
        <translation>机器未发送其设置：它没有应答。本计算机保留原有设置。</translation>
    </message>
    <message>
        <source>The machine&apos;s settings could not be asked for: the machine is busy with another command. Please try again.</source>
        <translation>无法请求机器的设置：机器正忙于执行另一条命令。请重试。</translation>
    </message>
</context>
<context>
    <name>MarkingRun</name>
    <message>
        <source>the printer template could not be read</source>
        <translation>无法读取打印机模板</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>无法将填好的作业保存在设置文件夹中</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>条码打印机块没有模板或没有要填入的文本</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>条码打印机块未指定打印机</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>打印机位置不是打印机端口</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>模板未指定设计中的任何文本块</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>打印机未接收完整的作业</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>The barcode label was not printed: %1. Marking goes on.</source>
        <translation>条码标签未打印：%1。打标继续进行。</translation>
    </message>
    <message>
        <source>The machine has sent no word for %1 seconds while marking. It may have stopped. You can wait on, or stop waiting and disconnect: the counters of this design are then read back from the machine before it is sent again.</source>
        <translation>打标期间机器已 %1 秒没有任何应答，可能已经停止。您可以继续等待，或停止等待并断开连接：此后再次发送此设计前，会先从机器读回其计数器。</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>停止等待并断开连接</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation>打标期间机器已有一段时间没有应答。停止等待、断开连接并关闭？再次发送前会先从机器读回该设计的计数器。</translation>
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
        <translation>您已停止等待机器，连接已断开。再次打标前请检查机器。再次发送设计前会先从机器读回 %1 的计数器，以免同一序列号被打标两次。</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have stepped its counters; they will be read before the next marking. Check the machine before marking again.</source>
        <translation>打标已停止：打标期间机器 %1 秒没有任何应答。机器可能已递增其计数器；下次打标前会先读取计数器。再次打标前请检查机器。</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before marking again.</source>
        <translation>打标已停止：打标期间机器 %1 秒没有任何应答。再次打标前请检查机器。</translation>
    </message>
    <message>
        <source>Marking stopped: the emergency stop of the machine was pressed. No counter was stepped.</source>
        <translation>打标已停止：机器的急停按钮被按下。计数器均未递增。</translation>
    </message>
    <message>
        <source>The marking run completed, but the link to the machine was lost before its counters were read back. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>打标已完成，但在读回计数器之前与机器的连接已中断。再次发送设计前会先从机器读回 %1 的计数器，以免同一序列号被打标两次。</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking. The machine may have stepped its counters; they will be read before the next marking.</source>
        <translation>打标已停止：打标期间与机器的连接中断。机器可能已递增其计数器；下次打标前会先读取计数器。</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking.</source>
        <translation>打标已停止：打标期间与机器的连接中断。</translation>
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
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>传输期间与机器的连接中断。</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>传输期间机器停止应答。</translation>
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
        <source>Getting Log in Progress.</source>
        <translation>正在获取日志。</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>机器未及时应答设计的一个分段。</translation>
    </message>
    <message>
        <source>The machine reports a marking window of %1 x %2 mm, in which nothing can be marked (its settings may have been erased). Its settings were not taken: this computer keeps the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to the machine.</source>
        <translation>机器报告的打标区域为 %1 x %2 毫米，无法在其中打标（其设置可能已被清除）。未采用其设置：本计算机保留 %3 x %4 毫米的打标区域。请打开机器属性，向机器发送打标区域。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>it did not answer the firmware query</source>
        <translation>它未应答固件查询</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>它正忙或访问被拒绝（%1）；可能有其他程序打开了它，或当前用户不在 dialout 组中</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>它已被打开（%1）</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>没有这个设备（%1）</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>无法打开它（%1）</translation>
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
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>设计未发送：机器未连接。</translation>
    </message>
    <message>
        <source>Current Design has a barcode block. The barcode block has a counter. A counter will not work in standalone working. You are required to keep this device continously connected to the machine and use marking command from screen for counter to work.</source>
        <translation>当前设计含有条码块。该条码块带有计数器。计数器在独立工作模式下不起作用。要使计数器工作，必须让本设备始终与机器保持连接，并从屏幕上发出打标命令。</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. Some Blocks are going out of marking window. Please correct that and sync again.</source>
        <translation>无法将设计与机器同步。部分块超出了打标窗口。请修正后重新同步。</translation>
    </message>
    <message>
        <source>The new design could not be synced to the machine. Do you want to discard this new design and read the design from the machine?</source>
        <translation>无法将新设计同步到机器。是否放弃此新设计并从机器读取设计？</translation>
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
        <translation>无法将设计与机器同步。</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. There is some unknown problem with the design.</source>
        <translation>无法将设计与机器同步。设计中存在未知问题。</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is marking.</source>
        <translation>设计未发送：机器正在打标。</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>设计未发送：机器正忙于执行其他命令。请重新同步。</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>设计中存在未知问题。请在离线模式下打开设计并检查错误。</translation>
    </message>
</context>
<context>
    <name>SidePanelHost</name>
    <message>
        <source>Do you really want to delete the block?</source>
        <translation>确实要删除该块吗？</translation>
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
        <translation>“Untitled”是新设计的名称。请选择其他名称。</translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation>设计名称不能包含 / \ : * ? &quot; &lt; &gt; | 或控制字符，不能以点开头，也不能是 CON 或 COM1 之类的设备名。</translation>
    </message>
</context>
<context>
    <name>WifiModuleChannel</name>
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
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>输入 Wi-Fi SSID</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID 不超过 32 个字符</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>输入 Wi-Fi 密码</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>密码应多于 8 个字符</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>密码不超过 32 个字符</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>确定要将新的 SSID 和密码保存到机器吗？</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>重置 Wi-Fi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation>确定要将 SSID 和密码重置为出厂默认值吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>确定要更改机器的 Wi-Fi 信道吗？</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>输入机器通信的新主端口号</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>输入机器通信的新内部端口号</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>传输详细信息失败。</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation>传输成功。请重新启动机器以使更改生效</translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Wi-Fi 模块仍在接收上一次更改。</translation>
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
        <translation>标志 %1 未添加：只能使用 PLT 和 DXF 文件。</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation>标志 %1 未添加。%2</translation>
    </message>
</context>
<context>
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>选择 PRN 文件</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>这是所选的 PRN 文件</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>打印机位置文本：</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>请输入条码打印机的位置</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>PRN 文件的内容。</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>这是 PRN 文件的内容。请选择要用块文本替换的内容</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>条码打印机替换设置</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>模板文本</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>文本块</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>添加条目</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>将 PRN 文件中所选内容作为条目添加到设置中。</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>删除条目</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>从设置中删除该条目</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>从列表中选择 PRN 文件</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>请先选择 PRN 文件文本中的一段。</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it holds &quot;:&quot; or &quot;;&quot;, which separate the entries in the settings. Select a piece without them.</source>
        <translation>该文本不能作为条目：它含有“:”或“;”，而它们在设置中用于分隔条目。请选择不含这些字符的一段。</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it spans more than one line. Select a piece within one line.</source>
        <translation>该文本不能作为条目：它跨越多行。请在一行之内选择。</translation>
    </message>
    <message>
        <source>The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would never be found in it when printing.</source>
        <translation>该文本不能作为条目：PRN 文件的这一部分不是 UTF-8 文本，因此打印时永远无法在其中找到该文本。</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>PRN 文件</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>模板文本和块</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>所选模板文本</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>无法读取 PRN 文件 %1：%2</translation>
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
    <name>designeditor</name>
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
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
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
        <translation>X 坐标：</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Y 坐标：</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>自定义尺寸：</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>宽高比：</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>标志高度：</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>标志宽度：</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>从列表中选择 PLT 文件</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>机器未连接</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>打标速度</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>每次打标都重复</translation>
    </message>
    <message>
        <source> times</source>
        <translation> 次</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>点间距</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>连接时读取设计</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>单位为英寸</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>使用手机语言</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威语</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>斯洛文尼亚语</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>爪哇语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>将手机与机器锁定</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>显示高级设置</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>设为默认值</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>通信类型</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wi-Fi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>USB 线缆</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>主端口号</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>内部端口号</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Wi-Fi 名称或 SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Wi-Fi 密码</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Wi-Fi 信道</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>更改 Wi-Fi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>保存 Wi-Fi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>更改主端口</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>更改内部端口</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>更改 Wi-Fi 信道</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>打点针延时</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>打点针类型</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>打标前回原点</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>打标后回原点</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>电机已通电</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>屏幕分辨率</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>编辑锁定的属性</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>解锁密码</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X 轴最大值</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y 轴最大值</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X 每转步数</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y 每转步数</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X 减速比</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y 减速比</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X 每转距离</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y 每转距离</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>将机器设置重置为
 出厂值</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>打标文本</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>条码/字体高度</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>字符间距</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>宽度比例</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>圆直径</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>机器在线</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>机器离线</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>重置 Wi-Fi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>字体高度</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> 英寸</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation>无法写入 %1。更改在程序结束前有效，但未被保存。</translation>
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
        <translation>请重新启动应用程序以使更改生效。</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation>密码错误。无法打开高级模式。</translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>输入新密码</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>空字符串</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>密码不匹配</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>密码设置成功</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot edit the Advance Properties.</source>
        <translation>密码错误。无法编辑高级属性。</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the locking of this Mobile with the marking machine?</source>
        <translation>确定要将此手机与打标机锁定吗？</translation>
    </message>
    <message>
        <source>Enter new Password for Unlocking the Device</source>
        <translation>输入用于解锁设备的新密码</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>密码不能超过 %1 个字符。</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>密码只能包含拉丁字母、数字和符号。</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>请再次确认密码</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>两次输入的密码不匹配</translation>
    </message>
    <message>
        <source>There is some problem in getting the Unique ID of this mobile. Please Update the Application or Contact the Manufacturer.</source>
        <translation>获取此手机的唯一 ID 时出现问题。请更新应用程序或联系制造商。</translation>
    </message>
    <message>
        <source>This Device and the Machine are now locked to each other.</source>
        <translation>本设备与机器现已相互锁定。</translation>
    </message>
    <message>
        <source>Enter the Password for Unlocking the Device</source>
        <translation>输入用于解锁设备的密码</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Machine lock removed. Now the machine is not locked with any mobile or tablet or any other device. This is a DANGEROUS STATE. You are advised to lock your current device with the machine.</source>
        <translation>已解除机器锁定。现在机器未与任何手机、平板电脑或其他设备锁定。这是危险状态。建议将当前设备与机器锁定。</translation>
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
    <message>
        <source>New Design</source>
        <translation>新设计</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> 英寸</translation>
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
        <translation>窗体</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>X 坐标</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Y 坐标</translation>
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
    <message>
        <source>Videos</source>
        <translation>视频</translation>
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
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;单击按块的顺序查看上一个块的属性。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;单击按块的顺序查看下一个块的属性。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;设置所选块的 X 坐标。更改数值即可移动打点针。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;设置所选块的 Y 坐标。更改数值即可移动打点针。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>沿边界移动</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;单击使机器沿所选块的边界移动。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;单击将打点针沿 Y 负方向移动一步。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;单击将打点针沿 X 负方向移动一步。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;单击此处将打点针沿 X 正方向移动一步。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;单击此处将打点针沿 Y 正方向移动一步&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>增量</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;设置用按钮移动打点针时的单步距离。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>X 正向</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>X 负向</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Y 正向</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Y 负向</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> 英寸</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>打标头停在行程终点：X %1%3，Y %2%3。</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>该块超出了行程：打标头只沿行程内的部分移动。</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>机器属性</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation>正在打标。请稍候。</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>发送机器设置时出现问题。</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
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
        <translation>打标代码</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>选择字体</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>字体高度</translation>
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
        <translation>圆直径</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>固定点</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>圆心</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>圆外</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>圆内</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>宽度比例</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>字符间距</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>添加所选代码</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>代码最大位数</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>添加计数器</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>选择尺寸</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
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
        <translation>纠错</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20%（L 级）</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37%（M 级）</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55%（Q 级）</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65%（H 级）</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>方形条码</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>调整点间距</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>条码高度</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>点间距</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>添加特殊字符</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>位数</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>增量</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>计数器值</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>重置类型</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>无或按位数</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>已达到停止值</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>每日按时间</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>每日按班次</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>停止值</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>重置值</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>重置时间</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> 英寸</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>无法读取字体 %1：无法更改文本。</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>字体 %1 无法绘制这些字符：%2</translation>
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
        <translation>要添加的代码</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>特殊字符代码</translation>
    </message>
</context>
</TS>
