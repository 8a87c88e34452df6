<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>Giới thiệu </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>Phiên bản ứng dụng</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Máy chưa kết nối</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Phiên bản phần sụn</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>Tổng số lần khắc</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>Máy đã kết nối</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>Phiên bản phần sụn# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>Tổng số lần khắc = %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Đã thêm khối công tắc khởi động vào thiết kế.</translation>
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
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>Đã lưu thiết kế thành công</translation>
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
        <translation>Đã mở thiết kế, nhưng:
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
        <translation>Xác nhận đóng ứng dụng</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>Tổng số cảnh báo: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>Không có thiết kế.</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>Tên thiết kế không dùng được làm tên tệp.</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>Thiết kế quá lớn để mở lại.</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>Tệp này không phải tệp thiết kế mà chương trình đọc được.</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>Không thể lưu thiết kế:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>Đang mở thiết kế %1...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>Mở thiết kế</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>Đang đọc thiết kế %1...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>Không thể đọc thiết kế từ máy: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>Thiết kế %1 từ máy được hiển thị ở trạng thái chưa lưu: máy tính này đã có một thiết kế cùng tên và thiết kế đó được giữ nguyên.</translation>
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
        <translation>Thiết kế %1 không có trong thiết bị này, đã mở một thiết kế mới thay thế.</translation>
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
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>Lưu thiết kế mới thành...</translation>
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
        <translation>Không thể gửi thiết kế tới máy.</translation>
    </message>
</context>
<context>
    <name>DesignStreamReader</name>
    <message>
        <source>There is no design to read into.</source>
        <translation>Không có thiết kế nào để đọc vào.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>Thiết kế từ máy quá ngắn để chứa độ dài của nó.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>Thiết kế từ máy ghi %1 byte nhưng nhận được %2.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>Thiết kế từ máy quá ngắn để chứa phần đầu của nó.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>Thiết kế từ máy không có khối nào.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>Thiết kế từ máy quá ngắn cho %1 khối của nó.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>Thiết kế từ máy có khối %1 trỏ ra ngoài nó.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>Thiết kế từ máy bị hỏng: khối %1, %2.</translation>
    </message>
</context>
<context>
    <name>DesignStreamWriter</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>văn bản của nó có %1 ký tự cần nét chữ; máy nhận tối đa 255.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>nét chữ của nó quá lớn đối với máy.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>phông chữ &quot;%1&quot; của nó không vẽ ký tự nào.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>Một đường viền có một điểm không phải là số.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>Một điểm đường viền (%1, %2) nằm ngoài %3 đơn vị mà máy nhận được.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>Một nét chữ có một điểm không phải là số.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>Một điểm nét chữ (%1, %2) nằm ngoài kích thước mà máy nhận cho một ký tự.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>Khối %1: %2</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>Khối %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>Không có thiết kế nào để gửi.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>Năm bắt đầu %1 không vừa trường của máy (0 đến 255).</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>Thiết kế có %1 khối; máy nhận tối đa %2.</translation>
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
        <translation>Đang gửi thiết kế tới máy</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Không thể gửi một phần của thiết kế tới máy.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Máy đã xác nhận thiết kế trước khi phần cuối được gửi.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Máy cứ yêu cầu lặp lại yêu cầu thiết kế; đã dừng.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>Chức năng thiết kế</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>Quản lý thiết kế</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>Thiết kế
