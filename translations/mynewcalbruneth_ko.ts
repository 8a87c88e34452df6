<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>정보: </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>앱 버전</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>기계 연결 안 됨</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>총 마킹 횟수</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>기계 연결됨</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>펌웨어 버전# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>총 마킹 횟수 = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>디자인을 기계로 보낼 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>로고 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>로고 파일을 열거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>로고 파일이 읽을 수 있는 도면이 아닙니다.</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>로고 파일에 그려진 것이 없습니다.</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>도면이 로고로 쓰기에 너무 큽니다.</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>로고가 일반 파일이 아닙니다(폴더, 장치 또는 파이프).</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>로고 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>로고 파일이 %1 MB보다 큽니다.</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>로고 파일이 이진 DXF입니다. 텍스트 DXF만 읽습니다.</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>로고 파일에 NUL 바이트가 있습니다. 텍스트 DXF가 아닙니다.</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>로고 파일에 DXF 줄의 최대 길이보다 긴 줄이 있습니다.</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>목록에서 디자인 선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>PLT 파일 열기</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>PRN 파일 열기</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>벡터 파일 (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>인쇄 파일 (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>&quot;%1&quot; 파일은 PLT나 DXF 파일이 아니므로 추가하지 않았습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>&quot;%1&quot; 파일은 PRN 파일이 아니므로 추가하지 않았습니다.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>&quot;%1&quot; 파일을 %2에 복사할 수 없습니다: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>전송 중에 기계와의 연결이 끊겼습니다.</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>기계와의 직렬 연결이 끊겼습니다: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>직렬 포트에 명령을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>전송 중에 기계가 응답을 멈췄습니다.</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>디자인을 기계로 보내는 중</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>디자인의 한 조각을 기계로 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>기계 설정이 불완전하게 도착하여(%1바이트) 적용하지 않았습니다.</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>디자인을 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>기계가 디자인 요청을 계속 다시 보내라고 하여 중단했습니다.</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>디자인의 마지막 조각을 보내기 전에 기계가 디자인을 확인했습니다.</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>로그를 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>와이파이 모듈에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>와이파이 모듈에 요청을 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>와이파이 모듈이 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>와이파이 모듈의 응답이 너무 깁니다.</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>와이파이 모듈의 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>기계가 디자인의 한 조각에 제때 응답하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>모두 예(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>모두 아니요(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>그리기 도구 모음</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>기계</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>텍스트 블록 추가</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>디자인 기능</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>데이터매트릭스 코드 추가</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Quendaric 정보</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>블록 지우기</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>디자인 시뮬레이션</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>QR 코드 추가</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>디자인 마킹</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>조그</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>장치 연결</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>와이파이 검색</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>바코드 프린터 블록 삽입</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>디자인 캔버스</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>시작 스위치 블록이 디자인에 추가되었습니다.</translation>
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
        <translation>로고 %1을(를) 추가하지 않았습니다. PLT와 DXF 파일만 쓸 수 있습니다.</translation>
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
        <translation>PLT와 DXF 파일만 쓸 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>텍스트에 글리프가 필요한 문자가 %1개 있습니다. 기계는 최대 255개를 받습니다.</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>글리프가 기계에 비해 너무 큽니다.</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>글꼴 &quot;%1&quot;이(가) 어떤 문자도 그리지 않습니다.</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>윤곽선에 숫자가 아닌 점이 있습니다.</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>윤곽선 점 (%1, %2)이(가) 기계가 받는 %3 단위를 벗어납니다.</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>글리프에 숫자가 아닌 점이 있습니다.</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>글리프 점 (%1, %2)이(가) 기계가 한 문자에 받는 크기를 벗어납니다.</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>블록 %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>읽어 들일 디자인이 없습니다.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>기계에서 받은 디자인이 너무 짧아 길이가 들어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>기계에서 받은 디자인은 %1바이트라고 하지만 %2바이트가 도착했습니다.</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>기계에서 받은 디자인이 너무 짧아 헤더가 들어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>기계에서 받은 디자인에 블록이 없습니다.</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>기계에서 받은 디자인이 %1개 블록을 담기에 너무 짧습니다.</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>기계에서 받은 디자인의 블록 %1이(가) 디자인 밖을 가리킵니다.</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>기계에서 받은 디자인이 손상되었습니다: 블록 %1, %2.</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>블록 %1: %2.</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>보낼 디자인이 없습니다.</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>시작 연도 %1이(가) 기계의 필드(0~255)에 맞지 않습니다.</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>디자인에 블록이 %1개 있습니다. 기계는 최대 %2개를 받습니다.</translation>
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
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>버튼</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte를 시작할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>통신 켜짐</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>통신 없음</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>목록에서 PLT 파일 선택</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>텍스트 블록을 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>디자인에는 바코드 프린터를 하나만 둘 수 있습니다. 이 디자인에는 이미 있습니다.</translation>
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
        <translation>양식</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric 도움말</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>동영상 보기</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>PDF 설명서 보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric 입력</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
