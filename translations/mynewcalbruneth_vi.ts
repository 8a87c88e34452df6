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
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>Không thể gửi thiết kế tới máy.</translation>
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
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>Mất kết nối với máy trong khi truyền.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>Mất kết nối nối tiếp với máy: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>Không thể ghi lệnh ra cổng nối tiếp.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>Máy ngừng trả lời trong khi truyền.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>Đang gửi thiết kế tới máy</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>Không thể gửi một phần của thiết kế tới máy.</translation>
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
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>Máy cứ yêu cầu lặp lại yêu cầu thiết kế; đã dừng.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>Máy đã xác nhận thiết kế trước khi phần cuối được gửi.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>Đang lấy nhật ký.</translation>
    </message>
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
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>Máy không trả lời kịp một phần của thiết kế.</translation>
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
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>Đã thêm khối công tắc khởi động vào thiết kế.</translation>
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
        <translation>Logo %1 không được thêm: chỉ dùng được tệp PLT và DXF.</translation>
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
        <translation>Chỉ dùng được tệp PLT và DXF.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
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
</context>
<context>
    <name>mymainview</name>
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
</TS>