mới</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Nhiều</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>Thiết kế trước</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>Thiết kế kế tiếp</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>Mở &amp;&amp; Đồng bộ</translation>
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
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>Không thể xóa các thiết kế sau:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>Lưu thiết kế thành...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>Không thể đọc thiết kế %1.</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>Thiết kế chưa được nhân bản:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>Nhập tên mới cho thiết kế này.</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>Thiết kế chưa được đổi tên và vẫn giữ tệp của nó:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Một</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>quá lớn để xem trước</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>Thiết kế</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>đang đọc thiết kế...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>Đang nhân bản thiết kế %1...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>Đang đổi tên thiết kế %1...</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>Tệp logo không tồn tại.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>Không thể mở hoặc đọc tệp logo.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>Tệp logo không phải là bản vẽ đọc được.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>Tệp logo không vẽ gì cả.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>Bản vẽ quá lớn cho một logo.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>Logo không phải là tệp thường (mà là thư mục, thiết bị hoặc ống dẫn).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>Tệp logo trống.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>Tệp logo lớn hơn %1 MB.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>Tệp logo là DXF nhị phân; chỉ đọc được DXF dạng văn bản.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>Tệp logo chứa byte NUL: đó không phải DXF dạng văn bản.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>Tệp logo có một dòng dài hơn mức cho phép của một dòng DXF.</translation>
    </message>
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>Bản vẽ nằm trong một bố cục, không nằm trong không gian mô hình.</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>Tệp logo chứa các đường đa tuyến (PE) ở dạng mã không thể đọc được.</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>Đã bỏ qua cổng nối tiếp %1: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Mất kết nối nối tiếp với máy: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Không thể ghi lệnh ra cổng nối tiếp.</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>Máy không trả lời trong vòng %1 giây; kết nối với máy đã bị đóng.</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>Máy không nhận các byte đã gửi trong %1 giây; kết nối với máy đã bị đóng.</translation>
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
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>Không thể kết nối với máy.</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Có sự cố khi gửi cài đặt máy.</translation>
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
        <translation>không thể đọc mẫu máy in</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>không thể lưu lệnh in đã điền vào thư mục Cài đặt</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>khối máy in mã vạch không có mẫu hoặc không có văn bản để điền</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>khối máy in mã vạch không chỉ định máy in nào</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>vị trí máy in không phải là cổng máy in</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>mẫu không chỉ định khối văn bản nào của thiết kế</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>máy in không nhận toàn bộ lệnh in</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>lỗi %1</translation>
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
        <translation>Chờ</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>Ngừng chờ và ngắt kết nối</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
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
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>Chọn thiết kế từ danh sách</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>Mở tệp PLT</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>Mở tệp PRN</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>Tệp véc-tơ (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>Tệp in (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>&quot;%1&quot; không phải là tệp PLT hay DXF nên không được thêm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; không phải là tệp PRN nên không được thêm.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>Không thể sao chép &quot;%1&quot; vào %2: %3</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Mất kết nối với máy trong khi truyền.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Máy ngừng trả lời trong khi truyền.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>Cài đặt của máy đến không đầy đủ (%1 byte) và không được áp dụng.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>Đang lấy thiết kế.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Đang lấy nhật ký.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Máy không trả lời kịp một phần của thiết kế.</translation>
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
        <translation>không trả lời truy vấn phần sụn</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>đang bận hoặc bị từ chối truy cập (%1); có thể một chương trình khác đang mở nó, hoặc người dùng này không thuộc nhóm dialout</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>đã được mở (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>không có thiết bị như vậy (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>không thể mở (%1)</translation>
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
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Lưu tất cả</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Có với &amp;tất cả</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Không</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Kh&amp;ông với tất cả</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Hủy bỏ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Loại bỏ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Khôi phục mặc định</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>BẬT</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>TẮT</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>Thanh công cụ</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>Thanh công cụ vẽ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Vẽ</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Thay đổi</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>Thêm khối văn bản</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>Chức năng thiết kế</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Thêm mã Datamatrix</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Giới thiệu Quendaric</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>Xóa khối</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>Mô phỏng thiết kế</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>Thêm mã QR</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>Khắc thiết kế</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Di chuyển tay</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>Kết nối thiết bị</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Quét wifi</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>Chèn khối máy in nhãn</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>Vùng thiết kế</translation>
    </message>
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>Chưa gửi thiết kế: máy chưa kết nối.</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>Không thể đồng bộ thiết kế với máy.</translation>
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
        <translation>Bạn có thật sự muốn xóa khối này không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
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
        <translation>Không thể kết nối tới mô-đun wifi.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>Không thể gửi yêu cầu tới mô-đun wifi.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Mô-đun wifi không trả lời kịp.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Câu trả lời của mô-đun wifi quá dài.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Không thể đọc câu trả lời của mô-đun wifi.</translation>
    </message>
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Nhập SSID Wifi</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID không quá 32 ký tự</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Nhập mật khẩu Wifi</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>Mật khẩu phải dài hơn 8 ký tự</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>Mật khẩu không quá 32 ký tự</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>Bạn có chắc muốn lưu SSID và mật khẩu mới vào máy không?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Đặt lại Wifi</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>Bạn có chắc muốn đổi kênh Wifi của máy không?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>Nhập số cổng chính mới để giao tiếp với máy</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>Nhập số cổng nội bộ mới để giao tiếp với máy</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>Không thể truyền thông tin chi tiết.</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Mô-đun Wi-Fi vẫn đang nhận thay đổi gần nhất.</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>Logo %1 không được thêm: chỉ dùng được tệp PLT và DXF.</translation>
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
        <translation>Biểu mẫu</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>Chọn tệp PRN</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>Đây là tệp PRN đã chọn</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>Văn bản vị trí máy in:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>Nhập vị trí của máy in mã vạch</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>Nội dung của tệp PRN.</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>Đây là nội dung của tệp PRN. Chọn phần cần thay bằng văn bản của khối</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>Cài đặt thay thế cho máy in mã vạch</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Văn bản mẫu</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>Khối văn bản</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>Thêm mục</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>Thêm phần đã chọn trong tệp PRN làm một mục vào cài đặt.</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>Xóa mục</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>Xóa mục khỏi cài đặt</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>Chọn tệp PRN từ danh sách</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>Hãy chọn trước một đoạn văn bản của tệp PRN.</translation>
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
        <translation>Văn bản này không thể làm một mục: phần đó của tệp PRN không phải văn bản UTF-8, nên khi in sẽ không bao giờ tìm thấy văn bản trong đó.</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>Tệp PRN</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>Văn bản mẫu và khối</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>Văn bản mẫu đã chọn</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>Không thể đọc tệp PRN %1: %2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>Chỉ dùng được tệp PLT và DXF.</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nhãn văn bản</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>Nút bấm</translation>
    </message>
</context>
<context>
    <name>designeditor</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Chọn tệp PLT từ danh sách</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>Không thể sao chép khối văn bản.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>Một thiết kế chỉ có một máy in nhãn: thiết kế này đã có rồi.</translation>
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
        <translation>Biểu mẫu</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Góc:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>Tọa độ X:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Tọa độ Y:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>Kích thước tùy chỉnh:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Tỷ lệ khung hình:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>Chiều cao logo:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>Chiều rộng logo:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>Chọn tệp PLT từ danh sách</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>Biểu mẫu</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>Máy chưa kết nối</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>Tốc độ khắc</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>Lặp lại mỗi lần khắc</translation>
    </message>
    <message>
        <source> times</source>
        <translation> lần</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>Khoảng cách giữa các chấm</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>Đọc thiết kế khi kết nối</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>Dùng đơn vị inch</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>Dùng ngôn ngữ điện thoại</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Chọn ngôn ngữ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Tiếng Ý</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Tiếng Hungary</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Tiếng Thụy Điển</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tiếng Séc</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Tiếng Ba Lan</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Tiếng Hà Lan</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Tiếng Bồ Đào Nha</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Tiếng Hindi</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Tiếng Trung giản thể</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Tiếng Trung phồn thể</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Tiếng Na Uy</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Tiếng Slovenia</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Tiếng Java</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>Khóa điện thoại với máy</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Khóa</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>Hiện cài đặt nâng cao</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>Đặt giá trị mặc định</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>Kiểu kết nối</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wifi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>Cáp USB</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>Số cổng chính</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>Số cổng nội bộ</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Tên Wifi hoặc SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Mật khẩu Wifi</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Kênh Wifi</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Đổi Wifi</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Lưu Wifi</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>Đổi cổng chính</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>Đổi cổng nội bộ</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Đổi kênh Wifi</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>Độ trễ đầu chấm</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>Kiểu đầu chấm</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>Về gốc trước khi khắc</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>Về gốc sau khi khắc</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>Động cơ đã cấp điện</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>Độ phân giải màn hình</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>Sửa các thuộc tính bị khóa</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>Mật khẩu để mở khóa</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Đổi</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>Trục X tối đa</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Trục Y tối đa</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X bước/vòng</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y bước/vòng</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X tỷ số truyền</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y tỷ số truyền</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X quãng/vòng</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y quãng/vòng</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>Đặt lại cài đặt máy
 về giá trị gốc</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>Văn bản khắc</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Chọn phông chữ</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>Chiều cao mã vạch / phông chữ</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Khoảng cách ký tự</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Tỷ lệ chiều rộng</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Đường kính vòng tròn</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>Máy trực tuyến</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>Máy ngoại tuyến</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Đặt lại Wifi</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Mở khóa</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Chiều cao phông chữ</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> inch</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>Vui lòng khởi động lại ứng dụng để áp dụng thay đổi.</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>Nhập mật khẩu</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>Nhập mật khẩu mới</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>Chuỗi trống</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Xác nhận mật khẩu mới</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>Mật khẩu không khớp</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>Đã đặt mật khẩu thành công</translation>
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
        <translation>Mật khẩu không được để trống.</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>Mật khẩu không được dài quá %1 ký tự.</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>Mật khẩu chỉ được chứa chữ cái Latinh, chữ số và ký hiệu.</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>Xác nhận lại mật khẩu</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>Mật khẩu không khớp</translation>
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
        <translation>Sai mật khẩu</translation>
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
        <translation>Brivolte không khởi động được: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>ĐANG LIÊN LẠC</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>KHÔNG LIÊN LẠC</translation>
    </message>
    <message>
        <source>New Design</source>
        <translation>Thiết kế mới</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> inch</translation>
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
        <translation>Biểu mẫu</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>Tọa độ X</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Tọa độ Y</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>Biểu mẫu</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nhãn văn bản</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Trợ giúp Quendaric</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>Xem video</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>Xem hướng dẫn PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Phim</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Nhập liệu Quendaric</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nhãn văn bản</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>Biểu mẫu</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nhấn để xem thuộc tính của khối trước theo thứ tự các khối.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nhấn để xem thuộc tính của khối kế tiếp theo thứ tự các khối.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Đặt tọa độ X của khối đã chọn. Thay đổi giá trị để di chuyển đầu chấm. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Đặt tọa độ Y của khối đã chọn. Thay đổi giá trị để di chuyển đầu chấm. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>Chạy đường biên</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nhấn để máy di chuyển theo đường biên của khối đã chọn.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nhấn để di chuyển đầu chấm một bước theo chiều âm Y. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nhấn để di chuyển đầu chấm một bước theo chiều âm X.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nhấn vào đây để di chuyển đầu chấm một bước theo chiều dương X. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Nhấn vào đây để di chuyển đầu chấm một bước theo chiều dương Y&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Bước tăng</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Đặt bước đơn khi di chuyển đầu chấm bằng các nút. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Cộng X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>Trừ X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>Cộng Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>Trừ Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> inch</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>Đầu khắc dừng ở cuối hành trình: X %1%3, Y %2%3.</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>Khối vượt ra ngoài hành trình: đầu khắc chỉ đi theo phần nằm trong đó.</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>Thuộc tính máy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>Có sự cố khi gửi cài đặt máy.</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>Biểu mẫu</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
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
        <translation>Mã khắc</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Chọn phông chữ</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>Chiều cao phông chữ</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Góc</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>Đường kính vòng tròn</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Điểm cố định</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>Điểm bắt đầu</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>Tâm vòng tròn</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Hướng</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>Ngoài vòng tròn</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>Trong vòng tròn</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>Tỷ lệ chiều rộng</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>Khoảng cách ký tự</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>Thêm mã đã chọn</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>Số chữ số tối đa cho mã</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>Thêm bộ đếm</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>Chọn kích thước</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (Phiên bản 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (Phiên bản 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (Phiên bản 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (Phiên bản 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (Phiên bản 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (Phiên bản 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (Phiên bản 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (Phiên bản 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (Phiên bản 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (Phiên bản 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (Phiên bản 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (Phiên bản 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (Phiên bản 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (Phiên bản 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (Phiên bản 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (Phiên bản 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (Phiên bản 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (Phiên bản 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (Phiên bản 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (Phiên bản 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (Phiên bản 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (Phiên bản 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (Phiên bản 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (Phiên bản 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (Phiên bản 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (Phiên bản 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (Phiên bản 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (Phiên bản 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (Phiên bản 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (Phiên bản 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (Phiên bản 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (Phiên bản 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (Phiên bản 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (Phiên bản 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (Phiên bản 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (Phiên bản 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (Phiên bản 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (Phiên bản 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (Phiên bản 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (Phiên bản 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Sửa lỗi</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (Mức L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (Mức M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (Mức Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (Mức H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>Mã vạch vuông</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>Chỉnh khoảng cách chấm</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>Chiều cao mã vạch</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>Khoảng cách chấm</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>Thêm ký tự đặc biệt</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chữ số</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Bước tăng</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>Giá trị bộ đếm</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>Kiểu đặt lại</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>Không có hoặc theo chữ số</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>Đã đạt giá trị dừng</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>Hằng ngày theo giờ</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>Hằng ngày theo ca</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>Giá trị dừng</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>Giá trị đặt lại</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Giờ đặt lại</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> inch</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>Không thể đọc phông chữ %1: không thể thay đổi văn bản.</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>Phông chữ %1 không vẽ được các ký tự sau: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Vị trí X</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Vị trí Y</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>Mã cần thêm</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>Mã ký tự đặc biệt</translation>
    </message>
</context>
</TS>
